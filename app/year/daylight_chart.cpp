// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/daylight_chart.h"

#include "app/year/month_chart.h"
#include "app/year/year_comparison.h"
#include "app/year/year_marks.h"

#include <optional>
#include <utility>

namespace orvelis {
namespace {

constexpr double DayHours = 24;

const QColor NightFill(180, 190, 230);
const QColor DaylightFill(255, 236, 139);
const QColor PolarDayFill(255, 176, 64);
const QColor PolarNightFill(44, 52, 112);

std::optional<solar::TDayKind> StretchKind(const solar::TDayEvents& events)
{
    if (events.Kind == solar::TDayKind::RisesAndSets && !(events.Sunrise && events.Sunset)) {
        return std::nullopt;
    }
    return events.Kind;
}

double X(const solar::TYearDay& day)
{
    return static_cast<double>(day.DayNumber);
}

// A stretch's band reaches half a day beyond its first and last days, to meet its neighbours.
QList<QPointF> Level(const std::vector<solar::TYearDay>& year, const TDayStretch& stretch, double value)
{
    return {{X(year[stretch.First]) - 0.5, value}, {X(year[stretch.Last]) + 0.5, value}};
}

// A time of each day of the stretch, held flat over the half days at either end.
QList<QPointF> Times(const std::vector<solar::TYearDay>& year, const TDayStretch& stretch,
                     std::optional<double> solar::TDayEvents::*time, bool ends)
{
    QList<QPointF> points;
    for (std::size_t i = stretch.First; i <= stretch.Last; ++i) {
        points << QPointF(X(year[i]), *(year[i].Events.*time));
    }
    if (ends) {
        points.prepend({points.front().x() - 0.5, points.front().y()});
        points.append({points.back().x() + 0.5, points.back().y()});
    }
    return points;
}

void ShowStretch(TMonthChart& chart, const std::vector<solar::TYearDay>& year, const TDayStretch& stretch)
{
    switch (stretch.Kind) {
    case solar::TDayKind::PolarDay:
        chart.AddBand(Level(year, stretch, DayHours), Level(year, stretch, 0), PolarDayFill,
                      QStringLiteral("полярный день"));
        return;
    case solar::TDayKind::PolarNight:
        chart.AddBand(Level(year, stretch, DayHours), Level(year, stretch, 0), PolarNightFill,
                      QStringLiteral("полярная ночь"));
        return;
    case solar::TDayKind::RisesAndSets:
        break;
    }
    using solar::TDayEvents;
    chart.AddBand(Times(year, stretch, &TDayEvents::Sunset, true),
                  Times(year, stretch, &TDayEvents::Sunrise, true), DaylightFill, QStringLiteral("день"));
}

// The spans of a day above the horizon, in hours, as its crossings bound them: above at 0 h when the first
// crossing sets (or, with none, on a polar day), and up to 24 h when the last one rises.
std::vector<std::pair<double, double>> LightSpans(const solar::TDayEvents& events)
{
    std::vector<std::pair<double, double>> spans;
    const bool upAtStart = events.Crossings.empty()
                               ? events.Kind == solar::TDayKind::PolarDay
                               : events.Crossings.front().Kind == solar::TCrossing::Setting;
    bool up = upAtStart;
    double from = 0;
    for (const solar::THorizonCrossing& crossing : events.Crossings) {
        if (crossing.Kind == solar::TCrossing::Rising) {
            from = crossing.T;
        } else if (up) {
            spans.emplace_back(from, crossing.T);
        }
        up = crossing.Kind == solar::TCrossing::Rising;
    }
    if (up) {
        spans.emplace_back(from, DayHours);
    }
    return spans;
}

// A day that belongs to no stretch, its light shaded over its own unit of the year.
void ShowLoneDay(TMonthChart& chart, const solar::TYearDay& day)
{
    const double x = X(day);
    for (const auto& [from, to] : LightSpans(day.Events)) {
        chart.AddBand({{x - 0.5, to}, {x + 0.5, to}}, {{x - 0.5, from}, {x + 0.5, from}}, DaylightFill,
                      QStringLiteral("день"));
    }
}

// The sunrise and sunset lines of the days that have both, drawn by `add`.
template <class AddLine>
void ShowCrossingLines(const std::vector<solar::TYearDay>& year, const std::vector<TDayStretch>& stretches,
                       AddLine add)
{
    using solar::TDayEvents;
    for (const TDayStretch& stretch : stretches) {
        if (stretch.Kind == solar::TDayKind::RisesAndSets) {
            add(Times(year, stretch, &TDayEvents::Sunrise, false), true);
            add(Times(year, stretch, &TDayEvents::Sunset, false), false);
        }
    }
}

} // namespace

std::vector<TDayStretch> DayStretches(const std::vector<solar::TYearDay>& year)
{
    std::vector<TDayStretch> stretches;
    std::optional<TDayStretch> open;
    for (std::size_t i = 0; i < year.size(); ++i) {
        const std::optional<solar::TDayKind> kind = StretchKind(year[i].Events);
        if (open && kind == open->Kind) {
            open->Last = i;
            continue;
        }
        if (open) {
            stretches.push_back(*open);
            open.reset();
        }
        if (kind) {
            open = TDayStretch{i, i, *kind};
        }
    }
    if (open) {
        stretches.push_back(*open);
    }
    return stretches;
}

void ShowDaylight(TMonthChart& chart, const std::vector<solar::TYearDay>& year, std::int32_t plottedDay,
                  const TYearComparison* comparison)
{
    chart.Begin();
    chart.SetLeftSpan({0, DayHours});
    // The night lies under the whole year; the daylight and the polar spans cover it.
    chart.AddBand({{TMonthChart::YearStart, DayHours}, {TMonthChart::YearEnd, DayHours}},
                  {{TMonthChart::YearStart, 0}, {TMonthChart::YearEnd, 0}}, NightFill,
                  QStringLiteral("ночь"));
    const std::vector<TDayStretch> stretches = DayStretches(year);
    for (const TDayStretch& stretch : stretches) {
        ShowStretch(chart, year, stretch);
    }
    for (const solar::TYearDay& day : year) {
        if (!StretchKind(day.Events)) {
            ShowLoneDay(chart, day);
        }
    }
    // The lines over every band, the other tilt's over the plotted one's.
    ShowCrossingLines(year, stretches, [&](const QList<QPointF>& points, bool rising) {
        const QString legend = rising ? QStringLiteral("восход") : QStringLiteral("заход");
        chart.AddLine(points, rising ? QPen(Qt::red, 2) : QPen(QColor(128, 0, 255), 2),
                      PlottedLegend(legend, legend, comparison));
    });
    if (comparison) {
        ShowCrossingLines(
            comparison->Year, DayStretches(comparison->Year),
            [&](const QList<QPointF>& points, bool) { AddComparedLine(chart, points, *comparison); });
    }
    MarkNotedAndPlottedDays(chart, plottedDay);
    chart.Finish();
}

QList<double> DaylightMarks(const solar::TYearDay& day)
{
    QList<double> marks;
    for (const std::optional<double>& time : {day.Events.Sunrise, day.Events.Sunset}) {
        if (time) {
            marks << *time;
        }
    }
    return marks;
}

} // namespace orvelis
