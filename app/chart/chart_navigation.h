// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/chart_axis.h"
#include "app/chart/drag_gesture.h"

#include <QPoint>
#include <QPointF>

#include <functional>
#include <optional>

class QChartView;
class QRubberBand;

namespace orvelis::chart {

// The mouse navigation of one chart view: a left drag right and down zooms to the dragged rectangle, a left
// drag any other way restores the full view, a right drag pans while panning is on. It keeps whether the
// axes show the data's full span or a span chosen by a gesture, and tells its chart when that changed.
class TChartNavigation
{
public:
    // `changed` asks the chart to bring itself up to date before it is next drawn.
    TChartNavigation(QChartView& view, TChartAxis& bottom, TChartAxis& left, std::function<void()> changed);

    bool panning() const { return m_panning; }
    void setPanning(bool on) { m_panning = on; }

    // Whether the axes follow the data's own span; false after a zoom or a pan, until a restore.
    bool FullView() const { return m_fullView; }

    // Shows the given spans, as a zoom or a pan leaves them; and back to the data's own span.
    void ShowSpans(const TAxisSpan& bottom, const TAxisSpan& left);
    void ShowFullView();

    // The drag this navigation follows: the button held since the press, or none.
    Qt::MouseButton DragButton() const { return m_dragButton; }
    // Whether the pointer moved since the press.
    bool Moved() const { return m_dragLast != m_dragStart; }
    void Press(Qt::MouseButton button, QPoint at);
    void Move(QPoint at);
    // Ends the drag at `end`; for a left drag, what it asks of the chart, to be carried out by Finish(). A
    // zoom goes to the values under the rectangle as the axes were drawn at the release, whatever comes
    // between.
    std::optional<TLeftDrag> Release(QPoint end);
    void Finish(TLeftDrag drag);

    // The values of the bottom and left axis under a pixel of the view, as the axes are drawn now.
    QPointF ValueAt(QPoint pixel) const;

private:
    void Pan(QPoint move);

    QChartView& m_view;
    TChartAxis& m_bottom;
    TChartAxis& m_left;
    std::function<void()> m_changed;
    QRubberBand* m_rubberBand; // owned by the view's viewport
    bool m_panning = true;
    bool m_fullView = true;
    Qt::MouseButton m_dragButton = Qt::NoButton;
    QPoint m_dragStart;
    QPoint m_dragLast;
    TAxisSpan m_zoomBottom; // where the last left drag zooms to
    TAxisSpan m_zoomLeft;
};

} // namespace orvelis::chart
