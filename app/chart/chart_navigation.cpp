// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/chart_navigation.h"

#include <QRubberBand>
#include <QtCharts/QChartView>

namespace orvelis::chart {
namespace {

TAxisSpan Shifted(const TAxisSpan& span, double by)
{
    // Both ends move by the same amount, keeping the width: {10, 20} shifted by -3 gives {7, 17}.
    return {span.Min + by, span.Max + by};
}

} // namespace

TChartNavigation::TChartNavigation(QChartView& view, TChartAxis& bottom, TChartAxis& left,
                                   std::function<void()> changed)
    : m_view(view), m_bottom(bottom), m_left(left), m_changed(std::move(changed)),
      m_rubberBand(new QRubberBand(QRubberBand::Rectangle, view.viewport()))
{
}

void TChartNavigation::ShowSpans(const TAxisSpan& bottom, const TAxisSpan& left)
{
    // The spans set here, not the data's own, are what the chart shows until a restore.
    m_fullView = false;
    m_bottom.SetSpan(bottom);
    m_left.SetSpan(left);
    m_changed();
}

void TChartNavigation::ShowFullView()
{
    // The axes' spans are not touched here.
    m_fullView = true;
    m_changed();
}

void TChartNavigation::Press(Qt::MouseButton button, QPoint at)
{
    m_dragButton = button;
    // Start and last coincide, so Moved() is false until a move arrives.
    m_dragStart = m_dragLast = at;
    if (button == Qt::LeftButton) {
        m_rubberBand->setGeometry(QRect(at, QSize()));
        m_rubberBand->show();
    }
}

void TChartNavigation::Move(QPoint at)
{
    if (m_dragButton == Qt::LeftButton) {
        m_rubberBand->setGeometry(QRect(m_dragStart, at).normalized());
    } else if (m_dragButton == Qt::RightButton && m_panning) {
        // Pans by the step since the last move, not since the press, so each move shifts the spans
        // just once.
        Pan(at - m_dragLast);
    }
    // Set after the pan, so the next step is measured from this point.
    m_dragLast = at;
}

std::optional<TLeftDrag> TChartNavigation::Release(QPoint end)
{
    const Qt::MouseButton button = m_dragButton;
    // The drag ends whatever the button; a right drag has already panned as it moved.
    m_dragButton = Qt::NoButton;
    if (button != Qt::LeftButton) {
        return std::nullopt;
    }
    m_rubberBand->hide();
    // The values under the rectangle as the user saw them, before whatever the release sets off redraws the
    // chart at another span.
    const QPointF topLeft = ValueAt(m_dragStart);
    const QPointF bottomRight = ValueAt(end);
    m_zoomBottom = {topLeft.x(), bottomRight.x()};
    // Pixels grow downward while the left axis grows upward, so the release's value is the low
    // end: a drag from values (2, 9) to (5, 3) zooms to bottom {2, 5} and left {3, 9}.
    m_zoomLeft = {bottomRight.y(), topLeft.y()};
    return ClassifyLeftDrag(m_dragStart, end);
}

void TChartNavigation::Finish(TLeftDrag drag)
{
    switch (drag) {
    case TLeftDrag::ZoomIn:
        ShowSpans(m_zoomBottom, m_zoomLeft);
        break;
    case TLeftDrag::FullView:
        ShowFullView();
        break;
    case TLeftDrag::Click:
        break;
    }
}

QPointF TChartNavigation::ValueAt(QPoint pixel) const
{
    QChart& chart = *m_view.chart();
    // View pixel to scene to chart coordinates, so the point and plotArea() share one frame.
    const QPointF at = chart.mapFromScene(m_view.mapToScene(pixel));
    const QRectF plot = chart.plotArea();
    const TAxisSpan x = m_bottom.DrawnSpan();
    const TAxisSpan y = m_left.DrawnSpan();
    // Linear across the plot: with plot left 50, width 200 and span 0 to 10, pixel x 150 gives 5;
    // y counts down from Max because it is measured from the top.
    return {x.Min + (at.x() - plot.left()) / plot.width() * (x.Max - x.Min),
            y.Max - (at.y() - plot.top()) / plot.height() * (y.Max - y.Min)};
}

void TChartNavigation::Pan(QPoint move)
{
    // The data follow the pointer: a move right shows smaller values, a move down larger ones.
    const QPointF shift = ValueAt(QPoint()) - ValueAt(move);
    // The drawn spans are shifted, so a one-value span {4, 4}, drawn as {4, 5}, becomes a real
    // span of one after a pan.
    ShowSpans(Shifted(m_bottom.DrawnSpan(), shift.x()), Shifted(m_left.DrawnSpan(), shift.y()));
}

} // namespace orvelis::chart
