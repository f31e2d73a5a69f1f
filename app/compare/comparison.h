// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/compare/pin_lines.h"
#include "app/compare/pin_name.h"
#include "app/compare/pinned_runs.h"
#include "solar/solar_path.h"

#include <QObject>

#include <optional>
#include <vector>

class QAction;
class TChart;

namespace orvelis {

class TRegionalFormat;

// Days pinned on the charts for comparison with the plotted one: the menu entries that pin the plotted run
// and remove all pins, the pins' lines and legends, and the pins for the readout and the copied data.
class TComparison : public QObject
{
    Q_OBJECT

public:
    // `plotted` is the window's last accepted run, kept up to date by it. The pins' lines go on the charts
    // with the first pin, beneath the plotted run's.
    TComparison(TChart& altitude, TChart& azimuth, const std::vector<solar::TPathSample>& plotted,
                const TRegionalFormat& format);

    // "Закрепить для сравнения" (Ctrl+K), enabled while there is a plotted run, and "Убрать закреплённые",
    // enabled while there are pins: one action each, for every menu that shows them (TChartMenu::Share).
    QAction& PinAction() const { return *m_pinAction; }
    QAction& UnpinAction() const { return *m_unpinAction; }

    // An accepted plot has just replaced the plotted run; these were its inputs.
    void Plotted(const TPlotInputs& inputs);
    // The plotted run is gone, and so are the pins.
    void Forget();

    // Pins the plotted run, named by its inputs; only while there is one.
    void Pin();
    void Unpin();

    const TPinnedRuns& Pins() const { return m_pins; }

signals:
    // The pins have changed: what was read of them is out of date.
    void pinsChanged();

private:
    void PinsChanged();
    void EnableEntries();

    const std::vector<solar::TPathSample>& m_plotted;
    const TRegionalFormat& m_format; // the window's, read on every use
    std::optional<TPlotInputs> m_plottedInputs;
    TPinnedRuns m_pins;
    TPinLines m_lines;
    QAction* m_pinAction;   // owned by this
    QAction* m_unpinAction; // owned by this
};

} // namespace orvelis
