// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/real_day_times.h"

#include <libnova/rise_set.h>

#include <algorithm>
#include <cmath>

namespace orvelis::accuracy {
namespace {

constexpr double HalfHour = 1.0 / 48;                  // days
constexpr double Millisecond = 1.0 / 24 / 3600 / 1000; // days
constexpr int MostSteps = 60;

// Where in [from, to] the Sun's altitude passes horizon; the guess when it does not pass there. Regula falsi
// with the Illinois step, which halves the weight of an end kept twice: a handful of the Sun's costly
// positions where halving the bracket down to a millisecond would take twenty-two.
double Crossing(TEquatorialSource sun, double latitude, double horizon, double from, double to, double guess)
{
    const auto height = [&](double julianDay) { return SunAt(sun, julianDay, latitude).Altitude - horizon; };
    double a = from;
    double b = to;
    double heightA = height(a);
    double heightB = height(b);
    if ((heightA > 0) == (heightB > 0)) {
        return guess;
    }
    for (int step = 0; step < MostSteps && std::fabs(b - a) > Millisecond && heightB != 0; ++step) {
        const double c = b - heightB * (b - a) / (heightB - heightA);
        const double heightC = height(c);
        if ((heightC > 0) != (heightB > 0)) {
            a = b;
            heightA = heightB;
        } else {
            heightA /= 2;
        }
        b = c;
        heightB = heightC;
    }
    return b;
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
    const TRiseAndSet search = LibraryRiseAndSet(sun, date, latitude, horizon);
    if (search.Kind != TDayKind::RisesAndSets) {
        return {search.Kind};
    }
    // The rise is looked for before the transit, the set after it.
    const double noon = JulianDayOfSolarTime(sun, date, 12);
    const double rise = Crossing(sun, latitude, horizon, search.Rise - HalfHour,
                                 std::min(search.Rise + HalfHour, noon), search.Rise);
    const double set = Crossing(sun, latitude, horizon, std::max(search.Set - HalfHour, noon),
                                search.Set + HalfHour, search.Set);
    // The day length in hours of apparent solar time, the model's clock as it is read here.
    const double sunrise = SolarTime(sun, rise);
    const double sunset = SolarTime(sun, set);
    return {TDayKind::RisesAndSets, sunrise, sunset, sunset - sunrise};
}

} // namespace orvelis::accuracy
