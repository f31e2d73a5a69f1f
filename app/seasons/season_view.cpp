// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/seasons/season_view.h"

#include "app/seasons/season_painter.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>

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
    PaintSeasons(painter, rect(), *m_picture, m_labels);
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
