// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/chart_overlay.h"

#include <QPoint>
#include <QtCharts/QChartView>

namespace orvelis {

// A chart of the year window, read by the pointer and the keys: the charts' plain look on the altitude
// chart's background, a focus frame and a
// readout drawn over it on the screen only, and a context menu asked for by a right click, the Menu key or
// Shift+F10. What the pointer and the keys mean is the business of whoever listens.
class TReadableChart : public QChartView
{
    Q_OBJECT

public:
    // Takes the chart; `readoutKeys` are the keys it hands on as readoutKey while it has the focus.
    TReadableChart(QChart* content, QList<int> readoutKeys, QWidget* parent);

    chart::TChartOverlay& Overlay() const { return *m_overlay; }

    // Shows and hides the readout, in pixels of the viewport.
    void ShowReadout(const chart::TReadoutPicture& picture);
    void HideReadout();

    // The place in the viewport of a point in the values of the chart's first series' axes.
    QPointF PixelOf(QPointF value) const;
    // The value under a place of the viewport, and whether it lies in the plot.
    QPointF ValueAt(QPoint at) const;
    bool InPlot(QPoint at) const;

signals:
    // The pointer moved over the viewport with no button held; or left it.
    void pointedAt(QPoint at);
    void pointerLeft();
    // A left double click in the viewport.
    void doubleClicked(QPoint at);
    void readoutKey(int key);
    // A context menu is asked for, at a place in global screen pixels: under the pointer for a click, at the
    // readout's first marker or the chart's centre for a key.
    void menuRequested(QPoint globalAt);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    QPoint KeyboardMenuPoint() const;

    QList<int> m_readoutKeys;
    chart::TChartOverlay* m_overlay; // owned by the viewport
};

} // namespace orvelis
