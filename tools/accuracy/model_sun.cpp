// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/model_sun.h"

#include "solar/day_events.h"
#include "solar/input_checks.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

namespace orvelis::accuracy {
namespace {

// The key numbers of the day the state was last sampled for: the run took the equinox's day number off D.
solar::TDayEvents SampledDayEvents(const solar::TSolarState& state)
{
    return solar::DayEvents(solar::PrepareDay({state.Tilt, state.Latitude, state.D + 82}));
}

} // namespace

TModelDay ModelDay(std::string_view latitudeText, int day, int monthPosition)
{
    const std::string dayText = std::to_string(day);
    TModelDay run;
    std::string refusal;
    const auto outcome =
        solar::CheckInputs({EarthTilt, latitudeText, dayText, monthPosition, U'.'}, run.State,
                           [&refusal](const std::string& text) { refusal += text; });
    if (outcome != solar::TCheckOutcome::Accepted) {
        throw std::invalid_argument(refusal);
    }
    run.Samples = solar::SamplePath(run.State);
    return run;
}

double ModelDeclination(const solar::TSolarState& state)
{
    // The orbit vector points from the Sun to the planet: the Sun's direction is its opposite.
    const double length = std::sqrt(state.Px * state.Px + state.Py * state.Py + state.Pz * state.Pz);
    return std::asin(-state.Pz / length) * 180 / std::numbers::pi;
}

TDayTimes ModelDayTimes(const solar::TSolarState& state)
{
    const solar::TDayEvents events = SampledDayEvents(state);
    // A span that starts with a setting has no sunset after its sunrise: the time shows as not a number.
    constexpr double None = std::numeric_limits<double>::quiet_NaN();
    return {events.Kind, events.Sunrise.value_or(None), events.Sunset.value_or(None), events.DayLength};
}

double ModelTransit(const solar::TSolarState& state)
{
    return SampledDayEvents(state).Highest.T;
}

} // namespace orvelis::accuracy
