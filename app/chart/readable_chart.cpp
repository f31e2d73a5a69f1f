// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/readable_chart.h"

#include "app/chart/chart_look.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace orvelis::chart {

TReadableChart::TReadableChart(QChart* content, QList<int> readoutKeys, QWidget* parent)
    : TReadableView(content, std::move(readoutKeys), parent)
{
    // The gradient is set after the plain look, so it is the background the chart ends up with.
    chart::ApplyPlainLook(*content);
    // The background of the main window's altitude chart.
    content->setBackgroundBrush(chart::TopDownGradient(QColor(128, 128, 255)));
}

void TReadableChart::ShowReadout(const chart::TReadoutPicture& picture)
{
    Overlay().ShowReadout(picture);
}

void TReadableChart::HideReadout()
{
    Overlay().HideReadout();
}

QPointF TReadableChart::ValueAt(QPoint at) const
{
    // Viewport pixels go to the scene, then to the chart item, then to the values of its axes;
    // this is the reverse of PixelOf.
    return chart()->mapToValue(chart()->mapFromScene(mapToScene(at)));
}

bool TReadableChart::InPlot(QPoint at) const
{
    // The test is made in chart item coordinates, which are the ones plotArea is given in.
    return chart()->plotArea().contains(chart()->mapFromScene(mapToScene(at)));
}

void TReadableChart::mouseMoveEvent(QMouseEvent* event)
{
    // Only a move with no button held reports a place, so a drag does not move the readout.
    if (event->buttons() == Qt::NoButton) {
        emit pointedAt(event->position().toPoint());
    }
    // The base class still gets every move.
    QChartView::mouseMoveEvent(event);
}

void TReadableChart::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked(event->position().toPoint());
        // A left double click stops here and is not passed to QChartView.
        event->accept();
        return;
    }
    QChartView::mouseDoubleClickEvent(event);
}

} // namespace orvelis::chart
