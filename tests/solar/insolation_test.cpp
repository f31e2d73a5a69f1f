// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/calendar.h"
#include "solar/day_events.h"
#include "solar/insolation.h"
#include "solar/prepared_day.h"

#include "tests/solar/case_name.h"
#include "tests/solar/radians.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace {

using solar::SolarConstant;

constexpr std::int32_t June22 = 173, December22 = 356; // the model's solstices

solar::TPreparedDay Day(double tilt, double latitude, std::int32_t dayNumber) // degrees
{
    return solar::PrepareDay({Radians(tilt), Radians(latitude), dayNumber});
}

// The reference: a fine numerical integral of the model's altitude curve, read through ModelAltitude alone,
//     SolarConstant / 24 h * integral over 0..24 h of max(0, sin(altitude(t) * pi / 180)) dt.
// Between two extremes the curve is monotone; the extremes are found by a scan and golden-section search, the
// horizon crossings between them by bisection, and each stretch above the horizon is integrated by 8-point
// Gauss-Legendre on 8 panels, so that the kinks at sunrise and sunset fall on the panels' ends.
class TReferenceIntegral
{
public:
    explicit TReferenceIntegral(const solar::TPreparedDay& day) : m_day(day) {}

    double Insolation() const
    {
        std::vector<double> breaks{0};
        constexpr int Scan = 48; // half an hour
        std::array<double, Scan + 1> values{};
        for (int i = 0; i <= Scan; ++i) {
            values[static_cast<std::size_t>(i)] = Sine(Time(i, Scan));
        }
        for (std::size_t i = 1; i < Scan; ++i) {
            const double before = values[i] - values[i - 1], after = values[i + 1] - values[i];
            if (before * after <= 0 && (before != 0 || after != 0)) {
                breaks.push_back(Extreme(Time(static_cast<int>(i) - 1, Scan),
                                         Time(static_cast<int>(i) + 1, Scan), before > 0 || after < 0));
            }
        }
        breaks.push_back(24);
        std::sort(breaks.begin(), breaks.end());
        double integral = 0;
        for (std::size_t i = 1; i < breaks.size(); ++i) {
            integral += AboveHorizon(breaks[i - 1], breaks[i]);
        }
        return SolarConstant / 24 * integral;
    }

private:
    static double Time(int i, int n) { return 24.0 * i / n; }

    double Sine(double t) const { return std::sin(solar::ModelAltitude(m_day, t) * std::numbers::pi / 180); }

    // The time of the highest (or lowest) sine within [a, b].
    double Extreme(double a, double b, bool highest) const
    {
        const double sign = highest ? -1 : 1;
        const double ratio = (std::sqrt(5.0) - 1) / 2;
        double x1 = b - ratio * (b - a), x2 = a + ratio * (b - a);
        double f1 = sign * Sine(x1), f2 = sign * Sine(x2);
        for (int i = 0; i < 48; ++i) {
            if (f1 < f2) {
                b = x2;
                x2 = x1;
                f2 = f1;
                x1 = b - ratio * (b - a);
                f1 = sign * Sine(x1);
            } else {
                a = x1;
                x1 = x2;
                f1 = f2;
                x2 = a + ratio * (b - a);
                f2 = sign * Sine(x2);
            }
        }
        return (a + b) / 2;
    }

    // The integral of max(0, sine) over [a, b], on which the sine is monotone.
    double AboveHorizon(double a, double b) const
    {
        const bool upAtA = Sine(a) > 0, upAtB = Sine(b) > 0;
        if (upAtA != upAtB) {
            double below = upAtA ? b : a, above = upAtA ? a : b;
            for (int i = 0; i < 64 && below != above; ++i) {
                const double middle = (below + above) / 2;
                (Sine(middle) > 0 ? above : below) = middle;
            }
            return upAtA ? Smooth(a, above) : Smooth(above, b);
        }
        return upAtA ? Smooth(a, b) : 0;
    }

