// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/real_day_times.h"
#include "tools/accuracy/real_sun.h"

#include <gtest/gtest.h>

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

} // namespace
