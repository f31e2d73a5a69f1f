// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/solar_path.h"

#include <QColor>

class TLineSeries;

namespace orvelis {

// The colours each point of the lines is given.
inline const QColor AltitudeColor(0xFF, 0x00, 0x00);
inline const QColor HorizonColor(0x00, 0x00, 0xFF);
inline const QColor AzimuthColor(0x00, 0x80, 0x00);

// Puts a run's points on the four chart lines: altitude and horizon on the altitude chart, the two azimuth
// branches on the azimuth chart. A new run empties all four first.
class TSeriesSink final : public solar::TPathSink
{
public:
    TSeriesSink(TLineSeries& altitude, TLineSeries& horizon, TLineSeries& beforeNoon, TLineSeries& afterNoon);

    void BeginRun() override;
    void Altitude(double t, double altitude) override;
    void Horizon(double t) override;
    void Azimuth(double t, double azimuth, solar::TBranch branch) override;

private:
    TLineSeries& m_altitude;
    TLineSeries& m_horizon;
    TLineSeries& m_beforeNoon;
    TLineSeries& m_afterNoon;
};

// Empties the four lines of both charts.
void ClearAll(TLineSeries& a, TLineSeries& b, TLineSeries& c, TLineSeries& d);

} // namespace orvelis
