// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/accuracy/day_times.h"
#include "tools/accuracy/solar_time.h"

namespace orvelis::accuracy {

// libnova's horizon for sunrise and sunset: the upper limb at the horizon with refraction, degrees.
inline constexpr double AlmanacHorizon = -0.8333;
// The Sun's centre on the geometric horizon, as the model's altitude crosses zero.
inline constexpr double GeometricHorizon = 0;

// What libnova's rise and set search gives as it comes: whether the Sun rises and sets, and if so the Julian
// days of its rise and set.
struct TRiseAndSet
{
    TDayKind Kind;
    double Rise = 0;
    double Set = 0;
};

// libnova's search on the date at latitude (degrees) and longitude 0, with the Sun's centre at horizon
// (degrees of altitude).
TRiseAndSet LibraryRiseAndSet(TEquatorialSource sun, const TCalendarDate& date, double latitude,
                              double horizon);

// Sunrise and sunset of the real Sun on the date: libnova's search, then each time made exact to a
// millisecond on the altitude within half an hour of it (the search takes one correcting step, which leaves
// minutes where the Sun meets the horizon at a grazing angle).
TDayTimes RealDayTimes(TEquatorialSource sun, const TCalendarDate& date, double latitude, double horizon);

} // namespace orvelis::accuracy
