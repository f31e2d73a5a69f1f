// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/input_checks.h"
#include "solar/solar_path.h"

#include "tests/solar/case_name.h"
#include "tests/support/months.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using solar::TBranch;
using solar::TPathSample;

// Runs CheckInputs with '.' as the decimal point and returns the state it fills. Any message from
// the checks throws, so a rejected or queried input fails the test instead of passing quietly. The
// outcome is only expected, not asserted, so the state is still returned for the caller's checks.
solar::TSolarState Accepted(std::string_view tilt, std::string_view latitude, std::string_view day, int month)
{
    solar::TSolarState state;
    const auto outcome =
        solar::CheckInputs({tilt, latitude, day, month, U'.'}, state, [](const std::string& text) {
            throw std::logic_error("unexpected message: " + text);
        });
    EXPECT_EQ(outcome, solar::TCheckOutcome::Accepted);
    return state;
}

// One row of the reference table. The reduced day and offset are checked against the accepted
// state, and one sample's time, altitude, azimuth and branch against the path. Each figure is held
// to within 5e-5, which is four decimals.
struct TReferenceCase
{
    const char* Name;
    std::string_view Day;
    int Month;
    std::int32_t ReducedDay;
    double Offset;
    // Index 61 picks samples[60], the noon sample, and 121 picks the last one.
    std::size_t Sample; // 1-based
    double T, Altitude, Azimuth;
    TBranch Branch;
};

void PrintTo(const TReferenceCase& c, std::ostream* os)
{
    *os << c.Name;
}

class ReferenceTable : public ::testing::TestWithParam<TReferenceCase>
{
};

TEST_P(ReferenceTable, MatchesToFourDecimals)
{
    const TReferenceCase& c = GetParam();
    // The table holds only the default tilt of 23.5 and latitude of 56.1; the day and month vary
    // from row to row.
    solar::TSolarState state = Accepted("23.5", "56.1", c.Day, c.Month);
    const std::vector<TPathSample> samples = solar::SamplePath(state);
    EXPECT_EQ(state.D, c.ReducedDay);
    EXPECT_NEAR(state.Offset, c.Offset, 5e-5);
    ASSERT_EQ(samples.size(), 121u);
    const TPathSample& s = samples[c.Sample - 1];
    // Times are compared exactly, so the table keeps each time bit for bit with its rounding, for
    // example 6.000000000000003 for sample 31.
    EXPECT_EQ(s.T, c.T);
    ASSERT_TRUE(s.Altitude && s.Azimuth);
    EXPECT_NEAR(*s.Altitude, c.Altitude, 5e-5);
    EXPECT_NEAR(*s.Azimuth, c.Azimuth, 5e-5);
    EXPECT_EQ(s.Branch, c.Branch);
}

constexpr auto Before = TBranch::BeforeNoon, After = TBranch::AfterNoon;

INSTANTIATE_TEST_SUITE_P(TiltAndLatitudeDefaults, ReferenceTable,
                         ::testing::Values(TReferenceCase{"June22Midnight", "22", June, 91, 5.9918, 1, 0,
                                                          -10.3999, 0.1357, Before},
                                           TReferenceCase{"June22Morning", "22", June, 91, 5.9918, 31,
                                                          6.000000000000003, 19.4063, 76.4824, Before},
                                           TReferenceCase{"June22Noon", "22", June, 91, 5.9918, 61,
                                                          11.99999999999999, 57.3994, 179.7511, Before},
                                           TReferenceCase{"June22Evening", "22", June, 91, 5.9918, 91,
                                                          17.999999999999968, 19.2481, 283.7465, After},
                                           TReferenceCase{"June22LastSample", "22", June, 91, 5.9918, 121,
                                                          23.999999999999947, -10.3999, 359.8635, After},
                                           TReferenceCase{"March21Noon", "21", March, -2, -0.1233, 61,
                                                          11.99999999999999, 33.1133, 179.9521, Before},
                                           TReferenceCase{"September23Noon", "23", September, 184, 12.1068,
                                                          61, 11.99999999999999, 33.3094, 179.7048, Before},
                                           TReferenceCase{"December22Noon", "22", December, 274, 18.0247, 61,
                                                          11.99999999999999, 10.4000, 179.9051, Before},
                                           TReferenceCase{"December22Midnight", "22", December, 274, 18.0247,
                                                          1, 0, -57.3995, 0.1718, Before}),
                         TCaseName());

