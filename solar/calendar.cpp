// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/calendar.h"

#include <array>
#include <cstddef>

namespace solar {
namespace {

// Length is the month's day count; DaysBefore is the sum of all earlier months' lengths, so a
// date's day number is its day plus DaysBefore.
struct TMonth
{
    std::int32_t Length;
    std::int32_t DaysBefore;
};

// No leap year: February always has 28 days.
constexpr std::array<TMonth, 12> Months{{{31, 0},
                                         {28, 31},
                                         {31, 59},
                                         {30, 90},
                                         {31, 120},
                                         {30, 151},
                                         {31, 181},
                                         {31, 212},
                                         {30, 243},
                                         {31, 273},
                                         {30, 304},
                                         {31, 334}}};

} // namespace

bool IsMonthPosition(int position)
{
    return position >= 0 && position < static_cast<int>(Months.size());
}

std::optional<std::int32_t> DayNumber(std::int32_t day, int monthPosition)
{
    if (!IsMonthPosition(monthPosition)) {
        return std::nullopt;
    }
    const TMonth& month = Months[static_cast<std::size_t>(monthPosition)];
    // 15 June: position 5, and 15 is within 30, which gives 15 + 151 = 166; 31 June or 29 February
    // gives none.
    if (day < 1 || day > month.Length) {
        return std::nullopt;
    }
    return day + month.DaysBefore;
}

std::optional<TMonthDay> MonthDayOf(std::int32_t dayNumber)
{
    if (dayNumber < 1 || dayNumber > DaysInYear) {
        return std::nullopt;
    }
    // Searches from December back to the last month whose DaysBefore is below the day number;
    // January's 0 ends the loop for every number from 1, which the range check guarantees. Day 60:
    // March's 59 < 60 gives 1 March.
    int position = static_cast<int>(Months.size()) - 1;
    while (Months[static_cast<std::size_t>(position)].DaysBefore >= dayNumber) {
        --position;
    }
    return TMonthDay{dayNumber - Months[static_cast<std::size_t>(position)].DaysBefore, position};
}

} // namespace solar