    double Smooth(double a, double b) const
    {
        static constexpr std::array<double, 4> Nodes{0.1834346424956498, 0.5255324099163290,
                                                     0.7966664774136267, 0.9602898564975363};
        static constexpr std::array<double, 4> Weights{0.3626837833783620, 0.3137066458778873,
                                                       0.2223810344533745, 0.1012285362903763};
        constexpr int Panels = 8;
        const double half = (b - a) / Panels / 2;
        double sum = 0;
        for (int p = 0; p < Panels; ++p) {
            const double middle = a + (2 * p + 1) * half;
            for (std::size_t k = 0; k < Nodes.size(); ++k) {
                sum += Weights[k] * (std::max(0.0, Sine(middle - half * Nodes[k])) +
                                     std::max(0.0, Sine(middle + half * Nodes[k])));
            }
        }
        return sum * half;
    }

    solar::TPreparedDay m_day;
};

struct TPlace
{
    const char* Name;
    double Latitude, Tilt; // degrees
};

void PrintTo(const TPlace& c, std::ostream* os)
{
    *os << c.Name;
}

// The brief's latitudes at its three tilts, each named after both.
std::vector<TPlace> Places()
{
    struct TNamed
    {
        const char* Name;
        double Value;
    };
    static constexpr std::array<TNamed, 8> Latitudes{{{"SouthPole", -90},
                                                      {"South56_1", -56.1},
                                                      {"Equator", 0},
                                                      {"Tropic23_5", 23.5},
                                                      {"North56_1", 56.1},
                                                      {"Circle66_5", 66.5},
                                                      {"North80", 80},
                                                      {"NorthPole", 90}}};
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

class PlaceInsolation : public ::testing::TestWithParam<TPlace>
{
};

// Every day of the year, the closed form against the reference integral: within 0.1%, and 0 exactly in polar
// night, where the integral is 0 too. The closed form takes the sine of the model's own angle, altitude *
// 3.1416 / 180, whose integral it meets within 1e-9; read through pi / 180 the sine is 2.4e-6 of itself less.
TEST_P(PlaceInsolation, MatchesTheIntegralOfTheModelsCurveEveryDay)
{
    const TPlace& c = GetParam();
    for (std::int32_t d = 1; d <= solar::DaysInYear; ++d) {
        const solar::TPreparedDay day = Day(c.Tilt, c.Latitude, d);
        const double insolation = solar::DailyInsolation(day);
        const double reference = TReferenceIntegral(day).Insolation();
        if (solar::DayEvents(day).Kind == solar::TDayKind::PolarNight) {
            EXPECT_EQ(insolation, 0) << "day " << d;
            EXPECT_EQ(reference, 0) << "day " << d;
        } else {
            EXPECT_GT(insolation, 0) << "day " << d;
            EXPECT_NEAR(insolation, reference, 1e-3 * reference) << "day " << d;
        }
    }
}

// The year of a place is each of its days.
TEST_P(PlaceInsolation, YearIsEachDay)
{
    const TPlace& c = GetParam();
    const std::vector<double> year = solar::YearInsolation(Radians(c.Tilt), Radians(c.Latitude));
    ASSERT_EQ(year.size(), std::size_t(solar::DaysInYear));
    for (std::int32_t d = 1; d <= solar::DaysInYear; ++d) {
        EXPECT_EQ(year[static_cast<std::size_t>(d - 1)], solar::DailyInsolation(Day(c.Tilt, c.Latitude, d)))
            << "day " << d;
    }
}

INSTANTIATE_TEST_SUITE_P(Places, PlaceInsolation, ::testing::ValuesIn(Places()), TCaseName());

struct TPoleCase
{
    const char* Name;
    double Latitude;
    std::int32_t DayNumber;
};

void PrintTo(const TPoleCase& c, std::ostream* os)
{
    *os << c.Name;
}

class PoleAtSolstice : public ::testing::TestWithParam<TPoleCase>
{
};

// In its polar day the pole sees the Sun at the declination's height all day long, so its day's energy is
// S0 sin(23.5 degrees) at the solstice. The model differs by its rounding: its orbit angle on the solstice
// stands 0.25 degrees off 90 (the sine 9e-6 short of 1), and 23.5 degrees turned into radians with 3.1416 are
// 2e-6 more: 2e-5 of the value is 0.011 W/m2.
TEST_P(PoleAtSolstice, GetsTheSolarConstantTimesTheSineOfTheTilt)
{
    const TPoleCase& c = GetParam();
    const double expected = SolarConstant * std::sin(23.5 * std::numbers::pi / 180);
    EXPECT_NEAR(solar::DailyInsolation(Day(23.5, c.Latitude, c.DayNumber)), expected, 2e-5 * expected);
}

INSTANTIATE_TEST_SUITE_P(Solstices, PoleAtSolstice,
                         ::testing::Values(TPoleCase{"NorthPoleOnJune22", 90, June22},
                                           TPoleCase{"SouthPoleOnDecember22", -90, December22}),
                         TCaseName());

// Without tilt every day is the equinox: at the equator the Sun's sine averages 1 / pi over the day, in the
// model 1 / 3.1416, a curve of a half turn each side of noon in 24 h.
TEST(DailyInsolation, EquatorWithoutTiltGetsTheSolarConstantOverPiEveryDay)
{
    for (std::int32_t d = 1; d <= solar::DaysInYear; ++d) {
        EXPECT_NEAR(solar::DailyInsolation(Day(0, 0, d)), SolarConstant / 3.1416, 1e-9) << "day " << d;
    }
}

// The map's rows are the places' years, its columns the days over the latitudes, to the bit.
class Map : public ::testing::TestWithParam<double>
{
};

TEST_P(Map, EachValueIsThatDaysInsolation)
{
    const double tilt = GetParam();
    const solar::TInsolationMap map = solar::InsolationMap(Radians(tilt));
    EXPECT_EQ(map.Tilt(), Radians(tilt));
    ASSERT_EQ(map.Values().size(), std::size_t{181} * 365);
    for (int latitude = -90; latitude <= 90; ++latitude) {
        const std::vector<double> year = solar::YearInsolation(Radians(tilt), Radians(latitude));
        const std::span<const double> row = map.Row(latitude);
        ASSERT_TRUE(std::equal(row.begin(), row.end(), year.begin(), year.end())) << latitude << " degrees";
        EXPECT_DOUBLE_EQ(map.YearMean(latitude), std::accumulate(year.begin(), year.end(), 0.0) / 365)
            << latitude << " degrees";
        EXPECT_EQ(&row.front(), &map.Values()[static_cast<std::size_t>(latitude + 90) * 365]);
    }
    for (std::int32_t d = 1; d <= 365; d += 7) {
        const std::vector<double> column = map.Column(d);
        ASSERT_EQ(column.size(), std::size_t{181});
        for (int latitude = -90; latitude <= 90; latitude += 5) {
            const double day = solar::DailyInsolation(
                solar::PrepareDay({Radians(tilt), solar::TInsolationMap::LatitudeRadians(latitude), d}));
            EXPECT_EQ(map.At(latitude, d), day) << latitude << " degrees, day " << d;
            EXPECT_EQ(column[static_cast<std::size_t>(latitude + 90)], day)
                << latitude << " degrees, day " << d;
        }
    }
}

// The rows are the latitudes as the window converts whole degrees.
TEST_P(Map, RowsAreTheLatitudesTyped)
{
    for (int latitude = -90; latitude <= 90; ++latitude) {
        EXPECT_EQ(solar::TInsolationMap::LatitudeRadians(latitude), Radians(latitude));
    }
}

INSTANTIATE_TEST_SUITE_P(Tilts, Map, ::testing::Values(0.0, 23.5, 40.0));

// Without tilt the Sun keeps to the equator: the south's year is the north's, to the bit.
TEST(InsolationMap, WithoutTiltTheHemispheresAreAlike)
{
    const solar::TInsolationMap map = solar::InsolationMap(0);
    for (int latitude = 1; latitude <= 90; ++latitude) {
        const std::span<const double> north = map.Row(latitude), south = map.Row(-latitude);
        EXPECT_TRUE(std::equal(north.begin(), north.end(), south.begin(), south.end()))
            << latitude << " degrees";
    }
}

// The tilt that the ice ages turn: at 40 degrees against 23.5 the poles gain in their summer and the equator
// loses all year.
TEST(InsolationMap, MoreTiltWarmsThePolarSummerAndCoolsTheEquator)
{
    const solar::TInsolationMap more = solar::InsolationMap(Radians(40)),
                                less = solar::InsolationMap(Radians(23.5));
    EXPECT_GT(more.At(90, June22), less.At(90, June22) + 300);
    EXPECT_GT(more.At(-90, December22), less.At(-90, December22) + 300);
    EXPECT_LT(more.YearMean(0), less.YearMean(0) - 20);
    EXPECT_GT(more.YearMean(90), less.YearMean(90) + 40);
}

} // namespace
