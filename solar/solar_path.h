// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/prepared_day.h"
#include "solar/solar_state.h"

#include <optional>
#include <vector>

namespace solar {

enum class TBranch
{
    BeforeNoon,
    AfterNoon
};

// Receives the points of a run: BeginRun once, before the first sample, then for each sample BeginSample and
// the altitude point, the horizon point (altitude 0) and the azimuth point, as far as the sample gets.
struct TPathSink
{
    virtual ~TPathSink() = default;
    virtual void BeginRun() {}
    // A sample's start, before any of its points: a sample that fails before its altitude is heard of only
    // here.
    virtual void BeginSample(double /*t*/) {}             // hours of solar time
    virtual void Altitude(double t, double altitude) = 0; // hours of solar time, degrees above the horizon
    virtual void Horizon(double t) = 0;
    virtual void Azimuth(double t, double azimuth, TBranch branch) = 0; // degrees from north through east
};

// One sample: hours of solar time, degrees; a value is none when the sample failed before it.
struct TPathSample
{
    double T;
    std::optional<double> Altitude;
    std::optional<double> Azimuth;
    TBranch Branch;
};

inline constexpr int SamplesPerDay = 121;

// A day's samples as a value: always SamplesPerDay of them, a value none where the sample failed before it.
struct TDayRun
{
    std::vector<TPathSample> Samples;
    bool Faulted; // some sample failed: what SamplePath reports in state.AzimuthFault
};

// Samples the Sun's path of the prepared day every 0.2 h from 0 to 24 h of solar time, handing each point to
// the sink. A sample that meets a zero divisor, the square root of a negative number or a value too large for
// a double, or whose sink throws, ends there; the result is true when any sample did. Touches nothing but the
// sink.
bool SampleDay(const TPreparedDay& day, TPathSink& sink);

// The same samples, collected.
TDayRun SampleDay(const TPreparedDay& day);

// The window's command: prepares the day of the tilt, latitude and day number in the state and samples it as
// SampleDay does, to the same bits, on the state's own working values, which keep what the run left. Replaces
// state.D by D - 82, stores the prepared orbit angle, clock offset, orbit vector and Zz, and sets
// state.AzimuthFault when a sample failed.
void SamplePath(TSolarState& state, TPathSink& sink);

// The same run, collected: always SamplesPerDay samples.
std::vector<TPathSample> SamplePath(TSolarState& state);

// The same run handed to the sink and collected as well: always SamplesPerDay samples, a value none where the
// sample failed before it or the sink refused it by throwing.
std::vector<TPathSample> SampleAndCollectPath(TSolarState& state, TPathSink& sink);

} // namespace solar
