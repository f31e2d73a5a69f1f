// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/year_events.h"

#include <QList>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvelis {

class TMonthChart;
struct TYearComparison;

// Consecutive days of one kind, as indices into the year, first and last included: days with both a sunrise
// and a sunset (RisesAndSets), polar days or polar nights.
struct TDayStretch
{
    std::size_t First;
    std::size_t Last;
    solar::TDayKind Kind;

    bool operator==(const TDayStretch&) const = default;
};

// The year's stretches in order. A day that rises without setting after, or sets without rising before,
// within its 24 hours ends a stretch and begins none.
std::vector<TDayStretch> DayStretches(const std::vector<solar::TYearDay>& year);

// Fills the chart with the day over the year: the sunrise and the sunset as lines, the daylight between them
// shaded, and the polar days and nights shaded from 0 to 24 h in colours of their own; a day of no stretch
// has its light shaded as its crossings bound it. With a comparison, its sunrise and sunset lines over those,
// and each line's legend naming its tilt. With the noted and plotted days marked.
void ShowDaylight(TMonthChart& chart, const std::vector<solar::TYearDay>& year, std::int32_t plottedDay,
                  const TYearComparison* comparison);

// The values the readout marks on that chart: the day's sunrise and sunset, as far as it has them.
QList<double> DaylightMarks(const solar::TYearDay& day);

} // namespace orvelis
