// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/calendar.h"
#include "solar/day_events.h"
#include "solar/prepared_day.h"
#include "solar/season_geometry.h"

#include "tests/solar/case_name.h"
#include "tests/solar/radians.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

using solar::RightAngle;
using solar::TDayKind;
using solar::TSeasonGeometry;

constexpr std::int32_t March23 = 82, June22 = 173, December22 = 356; // the model's equinox and solstices
constexpr double CurveRounding = 1e-5;                               // degrees, as the day's tests hold it
// 90 degrees less the model's zenith, and the model's 90 degrees past the pole: both the 3.1416 in 180
// degrees.
constexpr double ModelRounding = 2.2e-4; // degrees

solar::TPreparedDay Day(double tilt, double latitude, std::int32_t dayNumber) // degrees
{
    return solar::PrepareDay({Radians(tilt), Radians(latitude), dayNumber});
}

double ModelDegrees(long double radians)
{
    return static_cast<double>(radians * 180 / solar::PiApprox);
}

struct TPlace
{
    const char* Name;
    double Latitude, Tilt; // degrees
};

void PrintTo(const TPlace& c, std::ostream* os)
{
    *os << c.Name;
}

// The brief's latitudes and two more, the south's 56.1 and the pole, at the three tilts.
std::vector<TPlace> Places()
{
    struct TNamed
    {
        const char* Name;
        double Value;
    };
    static constexpr std::array<TNamed, 7> Latitudes{{{"Equator", 0},
                                                      {"Tropic23_5", 23.5},
                                                      {"North56_1", 56.1},
                                                      {"Circle66_5", 66.5},
                                                      {"North80", 80},
                                                      {"NorthPole", 90},
                                                      {"South56_1", -56.1}}};
    static constexpr std::array<TNamed, 3> Tilts{{{"Tilt0", 0}, {"Tilt23_5", 23.5}, {"Tilt40", 40}}};
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const TNamed& tilt : Tilts) {
            for (const TNamed& latitude : Latitudes) {
                out.push_back(std::string(latitude.Name) + "At" + tilt.Name);
            }
        }
        return out;
    }();
    std::vector<TPlace> places;
    for (std::size_t t = 0; t < Tilts.size(); ++t) {
        for (std::size_t l = 0; l < Latitudes.size(); ++l) {
            places.push_back({names[t * Latitudes.size() + l].c_str(), Latitudes[l].Value, Tilts[t].Value});
        }
    }
    return places;
}

class PlaceSeasons : public ::testing::TestWithParam<TPlace>
{
};

// The lit share of the parallel is the day's length over 24 h, within 0.1%, every day; 0 and 1 exactly in
// polar night and day.
TEST_P(PlaceSeasons, LitShareIsTheDayLengthOver24Hours)
{
    const TPlace& c = GetParam();
    for (std::int32_t d = 1; d <= solar::DaysInYear; ++d) {
        const solar::TPreparedDay day = Day(c.Tilt, c.Latitude, d);
        const solar::TDayEvents events = solar::DayEvents(day);
        const double share = solar::SeasonGeometry(day).LitShare;
        switch (events.Kind) {
        case TDayKind::PolarNight:
            EXPECT_EQ(share, 0) << "day " << d;
            break;
        case TDayKind::PolarDay:
            EXPECT_EQ(share, 1) << "day " << d;
            break;
        case TDayKind::RisesAndSets:
            EXPECT_NEAR(share, events.DayLength / 24, 1e-3 * events.DayLength / 24) << "day " << d;
            break;
        }
    }
}

// The noon height is the curve's highest point, and 90 degrees less the distance from the Sun's latitude.
TEST_P(PlaceSeasons, NoonHeightIsTheCurvesHighestPoint)
{
    const TPlace& c = GetParam();
    for (std::int32_t d = 1; d <= solar::DaysInYear; ++d) {
        const solar::TPreparedDay day = Day(c.Tilt, c.Latitude, d);
        const TSeasonGeometry g = solar::SeasonGeometry(day);
        EXPECT_NEAR(g.NoonHeight, solar::DayEvents(day).Highest.Altitude, CurveRounding) << "day " << d;
        EXPECT_NEAR(g.NoonHeight, 90 - std::fabs(g.Latitude - g.Declination), ModelRounding) << "day " << d;
    }
}

