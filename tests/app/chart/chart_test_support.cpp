#include "tests/app/chart/chart_test_support.h"

void AddPoints(TLineSeries& series, const QList<QPointF>& points, const QColor& color)
{
    for (const QPointF& point : points)
        series.AddXY(point.x(), point.y(), QString(), color);
}

QPoint PixelOf(const TChart& chart, QPointF value)
{
    const QPointF inChart = chart.chart()->mapToPosition(value);
    return chart.mapFromScene(chart.chart()->mapToScene(inChart));
}

bool HasColourNear(const QImage& image, QPoint centre, const QColor& color, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (image.pixelColor(centre + QPoint(dx, dy)) == color)
                return true;
    return false;
}
