// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/accuracy/comparison.h"

#include <array>
#include <vector>

namespace orvelis::accuracy {

// The tables' days: the 21st of every month, at five latitudes.
inline constexpr int TableDay = 21;
inline constexpr std::array<TSite, 5> Sites{
    {{"0", 0}, {"30", 30}, {"56.1", 56.1}, {"66.5", 66.5}, {"80", 80}}};

struct TSiteDay
{
    TSite Site;
    int Month; // 1 January .. 12 December
    TDayComparison Comparison;
};

// Every site on every table day of the year, site by site and month by month.
std::vector<TSiteDay> CompareYear(TEquatorialSource sun, int year);

// The days of one site.
std::vector<TSiteDay> AtSite(const std::vector<TSiteDay>& days, double latitude);

// The day with the largest difference of one kind in size.
const TSiteDay& Largest(const std::vector<TSiteDay>& days, TExtreme TDayComparison::*measure);

// The largest shift of sunrise or sunset in size, minutes, over the days on which both the model's Sun and
// the real one (by the horizon the member names) rise and set.
double LargestTimeShift(const std::vector<TSiteDay>& days, TDayTimes TDayComparison::*real);

} // namespace orvelis::accuracy
