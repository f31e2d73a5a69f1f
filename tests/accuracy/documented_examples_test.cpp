// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real Sun held against examples whose answers are published: Meeus's worked examples, which libnova
// follows and its own test suite uses, and the observer of libnova's documented sun.c example (Edinburgh).
#include "tools/accuracy/equinox.h"
#include "tools/accuracy/real_sun.h"
#include "tools/accuracy/solar_time.h"

#include <gtest/gtest.h>
#include <libnova/julian_day.h>
#include <libnova/rise_set.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

namespace {

using namespace orvelis::accuracy;

constexpr double Minute = 1.0 / 24 / 60; // days

double Degrees(int degrees, int minutes, double seconds)
{
    return degrees + minutes / 60.0 + seconds / 3600.0;
}

// Meeus, Astronomical Algorithms, example 25.b: the apparent Sun on 1992 October 13.0 TD.
TEST(DocumentedExamples, ApparentSunOfMeeus25b)
{
    ln_equ_posn sun{};
    ApparentSun(2448908.5, &sun);
    EXPECT_NEAR(sun.ra, Degrees(13, 13, 30.749) * 15, 0.001);
    EXPECT_NEAR(sun.dec, -Degrees(7, 47, 1.74), 0.001);
}

// Meeus, example 13.b, as libnova's test suite has it: Venus seen from Washington on 1987 April 10 at 19:21
// UT. libnova counts the azimuth from south; from north through east it is 180 degrees on.
TEST(DocumentedExamples, AzimuthOfMeeus13bFromNorth)
{
    ln_date date{1987, 4, 10, 19, 21, 0};
    ln_equ_posn venus{Degrees(23, 9, 16.641) * 15, -Degrees(6, 43, 11.61)};
    ln_lnlat_posn washington{-Degrees(77, 3, 56), Degrees(38, 55, 17)};
    ln_hrz_posn seen{};
    ln_get_hrz_from_equ(&venus, &washington, ln_get_julian_day(&date), &seen);
    EXPECT_NEAR(seen.alt, 15.1249, 0.001);
    EXPECT_NEAR(AzimuthFromNorth(seen.az), 68.0337 + 180, 0.001);
}

struct TRiseSetCase
{
    const char* Name;
    TCalendarDate Date;
    double Sunrise, Sunset; // hours of universal time, as almanacs give them to the minute
};

void PrintTo(const TRiseSetCase& c, std::ostream* os)
{
    *os << c.Name;
}

class EdinburghRiseAndSet : public ::testing::TestWithParam<TRiseSetCase>
{
};

// sun.c's observer at 55.92 N, 3.18 W on libnova's standard horizon, within a minute of the almanac.
TEST_P(EdinburghRiseAndSet, MatchesTheAlmanac)
{
    const TRiseSetCase& c = GetParam();
    ln_lnlat_posn edinburgh{-3.18, 55.92};
    ln_rst_time times{};
    ASSERT_EQ(ln_get_body_rst_horizon(MidnightJulianDay(c.Date), &edinburgh, ApparentSun,
                                      LN_SOLAR_STANDART_HORIZON, &times),
              0);
    EXPECT_NEAR(times.rise, MidnightJulianDay(c.Date) + c.Sunrise / 24, Minute);
    EXPECT_NEAR(times.set, MidnightJulianDay(c.Date) + c.Sunset / 24, Minute);
}

INSTANTIATE_TEST_SUITE_P(
    SunExample, EdinburghRiseAndSet,
    ::testing::Values(TRiseSetCase{"JuneSolstice2025", {2025, 6, 21}, 3 + 26 / 60.0, 21 + 2 / 60.0},
                      TRiseSetCase{"DecemberSolstice2025", {2025, 12, 21}, 8 + 42 / 60.0, 15 + 40 / 60.0}),
    [](const auto& row) { return std::string(row.param.Name); });

// The March equinox of 2025 fell at 09:01 UT, 09:02 in dynamical time. libnova as it comes puts it more than
// eight hours later, its Sun being on the equinox of J2000: the reason the Sun used here adds the precession.
TEST(DocumentedExamples, MarchEquinoxOf2025)
{
    const double published = MidnightJulianDay({2025, 3, 20}) + (9 + 2 / 60.0) / 24;
    const double here = MarchEquinox(ApparentEcliptic, 2025);
    EXPECT_NEAR(here, published, 2 * Minute);
    const double lag = (MarchEquinox(LibraryEcliptic, 2025) - here) * 24;
    EXPECT_GT(lag, 8);
    EXPECT_LT(lag, 9);
}

} // namespace
