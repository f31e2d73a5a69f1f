// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/chart_axis.h"
#include "app/chart/readable_chart.h"
#include "app/chart/series_pool.h"

#include <QList>
#include <QPen>
#include <QPointF>

#include <optional>

namespace orvelis {

// A chart over latitude: -90 on the left to 90 on the right, a value axis on the left, both labelled at round
// values. Its lines and legend are its filler's; the readout keys are Left, Right, Page Up, Page Down, Home,
// End and Return.
class TLatitudeChart : public chart::TReadableChart
{
    Q_OBJECT

public:
    explicit TLatitudeChart(QWidget* parent = nullptr);

    void SetLeftAxisTitle(const QString& title);
    void SetNumberLocale(const QLocale& locale);

    // A new drawing: the lines asked for until Finish replace what the chart showed.
    void Begin(chart::TAxisSpan leftSpan);
    void AddLine(const QList<QPointF>& points, const QPen& pen, const QString& legend);
    // A vertical line at a latitude, across the left axis's span.
    void AddLatitudeLine(double latitude, const QPen& pen, const QString& legend);
    void Finish();

    // The whole latitude under a place of the viewport, or none outside the plot.
    std::optional<int> LatitudeAt(QPoint at) const;
    // The readout at a latitude: a line through the plot, a marker at each of `values`, and the text.
    void ShowLatitudeReadout(int latitude, const QList<double>& values, const QStringList& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Settle();

    chart::TChartAxis m_latitudeAxis;
    chart::TChartAxis m_leftAxis;
    chart::TSeriesPool m_series;
    bool m_drawn = false;
};

} // namespace orvelis
