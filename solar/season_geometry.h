// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/prepared_day.h"
#include "solar/solar_state.h"

#include <numbers>
#include <optional>

namespace solar {

// The model's right angle in the window's degrees: a true right angle, turned into degrees with 3.1416,
// 89.99979. The model's zenith stands this high, and its 90 degrees typed lie a little past the pole.
inline constexpr double RightAngle = static_cast<double>(90 * std::numbers::pi_v<long double> / PiApprox);

// The latitudes where the Sun stays up (polar day) or down (polar night) all day: from Edge to the pole of
// its side, Edge included.
struct TPolarCap
{
    bool North;  // around the north pole, latitudes Edge .. 90; else the south, -90 .. Edge
    double Edge; // degrees: RightAngle - |declination| in the north, its negative in the south

    bool Contains(double latitude) const { return North ? latitude >= Edge : latitude <= Edge; }
    bool operator==(const TPolarCap&) const = default;
};

// Why the day is as it is: the globe and the Sun on the prepared day. Angles are in the window's degrees (the
// model's radians * 180 / 3.1416, so that a latitude typed as 56.1 reads 56.1); signed, north positive.
struct TSeasonGeometry
{
    double Latitude; // the observer's, -90 .. 90
    double Tilt;     // the axis tilt, 0 .. 40 as the window accepts it

    // The Sun's declination, -Tilt .. Tilt: asin(sin(tilt) sin(q)) of the orbit angle q, from the Sun's
    // direction as the model rounds it, asin(-Pz / |P|). 0 on the model's spring equinox (day 82) and all
    // year at tilt 0.
    double Declination;
    double SubsolarLatitude; // where the Sun stands in the zenith at noon: the declination

    // The lit share of the observer's parallel, 0 .. 1: its hours above the horizon within 0..24 h of solar
    // time over 24 h, DayEvents(day).DayLength / 24 to its last bits. 0 in polar night and 1 in polar day
    // exactly. The lit arc is centred on the noon meridian; the share of the parallel's full circle differs
    // from this by less than 5e-6 (the model's day turns in 24 * pi / 3.1416 h, 0.2 s short of 24 h).
    double LitShare;

    // The height of the Sun at noon, -90 .. 90, negative in polar night: the curve's highest point over the
    // day in closed form, DayEvents(day).Highest.Altitude within the rounding of the plotted curve (1e-5),
    // and 90 - |Latitude - Declination| within the model's rounding (2.2e-4: its zenith is RightAngle high).
    double NoonHeight;

    double Tropic;      // the tropics' latitude, Tilt: the tropics are at +-Tropic
    double PolarCircle; // the polar circles' latitude, 90 - Tilt: they are at +-PolarCircle

    // Where polar day and polar night begin on this date at this tilt: none when the declination is 0. Each
    // agrees with DayEvents' day kind at every latitude, +-90 included, at any tilt from 0.02 degrees: the
    // model's 90 degrees lie 0.0002 past the pole and fold back onto the near side, inside the caps of every
    // declination beyond that.
    std::optional<TPolarCap> PolarDay, PolarNight;

    bool operator==(const TSeasonGeometry&) const = default;
};

// The season geometry of the prepared day. A value with no state; well under a microsecond.
TSeasonGeometry SeasonGeometry(const TPreparedDay& day);

} // namespace solar
