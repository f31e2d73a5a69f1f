// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/calendar.h"
#include "solar/prepared_day.h"
#include "solar/solar_path.h"
#include "solar/year_events.h"

#include "tests/solar/case_name.h"
#include "tests/solar/radians.h"
#include "tests/support/months.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace {

using solar::TDayKind;
using solar::TMonthDay;
using solar::TYearDay;

std::vector<TYearDay> Year(double latitude, double tilt)
{
    return solar::YearEvents(Radians(tilt), Radians(latitude));
}

TMonthDay DateOf(const TYearDay& row)
{
    return solar::MonthDayOf(row.DayNumber).value();
}

// A run of days of one kind, first and last date included.
struct TKindSpan
{
    TDayKind Kind;
    TMonthDay First, Last;

    bool operator==(const TKindSpan&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TKindSpan& span)
{
    return os << static_cast<int>(span.Kind) << ' ' << span.First.Day << '.' << span.First.MonthPosition + 1
              << ".." << span.Last.Day << '.' << span.Last.MonthPosition + 1;
}

std::vector<TKindSpan> KindSpans(const std::vector<TYearDay>& year)
{
    std::vector<TKindSpan> spans;
    for (const TYearDay& row : year) {
        if (spans.empty() || spans.back().Kind != row.Events.Kind) {
            spans.push_back({row.Events.Kind, DateOf(row), DateOf(row)});
        }
        spans.back().Last = DateOf(row);
    }
    return spans;
}

constexpr auto Rises = TDayKind::RisesAndSets, Day = TDayKind::PolarDay, Night = TDayKind::PolarNight;

struct TKindsCase
{
    const char* Name;
    double Latitude, Tilt; // degrees
    std::vector<TKindSpan> Spans;
};

void PrintTo(const TKindsCase& c, std::ostream* os)
{
    *os << c.Name;
}

class YearKinds : public ::testing::TestWithParam<TKindsCase>
{
};

TEST_P(YearKinds, SpansOfPolarDayAndNight)
{
    const TKindsCase& c = GetParam();
    EXPECT_EQ(KindSpans(Year(c.Latitude, c.Tilt)), c.Spans);
}

// Beyond the polar circle the Sun stays up while its declination exceeds the colatitude: at 80 degrees more
// than 10, from 19 April (day 109) to 26 August (day 238). The model's 90 degrees lie a little past the pole,
// so on its equinox and without tilt the Sun still crosses the horizon.
INSTANTIATE_TEST_SUITE_P(
    Places, YearKinds,
    ::testing::Values(TKindsCase{"Latitude56_1", 56.1, 23.5, {{Rises, {1, January}, {31, December}}}},
                      TKindsCase{"Latitude80",
                                 80,
                                 23.5,
                                 {{Night, {1, January}, {24, February}},
                                  {Rises, {25, February}, {18, April}},
                                  {Day, {19, April}, {26, August}},
                                  {Rises, {27, August}, {17, October}},
                                  {Night, {18, October}, {31, December}}}},
                      TKindsCase{"Equator", 0, 23.5, {{Rises, {1, January}, {31, December}}}},
                      TKindsCase{"Pole",
                                 90,
                                 23.5,
                                 {{Night, {1, January}, {22, March}},
                                  {Rises, {23, March}, {23, March}},
                                  {Day, {24, March}, {21, September}},
                                  {Night, {22, September}, {31, December}}}},
                      TKindsCase{"PoleWithoutTilt", 90, 0, {{Rises, {1, January}, {31, December}}}},
                      TKindsCase{"Latitude56_1AtTilt40",
                                 56.1,
                                 40,
                                 {{Night, {1, January}, {20, January}},
                                  {Rises, {21, January}, {23, May}},
                                  {Day, {24, May}, {22, July}},
                                  {Rises, {23, July}, {21, November}},
                                  {Night, {22, November}, {31, December}}}}),
    TCaseName());

// The day that is first in the year to be the most so.
template <class TKey> const TYearDay& Most(const std::vector<TYearDay>& year, TKey key)
{
    return *std::max_element(year.begin(), year.end(),
                             [&](const TYearDay& a, const TYearDay& b) { return key(a) < key(b); });
}

struct TExtremesCase
{
    const char* Name;
    double Latitude, Tilt; // degrees
    TMonthDay Longest, Shortest;
    double LongestHours, ShortestHours;
    TMonthDay HighestNoon, LowestNoon;
    double HighestNoonAltitude, LowestNoonAltitude; // degrees
};

void PrintTo(const TExtremesCase& c, std::ostream* os)
{
    *os << c.Name;
}

class YearExtremes : public ::testing::TestWithParam<TExtremesCase>
{
};

constexpr double Tolerance = 1e-5; // hours and degrees

TEST_P(YearExtremes, LongestAndShortestDayAndNoonHeights)
{
    const TExtremesCase& c = GetParam();
    const std::vector<TYearDay> year = Year(c.Latitude, c.Tilt);
    const TYearDay& longest = Most(year, [](const TYearDay& r) { return r.Events.DayLength; });
    const TYearDay& shortest = Most(year, [](const TYearDay& r) { return -r.Events.DayLength; });
    const TYearDay& highest = Most(year, [](const TYearDay& r) { return r.Events.Highest.Altitude; });
    const TYearDay& lowest = Most(year, [](const TYearDay& r) { return -r.Events.Highest.Altitude; });
    EXPECT_EQ(DateOf(longest), c.Longest);
    EXPECT_NEAR(longest.Events.DayLength, c.LongestHours, Tolerance);
    EXPECT_EQ(DateOf(shortest), c.Shortest);
    EXPECT_NEAR(shortest.Events.DayLength, c.ShortestHours, Tolerance);
    EXPECT_EQ(DateOf(highest), c.HighestNoon);
    EXPECT_NEAR(highest.Events.Highest.Altitude, c.HighestNoonAltitude, Tolerance);
    EXPECT_EQ(DateOf(lowest), c.LowestNoon);
    EXPECT_NEAR(lowest.Events.Highest.Altitude, c.LowestNoonAltitude, Tolerance);
}

// The solstices of the model's uniform orbit, 91 days either side of its equinox on 23 March, fall on 22 June
// and 22 December. Polar days and nights tie at 24 and 0 hours: the first of each counts.
INSTANTIATE_TEST_SUITE_P(Places, YearExtremes,
                         ::testing::Values(TExtremesCase{"Latitude56_1",
                                                         56.1,
                                                         23.5,
                                                         {22, June},
                                                         {22, December},
                                                         17.376069,
                                                         6.623876,
                                                         {22, June},
                                                         {22, December},
                                                         57.399559,
                                                         10.400021},
                                           TExtremesCase{"Latitude80",
                                                         80,
                                                         23.5,
                                                         {19, April},
                                                         {1, January},
                                                         24,
                                                         0,
                                                         {22, June},
                                                         {22, December},
                                                         33.499559,
                                                         -13.499979},
                                           TExtremesCase{"Pole",
                                                         90,
                                                         23.5,
                                                         {24, March},
                                                         {1, January},
                                                         24,
                                                         0,
                                                         {22, June},
                                                         {22, December},
                                                         23.499980,
                                                         -23.499558}),
                         TCaseName());

// At the equator the day lasts the same half turn all year; the Sun passes the zenith at the equinox and
// stands lowest at noon on the solstices.
TEST(YearEvents, EquatorHasEqualDaysAndTheZenithAtTheEquinox)
{
    const std::vector<TYearDay> year = Year(0, 23.5);
    for (const TYearDay& row : year) {
        EXPECT_NEAR(row.Events.DayLength, 11.999972, Tolerance) << "day " << row.DayNumber;
    }
    const TYearDay& highest = Most(year, [](const TYearDay& r) { return r.Events.Highest.Altitude; });
    EXPECT_EQ(DateOf(highest), (TMonthDay{23, March}));
    EXPECT_NEAR(highest.Events.Highest.Altitude, 90 * std::acos(-1.0) / 3.1416, Tolerance);
    const TYearDay& lowest = Most(year, [](const TYearDay& r) { return -r.Events.Highest.Altitude; });
    EXPECT_EQ(DateOf(lowest), (TMonthDay{22, June}));
    EXPECT_NEAR(lowest.Events.Highest.Altitude, 66.500020, Tolerance);
}

// Without tilt the clock offset moves with the orbit angle, so the Sun keeps the same hours every day: the
// key numbers differ only by the rounding of the offset, a few units in the last place.
class UntiltedYear : public ::testing::TestWithParam<double>
{
};

TEST_P(UntiltedYear, EveryDayHasTheSameKeyNumbers)
{
    constexpr double Rounding = 1e-12; // hours and degrees
    const std::vector<TYearDay> year = Year(GetParam(), 0);
    const solar::TDayEvents& first = year.front().Events;
    for (const TYearDay& row : year) {
        const solar::TDayEvents& e = row.Events;
        ASSERT_EQ(e.Kind, first.Kind) << "day " << row.DayNumber;
        ASSERT_EQ(e.Crossings.size(), first.Crossings.size()) << "day " << row.DayNumber;
        for (std::size_t i = 0; i < e.Crossings.size(); ++i) {
            EXPECT_EQ(e.Crossings[i].Kind, first.Crossings[i].Kind) << "day " << row.DayNumber;
            EXPECT_NEAR(e.Crossings[i].T, first.Crossings[i].T, Rounding) << "day " << row.DayNumber;
        }
        EXPECT_NEAR(e.DayLength, first.DayLength, Rounding) << "day " << row.DayNumber;
        EXPECT_NEAR(e.Highest.T, first.Highest.T, Rounding) << "day " << row.DayNumber;
        EXPECT_NEAR(e.Highest.Altitude, first.Highest.Altitude, Rounding) << "day " << row.DayNumber;
        EXPECT_NEAR(e.Lowest.T, first.Lowest.T, Rounding) << "day " << row.DayNumber;
        EXPECT_NEAR(e.Lowest.Altitude, first.Lowest.Altitude, Rounding) << "day " << row.DayNumber;
    }
    EXPECT_NEAR(first.DayLength, GetParam() == 90 ? 12.000028 : 11.999972, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Latitudes, UntiltedYear, ::testing::Values(0.0, 56.1, 80.0, 90.0));

struct TPlace
{
    const char* Name;
    double Latitude, Tilt; // degrees
};

void PrintTo(const TPlace& c, std::ostream* os)
{
    *os << c.Name;
}

// The table's row of each day is that day's key numbers as a single day's view computes them.
class YearTable : public ::testing::TestWithParam<TPlace>
{
};

TEST_P(YearTable, EachRowIsTheDaysKeyNumbers)
{
    const TPlace& c = GetParam();
    const std::vector<TYearDay> year = Year(c.Latitude, c.Tilt);
    ASSERT_EQ(year.size(), std::size_t(solar::DaysInYear));
    for (std::int32_t d = 1; d <= solar::DaysInYear; ++d) {
        const TYearDay& row = year[static_cast<std::size_t>(d - 1)];
        EXPECT_EQ(row.DayNumber, d);
        EXPECT_EQ(row.Events, solar::DayEvents(solar::PrepareDay({Radians(c.Tilt), Radians(c.Latitude), d})))
            << "day " << d;
    }
}

// Each day's highest and lowest lie on the model's curve, and no sample of the plotted curve stands beyond
// them, to the last bit: the extremes weigh every sample that could.
TEST_P(YearTable, NoSampleOfAnyDayStandsBeyondItsExtremes)
{
    const TPlace& c = GetParam();
    const std::vector<TYearDay> year = Year(c.Latitude, c.Tilt);
    for (const TYearDay& row : year) {
        const solar::TPreparedDay day =
            solar::PrepareDay({Radians(c.Tilt), Radians(c.Latitude), row.DayNumber});
        const solar::TAltitudeAt highest = row.Events.Highest;
        const solar::TAltitudeAt lowest = row.Events.Lowest;
        ASSERT_EQ(highest.Altitude, solar::ModelAltitude(day, highest.T)) << "day " << row.DayNumber;
        ASSERT_EQ(lowest.Altitude, solar::ModelAltitude(day, lowest.T)) << "day " << row.DayNumber;
        for (const solar::TPathSample& sample : solar::SampleDay(day).Samples) {
            const double altitude = solar::ModelAltitude(day, sample.T);
            ASSERT_LE(altitude, highest.Altitude) << "day " << row.DayNumber << " at " << sample.T << " h";
            ASSERT_GE(altitude, lowest.Altitude) << "day " << row.DayNumber << " at " << sample.T << " h";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Places, YearTable,
                         ::testing::Values(TPlace{"Latitude56_1", 56.1, 23.5}, TPlace{"Latitude80", 80, 23.5},
                                           TPlace{"Equator", 0, 23.5}, TPlace{"Pole", 90, 23.5},
                                           TPlace{"EquatorWithoutTilt", 0, 0},
                                           TPlace{"Latitude56_1AtTilt40", 56.1, 40},
                                           TPlace{"NearThePoleAtTilt40", 89.9, 40},
                                           TPlace{"PoleWithoutTilt", 90, 0},
                                           TPlace{"PolarCircleAtTilt10", 80, 10}),
                         TCaseName());

// Each day's preparation takes the sine and cosine of its own orbit angle, however it is reached: a day of
// the year, or one beyond it, where the day arithmetic wraps.
TEST(PreparedDay, OrbitSinesAreThoseOfTheOrbitAngle)
{
    const solar::TPlaceAngles place = solar::PlaceAngles(Radians(23.5), Radians(56.1));
    for (const std::int32_t d : {-2147483647 - 1, -400, 0, 1, 82, 173, 365, 366, 1000, 2147483647}) {
        const solar::TPreparedDay day = solar::PrepareDay(place, d);
        EXPECT_EQ(day.SinQ, std::sin(day.Q)) << "day " << d;
        EXPECT_EQ(day.CosQ, std::cos(day.Q)) << "day " << d;
    }
    for (std::int32_t d = 1; d <= solar::DaysInYear; ++d) {
        const solar::TPreparedDay day = solar::PrepareDay(place, d);
        ASSERT_EQ(day.SinQ, std::sin(day.Q)) << "day " << d;
        ASSERT_EQ(day.CosQ, std::cos(day.Q)) << "day " << d;
    }
}

} // namespace
