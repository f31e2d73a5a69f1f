#include "tools/accuracy/report.h"

#include "tools/accuracy/angles.h"
#include "tools/accuracy/comparison.h"
#include "tools/accuracy/equinox.h"
#include "tools/accuracy/markdown.h"
#include "tools/accuracy/model_sun.h"
#include "tools/accuracy/real_day_times.h"
#include "tools/accuracy/sources.h"

#include <libnova/julian_day.h>
#include <libnova/solar.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace orvelis::accuracy {
namespace {

constexpr std::array<TSite, 5> Sites{{{"0", 0}, {"30", 30}, {"56.1", 56.1}, {"66.5", 66.5}, {"80", 80}}};
constexpr TSite DefaultSite{"56.1", 56.1};
constexpr int TableDay = 21;

constexpr std::array<const char*, 12> MonthNames{"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// The equinoxes and solstices as the window's note gives them.
struct TNotedDate
{
    int Month;
    int Day;
};
constexpr std::array<TNotedDate, 4> NotedDates{{{3, 21}, {6, 22}, {9, 23}, {12, 22}}};

std::string DateName(int month, int day)
{
    return std::to_string(day) + " " + MonthNames[static_cast<std::size_t>(month - 1)];
}

std::string Degrees(double latitude)
{
    char text[16];
    std::snprintf(text, sizeof text, "%g°", latitude);
    return text;
}

struct TSiteDay
{
    TSite Site;
    int Month;
    TDayComparison Comparison;
};

std::vector<TSiteDay> CompareYear(TEquatorialSource sun, int year)
{
    std::vector<TSiteDay> days;
    for (const TSite& site : Sites) {
        for (int month = 1; month <= 12; ++month) {
            days.push_back({site, month, CompareDay(sun, site, {year, month, TableDay})});
        }
    }
    return days;
}

std::string Where(const TSiteDay& day, const TExtreme& extreme)
{
    return Degrees(day.Site.Latitude) + ", " + DateName(day.Month, TableDay) + ", " +
           Signed(extreme.Difference, 2) + " at " + Fixed(extreme.T, 1) + " h";
}

// The site-day with the largest value of one measure in size.
template <class Measure> const TSiteDay& Largest(const std::vector<TSiteDay>& days, Measure measure)
{
    const TSiteDay* largest = &days.front();
    for (const TSiteDay& day : days) {
        if (std::fabs(measure(day).Difference) > std::fabs(measure(*largest).Difference)) {
            largest = &day;
        }
    }
    return *largest;
}

// The largest shift of sunrise or sunset, minutes, over the days where both the model and the real Sun rise.
double LargestTimeShift(const std::vector<TSiteDay>& days, TDayTimes TDayComparison::*real)
{
    double largest = 0;
    for (const TSiteDay& day : days) {
        const TDayTimes& model = day.Comparison.Model;
        const TDayTimes& other = day.Comparison.*real;
        if (model.Kind == TDayKind::RisesAndSets && other.Kind == TDayKind::RisesAndSets) {
            largest = std::fmax(largest, std::fabs(model.Sunrise - other.Sunrise) * 60);
            largest = std::fmax(largest, std::fabs(model.Sunset - other.Sunset) * 60);
        }
    }
    return largest;
}

std::vector<TDateSources> SourcesOfYear(int year)
{
    std::vector<TDateSources> sources;
    for (int month = 1; month <= 12; ++month) {
        sources.push_back(DateSources({year, month, TableDay}));
    }
    return sources;
}

void PrintSummary(std::ostream& out, const std::vector<TSiteDay>& days,
                  const std::vector<TDateSources>& sources)
{
    const auto altitude = [](const TSiteDay& d) { return d.Comparison.Altitude; };
    const auto azimuthUp = [](const TSiteDay& d) { return d.Comparison.AzimuthUp; };
    const auto branch = [](const TSiteDay& d) { return d.Comparison.Branch; };
    const auto widest = std::max_element(sources.begin(), sources.end(), [](const auto& a, const auto& b) {
        return a.Separation < b.Separation;
    });
    out << "Largest over the " << days.size() << " days of the tables below:\n\n"
        << "- angle on the sky between the two Suns: " << Fixed(widest->Separation, 2) << "° ("
        << DateName(static_cast<int>(widest - sources.begin()) + 1, TableDay) << ");\n"
        << "- altitude: " << Where(Largest(days, altitude), altitude(Largest(days, altitude))) << ";\n"
        << "- azimuth while both Suns are up: "
        << Where(Largest(days, azimuthUp), azimuthUp(Largest(days, azimuthUp))) << ";\n"
        << "- jump of an azimuth the clock puts on the wrong side of the meridian, Sun up: "
        << Where(Largest(days, branch), branch(Largest(days, branch))) << ";\n"
        << "- sunrise or sunset, Sun's centre on the geometric horizon: "
        << Fixed(LargestTimeShift(days, &TDayComparison::Geometric), 1) << " min;\n"
        << "- sunrise or sunset, libnova's standard horizon: "
        << Fixed(LargestTimeShift(days, &TDayComparison::Almanac), 1) << " min.\n\n";
}

void PrintSources(std::ostream& out, const std::vector<TDateSources>& sources)
{
    out << "### Where the differences come from, date by date\n\n"
        << "The same for every site. Declinations in degrees: the model's (fixed all day) and the real Sun's "
           "at "
           "12 h, their difference and its parts: the tilt, the equinox at day 82 and the ellipse. The real "
           "declination's drift from 0 h to 24 h. The model's transit in minutes from 12 h of its clock (its "
           "highest altitude, from the core's key numbers); the real Sun transits at 12 h exactly. The "
           "model's "
           "orbit angle minus the real Sun's longitude, and the largest angle on the sky between the two "
           "Suns "
           "over the day, degrees.\n\n";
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

std::string ExtremeOrNone(const TExtreme& extreme)
{
    return extreme.Difference == 0 ? "—" : ExtremeCell(extreme);
}

void PrintSiteTable(std::ostream& out, const std::vector<TSiteDay>& days, const TSite& site)
{
    out << "### Latitude " << Degrees(site.Latitude) << "\n\n";
    Row(out, {"date", "Δ altitude (°)", "Δ azimuth (°)", "Δ azimuth, Suns up (°)", "branch jump, Sun up (°)",
              "sunrise Δ (min)", "sunset Δ (min)", "day length Δ (min)", "sunrise Δ, -0.8333°",
              "sunset Δ, -0.8333°", "day length Δ, -0.8333°"});
    Row(out, {"---", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:"});
    for (const TSiteDay& day : days) {
        if (day.Site.Latitude != site.Latitude) {
            continue;
        }
        const TDayComparison& c = day.Comparison;
        const auto geometric = DayTimeCells(c.Model, c.Geometric);
        const auto almanac = DayTimeCells(c.Model, c.Almanac);
        Row(out, {DateName(day.Month, TableDay), ExtremeCell(c.Altitude), ExtremeCell(c.Azimuth),
                  ExtremeOrNone(c.AzimuthUp), ExtremeOrNone(c.Branch), geometric[0], geometric[1],
                  geometric[2], almanac[0], almanac[1], almanac[2]});
    }
    out << '\n';
}

// Every fifth sample: the whole hours.
void PrintNotedDate(std::ostream& out, int year, const TNotedDate& noted)
{
    const TCalendarDate date{year, noted.Month, noted.Day};
    const TModelDay model = ModelDay(DefaultSite.LatitudeText, noted.Day, noted.Month - 1);
    const std::vector<TPairedSample> paired = PairedDay(ApparentSun, model.Samples, DefaultSite, date);
    const TDayTimes modelTimes = ModelDayTimes(model.State);
    const TDayTimes realTimes = RealDayTimes(ApparentSun, date, DefaultSite.Latitude, GeometricHorizon);
    out << "#### " << DateName(noted.Month, noted.Day) << "\n\n"
        << "Sunrise and sunset: model " << Clock(modelTimes.Sunrise) << " and " << Clock(modelTimes.Sunset)
        << ", real " << Clock(realTimes.Sunrise) << " and " << Clock(realTimes.Sunset)
        << " (Sun's centre on the geometric horizon).\n\n";
    Row(out, {"t (h)", "model altitude", "real altitude", "Δ", "model azimuth", "real azimuth", "Δ"});
    Row(out, {"---:", "---:", "---:", "---:", "---:", "---:", "---:"});
    for (std::size_t i = 0; i < paired.size(); i += 5) {
        const TPairedSample& s = paired[i];
        const bool whole = s.ModelAltitude && s.ModelAzimuth;
        Row(out, {Fixed(s.T, 0), Fixed(s.ModelAltitude, 2), Fixed(s.Real.Altitude, 2),
                  whole ? Signed(*s.ModelAltitude - s.Real.Altitude, 2) : "—", Fixed(s.ModelAzimuth, 2),
                  Fixed(s.Real.Azimuth, 2),
                  whole ? Signed(AzimuthDifference(*s.ModelAzimuth, s.Real.Azimuth), 2) : "—"});
    }
    out << '\n';
}

std::string DynamicalTime(double julianDay)
{
    ln_date date{};
    ln_get_date(julianDay, &date);
    char text[48];
    std::snprintf(text, sizeof text, "%d %s %02d:%02d TT", date.days,
                  MonthNames[static_cast<std::size_t>(date.months - 1)], date.hours, date.minutes);
    return text;
}

// How far libnova's rise and set search lands from the exact times, minutes, largest over the year's dates.
double LargestSearchCorrection(int year, double latitude)
{
    double largest = 0;
    for (int month = 1; month <= 12; ++month) {
        const TCalendarDate date{year, month, TableDay};
        for (const double horizon : {GeometricHorizon, AlmanacHorizon}) {
            TDayKind kind = TDayKind::RisesAndSets;
            const std::optional<ln_rst_time> search =
                LibraryRiseAndSet(ApparentSun, date, latitude, horizon, kind);
            if (!search) {
                continue;
            }
            const TDayTimes exact = RealDayTimes(ApparentSun, date, latitude, horizon);
            largest = std::max({largest, std::fabs(SolarTime(ApparentSun, search->rise) - exact.Sunrise) * 60,
                                std::fabs(SolarTime(ApparentSun, search->set) - exact.Sunset) * 60});
        }
    }
    return largest;
}

void PrintReference(std::ostream& out, int year, const std::vector<TSiteDay>& corrected)
{
    const std::vector<TSiteDay> asItComes = CompareYear(ln_get_solar_equ_coords, year);
    out << "### The real Sun: libnova as it comes and as used here\n\n"
        << "March equinox " << year << ": " << DynamicalTime(MarchEquinox(ApparentEcliptic, year))
        << " by the Sun used here, " << DynamicalTime(MarchEquinox(LibraryEcliptic, year))
        << " by libnova's ln_get_solar_ecl_coords as it comes.\n\n";
    Row(out, {"latitude", "largest Δ altitude (°), as used here", "as it comes",
              "largest sunrise or sunset Δ (min), as used here", "as it comes",
              "rise and set search off by (min)"});
    Row(out, {"---", "---:", "---:", "---:", "---:", "---:"});
    for (const TSite& site : Sites) {
        std::vector<TSiteDay> here;
        std::vector<TSiteDay> raw;
        for (std::size_t i = 0; i < corrected.size(); ++i) {
            if (corrected[i].Site.Latitude == site.Latitude) {
                here.push_back(corrected[i]);
                raw.push_back(asItComes[i]);
            }
        }
        const auto altitude = [](const TSiteDay& d) { return d.Comparison.Altitude; };
        Row(out, {Degrees(site.Latitude), Signed(altitude(Largest(here, altitude)).Difference, 2),
                  Signed(altitude(Largest(raw, altitude)).Difference, 2),
                  Fixed(LargestTimeShift(here, &TDayComparison::Geometric), 1),
                  Fixed(LargestTimeShift(raw, &TDayComparison::Geometric), 1),
                  Fixed(LargestSearchCorrection(year, site.Latitude), 1)});
    }
    out << '\n';
}

} // namespace

void PrintReport(std::ostream& out, int year)
{
    const std::vector<TSiteDay> days = CompareYear(ApparentSun, year);
    out << "## The model at tilt " << EarthTilt << "° against the real Sun of " << year << "\n\n"
        << "The model is the core driven as the window drives it (tilt \"" << EarthTilt
        << "\", the latitude, the day and the month; 121 samples). The real Sun is libnova's, at longitude "
           "0, "
           "with the model's solar time read as apparent solar time there, so that the equation of time is "
           "no "
           "part of the differences. Δ is model minus real; altitudes on both sides are geometric, without "
           "refraction. Dates are the 21st of each month of "
        << year << ".\n\n";
    const std::vector<TDateSources> sources = SourcesOfYear(year);
    PrintSummary(out, days, sources);
    PrintSources(out, sources);
    for (const TSite& site : Sites) {
        PrintSiteTable(out, days, site);
    }
    out << "### Default inputs: latitude " << Degrees(DefaultSite.Latitude)
        << ", the equinoxes and solstices of the window's note\n\n";
    for (const TNotedDate& noted : NotedDates) {
        PrintNotedDate(out, year, noted);
    }
    PrintReference(out, year, days);
}

void PrintAltitudeCurves(std::ostream& out, int year)
{
    std::vector<std::vector<TPairedSample>> curves;
    out << "# t";
    for (const TNotedDate& noted : NotedDates) {
        const TModelDay model = ModelDay(DefaultSite.LatitudeText, noted.Day, noted.Month - 1);
        curves.push_back(PairedDay(ApparentSun, model.Samples, DefaultSite, {year, noted.Month, noted.Day}));
        out << " model_" << noted.Day << "_" << noted.Month << " real_" << noted.Day << "_" << noted.Month;
    }
    out << '\n';
    for (std::size_t i = 0; i < curves.front().size(); ++i) {
        out << Fixed(curves.front()[i].T, 4);
        for (const std::vector<TPairedSample>& curve : curves) {
            out << ' ' << Fixed(curve[i].ModelAltitude, 4) << ' ' << Fixed(curve[i].Real.Altitude, 4);
        }
        out << '\n';
    }
}

} // namespace orvelis::accuracy
