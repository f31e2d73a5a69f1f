// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/largest_difference.h"
#include "tools/accuracy/year_maxima.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace {

using namespace orvelis::accuracy;

constexpr TSite DefaultSite = Sites[2];

// A day of the default site whose largest altitude difference is given, at a solar time.
TSiteDay AltitudeDay(int month, int day, double difference, double t = 12)
{
    TSiteDay siteDay{DefaultSite, {2025, month, day}, {}};
    siteDay.Comparison.Altitude = {difference, t};
    return siteDay;
}

// A peak at the turn of April and May, and a second one in November of the same size to the hundredth; the
// opposite sign of that size is another figure.
std::vector<TSiteDay> TwoPeaks()
{
    return {AltitudeDay(4, 28, -1.0),        AltitudeDay(4, 29, -2.1),    AltitudeDay(4, 30, -2.646),
            AltitudeDay(5, 1, -2.652, 17.4), AltitudeDay(5, 2, -2.649),   AltitudeDay(5, 3, -2.644),
            AltitudeDay(11, 10, -2.647),     AltitudeDay(11, 11, -2.651), AltitudeDay(11, 12, +2.65)};
}

TEST(LargestDifference, FindsThePeakAndTheDaysThatShowItsFigure)
{
    const std::optional<TLargestDifference> largest = LargestDifference(TwoPeaks(), AltitudeShift);
    ASSERT_TRUE(largest);
    EXPECT_TRUE(largest->Date == (TCalendarDate{2025, 5, 1}));
    EXPECT_EQ(largest->Extreme.Difference, -2.652);
    EXPECT_EQ(largest->Extreme.T, 17.4);
    ASSERT_EQ(largest->Runs.size(), 2u);
    // Across the end of April, and the November days that round to -2.65 as well.
    EXPECT_TRUE(largest->Runs[0].First == (TCalendarDate{2025, 4, 30}));
    EXPECT_TRUE(largest->Runs[0].Last == (TCalendarDate{2025, 5, 2}));
    EXPECT_TRUE(largest->Runs[1].First == (TCalendarDate{2025, 11, 10}));
    EXPECT_TRUE(largest->Runs[1].Last == (TCalendarDate{2025, 11, 11}));
}

// Days next to each other in the list but a month apart are runs of their own.
TEST(LargestDifference, DaysApartAreRunsApart)
{
    const std::optional<TLargestDifference> largest =
        LargestDifference({AltitudeDay(4, 21, -2.42), AltitudeDay(5, 21, -2.42)}, AltitudeShift);
    ASSERT_TRUE(largest);
    EXPECT_TRUE(largest->Date == (TCalendarDate{2025, 4, 21}));
    EXPECT_EQ(largest->Runs.size(), 2u);
}

// No day on which a clock-mirrored azimuth jumps, no jump at all.
TEST(LargestDifference, NoneWhereNoDayHasOne)
{
    EXPECT_FALSE(LargestDifference(TwoPeaks(), BranchJump));
    EXPECT_FALSE(LargestDifference({}, AltitudeShift));
}

TSiteDay SunsetDay(TDayKind modelKind, double modelSunset, double realSunset)
{
    TSiteDay siteDay{DefaultSite, {2025, 6, 22}, {}};
    siteDay.Comparison.Model = {modelKind, 0.5, modelSunset, modelSunset - 0.5};
    siteDay.Comparison.Geometric = {TDayKind::RisesAndSets, 0.6, realSunset, realSunset - 0.6};
    return siteDay;
}

// A sunset is compared the short way round the clock, and only where both Suns rise and then set.
TEST(LargestDifference, SunsetsAcrossMidnight)
{
    constexpr double None = std::numeric_limits<double>::quiet_NaN();
    const std::optional<TLargestDifference> largest = LargestDifference(
        {SunsetDay(TDayKind::RisesAndSets, 23.9, 0.1), SunsetDay(TDayKind::PolarDay, 20, 23),
         SunsetDay(TDayKind::RisesAndSets, None, 23.5)},
        SunsetShift);
    ASSERT_TRUE(largest);
    EXPECT_NEAR(largest->Extreme.Difference, -12, 1e-9);
    EXPECT_EQ(largest->Runs.size(), 1u);
}

// The table names each site's largest with its date, time and the days that show the same figure; a site
// without days has a dash.
TEST(PrintYearMaxima, NamesTheDatesOfEachLargest)
{
    std::ostringstream out;
    PrintYearMaxima(out, TwoPeaks());
    const std::string text = out.str();
    EXPECT_NE(text.find("| 56.1° | — | -2.65 on 1 May at 17.4 h (30 April to 2 May, 10 to 11 November) |"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("| 0° | — | — | — | — | — |\n"), std::string::npos) << text;
    EXPECT_NE(text.find("| latitude | sunrise Δ (min) | sunset Δ (min) |"), std::string::npos) << text;
}

} // namespace
