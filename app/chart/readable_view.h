// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/chart_overlay.h"

#include <QList>
#include <QPoint>
#include <QtCharts/QChartView>

namespace orvelis::chart {

// A chart view that is read by the pointer and the keys: a focus frame and a readout drawn over it on the
// screen only, its readout keys handed on while it has the focus, and a context menu asked for by a right
// click, the Menu key or Shift+F10, at the readout's sample when one is shown and at the centre otherwise.
// What the readout shows is the business of the derived chart.
class TReadableView : public QChartView
{
    Q_OBJECT

public:
    // Takes the chart; `readoutKeys` are the keys, without modifiers, handed on as readoutKey.
    TReadableView(QChart* content, QList<int> readoutKeys, QWidget* parent);

    TChartOverlay& Overlay() const { return *m_overlay; }

    // The place in the viewport of a point in the values of the chart's first series' axes.
    QPointF PixelOf(QPointF value) const;

signals:
    // A context menu is asked for, at a place in global screen pixels.
    void menuRequested(QPoint globalAt);
    // The pointer left the viewport.
    void pointerLeft();
    // A readout key was pressed while the view had the focus.
    void readoutKey(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;

    // Whether a menu the mouse asks for is shown; a view whose right drag pans shows only its own, asked
    // for at the release.
    virtual bool TakesMouseMenu() const { return true; }

private:
    QPoint KeyboardMenuPoint() const;

    QList<int> m_readoutKeys;
    TChartOverlay* m_overlay; // owned by the viewport
};

} // namespace orvelis::chart
