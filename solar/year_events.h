// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/day_events.h"

#include <cstdint>
#include <vector>

namespace solar {

// One day of the year's table.
struct TYearDay
{
    std::int32_t DayNumber; // 1 .. 365; solar/calendar.h turns it into a date
    TDayEvents Events;

    bool operator==(const TYearDay&) const = default;
};

// The key numbers of every day of the model's year at the tilt and latitude (radians, as TDayInputs holds
// them): DaysInYear rows, day numbers 1 .. 365 in order, each DayEvents(PrepareDay) of that day, so that a
// view of the year and a single day's key numbers cannot disagree. Well under a millisecond.
std::vector<TYearDay> YearEvents(long double tilt, long double latitude);

} // namespace solar