// The declination is the model's asin(sin(tilt) sin(q)), within the tilt, and the same at every latitude.
TEST_P(PlaceSeasons, DeclinationIsTheModelsOwn)
{
    const TPlace& c = GetParam();
    for (std::int32_t d = 1; d <= solar::DaysInYear; ++d) {
        const solar::TPreparedDay day = Day(c.Tilt, c.Latitude, d);
        const TSeasonGeometry g = solar::SeasonGeometry(day);
        EXPECT_NEAR(g.Declination, ModelDegrees(std::asin(day.SinTilt * day.SinQ)), 1e-9) << "day " << d;
        EXPECT_LE(std::fabs(g.Declination), c.Tilt + 1e-12) << "day " << d;
        EXPECT_EQ(g.SubsolarLatitude, g.Declination) << "day " << d;
        EXPECT_EQ(g.Declination, solar::SeasonGeometry(Day(c.Tilt, 0, d)).Declination) << "day " << d;
        EXPECT_NEAR(g.Latitude, c.Latitude, 1e-12);
        EXPECT_NEAR(g.Tilt, c.Tilt, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, PlaceSeasons, ::testing::ValuesIn(Places()), TCaseName());

class Latitudes : public ::testing::TestWithParam<double>
{
};

// Without tilt the Sun keeps to the equator all year: declination 0, never -0, and no polar day or night.
TEST_P(Latitudes, WithoutTiltTheDeclinationIsZeroAllYear)
{
    for (std::int32_t d = 1; d <= solar::DaysInYear; ++d) {
        const TSeasonGeometry g = solar::SeasonGeometry(Day(0, GetParam(), d));
        EXPECT_EQ(g.Declination, 0) << "day " << d;
        EXPECT_FALSE(std::signbit(g.Declination)) << "day " << d;
        EXPECT_EQ(g.SubsolarLatitude, 0) << "day " << d;
        EXPECT_FALSE(g.PolarDay) << "day " << d;
        EXPECT_FALSE(g.PolarNight) << "day " << d;
        EXPECT_EQ(g.Tropic, 0);
        EXPECT_EQ(g.PolarCircle, 90);
    }
}

INSTANTIATE_TEST_SUITE_P(NoTilt, Latitudes, ::testing::Values(-56.1, 0.0, 23.5, 56.1, 66.5, 80.0, 90.0));

struct TTiltCase
{
    const char* Name;
    double Tilt; // degrees
};

void PrintTo(const TTiltCase& c, std::ostream* os)
{
    *os << c.Name;
}

class Tilts : public ::testing::TestWithParam<TTiltCase>
{
};

// The tropics at the tilt and the polar circles at its complement, 50 degrees at a tilt of 40.
TEST_P(Tilts, TropicsAndPolarCirclesMoveWithTheTilt)
{
    const double tilt = GetParam().Tilt;
    const TSeasonGeometry g = solar::SeasonGeometry(Day(tilt, 56.1, June22));
    EXPECT_DOUBLE_EQ(g.Tropic, tilt);
    EXPECT_DOUBLE_EQ(g.PolarCircle, 90 - tilt);
}

// The declination reaches the tilt at the June solstice, minus it at the December one, 0 at the equinox.
TEST_P(Tilts, DeclinationRunsBetweenTheTropics)
{
    const double tilt = GetParam().Tilt;
    double highest = -90, lowest = 90;
    std::int32_t highestDay = 0, lowestDay = 0;
    for (std::int32_t d = 1; d <= solar::DaysInYear; ++d) {
        const double declination = solar::SeasonGeometry(Day(tilt, 56.1, d)).Declination;
        if (declination > highest) {
            highest = declination;
            highestDay = d;
        }
        if (declination < lowest) {
            lowest = declination;
            lowestDay = d;
        }
    }
    EXPECT_EQ(highestDay, June22);
    EXPECT_EQ(lowestDay, December22);
    EXPECT_NEAR(highest, tilt, 0.001 * tilt);
    EXPECT_NEAR(lowest, -tilt, 0.001 * tilt);
    EXPECT_EQ(solar::SeasonGeometry(Day(tilt, 56.1, March23)).Declination, 0);
}

// At the subsolar latitude the day's curve passes the model's zenith at noon.
TEST_P(Tilts, SunIsInTheZenithAtTheSubsolarLatitude)
{
    const double tilt = GetParam().Tilt;
    for (std::int32_t d = 1; d <= solar::DaysInYear; d += 4) {
        const double subsolar = solar::SeasonGeometry(Day(tilt, 56.1, d)).SubsolarLatitude;
        const solar::TPreparedDay there = Day(tilt, subsolar, d);
        EXPECT_NEAR(solar::DayEvents(there).Highest.Altitude, RightAngle, CurveRounding) << "day " << d;
        EXPECT_NEAR(solar::SeasonGeometry(there).NoonHeight, RightAngle, CurveRounding) << "day " << d;
    }
}

// Where polar day and night begin: every other whole degree and on either side of each edge, the caps hold
// the latitudes that DayEvents finds in polar day and night, and no others.
TEST_P(Tilts, PolarCapsHoldThePolarDaysAndNights)
{
    const double tilt = GetParam().Tilt;
    for (std::int32_t d = 1; d <= solar::DaysInYear; ++d) {
        const TSeasonGeometry g = solar::SeasonGeometry(Day(tilt, 0, d));
        std::vector<double> latitudes;
        for (int latitude = -90; latitude <= 90; latitude += 2) {
            latitudes.push_back(latitude);
        }
        ASSERT_EQ(g.PolarDay.has_value(), d != March23) << "day " << d;
        ASSERT_EQ(g.PolarNight.has_value(), d != March23) << "day " << d;
        if (g.PolarDay && g.PolarNight) {
            EXPECT_EQ(g.PolarDay->North, g.Declination > 0) << "day " << d;
            EXPECT_EQ(g.PolarNight->North, g.Declination < 0) << "day " << d;
            EXPECT_DOUBLE_EQ(std::fabs(g.PolarDay->Edge), RightAngle - std::fabs(g.Declination))
                << "day " << d;
            EXPECT_EQ(g.PolarNight->Edge, -g.PolarDay->Edge) << "day " << d;
            for (const double edge : {g.PolarDay->Edge, g.PolarNight->Edge}) {
                latitudes.insert(latitudes.end(), {edge - 1e-6, edge + 1e-6});
            }
        }
        for (const double latitude : latitudes) {
            const TDayKind kind = solar::DayEvents(Day(tilt, latitude, d)).Kind;
            EXPECT_EQ(kind == TDayKind::PolarDay, g.PolarDay && g.PolarDay->Contains(latitude))
                << "day " << d << ", " << latitude << " degrees";
            EXPECT_EQ(kind == TDayKind::PolarNight, g.PolarNight && g.PolarNight->Contains(latitude))
                << "day " << d << ", " << latitude << " degrees";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tilts, Tilts,
                         ::testing::Values(TTiltCase{"Tilt23_5", 23.5}, TTiltCase{"Tilt40", 40},
                                           TTiltCase{"Tilt10", 10}),
                         TCaseName());

// The south is the model's own: its day at 56.1 degrees is the night of the north's, the two shares adding up
// to the whole parallel but for the model's 0.2 s beyond a turn.
TEST(SeasonGeometry, SouthernDayIsTheNorthernNight)
{
    for (std::int32_t d = 1; d <= solar::DaysInYear; ++d) {
        const TSeasonGeometry north = solar::SeasonGeometry(Day(23.5, 56.1, d));
        const TSeasonGeometry south = solar::SeasonGeometry(Day(23.5, -56.1, d));
        EXPECT_NEAR(north.LitShare + south.LitShare, 1, 1e-5) << "day " << d;
        EXPECT_EQ(south.Declination, north.Declination) << "day " << d;
    }
}

// The window's default day: 22 June at 56.1 degrees, tilt 23.5. Its orbit angle is 2 * 91 * 3.1416 / 365, a
// quarter of a degree short of a right angle, so the declination falls 2e-4 degrees short of the tilt, and
// the polar day begins 2e-5 degrees beyond 66.5; the day's length and noon height are the day's tests'
// figures.
TEST(SeasonGeometry, DefaultDay)
{
    const TSeasonGeometry g = solar::SeasonGeometry(Day(23.5, 56.1, June22));
    EXPECT_NEAR(g.Declination, 23.4997697, 1e-7);
    EXPECT_NEAR(g.LitShare, 17.376069 / 24, 1e-7);
    EXPECT_NEAR(g.NoonHeight, 57.399559, CurveRounding);
    ASSERT_TRUE(g.PolarDay);
    EXPECT_TRUE(g.PolarDay->North);
    EXPECT_NEAR(g.PolarDay->Edge, 66.5000198, 1e-7);
    ASSERT_TRUE(g.PolarNight);
    EXPECT_FALSE(g.PolarNight->North);
    EXPECT_NEAR(g.PolarNight->Edge, -66.5000198, 1e-7);
    EXPECT_FALSE(g.PolarDay->Contains(56.1));
    EXPECT_TRUE(g.PolarDay->Contains(70));
    EXPECT_TRUE(g.PolarNight->Contains(-70));
}

} // namespace
