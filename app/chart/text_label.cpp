// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/text_label.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace orvelis::chart {

TTextLabel::TTextLabel(const QString& text, const QFont& font, double margin, QGraphicsItem* parent)
    : QGraphicsItem(parent)
{
    setAcceptedMouseButtons({});
    m_document.setDocumentMargin(margin);
    m_document.setDefaultFont(font);
    m_document.setPlainText(text);
    m_size = m_document.size();
}

QRectF TTextLabel::boundingRect() const
{
    return {QPointF(0, 0), m_size};
}

void TTextLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    // As a text item paints: clipped to what is exposed, in its palette's text colour.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    context.clip = option->exposedRect;
    painter->save();
    if (option->exposedRect.isValid()) {
        painter->setClipRect(option->exposedRect, Qt::IntersectClip);
    }
    m_document.documentLayout()->draw(painter, context);
    painter->restore();
}

} // namespace orvelis::chart
