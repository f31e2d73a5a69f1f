// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/accuracy/real_sun.h"

namespace orvelis::accuracy {

struct TCalendarDate
{
    int Year;
    int Month; // 1 January .. 12 December
    int Day;

    friend bool operator==(const TCalendarDate&, const TCalendarDate&) = default;
};

// The Julian day of 0 h universal time on the date.
double MidnightJulianDay(const TCalendarDate& date);

// The Sun's hour angle at longitude 0, degrees from -180 to 180 (negative before the upper transit).
double HourAngle(TEquatorialSource sun, double julianDay);

// The hour angle at longitude 0 of a place on the sky at a Julian day, degrees from -180 to 180.
double HourAngle(const ln_equ_posn& place, double julianDay);

// Apparent solar time at longitude 0, hours from 0 to 24: 12 h at the upper transit.
double SolarTime(TEquatorialSource sun, double julianDay);

// An instant, a Julian day of universal time, and the Sun's apparent place on the sky then.
struct TSunInstant
{
    double JulianDay;
    ln_equ_posn Place;
};

// The instant, on or next to the date, at which the apparent solar time at longitude 0 is the given hours (0
// to 24; 24 h is the next midnight), to a millionth of a degree of hour angle: the equation of time is found,
// not assumed.
TSunInstant SunAtSolarTime(TEquatorialSource sun, const TCalendarDate& date, double hours);

// The same from a first guess of the Julian day, which must lie within hours of it: from one a few minutes
// off, two of the Sun's positions do.
TSunInstant SunAtSolarTime(TEquatorialSource sun, double hours, double guess);

// The Julian day of that instant.
double JulianDayOfSolarTime(TEquatorialSource sun, const TCalendarDate& date, double hours);

} // namespace orvelis::accuracy
