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

} // namespace

double MidnightJulianDay(const TCalendarDate& date)
{
    ln_date midnight{date.Year, date.Month, date.Day, 0, 0, 0};
    return ln_get_julian_day(&midnight);
}

double HourAngle(TEquatorialSource sun, double julianDay)
{
    ln_equ_posn equatorial{};
    sun(julianDay, &equatorial);
    return Centred(ln_get_apparent_sidereal_time(julianDay) * DegreesPerHour - equatorial.ra);
}

double SolarTime(TEquatorialSource sun, double julianDay)
{
    return 12 + HourAngle(sun, julianDay) / DegreesPerHour;
}

double JulianDayOfSolarTime(TEquatorialSource sun, const TCalendarDate& date, double hours)
{
    const double wanted = (hours - 12) * DegreesPerHour;
    double julianDay = MidnightJulianDay(date) + hours / 24;
    // The hour angle grows by close to 360 degrees a day; a few steps make the remainder vanish.
    for (int step = 0; step < 8; ++step) {
        const double error = Centred(HourAngle(sun, julianDay) - wanted);
        julianDay -= error / 360;
        if (std::fabs(error) < 1e-9) {
            break;
        }
    }
    return julianDay;
}

} // namespace orvelis::accuracy
