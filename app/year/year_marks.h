// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace orvelis {

class TMonthChart;

// Thin vertical lines at the dates of the reference note and a stronger one at the plotted day, each kind
// named once in the legend; after the chart's left span is set.
void MarkNotedAndPlottedDays(TMonthChart& chart, std::int32_t plottedDay);

} // namespace orvelis