// Checks the whole run: 121 samples 0.2 h apart cover 0 to 24 h.
TEST(SamplePath, RunsAFullDayIn121Samples)
{
    solar::TSolarState state = Accepted("23.5", "56.1", "22", June);
    const std::vector<TPathSample> samples = solar::SamplePath(state);
    ASSERT_EQ(samples.size(), 121u);
    std::size_t beforeNoon = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        EXPECT_TRUE(samples[i].Altitude && samples[i].Azimuth) << "sample " << i;
        // The branch follows the clock: before noon while T < 12. The noon sample's time is
        // 11.99999999999999, which still counts as before noon.
        EXPECT_EQ(samples[i].Branch, samples[i].T < 12 ? TBranch::BeforeNoon : TBranch::AfterNoon);
        beforeNoon += samples[i].Branch == TBranch::BeforeNoon ? 1 : 0;
        if (i > 0) {
            EXPECT_NEAR(samples[i].T - samples[i - 1].T, 0.2, 1e-12);
        }
    }
    // Samples 1 to 61 run up to that noon sample, so 61 fall before noon.
    EXPECT_EQ(beforeNoon, 61u);
    // The state's clock ends one step past the last sample: 23.999999999999947 + 0.2.
    EXPECT_EQ(state.T, 24.199999999999946);
    EXPECT_EQ(state.AzimuthFault, 0);
    EXPECT_LT(*samples.front().Altitude, 0) << "the Sun below the horizon is handed over, not clipped";
}

// Records what a run hands over, in order: 'B' when the run begins, then for each sample 'a' for its altitude
// point, 'h' for its horizon point and 'z' for its azimuth point ('Z' after noon), with the time of each
// point.
struct TRecordingSink : solar::TPathSink
{
    // 'B' followed by one letter for each point handed over.
    std::string Calls;
    // One time per point, with none for 'B', so Times[i] belongs to Calls[i + 1].
    std::vector<double> Times;

    void BeginRun() override { Calls += 'B'; }
    void Altitude(double t, double) override { Record('a', t); }
    void Horizon(double t) override { Record('h', t); }
    void Azimuth(double t, double, TBranch branch) override
    {
        Record(branch == TBranch::BeforeNoon ? 'z' : 'Z', t);
    }

    // The points of one sample share its time, and the samples follow the clock.
    void ExpectTimesInOrder() const
    {
        for (std::size_t i = 1; i < Times.size(); ++i) {
            // The offset of one skips the leading 'B'. A point starts a new sample only when it is
            // an altitude point, 'a'.
            const bool sameSample = Calls[i + 1] != 'a';
            EXPECT_TRUE(sameSample ? Times[i] == Times[i - 1] : Times[i] > Times[i - 1]) << "point " << i;
        }
    }

private:
    void Record(char call, double t)
    {
        Calls += call;
        Times.push_back(t);
    }
};

// The calls written times times over; zero or fewer gives an empty string.
std::string Repeated(std::string_view calls, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += calls;
    }
    return out;
}

// The pieces one after another; appending in place keeps GCC 12 from a false -Wrestrict in operator+ at -O3.
std::string Joined(std::initializer_list<std::string_view> pieces)
{
    std::string out;
    for (const std::string_view piece : pieces) {
        out += piece;
    }
    return out;
}

struct TFaultCase
{
    const char* Name;
    std::string_view Tilt, Latitude, Day;
    int Month;
    // The count picks the expected calls: either no azimuth points at all, or one for every
    // sample.
    int Azimuths; // 0 or all 121
};

void PrintTo(const TFaultCase& c, std::ostream* os)
{
    *os << c.Name;
}

class AzimuthFaults : public ::testing::TestWithParam<TFaultCase>
{
};

