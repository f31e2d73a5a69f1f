// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chart/series_pool.h"

#include <QLegendMarker>

#include <algorithm>

namespace orvelis::chart {

TSeriesPool::TSeriesPool(QChart& chart, std::function<void(QAbstractSeries&)> attach)
    : m_chart(chart), m_attach(std::move(attach))
{
}

void TSeriesPool::Begin()
{
    // Starts a drawing by resetting the place to ask from and the legend texts seen. The series
    // themselves stay for reuse.
    m_used = 0;
    m_legends.clear();
}

QLineSeries& TSeriesPool::Line(const QString& legend)
{
    return Next<QLineSeries>(legend, [] { return new QLineSeries; });
}

QAreaSeries& TSeriesPool::Band(const QString& legend)
{
    // An area series does not own its bounding lines: made its children, they go with it.
    return Next<QAreaSeries>(legend, [] {
        // The upper and lower lines are given the band as parent, so they are deleted with it.
        auto* band = new QAreaSeries;
        band->setUpperSeries(new QLineSeries(band));
        band->setLowerSeries(new QLineSeries(band));
        return band;
    });
}

QScatterSeries& TSeriesPool::Dots(const QString& legend)
{
    return Next<QScatterSeries>(legend, [] { return new QScatterSeries; });
}

void TSeriesPool::End()
{
    // Removes every series past the last one this drawing asked for. For example, a drawing after
    // Begin that asks for two series out of four kept drops the last two.
    Drop(m_used);
    // The legend is shown only if some Name call in this drawing recorded a text.
    m_chart.legend()->setVisible(!m_legends.isEmpty());
}

template <class Series> Series& TSeriesPool::Next(const QString& legend, const std::function<Series*()>& make)
{
    // Of the three kinds none derives from another, so the cast tells them apart.
    auto* series = m_used < m_series.size() ? qobject_cast<Series*>(m_series[m_used]) : nullptr;
    if (series == nullptr) {
        // Everything from this place on is dropped before adding, because addSeries puts the new
        // series after all the others.
        Drop(m_used);
        series = make();
        m_chart.addSeries(series);
        m_attach(*series);
        m_series.push_back(series);
    }
    // Advances the place before naming, so the next request looks at the next kept series.
    ++m_used;
    Name(*series, legend);
    return *series;
}

void TSeriesPool::Drop(std::size_t from)
{
    for (std::size_t i = from; i < m_series.size(); ++i) {
        m_chart.removeSeries(m_series[i]);
        delete m_series[i];
    }
    // When `from` is at or past the end, nothing is removed and the size stays.
    m_series.resize(std::min(from, m_series.size()));
}

void TSeriesPool::Name(QAbstractSeries& series, const QString& legend)
{
    // For example, two bands both called "Мин" both take the name, but only the first shows a
    // legend marker.
    const bool named = !legend.isEmpty() && !m_legends.contains(legend);
    series.setName(legend);
    // Visibility is set on every call, so a reused series whose marker was hidden in the last
    // drawing shows it again when it comes first.
    for (QLegendMarker* marker : m_chart.legend()->markers(&series)) {
        marker->setVisible(named);
    }
    if (named) {
        m_legends << legend;
    }
}

} // namespace orvelis::chart
