// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/real_day_times.h"
#include "tools/accuracy/real_sun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace orvelis::accuracy;

struct THorizonCase
{
    const char* Name;
    TCalendarDate Date;
    double Latitude, Horizon;
};

void PrintTo(const THorizonCase& c, std::ostream* os)
{
    *os << c.Name;
}

class RiseAndSet : public ::testing::TestWithParam<THorizonCase>
{
};

// The times the rise and set search gives are those at which the real Sun stands on the horizon asked for, on
// the right side of noon.
TEST_P(RiseAndSet, PutTheSunOnItsHorizon)
{
    const THorizonCase& c = GetParam();
    const TDayTimes times = RealDayTimes(ApparentSun, c.Date, c.Latitude, c.Horizon);
    ASSERT_EQ(times.Kind, TDayKind::RisesAndSets);
    for (const double hours : {times.Sunrise, times.Sunset}) {
        const double julianDay = JulianDayOfSolarTime(ApparentSun, c.Date, hours);
        EXPECT_NEAR(SunAt(ApparentSun, julianDay, c.Latitude).Altitude, c.Horizon, 0.01) << hours << " h";
    }
    EXPECT_LT(times.Sunrise, 12);
    EXPECT_GT(times.Sunset, 12);
}

INSTANTIATE_TEST_SUITE_P(
    Sites, RiseAndSet,
    ::testing::Values(THorizonCase{"EquatorInMarch", {2025, 3, 21}, 0, GeometricHorizon},
                      THorizonCase{"EquatorInMarchAlmanac", {2025, 3, 21}, 0, AlmanacHorizon},
                      THorizonCase{"DefaultLatitudeInJune", {2025, 6, 22}, 56.1, GeometricHorizon},
                      THorizonCase{"DefaultLatitudeInDecemberAlmanac", {2025, 12, 22}, 56.1, AlmanacHorizon},
                      THorizonCase{"PolarCircleInJune", {2025, 6, 21}, 66.5, GeometricHorizon},
                      THorizonCase{"FarNorthInFebruaryAlmanac", {2025, 2, 21}, 80, AlmanacHorizon}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(RealDayTimes, PolarDayAndNightAtEightyDegrees)
{
    EXPECT_EQ(RealDayTimes(ApparentSun, {2025, 6, 21}, 80, GeometricHorizon).Kind, TDayKind::PolarDay);
    EXPECT_EQ(RealDayTimes(ApparentSun, {2025, 12, 21}, 80, AlmanacHorizon).Kind, TDayKind::PolarNight);
}

// At the polar circle on the solstice the Sun's centre dips just under the geometric horizon at midnight;
// refraction and the Sun's upper limb keep it up all night.
TEST(RealDayTimes, RefractionMakesThePolarDay)
{
    EXPECT_EQ(RealDayTimes(ApparentSun, {2025, 6, 21}, 66.5, GeometricHorizon).Kind, TDayKind::RisesAndSets);
    EXPECT_EQ(RealDayTimes(ApparentSun, {2025, 6, 21}, 66.5, AlmanacHorizon).Kind, TDayKind::PolarDay);
}

// The last night before the polar day at 66.5 degrees, 6 June 2025: the almanac's Sun dips under its horizon
// around midnight, so the day begins below it, rises at 0:09 and never sets. libnova's search over the day of
// universal time calls the dip a rise at 0:09 and a set at 0:11.
TEST(RealDayTimes, ASunriseJustAfterMidnightWithNoSunsetAfterIt)
{
    const TDayTimes times = RealDayTimes(ApparentSun, {2025, 6, 6}, 66.5, AlmanacHorizon);
    ASSERT_EQ(times.Kind, TDayKind::RisesAndSets);
    EXPECT_NEAR(times.Sunrise, 0.148, 0.005);
    EXPECT_TRUE(std::isnan(times.Sunset));
    EXPECT_NEAR(times.DayLength, 24 - times.Sunrise, 1e-12);
    const TRiseAndSet search = LibraryRiseAndSet(ApparentSun, {2025, 6, 6}, 66.5, AlmanacHorizon);
    EXPECT_EQ(search.Kind, TDayKind::RisesAndSets);
    EXPECT_LT(SolarTime(ApparentSun, search.Set), 1);
}

// On 21 October 2025 at 80 degrees the Sun's centre culminates at -0.88 degrees, below the almanac's horizon:
// a polar night, where libnova's search finds a rise at 11:47 and a set at 12:10.
TEST(RealDayTimes, ANoonUnderTheHorizonIsPolarNight)
{
    EXPECT_EQ(RealDayTimes(ApparentSun, {2025, 10, 21}, 80, AlmanacHorizon).Kind, TDayKind::PolarNight);
    EXPECT_EQ(LibraryRiseAndSet(ApparentSun, {2025, 10, 21}, 80, AlmanacHorizon).Kind,
              TDayKind::RisesAndSets);
}

} // namespace
