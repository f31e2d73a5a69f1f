// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/compare/pinned_runs.h"

#include <array>

class TChart;
class TLineSeries;

namespace orvelis {

// The pinned days on the charts: a thin line in the pin's look for each, its altitude on the altitude chart
// and its two azimuth branches on the azimuth chart, and a legend naming them on both.
class TPinLines
{
public:
    // Lines on these charts, added with the first pin, beneath the lines the charts have.
    TPinLines(TChart& altitude, TChart& azimuth);

    // Shows exactly these pins; no pins, no lines and no legend.
    void Show(const TPinnedRuns& pins);

private:
    struct TPinSeries
    {
        TLineSeries* Altitude;
        TLineSeries* BeforeNoon;
        TLineSeries* AfterNoon;
    };

    void AddLines();
    bool LinesAdded() const { return m_series.front().Altitude != nullptr; }

    TChart& m_altitude;
    TChart& m_azimuth;
    std::array<TPinSeries, TPinnedRuns::MostPins> m_series{}; // none until the first pin
};

} // namespace orvelis