TEST_P(AzimuthFaults, KeepAltitudeAndHorizonPoints)
{
    const TFaultCase& c = GetParam();
    solar::TSolarState state = Accepted(c.Tilt, c.Latitude, c.Day, c.Month);
    TRecordingSink sink;
    solar::SamplePath(state, sink);
    // With azimuths, the 61 samples before noon end in 'z' and the 60 after noon end in 'Z',
    // matching the branch split checked above.
    const std::string expected = c.Azimuths == 0 ? Joined({"B", Repeated("ah", 121)})
                                                 : Joined({"B", Repeated("ahz", 61), Repeated("ahZ", 60)});
    EXPECT_EQ(sink.Calls, expected);
    sink.ExpectTimesInOrder();
    // The fault flag is 0 only when every sample got its azimuth.
    EXPECT_EQ(state.AzimuthFault, c.Azimuths == 121 ? 0 : 1);
}

// At the equator, no tilt and the model's equinox (day 82) both leave every azimuth failing, while
// the day before still yields all 121.
INSTANTIATE_TEST_SUITE_P(EquatorCases, AzimuthFaults,
                         ::testing::Values(TFaultCase{"EquatorWithoutTilt", "0", "0", "10", June, 0},
                                           TFaultCase{"EquatorAtTheModelsEquinox", "23.5", "0", "23", March,
                                                      0},
                                           TFaultCase{"EquatorTheDayBefore", "23.5", "0", "22", March, 121}),
                         TCaseName());

TEST(SamplePath, ASinkThatThrowsFailsOnlyThatSample)
{
    // Throws only at the noon sample. Its neighbours fall at 11.8 and 12.2 h, outside the window
    // of 11.9 to 12.1.
    struct TThrowingAtNoon : TRecordingSink
    {
        void Horizon(double t) override
        {
            TRecordingSink::Horizon(t);
            if (t > 11.9 && t < 12.1) {
                throw std::runtime_error("chart full");
            }
        }
    } sink;
    solar::TSolarState state = Accepted("23.5", "56.1", "22", June);
    solar::SamplePath(state, sink);
    // The throw after the horizon point drops only that sample's azimuth. The run goes on, so 60
    // samples with azimuths come before it and 60 after.
    EXPECT_EQ(sink.Calls, Joined({"B", Repeated("ahz", 60), "ah", Repeated("ahZ", 60)}));
    sink.ExpectTimesInOrder();
    EXPECT_EQ(state.AzimuthFault, 1);

    // Collected beside the same sink: the noon sample keeps the altitude the sink took and has no azimuth.
    sink = {};
    // A fresh state, since the first run moved the state's clock on to 24.2.
    state = Accepted("23.5", "56.1", "22", June);
    const std::vector<TPathSample> collected = solar::SampleAndCollectPath(state, sink);
    EXPECT_EQ(sink.Calls, Joined({"B", Repeated("ahz", 60), "ah", Repeated("ahZ", 60)}));
    ASSERT_EQ(collected.size(), 121u);
    // collected[60] is the noon sample, the one whose horizon call threw.
    EXPECT_TRUE(collected[60].Altitude.has_value());
    EXPECT_FALSE(collected[60].Azimuth.has_value());
    EXPECT_TRUE(collected[59].Azimuth.has_value() && collected[61].Azimuth.has_value());
}

// Zero tilt at the equator, the first fault case, through the collecting call: every altitude is
// kept and no azimuth is.
TEST(SamplePath, CollectedFailedSamplesHaveNoAzimuth)
{
    solar::TSolarState state = Accepted("0", "0", "10", June);
    const std::vector<TPathSample> samples = solar::SamplePath(state);
    ASSERT_EQ(samples.size(), 121u);
    for (const TPathSample& s : samples) {
        EXPECT_TRUE(s.Altitude.has_value());
        EXPECT_FALSE(s.Azimuth.has_value());
    }
}

TEST(SamplePath, PolarNightStaysBelowTheHorizon)
{
    // The December solstice at the pole.
    solar::TSolarState state = Accepted("23.5", "90", "22", December);
    for (const TPathSample& s : solar::SamplePath(state)) {
        ASSERT_TRUE(s.Altitude);
        // Every sample stays near minus the tilt, within 0.01 degrees, so the Sun never comes up.
        EXPECT_NEAR(*s.Altitude, -23.5, 0.01);
    }
}

} // namespace
