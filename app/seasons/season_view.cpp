// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/seasons/season_view.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace orvelis {

TSeasonView::TSeasonView(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(640, 420);
}

void TSeasonView::Show(const TSeasonPicture& picture, const TSeasonLabels& labels)
{
    m_picture = picture;
    m_labels = labels;
    update();
}

QSize TSeasonView::sizeHint() const
{
    return {940, 600};
}

void TSeasonView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    if (!m_picture) {
        painter.fillRect(rect(), palette().base());
        return;
    }
    painter.setFont(font());
    const std::optional<TWholePixels> pixels = WholePixels(painter, rect());
    // An SVG or a PDF keeps the drawing's lines and texts: only a bitmap takes the still layer as pixels.
    if (!pixels) {
        PaintSeasons(painter, rect(), *m_picture, m_labels);
        return;
    }
    const TSeasonLayout layout = SeasonLayout(painter, rect(), m_labels.Numbers);
    // The layer holds the whole pixels the view covers; the paper's part pixels at its edges, where a
    // fractional scale cuts them, are drawn here.
    PaintSeasonsPaper(painter, layout);
    painter.drawPixmap(pixels->At, Still(layout, *pixels));
    PaintSeasonsMoving(painter, layout, *m_picture, m_labels);
}

std::optional<TSeasonView::TWholePixels> TSeasonView::WholePixels(const QPainter& painter, const QRectF& area)
{
    const QTransform device = painter.deviceTransform();
    const double ratio = painter.device()->devicePixelRatioF();
    if (painter.paintEngine()->type() != QPaintEngine::Raster || device.type() > QTransform::TxScale ||
        device.m11() != ratio || device.m22() != ratio) {
        return std::nullopt;
    }
    const QPointF origin = device.map(area.topLeft());
    const QPointF end = device.map(area.bottomRight());
    const QPoint first(static_cast<int>(std::ceil(origin.x())), static_cast<int>(std::ceil(origin.y())));
    const QPoint last(static_cast<int>(std::floor(end.x())), static_cast<int>(std::floor(end.y())));
    return TWholePixels{area.topLeft() + (first - origin) / ratio,
                        QSize(last.x() - first.x(), last.y() - first.y()), ratio};
}

const QPixmap& TSeasonView::Still(const TSeasonLayout& layout, const TWholePixels& pixels)
{
    TStillKey key{layout, pixels, m_picture->Orbit.Marks, m_picture->Orbit.Axis, m_labels.MarkNames};
    if (key == m_stillKey) {
        return m_still;
    }
    m_still = QPixmap(pixels.Size);
    m_still.setDevicePixelRatio(pixels.Ratio);
    QPainter still(&m_still);
    // The same pixels as the view's own: the layer's corner is the view's point At.
    still.translate(-pixels.At);
    still.setFont(layout.Font);
    PaintSeasonsStill(still, layout, m_picture->Orbit, m_labels);
    m_stillKey = std::move(key);
    return m_still;
}

void TSeasonView::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        emit stepAsked(event->key() == Qt::Key_Left ? -1 : 1);
        return;
    }
    QWidget::keyPressEvent(event);
}

void TSeasonView::contextMenuEvent(QContextMenuEvent* event)
{
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->pos() : rect().center();
    emit menuRequested(mapToGlobal(at));
}

} // namespace orvelis
