// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/insolation.h"

#include "solar/calendar.h"
#include "solar/lit_arc.h"
#include "solar/solar_state.h"

#include <cmath>
#include <numeric>

namespace solar {
namespace {

// S0 / 24 h times the hours a radian of phase takes, 12 / 3.1416: the lit arc integrates the altitude's sine
// over the phase, and the mean is over the span's 24 h of solar time.
constexpr double PerPhase = SolarConstant / static_cast<double>(2 * PiApprox);

// The one step behind a day, a year and the map, so that all three agree to the bit: the terms of the
// latitude's arc, then the day's energy of them.
double Insolation(const detail::TOrbitTerms& orbit, const detail::TArcTerms& terms)
{
    return PerPhase * orbit.InverseLength * detail::LitIntegral(detail::LitArcOf(terms), orbit);
}

} // namespace

double DailyInsolation(const TPreparedDay& day)
{
    const detail::TOrbitTerms orbit = detail::OrbitTermsOf(day);
    return Insolation(orbit, detail::ArcTermsOf(orbit, day.CosLatitude, day.Zz));
}

std::vector<double> YearInsolation(long double tilt, long double latitude)
{
    std::vector<double> year;
    year.reserve(DaysInYear);
    const TPlaceAngles place = PlaceAngles(tilt, latitude);
    for (std::int32_t d = 1; d <= DaysInYear; ++d) {
        year.push_back(DailyInsolation(PrepareDay(place, d)));
    }
    return year;
}

long double TInsolationMap::LatitudeRadians(int latitude)
{
    return static_cast<long double>(latitude) * PiApprox / 180;
}

std::vector<double> TInsolationMap::Column(int dayNumber) const
{
    std::vector<double> column;
    column.reserve(Rows);
    for (int latitude = SouthLatitude; latitude <= NorthLatitude; ++latitude) {
        column.push_back(At(latitude, dayNumber));
    }
    return column;
}

double TInsolationMap::YearMean(int latitude) const
{
    const std::span<const double> row = Row(latitude);
    return std::accumulate(row.begin(), row.end(), 0.0) / Days;
}

TInsolationMap InsolationMap(long double tilt)
{
    static_assert(TInsolationMap::Days == DaysInYear);
    TInsolationMap map;
    map.m_tilt = tilt;
    map.m_values.resize(std::size_t{TInsolationMap::Rows} * TInsolationMap::Days);
    // A prepared day's orbit terms do not depend on the latitude: each day's are taken once, and each row's
    // cosine and sine once, as PrepareDay would take them for that latitude.
    const TPlaceAngles tiltOnly = PlaceAngles(tilt, 0);
    std::vector<detail::TOrbitTerms> days;
    days.reserve(DaysInYear);
    for (std::int32_t d = 1; d <= DaysInYear; ++d) {
        days.push_back(detail::OrbitTermsOf(PrepareDay(tiltOnly, d)));
    }
    std::vector<detail::TArcTerms> row(days.size());
    double* out = map.m_values.data();
    for (int latitude = TInsolationMap::SouthLatitude; latitude <= TInsolationMap::NorthLatitude;
         ++latitude) {
        // The latitude's cosine and its sine rounded to Zz, as PrepareDay takes them.
        const long double radians = TInsolationMap::LatitudeRadians(latitude);
        const long double cosLatitude = std::cos(radians);
        const double zz = static_cast<double>(std::sin(radians));
        // The row's terms first, then its arcs: the terms' extended precision, where it is needed, keeps the
        // x87 registers, and they need not be saved around each arc's arcsine.
        for (std::size_t d = 0; d < days.size(); ++d) {
            row[d] = detail::ArcTermsOf(days[d], cosLatitude, zz);
        }
        for (std::size_t d = 0; d < days.size(); ++d) {
            *out++ = Insolation(days[d], row[d]);
        }
    }
    return map;
}

} // namespace solar
