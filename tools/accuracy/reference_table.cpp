// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/reference_table.h"

#include "tools/accuracy/angles.h"
#include "tools/accuracy/equinox.h"
#include "tools/accuracy/largest_difference.h"
#include "tools/accuracy/markdown.h"
#include "tools/accuracy/real_day_times.h"

#include <libnova/solar.h>

#include <algorithm>
#include <cmath>

namespace orvelis::accuracy {
namespace {

// How far libnova's rise and set search lands from the times used here, minutes, largest over the dates on
// which both see the Sun rise and set.
double LargestSearchCorrection(const std::vector<TCalendarDate>& dates, double latitude)
{
    double largest = 0;
    for (const TCalendarDate& date : dates) {
        for (const double horizon : {GeometricHorizon, AlmanacHorizon}) {
            const TRiseAndSet search = LibraryRiseAndSet(ApparentSun, date, latitude, horizon);
            const TDayTimes exact = RealDayTimes(ApparentSun, date, latitude, horizon);
            // Polar days and nights on either side, and exact times left as NaN, are skipped, so
            // no NaN reaches std::max, where its result would depend on argument order.
            if (search.Kind != TDayKind::RisesAndSets || exact.Kind != TDayKind::RisesAndSets ||
                std::isnan(exact.Sunrise) || std::isnan(exact.Sunset)) {
                continue;
            }
            // libnova gives rise and set as Julian days. SolarTime turns each into hours of
            // apparent solar time at longitude 0, the hours RealDayTimes already uses, and only
            // the size of each gap counts.
            largest = std::max(
                {largest, std::fabs(ClockDifference(SolarTime(ApparentSun, search.Rise), exact.Sunrise)),
                 std::fabs(ClockDifference(SolarTime(ApparentSun, search.Set), exact.Sunset))});
        }
    }
    // Starts from 0, so a site where no date has both searches seeing a rise and a set reports 0
    // minutes, the same as an exact match.
    return largest;
}

double Largest(const std::vector<TSiteDay>& days, const TDifferenceKind& kind)
{
    // When LargestDifference finds nothing for the kind at the site, the result reads as 0.
    // Otherwise the extreme's signed difference is passed on.
    const std::optional<TLargestDifference> largest = LargestDifference(days, kind);
    return largest ? largest->Extreme.Difference : 0;
}

// The largest shift of sunrise or sunset in size by the Sun's centre on the geometric horizon, minutes.
double LargestTimeShift(const std::vector<TSiteDay>& days)
{
    // Sunrise and sunset shifts are compared by size, so the result has no sign, unlike the
    // altitude column, which is printed with one.
    return std::max(std::fabs(Largest(days, SunriseShift)), std::fabs(Largest(days, SunsetShift)));
}

} // namespace

void PrintReferenceTable(std::ostream& out, int year, const std::vector<TSiteDay>& days)
{
    const std::vector<TCalendarDate> dates = TableDates(year);
    // The same dates compared again with libnova's uncorrected ln_get_solar_equ_coords, to set
    // beside the days passed in, which PrintReport builds with the corrected ApparentSun.
    const std::vector<TSiteDay> asItComes = CompareDates(ln_get_solar_equ_coords, dates);
    // The equinox is found twice, once from the corrected ecliptic and once from libnova's as it
    // comes, so the heading shows how far the corrections move it.
    out << "### The real Sun: libnova as it comes and as used here, the 21st of each month\n\n"
        << "March equinox " << year << ": " << DynamicalTime(MarchEquinox(ApparentEcliptic, year))
        << " by the Sun used here, " << DynamicalTime(MarchEquinox(LibraryEcliptic, year))
        << " by libnova's ln_get_solar_ecl_coords as it comes.\n\n";
    Row(out, {"latitude", "largest Δ altitude (°), as used here", "as it comes",
              "largest sunrise or sunset Δ (min), as used here", "as it comes",
              "rise and set search off by (min)"});
    Row(out, {"---", "---:", "---:", "---:", "---:", "---:"});
    for (const TSite& site : Sites) {
        // Both lists are cut to the same latitude, so each row puts the corrected and the
        // uncorrected Sun side by side for one site; the search column recomputes its own times
        // over the dates.
        const std::vector<TSiteDay> here = AtSite(days, site.Latitude);
        const std::vector<TSiteDay> raw = AtSite(asItComes, site.Latitude);
        Row(out, {LatitudeName(site.Latitude), Signed(Largest(here, AltitudeShift), 2),
                  Signed(Largest(raw, AltitudeShift), 2), Fixed(LargestTimeShift(here), 1),
                  Fixed(LargestTimeShift(raw), 1), Fixed(LargestSearchCorrection(dates, site.Latitude), 1)});
    }
    out << '\n';
}

} // namespace orvelis::accuracy
