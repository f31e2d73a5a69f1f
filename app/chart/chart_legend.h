// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QList>
#include <QString>

class QChart;

namespace orvelis::chart {

// One line of a legend: a short stroke in the line's colour and pen style, then its name.
struct TLegendEntry
{
    QColor Color;
    Qt::PenStyle Style;
    QString Text;

    bool operator==(const TLegendEntry&) const = default;
};

// A small legend in the top left corner of the plot, drawn with the chart, so that saved images show it too.
// Without entries it is hidden and the chart is drawn as if it were not there.
class TChartLegend : public QGraphicsItem
{
public:
    // Becomes a child of `chart`, above its lines.
    TChartLegend(QChart& chart, const QFont& font);

    void SetEntries(const QList<TLegendEntry>& entries);
    const QList<TLegendEntry>& Entries() const { return m_entries; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QFont m_font;
    QList<TLegendEntry> m_entries;
    QSizeF m_size;
};

} // namespace orvelis::chart
