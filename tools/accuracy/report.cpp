// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/report.h"

#include "tools/accuracy/markdown.h"
#include "tools/accuracy/model_sun.h"
#include "tools/accuracy/noted_dates.h"
#include "tools/accuracy/reference_table.h"
#include "tools/accuracy/sources.h"
#include "tools/accuracy/year_table.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orvelis::accuracy {
namespace {

std::vector<TDateSources> SourcesOfYear(int year)
{
    std::vector<TDateSources> sources;
    for (int month = 1; month <= 12; ++month) {
        sources.push_back(DateSources({year, month, TableDay}));
    }
    return sources;
}

// "0°, 21 April, -2.42 at 22.6 h": the site and day of the year's largest difference of one kind.
std::string Where(const std::vector<TSiteDay>& days, TExtreme TDayComparison::*measure)
{
    const TSiteDay& day = Largest(days, measure);
    return LatitudeName(day.Site.Latitude) + ", " + DateName(day.Month, TableDay) + ", " +
           ExtremeCell(day.Comparison.*measure);
}

void PrintSummary(std::ostream& out, const std::vector<TSiteDay>& days,
                  const std::vector<TDateSources>& sources)
{
    const auto widest = std::max_element(sources.begin(), sources.end(), [](const auto& a, const auto& b) {
        return a.Separation < b.Separation;
    });
    out << "Largest over the " << days.size() << " days of the tables below:\n\n"
        << "- angle on the sky between the two Suns: " << Fixed(widest->Separation, 2) << "° ("
        << DateName(static_cast<int>(widest - sources.begin()) + 1, TableDay) << ");\n"
        << "- altitude: " << Where(days, &TDayComparison::Altitude) << ";\n"
        << "- azimuth while both Suns are up: " << Where(days, &TDayComparison::AzimuthUp) << ";\n"
        << "- jump of an azimuth the clock puts on the wrong side of the meridian, Sun up: "
        << Where(days, &TDayComparison::Branch) << ";\n"
        << "- sunrise or sunset, Sun's centre on the geometric horizon: "
        << Fixed(LargestTimeShift(days, &TDayComparison::Geometric), 1) << " min;\n"
        << "- sunrise or sunset, libnova's standard horizon: "
        << Fixed(LargestTimeShift(days, &TDayComparison::Almanac), 1) << " min.\n\n";
}

void PrintSources(std::ostream& out, const std::vector<TDateSources>& sources)
{
    out << "### Where the differences come from, date by date\n\n"
           "The same for every site. Declinations in degrees: the model's (fixed all day) and the real "
           "Sun's at 12 h, their difference and its parts: the tilt, the equinox at day 82 and the "
           "ellipse. The real declination's drift from 0 h to 24 h. The model's transit in minutes "
           "from 12 h of its clock (its highest altitude, from the core's key numbers); the real Sun "
           "transits at 12 h exactly. The model's orbit angle minus the real Sun's longitude, and the "
           "largest angle on the sky between the two Suns over the day, degrees.\n\n";
    Row(out, {"date", "model δ", "real δ", "Δδ", "tilt", "equinox", "ellipse", "real drift", "model transit",
              "orbit angle", "on the sky"});
    Row(out, {"---", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:"});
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
    return extreme.Difference == 0 ? "—" : ExtremeCell(extreme);
}

void PrintSiteTable(std::ostream& out, const std::vector<TSiteDay>& days)
{
    out << "### Latitude " << LatitudeName(days.front().Site.Latitude) << "\n\n";
    Row(out, {"date", "Δ altitude (°)", "Δ azimuth (°)", "Δ azimuth, Suns up (°)", "branch jump, Sun up (°)",
              "sunrise Δ (min)", "sunset Δ (min)", "day length Δ (min)", "sunrise Δ, -0.8333°",
              "sunset Δ, -0.8333°", "day length Δ, -0.8333°"});
    Row(out, {"---", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:"});
    for (const TSiteDay& day : days) {
        const TDayComparison& c = day.Comparison;
        const auto geometric = DayTimeCells(c.Model, c.Geometric);
        const auto almanac = DayTimeCells(c.Model, c.Almanac);
        Row(out, {DateName(day.Month, TableDay), ExtremeCell(c.Altitude), ExtremeCell(c.Azimuth),
                  ExtremeOrNone(c.AzimuthUp), ExtremeOrNone(c.Branch), geometric[0], geometric[1],
                  geometric[2], almanac[0], almanac[1], almanac[2]});
    }
    out << '\n';
}

} // namespace

void PrintReport(std::ostream& out, int year)
{
    const std::vector<TSiteDay> days = CompareYear(ApparentSun, year);
    out << "## The model at tilt " << EarthTilt << "° against the real Sun of " << year << "\n\n"
        << "The model is the core driven as the window drives it (tilt \"" << EarthTilt
        << "\", the latitude, the day and the month; 121 samples). The real Sun is libnova's, at "
           "longitude 0, with the model's solar time read as apparent solar time there, so that the "
           "equation of time is no part of the differences. Δ is model minus real; altitudes on both "
           "sides are geometric, without refraction. Dates are the 21st of each month of "
        << year << ".\n\n";
    const std::vector<TDateSources> sources = SourcesOfYear(year);
    PrintSummary(out, days, sources);
    PrintSources(out, sources);
    for (const TSite& site : Sites) {
        PrintSiteTable(out, AtSite(days, site.Latitude));
    }
    PrintNotedDates(out, year);
    PrintReferenceTable(out, year, days);
}

} // namespace orvelis::accuracy
