// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/months.h"
#include "tools/accuracy/angles.h"
#include "tools/accuracy/comparison.h"
#include "tools/accuracy/model_sun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace orvelis::accuracy;

constexpr TSite DefaultSite{"56.1", 56.1};
// The known case: on 22 June at the defaults the real Sun culminates at 57.33 degrees (90 - 56.1 + 23.43),
// and at 12 h of apparent solar time it stands due south; the model's 61st sample gives 57.3994.
TEST(PairedDay, KnownNoonAtTheDefaults)
{
    const TModelDay model = ModelDay(DefaultSite.LatitudeText, 22, June);
    const std::vector<TPairedSample> paired =
        PairedDay(RealDay(ApparentSun, {2025, 6, 22}), model.Samples, DefaultSite);
    ASSERT_EQ(paired.size(), 121u);
    const TPairedSample& noon = paired[60];
    EXPECT_NEAR(*noon.ModelAltitude, 57.3994, 5e-5);
    EXPECT_NEAR(noon.Real.Altitude, 57.33, 0.01);
    EXPECT_NEAR(noon.Real.Azimuth, 180, 1e-6);
}

// On 21 May the model's Sun transits ten minutes before 12 h, so its noon sample, put before noon by the
// clock, lies on the wrong side of the meridian: its azimuth steps back, where its mirror image carries on.
// On 21 August the transit comes after 12 h and no sample of the day is mirrored.
TEST(PairedDay, MarksTheSamplesTheClockMirrors)
{
    const TModelDay may = ModelDay(DefaultSite.LatitudeText, 21, May);
    const std::vector<TPairedSample> mayDay =
        PairedDay(RealDay(ApparentSun, {2025, 5, 21}), may.Samples, DefaultSite);
    for (std::size_t i = 0; i < mayDay.size(); ++i) {
        EXPECT_EQ(mayDay[i].Mirrored && mayDay[i].Real.Altitude > 0, i == 60) << "sample " << i;
    }
    const double before = *mayDay[59].ModelAzimuth;
    EXPECT_LT(*mayDay[60].ModelAzimuth, before);
    EXPECT_GT(360 - *mayDay[60].ModelAzimuth, before);
    // The real Sun stands due south: the mirrored sample sits 3.8 degrees off it.
    EXPECT_NEAR(AzimuthDifference(*mayDay[60].ModelAzimuth, mayDay[60].Real.Azimuth), -3.8, 0.05);

    const TModelDay august = ModelDay(DefaultSite.LatitudeText, 21, August);
    const std::vector<TPairedSample> augustDay =
        PairedDay(RealDay(ApparentSun, {2025, 8, 21}), august.Samples, DefaultSite);
    for (std::size_t i = 0; i < augustDay.size(); ++i) {
        EXPECT_FALSE(augustDay[i].Mirrored && augustDay[i].Real.Altitude > 0) << "sample " << i;
    }
}

// The real day is found once for every site, each instant from the one before: each reads back as its
// sample's solar time (24 h as the next midnight), and the place kept is the Sun's at that instant.
TEST(RealDay, EachInstantIsItsSamplesSolarTime)
{
    const TRealDay real = RealDay(ApparentSun, {2025, 3, 21});
    const TModelDay model = ModelDay(DefaultSite.LatitudeText, 21, March);
    ASSERT_EQ(real.Samples.size(), model.Samples.size());
    for (std::size_t i = 0; i < real.Samples.size(); ++i) {
        const TSunInstant& instant = real.Samples[i];
        EXPECT_NEAR(ClockDifference(SolarTime(ApparentSun, instant.JulianDay), model.Samples[i].T), 0, 1e-5)
            << "sample " << i;
        ln_equ_posn place{};
        ApparentSun(instant.JulianDay, &place);
        // libnova keeps its last nutation for a while: a place found again may differ by a few
        // thousandths of an arc second.
        EXPECT_NEAR(place.ra, instant.Place.ra, 1e-5) << "sample " << i;
        EXPECT_NEAR(place.dec, instant.Place.dec, 1e-5) << "sample " << i;
    }
    EXPECT_NEAR((real.Samples.back().JulianDay - real.Samples.front().JulianDay) * 24, 24, 0.01);
}

