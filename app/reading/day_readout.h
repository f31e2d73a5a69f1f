// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/day/plotted_day.h"
#include "solar/solar_path.h"

#include <QObject>
#include <QStringList>

#include <optional>
#include <vector>

class TChart;

namespace orvelis {

class TRegionalFormat;

// The readout of one moment of the plotted day on both charts at once, so that altitude and azimuth are read
// together: the sample nearest the pointer's time among those in view, or the one the readout keys step to
// on a focused chart (Left and Right one sample, Home and End the first and last, Escape hides it). Pinned
// days are read at the same moment, each on a line of its own below the plotted day's.
class TDayReadout : public QObject
{
    Q_OBJECT

public:
    // `samples` are the plotted run's and `pinned` the pinned days', owned by the caller and kept up to date
    // by it; hide the readout before they change.
    TDayReadout(TChart& altitudeChart, TChart& azimuthChart, const std::vector<solar::TPathSample>& samples,
                const std::vector<TNamedRun>& pinned, const TRegionalFormat& format);

    // The index of the shown sample, or none.
    std::optional<int> Shown() const { return m_shown; }
    // Shows the readout at sample `index` of the plotted run, as the keys would.
    void Show(int index);
    void Hide();

    // The readout's lines for sample `index`: the time, the altitude and the azimuth, then each pinned day's
    // name with its altitude and azimuth, "0°, 56,1°, 22 июня: 33,11° / 179,95°".
    QStringList Text(int index) const;

signals:
    // The readout was shown at another sample, or hidden.
    void shownChanged();

private:
    void PointedAt(TChart& chart, double x);
    void Key(TChart& chart, int key);
    QList<int> InView(TChart& chart) const;
    QString Degrees(std::optional<double> value) const;
    QList<double> Markers(int index, std::optional<double> solar::TPathSample::*value) const;

    TChart& m_altitudeChart;
    TChart& m_azimuthChart;
    const std::vector<solar::TPathSample>& m_samples;
    const std::vector<TNamedRun>& m_pinned;
    const TRegionalFormat& m_format; // the window's, read on every use
    std::optional<int> m_shown;
};

} // namespace orvelis
