// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/calendar.h"

#include "tests/support/months.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace {

using solar::TMonthDay;

// The inner loop stops at the first day for which DayNumber gives nothing, so it walks each month
// to its length; after all days are counted once in order, expected stands one past the last, 366
// for 365 days.
TEST(DayNumber, CountsThroughA365DayYear)
{
    std::int32_t expected = 1;
    for (int month = January; month <= December; ++month) {
        for (std::int32_t day = 1; solar::DayNumber(day, month); ++day) {
            EXPECT_EQ(solar::DayNumber(day, month), expected) << "month " << month << " day " << day;
            ++expected;
        }
    }
    EXPECT_EQ(expected, solar::DaysInYear + 1);
}

// Both positions lie outside the range that the loop above counts through.
TEST(DayNumber, NoneWithoutAMonth)
{
    EXPECT_EQ(solar::DayNumber(1, -1), std::nullopt);
    EXPECT_EQ(solar::DayNumber(1, 12), std::nullopt);
}

// Every day number must come back from its month and day, so the two functions agree on each
// month's length.
TEST(MonthDayOf, IsDayNumbersInverseOverTheYear)
{
    for (std::int32_t d = 1; d <= solar::DaysInYear; ++d) {
        const std::optional<TMonthDay> date = solar::MonthDayOf(d);
        ASSERT_TRUE(date) << "day " << d;
        EXPECT_EQ(solar::DayNumber(date->Day, date->MonthPosition), d);
    }
}

TEST(MonthDayOf, KnownDates)
{
    // Worked numbers with no leap day: 59 = 31 + 28 ends February, 82 = 59 + 23, 173 = 151 + 22
    // after May, and 334 = 365 - 31 ends November.
    EXPECT_EQ(solar::MonthDayOf(1), (TMonthDay{1, January}));
    EXPECT_EQ(solar::MonthDayOf(59), (TMonthDay{28, February}));
    EXPECT_EQ(solar::MonthDayOf(60), (TMonthDay{1, March}));
    EXPECT_EQ(solar::MonthDayOf(82), (TMonthDay{23, March})); // the model's spring equinox
    EXPECT_EQ(solar::MonthDayOf(173), (TMonthDay{22, June}));
    EXPECT_EQ(solar::MonthDayOf(334), (TMonthDay{30, November}));
    EXPECT_EQ(solar::MonthDayOf(365), (TMonthDay{31, December}));
}

TEST(MonthDayOf, NoneOutsideTheYear)
{
    // The int32 extremes probe both ends of the type as well as the days just outside the year.
    for (const std::int32_t d :
         {0, -1, 366, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        EXPECT_EQ(solar::MonthDayOf(d), std::nullopt) << d;
    }
}

} // namespace
