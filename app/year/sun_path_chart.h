// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/chart/readable_chart.h"
#include "app/chart/series_pool.h"
#include "app/year/sun_paths.h"

#include <QGraphicsSimpleTextItem>
#include <QLocale>
#include <QStringList>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

#include <cstddef>
#include <optional>
#include <vector>

namespace orvelis {

class TRegionalFormat;

// A sample of one of the diagram's paths.
struct TPathPlace
{
    std::size_t Path;
    std::size_t Sample;

    bool operator==(const TPathPlace&) const = default;
};

// The sky diagram: a polar chart of the sky over the place, the azimuth around it from north at the top
// through east on the right, the zenith at the centre and the horizon on the rim. It draws the Sun's paths
// above the horizon, the last one, the plotted day's, stronger, each with a dot at every whole hour labelled
// with its hour. Its readout shows the sample above the horizon nearest the pointer, or the one the keys step
// to: Left and Right a sample along the path, Page Up and Page Down the previous and the next path, Home and
// End the path's first and last.
class TSunPathChart : public chart::TReadableChart
{
    Q_OBJECT

public:
    explicit TSunPathChart(const TRegionalFormat& format, QWidget* parent = nullptr);

    // The locale whose separators the axes' labels are written with.
    void SetNumberLocale(const QLocale& locale);
    // Draws the paths, the plotted day's last, seen from a latitude in degrees.
    void ShowPaths(std::vector<TSunPath> paths, double latitude);
    const std::vector<TSunPath>& Paths() const { return m_paths; }

    // The lines that draw a path: one a stretch above the horizon.
    QList<QLineSeries*> PathLines(std::size_t path) const;

    std::optional<TPathPlace> Shown() const { return m_shown; }
    void Show(TPathPlace place);
    void Hide();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddPath(std::size_t index);
    QColor PathColour(std::size_t index) const;
    void AddHourLabels(std::size_t index);
    void ShowHourLabels();
    void PlaceHourLabels();
    void AddUndrawnEntry(const QString& reason, const QStringList& dates);
    void PointedAt(QPoint at);
    void Key(int key);
    QPointF PlacePixel(TPathPlace place) const;
    QList<TPathPlace> PlacesAbove(std::size_t path) const;

    const TRegionalFormat& m_format; // the window's, read on every use
    QCategoryAxis* m_azimuthAxis;    // owned by the chart
    QCategoryAxis* m_zenithAxis;     // owned by the chart
    std::vector<TSunPath> m_paths;
    std::vector<QList<QLineSeries*>> m_pathLines;
    std::vector<QString> m_legendNames;
    QStringList m_belowHorizon;   // the names of the paths never above the horizon
    QStringList m_withoutAzimuth; // and of those above it with no azimuth to draw them by
    chart::TSeriesPool m_series;
    struct THourLabel
    {
        QPointF At; // in the axes' values
        int Hour;
        QColor Colour;
    };
    std::vector<THourLabel> m_hourLabels;
    std::vector<QGraphicsSimpleTextItem*>
        m_labelItems; // owned by the chart, the first of them for the labels
    // The celestial pole on the diagram, round which every path turns.
    QPointF m_pole;
    std::optional<TPathPlace> m_shown;
};

} // namespace orvelis
