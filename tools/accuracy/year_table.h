// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/accuracy/comparison.h"

#include <array>
#include <vector>

namespace orvelis::accuracy {

// The sites, five latitudes, and the tables' day: the 21st of every month.
inline constexpr std::array<TSite, 5> Sites{
    {{"0", 0}, {"30", 30}, {"56.1", 56.1}, {"66.5", 66.5}, {"80", 80}}};
inline constexpr int TableDay = 21;

struct TSiteDay
{
    TSite Site;
    TCalendarDate Date;
    TDayComparison Comparison;
};

// The model's calendar laid on the year: its 365 days from 1 January to 31 December, each on the real date of
// the same day and month (a leap year's 29 February is none of them).
std::vector<TCalendarDate> ModelYear(int year);

// The tables' dates of the year: the 21st of each month.
std::vector<TCalendarDate> TableDates(int year);

// Every site on every date, date by date; the real Sun of a date is found once for all sites.
std::vector<TSiteDay> CompareDates(TEquatorialSource sun, const std::vector<TCalendarDate>& dates);

// The days of one site, in the order given.
std::vector<TSiteDay> AtSite(const std::vector<TSiteDay>& days, double latitude);

// The days that fall on the given day of their month, in the order given.
std::vector<TSiteDay> OnDayOfMonth(const std::vector<TSiteDay>& days, int day);

} // namespace orvelis::accuracy
