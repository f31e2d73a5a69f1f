// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/year_events.h"

#include <QList>

#include <cstdint>
#include <vector>

namespace orvelis {

class TMonthChart;
struct TYearComparison;

// Fills the chart with the Sun's height over the year: the highest and the lowest altitude of each day and
// the horizon, over the span of all three out to whole tens of degrees; with a comparison, its highest and
// lowest altitudes over those, within the span too, and each line's legend naming its tilt; with the noted
// and plotted days marked.
void ShowHeights(TMonthChart& chart, const std::vector<solar::TYearDay>& year, std::int32_t plottedDay,
                 const TYearComparison* comparison);

// The values the readout marks on that chart: the day's highest and lowest altitude.
QList<double> HeightMarks(const solar::TYearDay& day);

} // namespace orvelis
