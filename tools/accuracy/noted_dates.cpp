// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/noted_dates.h"

#include "tools/accuracy/angles.h"
#include "tools/accuracy/comparison.h"
#include "tools/accuracy/markdown.h"
#include "tools/accuracy/model_sun.h"
#include "tools/accuracy/real_day_times.h"

#include <array>
#include <vector>

namespace orvelis::accuracy {
namespace {

// The window's default latitude, as text for the model's input checks and as a number for the real
// Sun.
constexpr TSite DefaultSite{"56.1", 56.1};

struct TNotedDate
{
    int Month;
    int Day;
};
// Month 1 to 12 and day of the month, the same four dates every year.
constexpr std::array<TNotedDate, 4> NotedDates{{{3, 21}, {6, 22}, {9, 23}, {12, 22}}};

struct TNotedDay
{
    TModelDay Model;
    std::vector<TPairedSample> Paired;
};

// The model runs at month position month - 1; the real Sun is that of the same calendar date in
// the year, paired sample by sample.
TNotedDay NotedDay(int year, const TNotedDate& noted)
{
    TModelDay model = ModelDay(DefaultSite.LatitudeText, noted.Day, noted.Month - 1);
    std::vector<TPairedSample> paired =
        PairedDay(RealDay(ApparentSun, {year, noted.Month, noted.Day}), model.Samples, DefaultSite);
    return {std::move(model), std::move(paired)};
}

void PrintNotedDate(std::ostream& out, int year, const TNotedDate& noted)
{
    const TNotedDay day = NotedDay(year, noted);
    // The real times are worked out again from the date, because NotedDay keeps only the paired
    // samples and not the day's transits.
    const TDayTimes model = ModelDayTimes(day.Model.State);
    const TDayTimes real =
        RealDayTimes(ApparentSun, {year, noted.Month, noted.Day}, DefaultSite.Latitude, GeometricHorizon);
    out << "#### " << DateName(noted.Month, noted.Day) << "\n\n"
        << "Sunrise and sunset: model " << Clock(model.Sunrise) << " and " << Clock(model.Sunset) << ", real "
        << Clock(real.Sunrise) << " and " << Clock(real.Sunset)
        << " (Sun's centre on the geometric horizon).\n\n";
    Row(out, {"t (h)", "model altitude", "real altitude", "Δ", "model azimuth", "real azimuth", "Δ"});
    Row(out, {"---:", "---:", "---:", "---:", "---:", "---:", "---:"});
    // Every fifth sample: the whole hours.
    for (std::size_t i = 0; i < day.Paired.size(); i += 5) {
        const TPairedSample& s = day.Paired[i];
        // The differences need both of the model's values; otherwise they show an em dash, as
        // Fixed does for a missing value.
        const bool whole = s.ModelAltitude && s.ModelAzimuth;
        Row(out, {Fixed(s.T, 0), Fixed(s.ModelAltitude, 2), Fixed(s.Real.Altitude, 2),
                  whole ? Signed(*s.ModelAltitude - s.Real.Altitude, 2) : "—", Fixed(s.ModelAzimuth, 2),
                  Fixed(s.Real.Azimuth, 2),
                  whole ? Signed(AzimuthDifference(*s.ModelAzimuth, s.Real.Azimuth), 2) : "—"});
    }
    out << '\n';
}

} // namespace

void PrintNotedDates(std::ostream& out, int year)
{
    out << "### Default inputs: latitude " << LatitudeName(DefaultSite.Latitude)
        << ", the equinoxes and solstices of the window's note\n\n";
    for (const TNotedDate& noted : NotedDates) {
        PrintNotedDate(out, year, noted);
    }
}

void PrintAltitudeCurves(std::ostream& out, int year)
{
    // The header starts with "#" for the plotting program; the columns are named model_D_M and
    // real_D_M, for example model_21_3.
    std::vector<std::vector<TPairedSample>> curves;
    out << "# t";
    for (const TNotedDate& noted : NotedDates) {
        curves.push_back(NotedDay(year, noted).Paired);
        out << " model_" << noted.Day << "_" << noted.Month << " real_" << noted.Day << "_" << noted.Month;
    }
    out << '\n';
    // Rows follow the first date's samples; every run shares the same sample times, so each row
    // lines up across the dates.
    for (std::size_t i = 0; i < curves.front().size(); ++i) {
        out << Fixed(curves.front()[i].T, 4);
        for (const std::vector<TPairedSample>& curve : curves) {
            // Four decimals; a sample with no model altitude prints an em dash.
            out << ' ' << Fixed(curve[i].ModelAltitude, 4) << ' ' << Fixed(curve[i].Real.Altitude, 4);
        }
        out << '\n';
    }
}

} // namespace orvelis::accuracy
