// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/prepared_day.h"
#include "solar/solar_path.h"

#include "tests/solar/radians.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using solar::TPathSample;

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool SameBits(long double a, long double b)
{
    // The x87 format's 80 bits; the rest of the object is padding.
    return std::memcmp(&a, &b, 10) == 0;
}

bool SameBits(const std::optional<double>& a, const std::optional<double>& b)
{
    return a.has_value() == b.has_value() && (!a || SameBits(*a, *b));
}

// Where two runs of samples part, or nothing when they agree to the bit.
std::string Difference(const std::vector<TPathSample>& a, const std::vector<TPathSample>& b)
{
    if (a.size() != b.size()) {
        return std::to_string(a.size()) + " samples against " + std::to_string(b.size());
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!SameBits(a[i].T, b[i].T) || !SameBits(a[i].Altitude, b[i].Altitude) ||
            !SameBits(a[i].Azimuth, b[i].Azimuth) || a[i].Branch != b[i].Branch) {
            return "sample " + std::to_string(i + 1) + " differs";
        }
    }
    return {};
}

// Every day of the model's year, and day numbers beyond it, which the orbit runs on to with 32-bit wrapping.
std::vector<std::int32_t> DayNumbers()
{
    std::vector<std::int32_t> days;
    for (std::int32_t d = 1; d <= 365; ++d) {
        days.push_back(d);
    }
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    for (const std::int32_t d : {0, -1, 366, 1000, -100000, Min, Min + 81, Max}) {
        days.push_back(d);
    }
    return days;
}

// Latitude and tilt, degrees.
class DayAsAValue : public ::testing::TestWithParam<std::tuple<double, double>>
{
};

// The window's command on one program-wide state, day after day, so that each run starts from what the one
// before left, against each day sampled as a value.
TEST_P(DayAsAValue, SamplesAsTheCommandDoesToTheBit)
{
    const auto [latitude, tilt] = GetParam();
    solar::TSolarState state;
    for (const std::int32_t d : DayNumbers()) {
        const solar::TDayInputs inputs{Radians(tilt), Radians(latitude), d};
        state.Tilt = inputs.Tilt;
        state.Latitude = inputs.Latitude;
        state.D = d;
        state.AzimuthFault = 0; // as CheckInputs leaves it
        const std::vector<TPathSample> command = solar::SamplePath(state);
        const solar::TPreparedDay day = solar::PrepareDay(inputs);
        const solar::TDayRun value = solar::SampleDay(day);

        ASSERT_EQ(Difference(value.Samples, command), "") << "day " << d;
        ASSERT_EQ(value.Faulted, state.AzimuthFault == 1) << "day " << d;
        // The state keeps what the run prepared and what its last sample computed.
        ASSERT_EQ(state.D, day.ReducedDay) << "day " << d;
        ASSERT_TRUE(SameBits(state.Q, day.Q) && SameBits(state.Offset, day.Offset) &&
                    SameBits(state.Px, day.Px) && SameBits(state.Py, day.Py) && SameBits(state.Pz, day.Pz) &&
                    SameBits(state.Zz, day.Zz))
            << "day " << d;
        ASSERT_EQ(state.T, 24.199999999999946) << "day " << d;
        const TPathSample& last = command.back();
        ASSERT_TRUE(!last.Altitude || SameBits(state.Altitude, *last.Altitude)) << "day " << d;
        ASSERT_TRUE(!last.Azimuth || SameBits(state.Azimuth, *last.Azimuth)) << "day " << d;
    }
}

// Degrees in a test's name, "56_1" for 56.1.
std::string Degrees(double value)
{
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    std::replace(text.begin(), text.end(), '.', '_');
    return text;
}

std::string LatitudeAndTilt(const ::testing::TestParamInfo<std::tuple<double, double>>& row)
{
    return "Latitude" + Degrees(std::get<0>(row.param)) + "Tilt" + Degrees(std::get<1>(row.param));
}

INSTANTIATE_TEST_SUITE_P(Degrees, DayAsAValue,
                         ::testing::Combine(::testing::Values(0.0, 56.1, 80.0, 90.0),
                                            ::testing::Values(0.0, 23.5, 40.0)),
                         LatitudeAndTilt);

// Where every sample fails before its azimuth, the azimuth values in the state stay those of the run before;
// the east and north components are this run's.
TEST(SamplePathState, AFailedStepLeavesTheValueOfTheRunBefore)
{
    solar::TSolarState state;
    state.Tilt = Radians(23.5);
    state.Latitude = Radians(56.1);
    state.D = 173;
    solar::SamplePath(state);
    const solar::TSolarState before = state;

    state.Tilt = 0;
    state.Latitude = 0;
    state.D = 161;
    const std::vector<TPathSample> samples = solar::SamplePath(state);
    EXPECT_EQ(state.AzimuthFault, 1);
    EXPECT_FALSE(samples.back().Azimuth.has_value());
    EXPECT_EQ(state.N, 0);
    EXPECT_EQ(state.Altitude, *samples.back().Altitude);
    EXPECT_EQ(state.TanA, before.TanA);
    EXPECT_EQ(state.CosA, before.CosA);
    EXPECT_EQ(state.SinA, before.SinA);
    EXPECT_EQ(state.S, before.S);
    EXPECT_EQ(state.Azimuth, before.Azimuth);
    EXPECT_EQ(
        state.Azimuth,
        *solar::SampleDay(solar::PrepareDay({Radians(23.5), Radians(56.1), 173})).Samples.back().Azimuth);
}

} // namespace
