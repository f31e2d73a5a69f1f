// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/day/plotted_day.h"

#include <QColor>

#include <array>
#include <cstddef>
#include <vector>

namespace orvelis {

// How a pin's line is drawn.
struct TPinLook
{
    QColor Color;
    Qt::PenStyle Style;

    bool operator==(const TPinLook&) const = default;
};

// The pinned days kept for comparison, oldest first, each with a look of its own.
class TPinnedRuns
{
public:
    static constexpr std::size_t MostPins = 5;

    // The pins' looks. The colours stay apart from the plotted run's red, blue and green, from one another
    // and from the charts' backgrounds for normal sight and in simulated protanopia, deuteranopia and
    // tritanopia (tools/pin-colours measures them): black, purple, dark blue, rose and dark red. A one-pixel
    // line shows its colour faintly, so each has its own dash pattern as well.
    static const std::array<TPinLook, MostPins>& Looks();

    // Keeps `run` as the newest pin; with five pins already, the oldest drops out. The new pin takes the
    // first of the looks that no kept pin has, so that a pin keeps its look while it stays.
    void Add(TNamedRun run);
    void Clear();

    bool Empty() const { return m_runs.empty(); }
    const std::vector<TNamedRun>& Runs() const { return m_runs; }
    const std::vector<TPinLook>& RunLooks() const { return m_looks; } // beside Runs()

private:
    std::vector<TNamedRun> m_runs;
    std::vector<TPinLook> m_looks;
};

} // namespace orvelis
