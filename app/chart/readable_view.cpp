// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/readable_view.h"

#include "app/chart/chart_accessible.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QKeyEvent>

namespace orvelis::chart {
namespace {

// Qt makes no menu request of Shift+F10, nor of the Menu key on every platform: the view makes its own.
bool IsMenuKey(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Menu && event.modifiers() == Qt::NoModifier) ||
           (event.key() == Qt::Key_F10 && event.modifiers() == Qt::ShiftModifier);
}

// Enough for the labels and the room they take to settle; they settle in two or three.
constexpr int MostLayoutRounds = 5;

} // namespace

TReadableView::TReadableView(QChart* content, QList<int> readoutKeys, QWidget* parent)
    : QChartView(content, parent), m_readoutKeys(std::move(readoutKeys)),
      m_overlay(new TChartOverlay(*viewport()))
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    InstallChartAccessibility();
}

QPointF TReadableView::PixelOf(QPointF value) const
{
    return mapFromScene(chart()->mapToScene(chart()->mapToPosition(value)));
}

TReadoutPicture TReadableView::ColumnReadout(double x, const TAxisSpan& drawn, const QList<double>& values,
                                             const QStringList& text) const
{
    TReadoutPicture picture{{PixelOf({x, drawn.Max}), PixelOf({x, drawn.Min})}, {}, text};
    for (const double value : values) {
        if (value >= drawn.Min && value <= drawn.Max) {
            picture.Markers.append(PixelOf({x, value}));
        }
    }
    return picture;
}

void TReadableView::AccountForChanges()
{
    QCoreApplication::sendPostedEvents(scene(), QEvent::MetaCall);
}

void TReadableView::SettleLayout(const std::function<bool(const QRectF& plot)>& relabel,
                                 const std::function<QMargins(const QRectF& plot)>& margins)
{
    // What changed since the last layout, a legend or a title, takes its room first, so that the first round
    // fits the labels to the plot area they will have rather than to the one before.
    chart()->layout()->activate();
    for (int round = 0; round < MostLayoutRounds; ++round) {
        const QRectF plot = chart()->plotArea();
        const bool relabelled = relabel(plot);
        chart()->setMargins(margins(plot));
        chart()->layout()->activate();
        if (!relabelled && chart()->plotArea() == plot) {
            break;
        }
    }
    m_overlay->ChartChanged();
}

void TReadableView::keyPressEvent(QKeyEvent* event)
{
    if (IsMenuKey(*event)) {
        emit menuRequested(viewport()->mapToGlobal(KeyboardMenuPoint()));
    } else if (event->modifiers() == Qt::NoModifier && m_readoutKeys.contains(event->key())) {
        emit readoutKey(event->key());
    } else {
        QChartView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TReadableView::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse && !TakesMouseMenu()) {
        return;
    }
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard ? KeyboardMenuPoint() : event->pos();
    emit menuRequested(viewport()->mapToGlobal(at));
}

QPoint TReadableView::KeyboardMenuPoint() const
{
    const TReadoutPicture& readout = m_overlay->Readout();
    if (m_overlay->ReadoutShown() && !readout.Markers.isEmpty()) {
        return readout.Markers.front().toPoint();
    }
    if (m_overlay->ReadoutShown() && !readout.Line.isNull()) {
        return readout.Line.center().toPoint();
    }
    return viewport()->rect().center();
}

void TReadableView::focusInEvent(QFocusEvent* event)
{
    m_overlay->SetFocusFrame(true);
    QChartView::focusInEvent(event);
}

void TReadableView::focusOutEvent(QFocusEvent* event)
{
    m_overlay->SetFocusFrame(false);
    QChartView::focusOutEvent(event);
}

bool TReadableView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave) {
        emit pointerLeft();
    }
    return QChartView::viewportEvent(event);
}

} // namespace orvelis::chart
