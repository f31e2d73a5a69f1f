// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/year_comparison.h"

#include "app/day/day_texts.h"
#include "app/year/month_chart.h"

namespace orvelis {

QString TiltName(const QString& degrees)
{
    return QStringLiteral("наклон ") + degrees;
}

// Year is worked out at the compared tilt `tilt` but at the plotted latitude. PlottedDegrees comes
// from the plotted day's own tilt, so legends beside the comparison name the plotted tilt, while
// Name names the other.
TYearComparison CompareYear(long double tilt, const solar::TDayInputs& plotted, const TRegionalFormat& format)
{
    return {tilt, solar::YearEvents(tilt, plotted.Latitude), InputDegrees(plotted.Tilt, format),
            TiltName(InputDegrees(tilt, format))};
}

QString PlottedLegend(const QString& alone, const QString& beside, const TYearComparison* comparison)
{
    return comparison ? beside + QStringLiteral(", ") + comparison->PlottedDegrees : alone;
}

void AddComparedLine(TMonthChart& chart, const QList<QPointF>& points, const TYearComparison& comparison)
{
    // The wide white line goes in first with an empty name, so the narrower black dashes drawn
    // next lie on a white edge, and only the dashed line carries the legend name.
    chart.AddLine(points, QPen(Qt::white, 4), QString());
    chart.AddLine(points, QPen(Qt::black, 2, Qt::DashLine), comparison.Name, QLegend::MarkerShapeFromSeries);
}

} // namespace orvelis
