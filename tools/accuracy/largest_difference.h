// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/accuracy/difference_kinds.h"
#include "tools/accuracy/year_table.h"

#include <optional>
#include <vector>

namespace orvelis::accuracy {

// Consecutive days, the first and the last of them.
struct TDateRun
{
    TCalendarDate First;
    TCalendarDate Last;
};

// The largest difference of one kind over some days of a site.
struct TLargestDifference
{
    TCalendarDate Date;
    TExtreme Extreme;
    // The runs of consecutive days whose own largest is the same to the kind's decimals, the date's among
    // them: near its peak a difference changes little from one day to the next.
    std::vector<TDateRun> Runs;
};

// The largest in size over the days (of one site, dates in order; the first of equals); none when no day has
// one of the kind.
std::optional<TLargestDifference> LargestDifference(const std::vector<TSiteDay>& days,
                                                    const TDifferenceKind& kind);

} // namespace orvelis::accuracy
