// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/year_comparison.h"

#include "app/day/day_texts.h"
#include "app/year/month_chart.h"

namespace orvelis {
namespace {

QString TiltName(long double tilt, const TRegionalFormat& format)
{
    return QStringLiteral("наклон ") + InputDegrees(tilt, format);
}

} // namespace

TYearComparison CompareYear(long double tilt, const solar::TDayInputs& plotted, const TRegionalFormat& format)
{
    return {tilt, solar::YearEvents(tilt, plotted.Latitude), TiltName(plotted.Tilt, format),
            TiltName(tilt, format)};
}

QString WithTilt(const QString& legend, const QString& tiltName)
{
    return legend + QStringLiteral(", ") + tiltName;
}

QString PlottedLegend(const QString& legend, const TYearComparison* comparison)
{
    return comparison ? WithTilt(legend, comparison->PlottedName) : legend;
}

void AddComparedLine(TMonthChart& chart, const QList<QPointF>& points, const QString& legend)
{
    chart.AddLine(points, QPen(Qt::white, 4), QString());
    chart.AddLine(points, QPen(Qt::black, 2, Qt::DashLine), legend);
}

} // namespace orvelis
