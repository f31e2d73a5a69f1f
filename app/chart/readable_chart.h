// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/readable_view.h"

#include <QPoint>
#include <QtCharts/QChartView>

namespace orvelis::chart {

// A chart of the year window, read by the pointer and the keys as a readable view: the charts' plain look on
// the altitude chart's background, the pointer's place and double clicks handed on. What the pointer and the
// keys mean is the business of whoever listens.
class TReadableChart : public chart::TReadableView
{
    Q_OBJECT

public:
    // Takes the chart; `readoutKeys` are the keys it hands on as readoutKey while it has the focus.
    TReadableChart(QChart* content, QList<int> readoutKeys, QWidget* parent);

    // Shows and hides the readout, in pixels of the viewport.
    void ShowReadout(const chart::TReadoutPicture& picture);
    void HideReadout();

    // The value under a place of the viewport, and whether it lies in the plot.
    QPointF ValueAt(QPoint at) const;
    bool InPlot(QPoint at) const;

signals:
    // A left double click in the viewport.
    void doubleClicked(QPoint at);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace orvelis::chart
