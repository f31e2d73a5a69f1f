// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

#include <cstddef>
#include <functional>
#include <vector>

namespace orvelis::chart {

// The series of a chart, kept from one drawing to the next. A drawing asks for its series in the order they
// are drawn in; where the series at that place is of the kind asked for, it comes back to take its new points
// and pen, so that Qt Charts need not make its items again, and from the first place where it is not, the
// series are made anew, which keeps the order they are drawn in. Each legend text has one entry a drawing.
class TSeriesPool
{
public:
    // `attach` ties a new series, just added to the chart, to the chart's axes.
    TSeriesPool(QChart& chart, std::function<void(QAbstractSeries&)> attach);
    TSeriesPool(const TSeriesPool&) = delete;
    TSeriesPool& operator=(const TSeriesPool&) = delete;

    void Begin();
    // The next series of a kind, named `legend` in the legend, or in none for an empty text or one shown
    // already.
    QLineSeries& Line(const QString& legend);
    QAreaSeries& Band(const QString& legend); // with its upper and lower lines
    QScatterSeries& Dots(const QString& legend);
    // Removes the series this drawing did not ask for, and shows the legend where it has an entry.
    void End();

private:
    template <class Series> Series& Next(const QString& legend, const std::function<Series*()>& make);
    void Drop(std::size_t from);
    void Name(QAbstractSeries& series, const QString& legend);

    QChart& m_chart;
    std::function<void(QAbstractSeries&)> m_attach;
    std::vector<QAbstractSeries*> m_series; // in the order drawn; owned by the chart
    std::size_t m_used = 0;
    QStringList m_legends;
};

} // namespace orvelis::chart
