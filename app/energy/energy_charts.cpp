// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/energy/energy_charts.h"

#include "app/energy/latitude_chart.h"
#include "app/year/month_chart.h"
#include "app/year/year_marks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvelis {
namespace {

constexpr double SpanStep = 100;

// The lines' pens in order: the place's red as on the altitude chart, the equator's a blue apart from it,
// the other tilt's dashed so that it reads without colour.
const std::array<QPen, 3> Pens{QPen(Qt::red, 2), QPen(QColor(0, 90, 200), 2),
                               QPen(QColor(150, 75, 0), 2, Qt::DashLine)};

QPen PenOf(std::size_t index)
{
    return Pens[std::min(index, Pens.size() - 1)];
}

// From 0 up to the whole hundred above the highest value: tilts not far apart share a span.
chart::TAxisSpan Span(const std::vector<TNamedYear>& lines)
{
    double highest = 0;
    for (const TNamedYear& line : lines) {
        highest = std::max(highest, *std::max_element(line.Values.begin(), line.Values.end()));
    }
    return {0, std::max(SpanStep, std::ceil(highest / SpanStep) * SpanStep)};
}

QList<QPointF> Points(const std::vector<double>& values, double firstX)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i) {
        points << QPointF(firstX + static_cast<double>(i), values[i]);
    }
    return points;
}

} // namespace

void ShowPlaceYear(TMonthChart& chart, const std::vector<TNamedYear>& years, std::int32_t plottedDay)
{
    chart.Begin();
    chart.SetLeftSpan(Span(years));
    for (std::size_t i = 0; i < years.size(); ++i) {
        chart.AddLine(Points(years[i].Values, 1), PenOf(i), years[i].Name);
    }
    MarkNotedAndPlottedDays(chart, plottedDay);
    chart.Finish();
}

void ShowLatitudeMeans(TLatitudeChart& chart, const std::vector<TNamedYear>& means, double plottedLatitude)
{
    chart.Begin(Span(means));
    for (std::size_t i = 0; i < means.size(); ++i) {
        chart.AddLine(Points(means[i].Values, -90), i == 0 ? PenOf(0) : PenOf(2), means[i].Name);
    }
    chart.AddLatitudeLine(plottedLatitude, QPen(Qt::black, 2), QStringLiteral("широта построения"));
    chart.Finish();
}

} // namespace orvelis
