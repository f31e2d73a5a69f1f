// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/year_marks.h"

#include "app/year/month_chart.h"
#include "app/year/sun_paths.h"

namespace orvelis {
namespace {

// The diamonds' half width in days and half height and inset from the plot's edge in parts of the span.
constexpr double DiamondDays = 2.5;
constexpr double DiamondHeight = 0.03;
constexpr double DiamondInset = 0.04;

// One line through a diamond near the top of a day's line, down that line and through one near its foot:
// drawn over the day's line, the stretch between them is hidden in it, and a line is cheap to move.
QList<QPointF> DayEnds(std::int32_t day, chart::TAxisSpan span)
{
    const auto x = static_cast<double>(day);
    const double height = span.Max - span.Min;
    const double dy = height * DiamondHeight;
    QList<QPointF> points;
    for (const double y : {span.Max - height * DiamondInset, span.Min + height * DiamondInset}) {
        points << QPointF(x, y + dy) << QPointF(x + DiamondDays, y) << QPointF(x, y - dy)
               << QPointF(x - DiamondDays, y) << QPointF(x, y + dy);
    }
    return points;
}

} // namespace

void MarkNotedAndPlottedDays(TMonthChart& chart, std::int32_t plottedDay)
{
    for (const std::int32_t day : NotedDays) {
        chart.AddDayLine(day, QPen(QColor(128, 128, 128), 1, Qt::DashLine),
                         QStringLiteral("равноденствия и солнцестояния"));
    }
    // Named without its date, which the window's first line gives: a legend that keeps its texts keeps its
    // layout, and a new date costs no new one.
    // Edged in white, so that it stands out from the dark polar night; beside the frame, on 1 and 31 December
    // and 1 January, the line would merge with it, and the diamonds at its ends tell it apart.
    const QList<QPointF> ends = DayEnds(plottedDay, chart.LeftSpan());
    chart.AddDayLine(plottedDay, QPen(Qt::white, 6), QString());
    chart.AddLine(ends, QPen(Qt::white, 6), QString());
    chart.AddDayLine(plottedDay, QPen(Qt::black, 2), QStringLiteral("день построения"));
    chart.AddLine(ends, QPen(Qt::black, 3), QString());
}

} // namespace orvelis
