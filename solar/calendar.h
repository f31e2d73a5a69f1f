// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

namespace solar {

// The model's year has 365 days and no leap day: day number 1 is 1 January, 365 is 31 December.
inline constexpr std::int32_t DaysInYear = 365;

// A date of that year.
struct TMonthDay
{
    std::int32_t Day;  // day of the month, 1 .. 31
    int MonthPosition; // 0 January .. 11 December

    bool operator==(const TMonthDay&) const = default;
};

// True for 0 (January) .. 11 (December).
bool IsMonthPosition(int position);

// The day number in the model's year, or none when the month position is not 0..11 or the day is not a day of
// that month (February has 28).
std::optional<std::int32_t> DayNumber(std::int32_t day, int monthPosition);

// The date of a day number, DayNumber's inverse, or none outside 1 .. 365.
std::optional<TMonthDay> MonthDayOf(std::int32_t dayNumber);

} // namespace solar
