// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/year_marks.h"

#include "app/year/month_chart.h"
#include "app/year/sun_paths.h"

namespace orvelis {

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
    chart.AddDayLine(plottedDay, QPen(Qt::white, 6), QString());
    chart.AddDayLine(plottedDay, QPen(Qt::black, 2), QStringLiteral("день построения"));
    chart.AddDayEnds(plottedDay, Qt::black);
}

} // namespace orvelis
