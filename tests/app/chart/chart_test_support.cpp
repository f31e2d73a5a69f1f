// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/app/chart/chart_test_support.h"

// Each point goes through the series' own AddXY, so whatever ordering AddXY keeps applies here as
// well.
void AddPoints(TLineSeries& series, const QList<QPointF>& points, const QColor& color)
{
    for (const QPointF& point : points)
        series.AddXY(point.x(), point.y(), QString(), color);
}

QPoint PixelOf(const TChart& chart, QPointF value)
{
    // The data value goes to the chart item's coordinates, then to the scene's, then to the
    // view's.
    const QPointF inChart = chart.chart()->mapToPosition(value);
    return chart.mapFromScene(chart.chart()->mapToScene(inChart));
}
