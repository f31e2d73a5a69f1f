// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/reading/day_readout.h"

#include "app/chart/chart.h"
#include "app/day/day_texts.h"
#include "app/locale/regional_format.h"

#include <algorithm>
#include <cmath>

namespace orvelis {

TDayReadout::TDayReadout(TChart& altitudeChart, TChart& azimuthChart,
                         const std::vector<solar::TPathSample>& samples, const std::vector<TNamedRun>& pinned,
                         const TRegionalFormat& format)
    : m_altitudeChart(altitudeChart), m_azimuthChart(azimuthChart), m_samples(samples), m_pinned(pinned),
      m_format(format)
{
    // Each chart gets the same three connections. The lambdas capture that chart, so a reading is
    // limited to the span of the chart it came from.
    for (TChart* chart : {&altitudeChart, &azimuthChart}) {
        connect(chart, &TChart::pointedAt, this,
                [this, chart](QPoint at) { PointedAt(*chart, chart->Navigation().ValueAt(at).x()); });
        connect(chart, &TChart::pointerLeft, this, &TDayReadout::Hide);
        connect(chart, &TChart::readoutKey, this, [this, chart](int key) { Key(*chart, key); });
    }
}

void TDayReadout::Hide()
{
    // An already hidden readout returns early, so listeners such as the seasons entry get no
    // needless shownChanged.
    if (!m_shown) {
        return;
    }
    m_shown.reset();
    m_altitudeChart.HideReadout();
    m_azimuthChart.HideReadout();
    emit shownChanged();
}

QStringList TDayReadout::Text(int index) const
{
    const auto at = static_cast<std::size_t>(index);
    // The index is not checked. Each pinned run is read at the same position, so every pinned run
    // needs at least as many samples as the plotted run.
    const solar::TPathSample& sample = m_samples[at];
    QStringList text{m_format.Fixed(sample.T, 1) + QStringLiteral(" ч"),
                     QStringLiteral("высота ") + Degrees(sample.Altitude),
                     QStringLiteral("азимут ") + Degrees(sample.Azimuth)};
    for (const TNamedRun& pin : m_pinned) {
        const solar::TPathSample& same = pin.Samples[at];
        text << pin.Name + QStringLiteral(": ") + Degrees(same.Altitude) + QStringLiteral(" / ") +
                    Degrees(same.Azimuth);
    }
    return text;
}

void TDayReadout::PointedAt(TChart& chart, double x)
{
    // Only samples inside the chart's visible time span are candidates, so a zoomed chart never
    // jumps to a sample off screen.
    const QList<int> inView = InView(chart);
    if (inView.isEmpty()) {
        Hide();
        return;
    }
    const auto distance = [this, x](int index) {
        return std::abs(m_samples[static_cast<std::size_t>(index)].T - x);
    };
    // min_element keeps the first of equal distances, and inView is in ascending order. With
    // samples at 6.0 and 6.5 and the pointer at 6.25, the readout shows 6.0.
    Show(*std::min_element(inView.begin(), inView.end(),
                           [&distance](int a, int b) { return distance(a) < distance(b); }));
}

void TDayReadout::Key(TChart& chart, int key)
{
    const QList<int> inView = InView(chart);
    if (key == Qt::Key_Escape || inView.isEmpty()) {
        Hide();
        return;
    }
    // This is the position of the shown sample within the visible ones. It is -1 when nothing is
    // shown or the shown sample has left the view.
    const qsizetype at = m_shown ? inView.indexOf(*m_shown) : -1;
    const qsizetype last = inView.size() - 1;
    qsizetype next = 0;
    // Home, and any other key, keeps next at 0. With 5 visible samples and the third shown, Right
    // gives the fourth and Left the second. Right on the last stays there. With nothing shown,
    // Right starts at the first and Left at the last.
    if (key == Qt::Key_End)
        next = last;
    else if (key == Qt::Key_Right)
        next = at < 0 ? 0 : std::min(at + 1, last);
    else if (key == Qt::Key_Left)
        next = at < 0 ? last : std::max<qsizetype>(at - 1, 0);
    Show(inView[next]);
}

void TDayReadout::Show(int index)
{
    // The index is stored before the charts and listeners are told, so anything reading Shown()
    // during the signal sees the new sample.
    m_shown = index;
    const double t = m_samples[static_cast<std::size_t>(index)].T;
    const QStringList text = Text(index);
    m_altitudeChart.ShowReadout(t, Markers(index, &solar::TPathSample::Altitude), text);
    // Both charts get the same time and lines of text. Only the markers differ, one quantity per
    // chart.
    m_azimuthChart.ShowReadout(t, Markers(index, &solar::TPathSample::Azimuth), text);
    emit shownChanged();
}

// The plotted day's value of sample `index` and the pinned days', where they have one.
QList<double> TDayReadout::Markers(int index, std::optional<double> solar::TPathSample::*value) const
{
    const auto at = static_cast<std::size_t>(index);
    QList<double> markers;
    const auto mark = [&](const solar::TPathSample& sample) {
        // A missing value adds no marker, so the list can be shorter than one per day.
        if (sample.*value) {
            markers.append(*(sample.*value));
        }
    };
    mark(m_samples[at]);
    for (const TNamedRun& pin : m_pinned) {
        mark(pin.Samples[at]);
    }
    return markers;
}

QList<int> TDayReadout::InView(TChart& chart) const
{
    const orvelis::chart::TAxisSpan view = chart.BottomAxisSpan();
    QList<int> indices;
    // Both bounds are inclusive, so a sample lying exactly on the edge of the view still counts.
    for (std::size_t i = 0; i < m_samples.size(); ++i)
        if (m_samples[i].T >= view.Min && m_samples[i].T <= view.Max)
            indices.append(static_cast<int>(i));
    return indices;
}

QString TDayReadout::Degrees(std::optional<double> value) const
{
    // A sample that failed, or that the sink refused, reads "нет значения" instead of an angle.
    if (!value)
        return QStringLiteral("нет значения");
    return AngleText(*value, m_format);
}

} // namespace orvelis
