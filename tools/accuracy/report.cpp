// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/report.h"

#include "tools/accuracy/markdown.h"
#include "tools/accuracy/model_sun.h"
#include "tools/accuracy/noted_dates.h"
#include "tools/accuracy/reference_table.h"
#include "tools/accuracy/sources.h"
#include "tools/accuracy/year_maxima.h"
#include "tools/accuracy/year_table.h"

#include <string>
#include <vector>

namespace orvelis::accuracy {
namespace {

// One entry per table date, kept in the order TableDates gives, because PrintSources names rows by
// their position.
std::vector<TDateSources> SourcesOfYear(int year)
{
    std::vector<TDateSources> sources;
    for (const TCalendarDate& date : TableDates(year)) {
        sources.push_back(DateSources(date));
    }
    return sources;
}

void PrintSources(std::ostream& out, const std::vector<TDateSources>& sources)
{
    out << "### Where the differences come from, the 21st of each month\n\n"
           "The same for every site. Declinations in degrees: the model's (fixed all day) and the real "
           "Sun's at 12 h, their difference and its parts: the tilt, the equinox at day 82 and the "
           "ellipse. The real declination's drift from 0 h to 24 h. The model's transit in minutes "
           "from 12 h of its clock (its highest altitude, from the core's key numbers); the real Sun "
           "transits at 12 h exactly. The model's orbit angle minus the real Sun's longitude, and the "
           "largest angle on the sky between the two Suns over the day, degrees.\n\n";
    Row(out, {"date", "model δ", "real δ", "Δδ", "tilt", "equinox", "ellipse", "real drift", "model transit",
              "orbit angle", "on the sky"});
    Row(out, {"---", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:"});
    // The row is named by its index, not by the entry: entry i is shown as day TableDay of month i
    // + 1. So sources must hold one date per month, starting with January.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const TDateSources& s = sources[i];
        Row(out, {DateName(static_cast<int>(i) + 1, TableDay), Fixed(s.ModelDeclination, 2),
                  Fixed(s.RealDeclination, 2), Signed(s.ModelDeclination - s.RealDeclination, 2),
                  Signed(s.Tilt, 2), Signed(s.Equinox, 2), Signed(s.Ellipse, 2), Signed(s.RealDrift, 2),
                  Signed(s.ModelTransit, 1), Signed(s.OrbitLongitude, 2), Fixed(s.Separation, 2)});
    }
    out << '\n';
}

// A dash for a day on which no sample counted.
std::string ExtremeOrNone(const TExtreme& extreme)
{
    // A difference of exactly 0 is read as no sample counted, so a day whose largest difference
    // really is zero also shows a dash.
    return extreme.Difference == 0 ? "—" : ExtremeCell(extreme);
}

void PrintSiteTable(std::ostream& out, const std::vector<TSiteDay>& days)
{
    // The heading comes from the first day, so days must not be empty and must all belong to one
    // site, as AtSite returns them.
    out << "### Latitude " << LatitudeName(days.front().Site.Latitude) << ", the 21st of each month\n\n";
    Row(out, {"date", "Δ altitude (°)", "Δ azimuth (°)", "Δ azimuth, Suns up (°)", "branch jump, Sun up (°)",
              "sunrise Δ (min)", "sunset Δ (min)", "day length Δ (min)", "sunrise Δ, -0.8333°",
              "sunset Δ, -0.8333°", "day length Δ, -0.8333°"});
    Row(out, {"---", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:"});
    for (const TSiteDay& day : days) {
        const TDayComparison& c = day.Comparison;
        // The model's times are set against the real Sun's twice: with its centre on the geometric
        // horizon and with the almanac horizon of -0.8333 degrees. Each call gives the sunrise,
        // sunset and day length cells, in the order of the headings.
        const auto geometric = DayTimeCells(c.Model, c.Geometric);
        const auto almanac = DayTimeCells(c.Model, c.Almanac);
        Row(out, {DateName(day.Date.Month, day.Date.Day), ExtremeCell(c.Altitude), ExtremeCell(c.Azimuth),
                  ExtremeOrNone(c.AzimuthUp), ExtremeOrNone(c.Branch), geometric[0], geometric[1],
                  geometric[2], almanac[0], almanac[1], almanac[2]});
    }
    out << '\n';
}

} // namespace

void PrintReport(std::ostream& out, int year)
{
    // Every day of the model's year is compared once with the corrected Sun. The year maxima use
    // all of them; the site tables and the reference table use only the days of TableDay picked
    // out next.
    const std::vector<TSiteDay> days = CompareDates(ApparentSun, ModelYear(year));
    const std::vector<TSiteDay> tableDays = OnDayOfMonth(days, TableDay);
    out << "## The model at tilt " << EarthTilt << "° against the real Sun of " << year << "\n\n"
        << "The model is the core driven as the window drives it (tilt \"" << EarthTilt
        << "\", the latitude, the day and the month; 121 samples). The real Sun is libnova's, at "
           "longitude 0, with the model's solar time read as apparent solar time there, so that the "
           "equation of time is no part of the differences. Δ is model minus real; altitudes on both "
           "sides are geometric, without refraction. The model's date is held against the same date of "
        << year
        << ": the first table takes every day of the year, the tables after it the 21st of each month.\n\n";
    PrintYearMaxima(out, days);
    PrintSources(out, SourcesOfYear(year));
    // Sites are taken in their fixed order, and each table gets only that site's share of the
    // table days.
    for (const TSite& site : Sites) {
        PrintSiteTable(out, AtSite(tableDays, site.Latitude));
    }
    PrintNotedDates(out, year);
    // The reference table is given the corrected table days already compared, so it repeats only
    // the comparison with libnova's uncorrected Sun.
    PrintReferenceTable(out, year, tableDays);
}

} // namespace orvelis::accuracy
