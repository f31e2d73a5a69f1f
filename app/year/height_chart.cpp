// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/height_chart.h"

#include "app/year/month_chart.h"
#include "app/year/year_comparison.h"
#include "app/year/year_marks.h"

#include <algorithm>
#include <cmath>

namespace orvelis {
namespace {

constexpr double SpanStep = 10;

QList<QPointF> Altitudes(const std::vector<solar::TYearDay>& year,
                         solar::TAltitudeAt solar::TDayEvents::*which)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(year.size()));
    for (const solar::TYearDay& day : year) {
        points << QPointF(day.DayNumber, (day.Events.*which).Altitude);
    }
    return points;
}

// The span of the values and the horizon, out to whole tens of degrees: places not far apart share a span,
// and the axis keeps its labels, which are costly to lay out again, from one to the next.
chart::TAxisSpan Span(const std::vector<const QList<QPointF>*>& lines)
{
    chart::TAxisSpan span{0, 0};
    for (const QList<QPointF>* line : lines) {
        for (const QPointF& point : *line) {
            span = {std::min(span.Min, point.y()), std::max(span.Max, point.y())};
        }
    }
    return {std::floor(span.Min / SpanStep) * SpanStep, std::ceil(span.Max / SpanStep) * SpanStep};
}

} // namespace

void ShowHeights(TMonthChart& chart, const std::vector<solar::TYearDay>& year, std::int32_t plottedDay,
                 const TYearComparison* comparison)
{
    chart.Begin();
    const QList<QPointF> highest = Altitudes(year, &solar::TDayEvents::Highest);
    const QList<QPointF> lowest = Altitudes(year, &solar::TDayEvents::Lowest);
    QList<QPointF> otherHighest;
    QList<QPointF> otherLowest;
    std::vector<const QList<QPointF>*> lines{&highest, &lowest};
    if (comparison) {
        otherHighest = Altitudes(comparison->Year, &solar::TDayEvents::Highest);
        otherLowest = Altitudes(comparison->Year, &solar::TDayEvents::Lowest);
        lines.insert(lines.end(), {&otherHighest, &otherLowest});
    }
    chart.SetLeftSpan(Span(lines));
    chart.AddLine({{TMonthChart::YearStart, 0}, {TMonthChart::YearEnd, 0}}, QPen(Qt::blue, 3),
                  QStringLiteral("горизонт"));
    // Beside another tilt, the axis's title says what the heights are.
    chart.AddLine(
        highest, QPen(Qt::red, 2),
        PlottedLegend(QStringLiteral("наибольшая высота"), QStringLiteral("наибольшая"), comparison));
    chart.AddLine(
        lowest, QPen(QColor(0, 128, 0), 2),
        PlottedLegend(QStringLiteral("наименьшая высота"), QStringLiteral("наименьшая"), comparison));
    if (comparison) {
        AddComparedLine(chart, otherHighest, *comparison);
        AddComparedLine(chart, otherLowest, *comparison);
    }
    MarkNotedAndPlottedDays(chart, plottedDay);
    chart.Finish();
}

QList<double> HeightMarks(const solar::TYearDay& day)
{
    return {day.Events.Highest.Altitude, day.Events.Lowest.Altitude};
}

} // namespace orvelis