// The angle between the two Suns is a matter of the sky, not of the site: the largest of 5 May 2025 is the
// same from the equator and from 80 degrees, and the year's largest of all.
TEST(CompareDay, TheAngleOnTheSkyIsTheSameFromEverySite)
{
    const TRealDay real = RealDay(ApparentSun, {2025, 5, 5});
    const TDayComparison equator = CompareDay(real, {"0", 0});
    const TDayComparison north = CompareDay(real, {"80", 80});
    EXPECT_NEAR(equator.Separation.Difference, 2.6535, 5e-4);
    EXPECT_NEAR(north.Separation.Difference, equator.Separation.Difference, 1e-3);
    EXPECT_NEAR(north.Separation.T, 24, 1e-9);
}

TEST(CompareDay, NoonMirrorIsTheBranchJumpOfMay)
{
    const TDayComparison may = CompareDay(RealDay(ApparentSun, {2025, 5, 21}), DefaultSite);
    EXPECT_NEAR(may.Branch.T, 12, 1e-9);
    EXPECT_LT(may.Branch.Difference, -5);
    EXPECT_GT(may.Branch.Difference, -10);
    EXPECT_EQ(may.Model.Kind, TDayKind::RisesAndSets);
    EXPECT_EQ(may.Geometric.Kind, TDayKind::RisesAndSets);
    // The almanac's horizon, lower than the geometric one, lengthens the real day.
    EXPECT_GT(may.Almanac.DayLength, may.Geometric.DayLength);
}

// Model minus real of two readings, and the difference wanted.
struct TDifferenceCase
{
    const char* Name;
    double Model, Real, Want;
};

void PrintTo(const TDifferenceCase& c, std::ostream* os)
{
    *os << c.Name;
}

std::string CaseName(const ::testing::TestParamInfo<TDifferenceCase>& row)
{
    return row.param.Name;
}

class AzimuthDifferences : public ::testing::TestWithParam<TDifferenceCase>
{
};

TEST_P(AzimuthDifferences, GoTheShortWayRound)
{
    EXPECT_NEAR(AzimuthDifference(GetParam().Model, GetParam().Real), GetParam().Want, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Angles, AzimuthDifferences,
                         ::testing::Values(TDifferenceCase{"AcrossNorthEastward", 0.1, 359.9, 0.2},
                                           TDifferenceCase{"AcrossNorthWestward", 359.9, 0.1, -0.2},
                                           TDifferenceCase{"Plain", 180, 170, 10},
                                           TDifferenceCase{"OppositeIsMinusHalfTurn", 10, 190, -180}),
                         CaseName);

// Hours of the clock in, minutes out.
class ClockDifferences : public ::testing::TestWithParam<TDifferenceCase>
{
};

TEST_P(ClockDifferences, GoTheShortWayRoundTheClock)
{
    EXPECT_NEAR(ClockDifference(GetParam().Model, GetParam().Real), GetParam().Want, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Times, ClockDifferences,
                         ::testing::Values(TDifferenceCase{"Plain", 19.5, 19.75, -15},
                                           TDifferenceCase{"RealSetsAfterMidnight", 23.9, 0.1, -12},
                                           TDifferenceCase{"ModelRisesBeforeMidnight", 23.995, 0.312, -19.02},
                                           TDifferenceCase{"Midnight", 24, 0, 0}),
                         CaseName);

TEST(Separation, IsTheAngleOnTheSky)
{
    EXPECT_NEAR(Separation(10, 100, 10, 100), 0, 1e-6);
    EXPECT_NEAR(Separation(0, 0, 90, 123), 90, 1e-9);
    EXPECT_NEAR(Separation(0, 90, 0, 270), 180, 1e-9);
    // Near the zenith a half turn in azimuth is a small step on the sky.
    EXPECT_NEAR(Separation(89, 0, 89, 180), 2, 1e-9);
}

} // namespace
