// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/compare/pin_lines.h"

#include "app/chart/chart.h"
#include "app/chart/line_series.h"

namespace orvelis {
namespace {

// One pixel: a pin stays in the background of the plotted run's two- and three-pixel lines.
constexpr int PinPenWidth = 1;

// Sets the pin's dash style on all three lines. It then adds each sample that has a value,
// coloured in the pin's colour: the altitude to the altitude line, and the azimuth to the
// before-noon or after-noon line by the sample's branch.
void Draw(const std::vector<solar::TPathSample>& samples, const TPinLook& look, TLineSeries& altitude,
          TLineSeries& beforeNoon, TLineSeries& afterNoon)
{
    const QColor& color = look.Color;
    for (TLineSeries* line : {&altitude, &beforeNoon, &afterNoon}) {
        line->SetPenStyle(look.Style);
    }
    for (const solar::TPathSample& sample : samples) {
        if (sample.Altitude) {
            altitude.AddXY(sample.T, *sample.Altitude, QString(), color);
        }
        if (sample.Azimuth) {
            TLineSeries& branch = sample.Branch == solar::TBranch::BeforeNoon ? beforeNoon : afterNoon;
            branch.AddXY(sample.T, *sample.Azimuth, QString(), color);
        }
    }
}

} // namespace

TPinLines::TPinLines(TChart& altitude, TChart& azimuth) : m_altitude(altitude), m_azimuth(azimuth) {}

// Most runs are never compared: their charts carry no lines for pins.
void TPinLines::AddLines()
{
    // Every slot gets its three lines at once, even for a single pin. That is why LinesAdded only
    // needs to look at the first slot.
    for (TPinSeries& series : m_series) {
        series = {m_altitude.AddSeriesBeneath(PinPenWidth), m_azimuth.AddSeriesBeneath(PinPenWidth),
                  m_azimuth.AddSeriesBeneath(PinPenWidth)};
    }
}

void TPinLines::Show(const TPinnedRuns& pins)
{
    // The lines are made on the first Show with pins. A Show without pins before then changes
    // nothing on the charts.
    if (!LinesAdded()) {
        if (pins.Empty()) {
            return;
        }
        AddLines();
    }
    QList<chart::TLegendEntry> legend;
    // Slot i shows pin i. Every slot is cleared and only the first Runs().size() are drawn again,
    // so with two pins, slots 2 to 4 stay empty.
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        const TPinSeries& series = m_series[i];
        for (TLineSeries* line : {series.Altitude, series.BeforeNoon, series.AfterNoon}) {
            line->Clear();
        }
        if (i < pins.Runs().size()) {
            // RunLooks runs beside Runs, so index i gives the same pin's look.
            const TPinLook& look = pins.RunLooks()[i];
            Draw(pins.Runs()[i].Samples, look, *series.Altitude, *series.BeforeNoon, *series.AfterNoon);
            legend.append({look.Color, look.Style, pins.Runs()[i].Name});
        }
    }
    // Both charts get the same list. With no pins it is empty, which removes the legend.
    m_altitude.SetLegend(legend);
    m_azimuth.SetLegend(legend);
}

} // namespace orvelis
