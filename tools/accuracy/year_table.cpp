// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/year_table.h"

#include "solar/calendar.h"

#include <algorithm>

namespace orvelis::accuracy {
namespace {

// Keeps the days the predicate accepts, in their given order; with an empty input or a predicate
// that accepts nothing, the result is empty.
std::vector<TSiteDay> Filtered(const std::vector<TSiteDay>& days, auto keep)
{
    std::vector<TSiteDay> kept;
    std::copy_if(days.begin(), days.end(), std::back_inserter(kept), keep);
    return kept;
}

} // namespace

std::vector<TCalendarDate> ModelYear(int year)
{
    std::vector<TCalendarDate> dates;
    // The core's own calendar says which days there are.
    for (std::int32_t dayNumber = 1; dayNumber <= solar::DaysInYear; ++dayNumber) {
        // value() takes every number from 1 to DaysInYear to have a month and day in the core's
        // calendar. MonthPosition counts from 0, so position 0 becomes month 1.
        const solar::TMonthDay date = solar::MonthDayOf(dayNumber).value();
        dates.push_back({year, date.MonthPosition + 1, date.Day});
    }
    return dates;
}

std::vector<TCalendarDate> TableDates(int year)
{
    std::vector<TCalendarDate> dates;
    for (int month = 1; month <= 12; ++month) {
        // Gives twelve dates from {year, 1, 21} to {year, 12, 21}, with no check of the year.
        dates.push_back({year, month, TableDay});
    }
    return dates;
}

std::vector<TSiteDay> CompareDates(TEquatorialSource sun, const std::vector<TCalendarDate>& dates)
{
    std::vector<TSiteDay> days;
    // The size is exact: each date gets one entry per site, so the twelve table dates give 60.
    days.reserve(dates.size() * Sites.size());
    for (const TCalendarDate& date : dates) {
        // The real day depends only on the date, so it is found once per date and then compared at
        // each site.
        const TRealDay real = RealDay(sun, date);
        for (const TSite& site : Sites) {
            days.push_back({site, date, CompareDay(real, site)});
        }
    }
    return days;
}

std::vector<TSiteDay> AtSite(const std::vector<TSiteDay>& days, double latitude)
{
    // Exact floating equality, so pass the latitude as it is written in Sites. For example, the
    // literal 56.1 matches that site, but a computed value that differs in its last bit matches
    // nothing.
    return Filtered(days, [latitude](const TSiteDay& day) { return day.Site.Latitude == latitude; });
}

std::vector<TSiteDay> OnDayOfMonth(const std::vector<TSiteDay>& days, int day)
{
    // Picks the 21st of each month out of a ModelYear comparison when called with TableDay.
    return Filtered(days, [day](const TSiteDay& siteDay) { return siteDay.Date.Day == day; });
}

} // namespace orvelis::accuracy
