// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/markdown.h"

#include "tools/accuracy/angles.h"

#include <libnova/julian_day.h>

#include <cmath>
#include <cstdio>

namespace orvelis::accuracy {
namespace {

constexpr std::array<const char*, 12> MonthNames{"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// Expects month 1 (January) to 12.
const char* MonthName(int month)
{
    return MonthNames[static_cast<std::size_t>(month - 1)];
}

// The format takes the precision as an int before the value, as "%.*" reads it; any text beyond 63
// characters is cut.
std::string Format(const char* format, double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, format, decimals, value);
    return text;
}

// Any kind other than polar day reads as polar night; Span and DayTimeCells pass it only when the
// Sun does not rise and set.
std::string KindName(TDayKind kind)
{
    return kind == TDayKind::PolarDay ? "polar day" : "polar night";
}

std::string Span(const TDayTimes& times)
{
    return times.Kind == TDayKind::RisesAndSets ? Clock(times.Sunrise) + "-" + Clock(times.Sunset)
                                                : KindName(times.Kind);
}

} // namespace

std::string Signed(double value, int decimals)
{
    // For example, -0.004 with 2 decimals scales to -0.4, which rounds to zero, so it shows as
    // "0.00" rather than "-0.00".
    const double scale = std::pow(10, decimals);
    // A difference that rounds to zero takes no sign.
    return std::round(value * scale) == 0 ? Format("%.*f", 0.0, decimals) : Format("%+.*f", value, decimals);
}

std::string Fixed(std::optional<double> value, int decimals)
{
    return value ? Format("%.*f", *value, decimals) : "—";
}

std::string ExtremeCell(const TExtreme& extreme)
{
    return Signed(extreme.Difference, 2) + " at " + Format("%.*f", extreme.T, 1) + " h";
}

std::string Clock(double hours)
{
    // Rounds to whole minutes first, so 6.999 h reads 07:00 and 23.999 h reads 24:00.
    const long minutes = std::lround(hours * 60);
    char text[48];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes / 60, minutes % 60);
    return text;
}

std::string DateName(int month, int day)
{
    return std::to_string(day) + " " + MonthName(month);
}

std::string LatitudeName(double latitude)
{
    // Uses 4 significant digits, so 56.1 shows as 56.1 and 66.5612 as 66.56.
    return Format("%.*g°", latitude, 4);
}

std::string DynamicalTime(double julianDay)
{
    ln_date date{};
    // libnova splits the Julian day into calendar fields; seconds are left out of the text.
    ln_get_date(julianDay, &date);
    char text[48];
    std::snprintf(text, sizeof text, "%d %s %02d:%02d TT", date.days, MonthName(date.months), date.hours,
                  date.minutes);
    return text;
}

std::array<std::string, 3> DayTimeCells(const TDayTimes& model, const TDayTimes& real)
{
    // The three differences in minutes appear only when both rise and set. If both share a polar
    // kind, one phrase fills the row; otherwise each side's span or kind is shown.
    if (model.Kind == TDayKind::RisesAndSets && real.Kind == TDayKind::RisesAndSets) {
        return {Signed(ClockDifference(model.Sunrise, real.Sunrise), 1),
                Signed(ClockDifference(model.Sunset, real.Sunset), 1),
                Signed((model.DayLength - real.DayLength) * 60, 1)};
    }
    if (model.Kind == real.Kind) {
        return {"both " + KindName(model.Kind), "—", "—"};
    }
    return {"model " + Span(model), "real " + Span(real), "—"};
}

void Row(std::ostream& out, std::initializer_list<std::string> cells)
{
    // Views the initializer list's own storage, which lives for the whole call.
    Row(out, std::span(cells.begin(), cells.size()));
}

void Row(std::ostream& out, std::span<const std::string> cells)
{
    out << '|';
    for (const std::string& cell : cells) {
        out << ' ' << cell << " |";
    }
    out << '\n';
}

} // namespace orvelis::accuracy
