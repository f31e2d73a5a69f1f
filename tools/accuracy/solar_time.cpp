// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/solar_time.h"

#include "tools/accuracy/angles.h"

#include <libnova/julian_day.h>
#include <libnova/sidereal_time.h>

#include <cmath>

namespace orvelis::accuracy {
namespace {

constexpr double DegreesPerHour = 15;
// 0.24 ms of time: the Julian day's last bits near 2.46 million are 0.05 ms.
constexpr double HourAngleTolerance = 1e-6; // degrees
constexpr int MostSteps = 8;

} // namespace

double MidnightJulianDay(const TCalendarDate& date)
{
    ln_date midnight{date.Year, date.Month, date.Day, 0, 0, 0};
    return ln_get_julian_day(&midnight);
}

double HourAngle(TEquatorialSource sun, double julianDay)
{
    ln_equ_posn place{};
    sun(julianDay, &place);
    return HourAngle(place, julianDay);
}

double HourAngle(const ln_equ_posn& place, double julianDay)
{
    return Centred(ln_get_apparent_sidereal_time(julianDay) * DegreesPerHour - place.ra);
}

double SolarTime(TEquatorialSource sun, double julianDay)
{
    return 12 + HourAngle(sun, julianDay) / DegreesPerHour;
}

TSunInstant SunAtSolarTime(TEquatorialSource sun, const TCalendarDate& date, double hours)
{
    return SunAtSolarTime(sun, hours, MidnightJulianDay(date) + hours / 24);
}

TSunInstant SunAtSolarTime(TEquatorialSource sun, double hours, double guess)
{
    const double wanted = (hours - 12) * DegreesPerHour;
    TSunInstant instant{guess, {}};
    // The hour angle grows by close to 360 degrees a day: each step takes the error to a few
    // hundred-thousandths of itself, three steps from the equation of time's quarter of an hour to the
    // tolerance. The Sun's place is the one of the instant returned, as the costly position is computed once
    // a step.
    for (int step = 0;; ++step) {
        sun(instant.JulianDay, &instant.Place);
        const double error = Centred(HourAngle(instant.Place, instant.JulianDay) - wanted);
        if (std::fabs(error) < HourAngleTolerance || step == MostSteps) {
            return instant;
        }
        instant.JulianDay -= error / 360;
    }
}

double JulianDayOfSolarTime(TEquatorialSource sun, const TCalendarDate& date, double hours)
{
    return SunAtSolarTime(sun, date, hours).JulianDay;
}

} // namespace orvelis::accuracy
