// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/year_table.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace orvelis::accuracy;

// The model's 365 days, laid on the same dates of the year, a leap year's 29 February left out.
TEST(ModelYear, HoldsTheModelsCalendar)
{
    for (const int year : {2025, 2024}) {
        const std::vector<TCalendarDate> dates = ModelYear(year);
        ASSERT_EQ(dates.size(), 365u) << year;
        EXPECT_TRUE(dates.front() == (TCalendarDate{year, 1, 1})) << year;
        EXPECT_TRUE(dates.back() == (TCalendarDate{year, 12, 31})) << year;
        const auto february28 = std::find(dates.begin(), dates.end(), TCalendarDate{year, 2, 28});
        ASSERT_NE(february28, dates.end()) << year;
        EXPECT_TRUE(*(february28 + 1) == (TCalendarDate{year, 3, 1})) << year;
        EXPECT_EQ(
            std::count_if(dates.begin(), dates.end(), [](const TCalendarDate& d) { return d.Day == 31; }), 7)
            << year;
    }
}

// Every site on every date, and the filters pick them out in order.
TEST(CompareDates, EverySiteOnEveryDate)
{
    const std::vector<TSiteDay> days =
        CompareDates(ApparentSun, {{2025, 4, 20}, {2025, 4, 21}, {2025, 5, 21}});
    ASSERT_EQ(days.size(), 3 * Sites.size());
    const std::vector<TSiteDay> north = AtSite(days, 80);
    ASSERT_EQ(north.size(), 3u);
    EXPECT_TRUE(north[1].Date == (TCalendarDate{2025, 4, 21}));
    const std::vector<TSiteDay> tableDays = OnDayOfMonth(days, TableDay);
    ASSERT_EQ(tableDays.size(), 2 * Sites.size());
    EXPECT_TRUE(
        std::all_of(tableDays.begin(), tableDays.end(), [](const TSiteDay& d) { return d.Date.Day == 21; }));
    // The model's day is its site's: at 80 degrees the Sun stays up all of 21 May, at the equator it sets.
    EXPECT_EQ(AtSite(tableDays, 80)[1].Comparison.Model.Kind, TDayKind::PolarDay);
    EXPECT_EQ(AtSite(tableDays, 0)[1].Comparison.Model.Kind, TDayKind::RisesAndSets);
}

} // namespace
