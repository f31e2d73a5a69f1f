// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/prepared_day.h"

#include <optional>
#include <vector>

namespace solar {

enum class TCrossing
{
    Rising,
    Setting
};

// A passage of the Sun through the horizon (altitude 0): solar time in hours, 0 <= T <= 24.
struct THorizonCrossing
{
    double T;
    TCrossing Kind;

    bool operator==(const THorizonCrossing&) const = default;
};

enum class TDayKind
{
    RisesAndSets,
    PolarDay,  // above the horizon all span
    PolarNight // below it all span
};

// A point of the altitude curve: solar time in hours, altitude in degrees.
struct TAltitudeAt
{
    double T;
    double Altitude;

    bool operator==(const TAltitudeAt&) const = default;
};

// The key numbers of one day, read off the model's continuous altitude curve over 0 to 24 h of solar time.
// The curve's period is 24 * pi / 3.1416 h, just under 24 h, so the span holds two crossings, or three when
// one falls within a fifth of a second of either end.
struct TDayEvents
{
    TDayKind Kind;
    std::vector<THorizonCrossing> Crossings; // every crossing in 0..24, ascending T, kinds alternating
    std::optional<double> Sunrise;           // first rising crossing, hours
    std::optional<double> Sunset;            // first setting crossing after Sunrise, hours
    double DayLength;                        // hours above the horizon within 0..24
    TAltitudeAt Highest;                     // highest altitude over 0..24 and its time
    TAltitudeAt Lowest;                      // lowest altitude over 0..24 and its time

    bool operator==(const TDayEvents&) const = default;
};

// The model's altitude at solar time t (hours, the curve goes on beyond 0..24) of the prepared day, in
// degrees within +-90 * pi / 3.1416: the sampler's own steps, so that at a sample's time it is that sample's
// altitude to the last bit. Where rounding pushes the sine of the altitude a last bit beyond 1, which fails a
// sample, it gives the zenith or nadir; NaN only where a step meets a value too large for a double, which no
// t within days of 0..24 does.
double ModelAltitude(const TPreparedDay& day, double t);

// The key numbers of the prepared day. Crossings come from the curve's closed form, within a second of its
// sign changes; they never fail, whatever the samples' azimuths do. A few microseconds.
TDayEvents DayEvents(const TPreparedDay& day);

} // namespace solar
