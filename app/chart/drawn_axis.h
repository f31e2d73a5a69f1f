// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/axis_marks.h"
#include "app/chart/axis_span.h"

#include <QFont>
#include <QString>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>

namespace orvelis::chart {

// An axis of categories whose marks the kit draws, made of three Qt parts. Series are plotted against a
// hidden value axis, which holds the span. A category axis draws the title and the axis line and takes the
// room of the widest label, with its one category far outside its fixed range, so that Qt lays out no
// label in view and nothing at all for a new span. The grid lines, ticks and labels are the kit's own
// (TAxisMarks), kept in their places as the plot area moves.
class TDrawnAxis
{
public:
    // Adds the axis to the chart at Qt::AlignBottom or Qt::AlignLeft, its texts in `font`, black.
    TDrawnAxis(QChart& chart, Qt::Alignment alignment, TLabelPlace place, const QFont& font);
    ~TDrawnAxis();
    TDrawnAxis(const TDrawnAxis&) = delete;
    TDrawnAxis& operator=(const TDrawnAxis&) = delete;

    // The axis with the title and the line.
    QCategoryAxis& Axis() const { return *m_axis; }
    // The axis the chart's series are attached to.
    QValueAxis& SeriesAxis() const { return *m_seriesAxis; }

    // Shows `drawn` (a range of more than one value) with `categories`.
    void Show(const TAxisSpan& drawn, const TCategories& categories);
    const TCategories& Categories() const { return m_categories; }

private:
    void TakeRoomOf(const QStringList& labels);
    void PlaceMarks();

    QCategoryAxis* m_axis;    // owned by the chart
    QValueAxis* m_seriesAxis; // owned by the chart
    TAxisMarks m_marks;
    TAxisSpan m_drawn;
    TCategories m_categories;
    QString m_widestLabel;      // the one category of m_axis
    bool m_marksPlaced = false; // where the axis now shows; a new plot area places them again
    QMetaObject::Connection m_plotAreaWatch;
};

} // namespace orvelis::chart
