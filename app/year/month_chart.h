// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/chart_axis.h"
#include "app/chart/drawn_axis.h"
#include "app/chart/readable_chart.h"
#include "app/chart/series_pool.h"

#include <QColor>
#include <QLegend>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace orvelis {

// A chart of the model's year: the months along the bottom, a day at its day number (1 January at 1, each
// day one unit wide), and on the left a value axis labelled at round values as the main window's charts are.
// Lines, bands and the legend are its filler's; the readout keys are Left, Right, Page Up, Page Down, Home,
// End and Return.
class TMonthChart : public chart::TReadableChart
{
    Q_OBJECT

public:
    // Where the first day's unit begins and the last day's ends.
    static constexpr double YearStart = 0.5;
    static constexpr double YearEnd = 365.5;

    explicit TMonthChart(QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    void SetLeftAxisTitle(const QString& title);
    // The locale whose separators the left axis's labels are written with, from the next drawing on.
    void SetNumberLocale(const QLocale& locale);

    // A new drawing: the lines, bands and legend asked for until Finish replace what the chart showed.
    void Begin();
    // The span of the left axis; set it before the day lines, which cross all of it.
    void SetLeftSpan(chart::TAxisSpan span);
    chart::TAxisSpan LeftSpan() const { return m_leftAxis.Span(); }
    // A line through points whose x are day numbers; a legend entry of its own, marked in `marker`'s shape,
    // unless `legend` is empty or already has one.
    void AddLine(const QList<QPointF>& points, const QPen& pen, const QString& legend,
                 QLegend::MarkerShape marker = QLegend::MarkerShapeDefault);
    // The band between two lines over the same days, filled with `fill` and edged by nothing.
    void AddBand(const QList<QPointF>& upper, const QList<QPointF>& lower, const QColor& fill,
                 const QString& legend);
    // A vertical line through the middle of a day, across the left axis's span.
    void AddDayLine(std::int32_t day, const QPen& pen, const QString& legend);
    // Ends the drawing and lays out the axes.
    void Finish();

    QStringList LeftAxisLabels() const { return m_leftAxis.Labels(); }

    // The day under a place of the viewport, or none outside the plot.
    std::optional<std::int32_t> DayAt(QPoint at) const;
    // The readout at a day: a line through the plot, a marker at each of `values` in the left axis's span,
    // and the text beside it.
    void ShowDayReadout(std::int32_t day, const QList<double>& values, const QStringList& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // New points for a Qt series, handed over once the drawing's layout has settled.
    struct TWaitingPoints
    {
        QXYSeries* Series;
        QList<QPointF> Points;
    };

    void Place(QXYSeries& series, const QList<QPointF>& points);
    void TakeSize();
    void Settle();

    chart::TDrawnAxis m_monthAxis;
    chart::TChartAxis m_leftAxis;
    chart::TSeriesPool m_series;
    std::vector<TWaitingPoints> m_waiting;
    bool m_drawn = false;       // a drawing has finished
    bool m_sizeWaiting = false; // resized before the first drawing, the Qt chart not yet
};

} // namespace orvelis
