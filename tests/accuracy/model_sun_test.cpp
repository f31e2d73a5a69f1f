// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/model_sun.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace orvelis::accuracy;

constexpr int March = 2, June = 5, December = 11;

// The window's defaults on 22 June: the model's noon sample, as the core's own reference table has it.
TEST(ModelDay, RunsTheCoreAsTheWindowDoes)
{
    const TModelDay day = ModelDay("56.1", 22, June);
    ASSERT_EQ(day.Samples.size(), 121u);
    ASSERT_TRUE(day.Samples[60].Altitude);
    EXPECT_NEAR(*day.Samples[60].Altitude, 57.3994, 5e-5);
    EXPECT_EQ(day.State.D, 91);
    // Near the solstice the noon altitude is 90 - 56.1 + the declination.
    EXPECT_NEAR(ModelDeclination(day.State), *day.Samples[60].Altitude - 33.9, 0.01);
}

TEST(ModelDay, RefusedInputsThrowTheCoreMessages)
{
    try {
        ModelDay("91", 22, June);
        FAIL() << "a latitude above 90 was accepted";
    } catch (const std::invalid_argument& refusal) {
        EXPECT_NE(std::string(refusal.what()).find("Широта места не может быть больше 90 град"),
                  std::string::npos);
    }
}

// On the model's equinox, 23 March (day 82), its Sun stands on the equator: twelve hours of day everywhere.
TEST(ModelDayTimes, TwelveHoursOnTheModelsEquinox)
{
    for (const char* latitude : {"0", "30", "56.1", "66.5"}) {
        const TModelDay day = ModelDay(latitude, 23, March);
        EXPECT_NEAR(ModelDeclination(day.State), 0, 1e-9) << latitude;
        const TDayTimes times = ModelDayTimes(day.State);
        ASSERT_EQ(times.Kind, TDayKind::RisesAndSets) << latitude;
        EXPECT_NEAR(times.DayLength * 60, 12 * 60, 0.2) << latitude;
    }
}

TEST(ModelDayTimes, SunriseAndSunsetBracketTheirSamples)
{
    const TModelDay day = ModelDay("56.1", 22, June);
    const TDayTimes times = ModelDayTimes(day.State);
    ASSERT_EQ(times.Kind, TDayKind::RisesAndSets);
    // Samples 17 and 18 (3.2 h and 3.4 h) straddle the sunrise, 104 and 105 (20.6 h and 20.8 h) the sunset.
    EXPECT_LT(*day.Samples[16].Altitude, 0);
    EXPECT_GT(*day.Samples[17].Altitude, 0);
    EXPECT_GT(times.Sunrise, day.Samples[16].T);
    EXPECT_LT(times.Sunrise, day.Samples[17].T);
    EXPECT_GT(*day.Samples[103].Altitude, 0);
    EXPECT_LT(*day.Samples[104].Altitude, 0);
    EXPECT_GT(times.Sunset, day.Samples[103].T);
    EXPECT_LT(times.Sunset, day.Samples[104].T);
}

TEST(ModelDayTimes, PolarDayAndNight)
{
    EXPECT_EQ(ModelDayTimes(ModelDay("80", 21, June).State).Kind, TDayKind::PolarDay);
    EXPECT_EQ(ModelDayTimes(ModelDay("80", 21, December).State).Kind, TDayKind::PolarNight);
}

} // namespace
