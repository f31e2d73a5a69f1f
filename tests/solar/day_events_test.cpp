// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/day_events.h"
#include "solar/input_checks.h"
#include "solar/solar_path.h"

#include "tests/solar/case_name.h"
#include "tests/support/months.h"

#include <gtest/gtest.h>

#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using solar::TCrossing;
using solar::TDayKind;

constexpr double Second = 1.0 / 3600; // hours
// The model's zenith: a true right angle, turned into degrees with 3.1416.
constexpr double Zenith = static_cast<double>(90 * std::numbers::pi_v<long double> / solar::PiApprox);
constexpr auto None = std::nullopt;
// The expected numbers come from a separate reading of the model: its altitude in double precision, scanned
// densely and bisected at every sign change.
struct TDayCase
{
    const char* Name;
    std::string_view Tilt, Latitude, Day;
    int Month;
    TDayKind Kind;
    std::size_t Crossings;
    std::optional<double> Sunrise, Sunset; // hours
    double DayLength;                      // hours
    double Highest, Lowest;                // degrees
};

void PrintTo(const TDayCase& c, std::ostream* os)
{
    *os << c.Name;
}

// A day from the window's inputs: CheckInputs turns the texts into radians and a day number, which are
// prepared as a value.
class DayEventsTable : public ::testing::TestWithParam<TDayCase>
{
protected:
    void SetUp() override
    {
        const TDayCase& c = GetParam();
        solar::TSolarState state;
        const auto outcome = solar::CheckInputs(
            {c.Tilt, c.Latitude, c.Day, c.Month, U'.'}, state,
            [](const std::string& text) { throw std::logic_error("unexpected message: " + text); });
        ASSERT_EQ(outcome, solar::TCheckOutcome::Accepted);
        Day = solar::PrepareDay({state.Tilt, state.Latitude, state.D});
        Samples = solar::SampleDay(Day).Samples;
        Events = solar::DayEvents(Day);
    }

    solar::TPreparedDay Day{};
    std::vector<solar::TPathSample> Samples;
    solar::TDayEvents Events{};
};

constexpr double Tolerance = 1e-5; // hours and degrees

TEST_P(DayEventsTable, MatchesTheKeyNumbersOfTheDay)
{
    const TDayCase& c = GetParam();
    EXPECT_EQ(Events.Kind, c.Kind);
    EXPECT_EQ(Events.Crossings.size(), c.Crossings);
    EXPECT_EQ(Events.Sunrise.has_value(), c.Sunrise.has_value());
    EXPECT_NEAR(Events.Sunrise.value_or(-1), c.Sunrise.value_or(-1), Tolerance);
    EXPECT_EQ(Events.Sunset.has_value(), c.Sunset.has_value());
    EXPECT_NEAR(Events.Sunset.value_or(-1), c.Sunset.value_or(-1), Tolerance);
    EXPECT_NEAR(Events.DayLength, c.DayLength, Tolerance);
    EXPECT_NEAR(Events.Highest.Altitude, c.Highest, Tolerance);
    EXPECT_NEAR(Events.Lowest.Altitude, c.Lowest, Tolerance);
}

TEST_P(DayEventsTable, EachCrossingIsASignChangeOfTheCurveWithinASecond)
{
    double previous = 0;
    std::optional<TCrossing> previousKind;
    for (const solar::THorizonCrossing& crossing : Events.Crossings) {
        EXPECT_GE(crossing.T, previous);
        EXPECT_LE(crossing.T, 24);
        EXPECT_NE(crossing.Kind, previousKind) << "kinds alternate";
        const double before = solar::ModelAltitude(Day, crossing.T - Second);
        const double after = solar::ModelAltitude(Day, crossing.T + Second);
        const double sign = crossing.Kind == TCrossing::Rising ? 1 : -1;
        EXPECT_LT(sign * before, 0) << "at " << crossing.T << " h";
        EXPECT_GT(sign * after, 0) << "at " << crossing.T << " h";
        previous = crossing.T;
        previousKind = crossing.Kind;
    }
}

TEST_P(DayEventsTable, CurvePassesThroughEverySampleAndStaysWithinItsExtremes)
{
    EXPECT_EQ(Events.Highest.Altitude, solar::ModelAltitude(Day, Events.Highest.T));
    EXPECT_EQ(Events.Lowest.Altitude, solar::ModelAltitude(Day, Events.Lowest.T));
    for (const solar::TPathSample& sample : Samples) {
        ASSERT_TRUE(sample.Altitude);
        EXPECT_EQ(*sample.Altitude, solar::ModelAltitude(Day, sample.T)) << "at " << sample.T << " h";
        EXPECT_LE(*sample.Altitude, Events.Highest.Altitude) << "at " << sample.T << " h";
        EXPECT_GE(*sample.Altitude, Events.Lowest.Altitude) << "at " << sample.T << " h";
    }
}

constexpr auto Rises = TDayKind::RisesAndSets;

INSTANTIATE_TEST_SUITE_P(
    Days, DayEventsTable,
    ::testing::Values(
        TDayCase{"June22At56Degrees", "23.5", "56.1", "22", June, Rises, 2, 3.302233, 20.678302, 17.376069,
                 57.399559, -10.400020},
        TDayCase{"EquatorAtTheModelsEquinox", "23.5", "0", "23", March, Rises, 2, 5.991767, 17.991739,
                 11.999972, Zenith, -Zenith},
        TDayCase{"NoTiltAt45Degrees", "0", "45", "22", June, Rises, 2, 5.991767, 17.991739, 11.999972,
                 44.999790, -44.999790},
        TDayCase{"PolarDayAt80DegreesInJune", "23.5", "80", "22", June, TDayKind::PolarDay, 0, None, None, 24,
                 33.499559, 13.499980},
        TDayCase{"PolarNightAt80DegreesInDecember", "23.5", "80", "22", December, TDayKind::PolarNight, 0,
                 None, None, 0, -13.499979, -33.499558},
        TDayCase{"PoleInJune", "23.5", "90", "22", June, TDayKind::PolarDay, 0, None, None, 24, 23.499980,
                 23.499559},
        TDayCase{"EquatorWithoutTilt", "0", "0", "10", June, Rises, 2, 5.991767, 17.991739, 11.999972, Zenith,
                 -Zenith},
        // 90 degrees of 3.1416 put the observer a little past the pole: the Sun circles 0.0002 degrees
        // around the horizon, setting first.
        TDayCase{"PoleWithoutTilt", "0", "90", "10", June, Rises, 2, 17.991739, None, 12.000028, 0.000210,
                 -0.000210},
        // Just above the polar circle the Sun sets shortly before midnight and rises again at once.
        TDayCase{"PolarCircleInJune", "23.5", "66.5", "22", June, Rises, 2, 23.995497, None, 23.989484,
                 46.999559, -0.000020},
        // A rising within the fifth of a second by which the span outlasts the curve's period comes twice.
        TDayCase{"RisingAtBothEndsOfTheSpan", "23.5", "66.499951863196", "22", June, Rises, 3, 0.000026,
                 23.980509, 23.980512, 46.999607, -0.000068},
        // The peak falls within 1e-15 h of the noon sample, which rounding puts a last bit higher; the lowest
        // altitude comes twice, at both ends of the span.
        TDayCase{"PeakOnTheNoonSample", "8.6247976464338496", "56.1", "2", January, Rises, 2, 6.852800,
                 17.147200, 10.294399, 25.437409, -42.362170}),
    TCaseName());

} // namespace
