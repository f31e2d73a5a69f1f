// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/year/readable_chart.h"

#include "app/chart/chart_look.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace orvelis {

// The overlay is a child of the viewport, which owns it. The view drops its frame and takes focus
// by click or Tab, so that the readout keys reach keyPressEvent.
TReadableChart::TReadableChart(QChart* content, QList<int> readoutKeys, QWidget* parent)
    : QChartView(content, parent), m_readoutKeys(std::move(readoutKeys)),
      m_overlay(new chart::TChartOverlay(*viewport()))
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    // Tracking on the viewport delivers moves with no button held, which pointedAt depends on.
    viewport()->setMouseTracking(true);
    chart::ApplyPlainLook(*content);
    // The background of the main window's altitude chart.
    content->setBackgroundBrush(chart::TopDownGradient(QColor(128, 128, 255)));
}

void TReadableChart::ShowReadout(const chart::TReadoutPicture& picture)
{
    m_overlay->ShowReadout(picture);
}

void TReadableChart::HideReadout()
{
    m_overlay->HideReadout();
}

QPointF TReadableChart::PixelOf(QPointF value) const
{
    // Chart values become the chart item's position, then scene coordinates, then viewport pixels;
    // ValueAt runs the same chain backwards.
    return mapFromScene(chart()->mapToScene(chart()->mapToPosition(value)));
}

QPointF TReadableChart::ValueAt(QPoint at) const
{
    return chart()->mapToValue(chart()->mapFromScene(mapToScene(at)));
}

bool TReadableChart::InPlot(QPoint at) const
{
    return chart()->plotArea().contains(chart()->mapFromScene(mapToScene(at)));
}

void TReadableChart::mouseMoveEvent(QMouseEvent* event)
{
    // A move while a button is held, as in a drag, emits nothing.
    if (event->buttons() == Qt::NoButton) {
        emit pointedAt(event->position().toPoint());
    }
    QChartView::mouseMoveEvent(event);
}

void TReadableChart::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked(event->position().toPoint());
        event->accept();
        return;
    }
    QChartView::mouseDoubleClickEvent(event);
}

void TReadableChart::keyPressEvent(QKeyEvent* event)
{
    // The menu key is checked before the readout keys. A readout key counts only with no modifier,
    // so Shift+Left goes to QChartView, which then decides the event's acceptance itself.
    if (chart::IsMenuKey(*event)) {
        emit menuRequested(viewport()->mapToGlobal(KeyboardMenuPoint()));
    } else if (event->modifiers() == Qt::NoModifier && m_readoutKeys.contains(event->key())) {
        emit readoutKey(event->key());
    } else {
        QChartView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TReadableChart::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard ? KeyboardMenuPoint() : event->pos();
    emit menuRequested(viewport()->mapToGlobal(at));
}

QPoint TReadableChart::KeyboardMenuPoint() const
{
    // With no readout shown, or one with no markers, the viewport's centre is used, so front() is
    // never taken from an empty list.
    if (!m_overlay->ReadoutShown() || m_overlay->Readout().Markers.isEmpty()) {
        return viewport()->rect().center();
    }
    return m_overlay->Readout().Markers.front().toPoint();
}

void TReadableChart::focusInEvent(QFocusEvent* event)
{
    m_overlay->SetFocusFrame(true);
    QChartView::focusInEvent(event);
}

void TReadableChart::focusOutEvent(QFocusEvent* event)
{
    m_overlay->SetFocusFrame(false);
    QChartView::focusOutEvent(event);
}

bool TReadableChart::viewportEvent(QEvent* event)
{
    // The viewport's Leave is signalled, then still handed to QChartView.
    if (event->type() == QEvent::Leave) {
        emit pointerLeft();
    }
    return QChartView::viewportEvent(event);
}

} // namespace orvelis
