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

// Sunrise and sunset of the real Sun on the date, found as the model's are: where its centre crosses the
// horizon (degrees of altitude) between 0 h and 24 h of apparent solar time, a sunset only after a sunrise,
// the day length the time above the horizon within those hours. Independent of libnova's search, which looks
// over a day of universal time, takes one correcting step (minutes off where the Sun meets the horizon at a
// grazing angle) and names a dip under the horizon just after midnight a rise and a set.
TDayTimes RealDayTimes(TEquatorialSource sun, const TCalendarDate& date, double latitude, double horizon);

// The instants that part the real Sun's day, the same at every site: its lower transit at 0 h, the upper one
// at 12 h and the next lower one at 24 h of apparent solar time.
struct TTransits
{
    TEquatorialSource Sun;
    TSunInstant Start, Noon, End;
};

TTransits Transits(TEquatorialSource sun, const TCalendarDate& date);

// The same sunrise and sunset from the day's transits, found once for several sites and horizons.
TDayTimes RealDayTimes(const TTransits& transits, double latitude, double horizon);

} // namespace orvelis::accuracy
