// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/accuracy/day_times.h"

#include "solar/solar_path.h"
#include "solar/solar_state.h"

#include <string_view>
#include <vector>

namespace orvelis::accuracy {

// The tilt text the model is run with: the Earth's, as the window shows it at start.
inline constexpr std::string_view EarthTilt = "23.5";

// One run of the model: the state as the sampler leaves it and the 121 samples.
struct TModelDay
{
    solar::TSolarState State;
    std::vector<solar::TPathSample> Samples;
};

// The model's day at the Earth's tilt, driven as the window drives it: the inputs checked from their texts
// (latitude in degrees, day of the month, month position 0 January .. 11 December), then the sampler. Throws
// std::invalid_argument with the core's messages when the inputs are refused.
TModelDay ModelDay(std::string_view latitudeText, int day, int monthPosition);

// The declination of the model's Sun, degrees: fixed for the whole day, read off the orbit vector.
double ModelDeclination(const solar::TSolarState& state);

// The core's key numbers of the day the state was last sampled for: sunrise, sunset and day length, from the
// model's own altitude curve.
TDayTimes ModelDayTimes(const solar::TSolarState& state);

// The solar time of the model's highest altitude that day, hours: its transit, from the same key numbers.
double ModelTransit(const solar::TSolarState& state);

} // namespace orvelis::accuracy
