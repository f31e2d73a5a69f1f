// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/chart_axis.h"

#include <QColor>
#include <QString>
#include <QtCharts/QLineSeries>

#include <functional>
#include <optional>
#include <vector>

// A line series of a TChart: points kept in ascending X, each with its own label and colour. The points live
// here and reach the Qt series only when the chart is next drawn, so adding many points one by one stays
// cheap. Qt draws a line in one colour, so the whole line takes the colour of the series' last point. That is
// the colour of the point each segment ends at only because every point of a series here has the same one.
class TLineSeries
{
public:
    // Wraps `line`, which already belongs to its chart; `changed` tells the chart to bring itself up to date
    // before it is next drawn.
    TLineSeries(QLineSeries& line, int penWidth, std::function<void()> changed);

    // Solid unless set; a dashed line keeps its pattern along the whole line.
    void SetPenStyle(Qt::PenStyle style);

    // The number of points held.
    int Count() const { return static_cast<int>(m_points.size()); }

    // Removes all points.
    void Clear();

    // Adds a point, X in the units of the bottom axis and Y in those of the left. A point whose X is not
    // below the last point's is appended; any other goes after the last point whose X does not exceed it.
    void AddXY(double x, double y, const QString& label, const QColor& color);

    // The i-th point in X order, 0 <= i < Count().
    double X(int i) const { return m_points[Index(i)].X; }
    double Y(int i) const { return m_points[Index(i)].Y; }
    QString Label(int i) const { return m_points[Index(i)].Label; }
    QColor Color(int i) const { return m_points[Index(i)].Color; }

    // The smallest to the largest X and Y of the points; none while the series is empty.
    std::optional<orvelis::chart::TAxisSpan> XSpan() const;
    std::optional<orvelis::chart::TAxisSpan> YSpan() const;

    // Empties the Qt series while its points are out of date, so that the axes take their new spans with no
    // line to place in them and the line is placed once, by Synchronise. The chart calls this before it
    // updates its axes.
    void Withdraw();
    // Hands the points and the line colour to the Qt series when they changed since the last call. The
    // chart calls this before it is drawn, once its axes are up to date.
    void Synchronise();

private:
    struct TPoint
    {
        double X;
        double Y;
        QString Label;
        QColor Color;
    };

    static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
    void Changed();

    QLineSeries& m_line;
    int m_penWidth;
    Qt::PenStyle m_penStyle = Qt::SolidLine;
    std::function<void()> m_changed;
    std::vector<TPoint> m_points;
    std::optional<orvelis::chart::TAxisSpan> m_ySpan;
    bool m_synchronised = true;
};
