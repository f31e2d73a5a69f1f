// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/model_sun.h"
#include "tools/accuracy/sources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace orvelis::accuracy;

// The model's clock turns the planet to face the Sun's orbit angle at 12 h, not its right ascension, and runs
// 29.6 s ahead (5.4 h against 82/365 of a day): its transit is predicted from the orbit angle alone.
double PredictedTransitMinutes(int month)
{
    const solar::TSolarState state = ModelDay("56.1", 21, month - 1).State;
    const double q = static_cast<double>(state.Q);
    const double tilt = static_cast<double>(state.Tilt);
    const double rightAscension = std::atan2(std::sin(q) * std::cos(tilt), std::cos(q));
    const double lead = std::remainder(q - rightAscension, 2 * std::numbers::pi) * 180 / std::numbers::pi;
    return -lead * 4 - (5.4 - 82 * 24 / 365.0) * 60;
}

TEST(DateSources, EveryMonthOf2025)
{
    for (int month = 1; month <= 12; ++month) {
        const TDateSources s = DateSources({2025, month, 21});
        // The three parts make up the whole declination difference, to the Sun's ecliptic latitude.
        EXPECT_NEAR(s.Tilt + s.Equinox + s.Ellipse, s.ModelDeclination - s.RealDeclination, 0.005) << month;
        EXPECT_NEAR(s.ModelTransit, PredictedTransitMinutes(month), 0.05) << month;
        // Two directions at most 2.5 degrees apart, never nearer than their declinations.
        EXPECT_LE(s.Separation, 2.5) << month;
        EXPECT_GE(s.Separation, std::fabs(s.ModelDeclination - s.RealDeclination) - s.RealDrift / 2) << month;
    }
}

// The tilt part has its sign and size at the solstices: 23.5 against 23.44 degrees.
TEST(DateSources, TiltAtTheSolstices)
{
    EXPECT_NEAR(DateSources({2025, 6, 21}).Tilt, 0.064, 0.005);
    EXPECT_NEAR(DateSources({2025, 12, 21}).Tilt, -0.064, 0.005);
    EXPECT_NEAR(DateSources({2025, 3, 21}).Tilt, 0, 0.005);
}

// The model's equinox at day 82 is three days behind the real one of 20 March: on 21 March its Sun is three
// degrees back along the orbit and the whole difference is the equinox's.
TEST(DateSources, EquinoxAtDay82)
{
    const TDateSources march = DateSources({2025, 3, 21});
    EXPECT_NEAR(march.OrbitLongitude, -3.1, 0.1);
    EXPECT_NEAR(march.Ellipse, 0, 0.01);
    EXPECT_NEAR(march.Equinox, march.ModelDeclination - march.RealDeclination, 0.01);
}

} // namespace
