// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/window/series_sink.h"

#include "app/chart/line_series.h"

namespace orvelis {

TSeriesSink::TSeriesSink(TLineSeries& altitude, TLineSeries& horizon, TLineSeries& beforeNoon,
                         TLineSeries& afterNoon)
    : m_altitude(altitude), m_horizon(horizon), m_beforeNoon(beforeNoon), m_afterNoon(afterNoon)
{
}

// BeginRun empties all four lines, so one run's points never join the last run's; a run must call
// it before its first Altitude, Horizon or Azimuth point.
void TSeriesSink::BeginRun()
{
    ClearAll(m_altitude, m_horizon, m_beforeNoon, m_afterNoon);
}

void TSeriesSink::Altitude(double t, double altitude)
{
    m_altitude.AddXY(t, altitude, QString(), AltitudeColor);
}

void TSeriesSink::Horizon(double t)
{
    // The horizon is given only times and drawn at altitude 0 at each, a flat line across the
    // altitude chart.
    m_horizon.AddXY(t, 0, QString(), HorizonColor);
}

void TSeriesSink::Azimuth(double t, double azimuth, solar::TBranch branch)
{
    // Any branch other than BeforeNoon goes on the after-noon line.
    TLineSeries& line = branch == solar::TBranch::BeforeNoon ? m_beforeNoon : m_afterNoon;
    line.AddXY(t, azimuth, QString(), AzimuthColor);
}

void ClearAll(TLineSeries& a, TLineSeries& b, TLineSeries& c, TLineSeries& d)
{
    for (TLineSeries* series : {&a, &b, &c, &d}) {
        series->Clear();
    }
}

} // namespace orvelis
