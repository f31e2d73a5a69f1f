// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/chart_axis.h"
#include "app/chart/chart_overlay.h"

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QtCharts/QChartView>

#include <functional>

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

    // The readout at `x` on the horizontal axis: a line across the vertical span drawn, a marker at each of
    // the values within it, and the text beside them.
    TReadoutPicture ColumnReadout(double x, const TAxisSpan& drawn, const QList<double>& values,
                                  const QStringList& text) const;

    // To be called once the chart's items have changed: the scene works out which parts of the view they
    // leave from a queued call, and were a paint to come first, the old places would never be repainted.
    void AccountForChanges();

signals:
    // A context menu is asked for, at a place in global screen pixels.
    void menuRequested(QPoint globalAt);
    // The reader points at a place of the viewport: the pointer moved there with no button held (a main
    // chart tells only places in its plot).
    void pointedAt(QPoint at);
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

    // Lays the chart out again until its labels and the room they take settle: `relabel` fits the axes'
    // labels to the plot area as it is and says whether any changed, `margins` gives the chart's margins for
    // that plot area. The labels change the room the axes take, and that room which labels fit; rounds go on
    // until nothing moves (two or three), so that what the chart shows never depends on what it showed
    // before.
    void SettleLayout(const std::function<bool(const QRectF& plot)>& relabel,
                      const std::function<QMargins(const QRectF& plot)>& margins);

    // Whether a menu the mouse asks for is shown; a view whose right drag pans shows only its own, asked
    // for at the release.
    virtual bool TakesMouseMenu() const { return true; }

private:
    QPoint KeyboardMenuPoint() const;

    QList<int> m_readoutKeys;
    TChartOverlay* m_overlay; // owned by the viewport
};

} // namespace orvelis::chart
