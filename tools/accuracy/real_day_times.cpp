// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/real_day_times.h"

#include <libnova/rise_set.h>

#include <cmath>
#include <functional>
#include <limits>

namespace orvelis::accuracy {
namespace {

constexpr double Millisecond = 1.0 / 24 / 3600 / 1000; // days
constexpr int MostSteps = 60;
constexpr double None = std::numeric_limits<double>::quiet_NaN();

// The Sun's height above the horizon at an instant, degrees.
struct THeight
{
    double JulianDay;
    double Height;
};

// Where between two instants on either side of the horizon the Sun passes it: regula falsi with the Illinois
// step, which halves the weight of an end kept twice, down to a millisecond in a handful of the Sun's costly
// positions.
double Crossing(const std::function<double(double)>& height, THeight a, THeight b)
{
    for (int step = 0;
         step < MostSteps && std::fabs(b.JulianDay - a.JulianDay) > Millisecond && b.Height != 0; ++step) {
        const double julianDay = b.JulianDay - b.Height * (b.JulianDay - a.JulianDay) / (b.Height - a.Height);
        const THeight c{julianDay, height(julianDay)};
        if ((c.Height > 0) != (b.Height > 0)) {
            a = b;
        } else {
            a.Height /= 2;
        }
        b = c;
    }
    return b.JulianDay;
}

} // namespace

TRiseAndSet LibraryRiseAndSet(TEquatorialSource sun, const TCalendarDate& date, double latitude,
                              double horizon)
{
    ln_lnlat_posn observer{0, latitude};
    ln_rst_time times{};
    // 1: above the horizon all day, -1: below it all day.
    const int outcome = ln_get_body_rst_horizon(MidnightJulianDay(date), &observer, sun, horizon, &times);
    if (outcome != 0) {
        return {outcome == 1 ? TDayKind::PolarDay : TDayKind::PolarNight};
    }
    return {TDayKind::RisesAndSets, times.rise, times.set};
}

TDayTimes RealDayTimes(TEquatorialSource sun, const TCalendarDate& date, double latitude, double horizon)
{
    return RealDayTimes(Transits(sun, date), latitude, horizon);
}

TTransits Transits(TEquatorialSource sun, const TCalendarDate& date)
{
    return {sun, SunAtSolarTime(sun, date, 0), SunAtSolarTime(sun, date, 12), SunAtSolarTime(sun, date, 24)};
}

TDayTimes RealDayTimes(const TTransits& transits, double latitude, double horizon)
{
    const TEquatorialSource sun = transits.Sun;
    const auto height = [&](double julianDay) { return SunAt(sun, julianDay, latitude).Altitude - horizon; };
    const auto at = [&](const TSunInstant& instant) {
        return THeight{instant.JulianDay,
                       SeenFrom(instant.Place, instant.JulianDay, latitude).Altitude - horizon};
    };
    // The Sun climbs from its lower transit to the upper one and sinks to the next lower one, so each half of
    // the day holds one crossing at most: a sunrise in the first, a sunset in the second. The declination's
    // drift tips the rule only within a minute of a transit, where the Sun grazes the horizon.
    const THeight start = at(transits.Start);
    const THeight noon = at(transits.Noon);
    const THeight end = at(transits.End);
    const bool rises = start.Height <= 0 && noon.Height > 0;
    const bool sets = noon.Height > 0 && end.Height <= 0;
    if (!rises && !sets) {
        return {noon.Height > 0 ? TDayKind::PolarDay : TDayKind::PolarNight};
    }
    // As the model's key numbers have it: a sunset only after a sunrise; the day length is the time above the
    // horizon within the day, here in hours of apparent solar time, the model's clock as it is read here.
    const double sunrise = rises ? 12 - std::fabs(HourAngle(sun, Crossing(height, start, noon))) / 15 : None;
    const double sunset = sets ? 12 + std::fabs(HourAngle(sun, Crossing(height, noon, end))) / 15 : None;
    return {TDayKind::RisesAndSets, sunrise, rises ? sunset : None,
            (sets ? sunset : 24) - (rises ? sunrise : 0)};
}

} // namespace orvelis::accuracy
