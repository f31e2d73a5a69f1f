// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QGraphicsItem>
#include <QSizeF>
#include <QString>
#include <QTextDocument>

namespace orvelis::chart {

// A line of plain black text, laid out once as a text item would lay it out and drawn to the same pixels,
// without the editing machinery a text item carries, at less than half its cost to make.
class TTextLabel : public QGraphicsItem
{
public:
    // The text in `font`, with `margin` pixels of room around it, as a text item's document margin.
    TTextLabel(const QString& text, const QFont& font, double margin, QGraphicsItem* parent);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QTextDocument m_document;
    QSizeF m_size;
};

} // namespace orvelis::chart
