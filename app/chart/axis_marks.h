// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/axis_span.h"
#include "app/chart/text_label.h"

#include <QFont>
#include <QGraphicsLineItem>
#include <QHash>
#include <QPen>
#include <QRectF>
#include <QStringList>
#include <QtCharts/QChart>

#include <optional>
#include <vector>

namespace orvelis::chart {

// Where a category's label goes: on its high end, or between its ends.
enum class TLabelPlace
{
    OnValue,
    Centred,
};

// The categories of an axis: the first one's low end, each one's high end, ascending, and each one's name.
struct TCategories
{
    double Start = 0;
    std::vector<double> Ends;
    QStringList Labels;

    bool operator==(const TCategories&) const = default;
};

// The grid lines, ticks and labels of one axis, drawn by the chart kit with the items, pens and arithmetic
// of a Qt Charts category axis, so that they look the same to the pixel. Qt lays every label of an axis
// out again at each layout and each new range; these keep one laid-out label for each text, and a new span
// only moves them.
class TAxisMarks
{
public:
    // Marks of an axis along `orientation` on `chart`, which owns their items; the labels in `font`, black,
    // at `place`.
    TAxisMarks(QChart& chart, Qt::Orientation orientation, TLabelPlace place, const QFont& font,
               const QPen& gridPen, const QPen& tickPen);
    TAxisMarks(const TAxisMarks&) = delete;
    TAxisMarks& operator=(const TAxisMarks&) = delete;

    // Draws a grid line and a tick at each end of a category and each category's label, over the chart's
    // plot area as it is now, for an axis that shows `drawn`. Returns whether Qt has drawn the axis line
    // they start from; until it has, nothing is drawn.
    bool Place(const TAxisSpan& drawn, const TCategories& categories);

    // The width and height the label text takes, measured as Qt measures the room of an axis.
    QSizeF LabelSize(const QString& text);

private:
    // The label of `text`, laid out once; its bounds are the room Qt gives the text.
    TTextLabel& Label(const QString& text);
    void ForgetUnusedLabels();
    QGraphicsLineItem& PooledLine(std::vector<QGraphicsLineItem*>& pool, std::size_t index, const QPen& pen,
                                  double z);
    void PlaceLines(const QRectF& plot, double axisLine, const std::vector<double>& points);
    void PlaceLabels(const QRectF& plot, double axisLine, const std::vector<double>& points,
                     const QStringList& labels);
    std::optional<QPoint> LabelPosition(const QRectF& plot, double axisLine, double low, double high,
                                        const TTextLabel& label) const;
    std::optional<double> AxisLine(const QRectF& plot) const;

    QChart& m_chart;
    Qt::Orientation m_orientation;
    TLabelPlace m_place;
    QFont m_font;
    QPen m_gridPen;
    QPen m_tickPen;
    std::vector<QGraphicsLineItem*> m_gridLines; // owned by the chart
    std::vector<QGraphicsLineItem*> m_tickLines; // owned by the chart
    QHash<QString, TTextLabel*> m_labels;        // owned by the chart
    QList<TTextLabel*> m_shownLabels;
};

} // namespace orvelis::chart
