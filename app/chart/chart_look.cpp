// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/chart_look.h"

#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QLinearGradient>

namespace orvelis::chart {

QFont AxisFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

QPen HairlinePen(const QColor& color, Qt::PenStyle style)
{
    QPen pen(color, 1, style);
    pen.setCosmetic(true);
    return pen;
}

void ApplyPlainLook(QChart& chart)
{
    chart.setAnimationOptions(QChart::NoAnimation);
    chart.legend()->hide();
    chart.layout()->setContentsMargins(0, 0, 0, 0);
    chart.setBackgroundRoundness(0);
    chart.setBackgroundPen(Qt::NoPen);
    chart.setDropShadowEnabled(false);
    chart.setTitleFont(AxisFont());
    chart.setTitleBrush(Qt::black);
}

void StyleAxis(QAbstractAxis& axis)
{
    axis.setLabelsFont(AxisFont());
    axis.setLabelsColor(Qt::black);
    axis.setTitleFont(AxisFont());
    axis.setTitleBrush(Qt::black);
    axis.setLinePen(HairlinePen(Qt::black));
    axis.setGridLinePen(HairlinePen(Qt::gray, Qt::DotLine));
    axis.setShadesVisible(false);
}

QBrush TopDownGradient(const QColor& start)
{
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, start);
    gradient.setColorAt(1, Qt::white);
    return gradient;
}

void FrameBackWall(QChart& chart)
{
    // Qt's own plot-area frame lies under the grid, whose dotted lines at the ends of the ranges would cover
    // it, so this one lies above the grid and below the lines.
    auto* frame = new QGraphicsRectItem(&chart); // the chart owns it
    frame->setPen(HairlinePen(Qt::black));
    frame->setZValue(2.5);
    QObject::connect(&chart, &QChart::plotAreaChanged, &chart,
                     [frame](const QRectF& plot) { frame->setRect(plot); });
}

} // namespace orvelis::chart
