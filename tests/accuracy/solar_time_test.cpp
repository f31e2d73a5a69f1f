// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/solar_time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace orvelis::accuracy;

struct TNoonCase
{
    const char* Name;
    TCalendarDate Date;
    double EquationOfTime; // minutes, apparent minus mean solar time, as almanacs give it
};

void PrintTo(const TNoonCase& c, std::ostream* os)
{
    *os << c.Name;
}

class ApparentNoon : public ::testing::TestWithParam<TNoonCase>
{
};

// At longitude 0 apparent noon comes at 12 h of universal time less the equation of time.
TEST_P(ApparentNoon, FallsWhereTheEquationOfTimePutsIt)
{
    const TNoonCase& c = GetParam();
    const double noon = JulianDayOfSolarTime(ApparentSun, c.Date, 12);
    const double universalHours = (noon - MidnightJulianDay(c.Date)) * 24;
    EXPECT_NEAR((12 - universalHours) * 60, c.EquationOfTime, 0.2);
    EXPECT_NEAR(HourAngle(ApparentSun, noon), 0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Year2025, ApparentNoon,
                         ::testing::Values(TNoonCase{"FebruaryLeast", {2025, 2, 11}, -14.23},
                                           TNoonCase{"AprilNone", {2025, 4, 15}, 0.0},
                                           TNoonCase{"JulyLate", {2025, 7, 26}, -6.55},
                                           TNoonCase{"NovemberMost", {2025, 11, 3}, 16.43}),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(JulianDayOfSolarTime, GivesBackTheSolarTimeAskedFor)
{
    for (const double hours : {0.2, 5.0, 11.99999999999999, 17.6, 23.8}) {
        const double julianDay = JulianDayOfSolarTime(ApparentSun, {2025, 6, 22}, hours);
        EXPECT_NEAR(SolarTime(ApparentSun, julianDay), hours, 1e-7) << hours << " h";
    }
}

TEST(JulianDayOfSolarTime, Hour24IsTheNextMidnight)
{
    const TCalendarDate date{2025, 12, 22};
    const double midnight = JulianDayOfSolarTime(ApparentSun, date, 0);
    const double next = JulianDayOfSolarTime(ApparentSun, date, 24);
    // An apparent solar day in late December is half a minute longer than 24 h.
    EXPECT_NEAR((next - midnight) * 24 * 60, 24 * 60 + 0.5, 0.1);
    EXPECT_NEAR(std::fabs(HourAngle(ApparentSun, next)), 180, 1e-6);
}

} // namespace
