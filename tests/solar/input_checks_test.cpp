// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/conversions.h"
#include "solar/input_checks.h"
#include "solar/messages.h"

#include "tests/solar/case_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace msg = solar::messages;
using solar::TCheckOutcome;
using Messages = std::vector<std::string>;

// The month positions as CheckInputs takes them: January is 0, December 11, and None, -1, stands
// for no month chosen.
enum Month
{
    None = -1,
    January,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December
};

// One program run: the state persists from one command to the next, as in the window.
class CheckInputsTest : public ::testing::Test
{
protected:
    // Clears Shown before each command, so each test sees only the latest command's messages,
    // while State carries over from one command to the next within a test.
    TCheckOutcome Press(std::string_view tilt, std::string_view latitude, std::string_view day, int month,
                        char32_t separator = U'.')
    {
        Shown.clear();
        // If CheckInputs throws, the messages shown before the throw stay in Shown for the test to
        // inspect.
        return solar::CheckInputs({tilt, latitude, day, month, separator}, State,
                                  [this](const std::string& text) { Shown.push_back(text); });
    }

    // Turns string_view literals into strings so that the vector compares equal to Shown.
    static Messages Expect(std::initializer_list<std::string_view> texts)
    {
        return {texts.begin(), texts.end()};
    }

    // Default-constructed, as at start-up: several tests rely on its latitude and day starting at
    // 0.
    solar::TSolarState State;
    Messages Shown;
};

TEST_F(CheckInputsTest, FirstPressWithDefaultsWantsDayAndMonth)
{
    EXPECT_EQ(Press("23.5", "56.1", "", None), TCheckOutcome::Rejected);
    EXPECT_EQ(Shown, Expect({msg::DayFormat, msg::MonthNotChosen}));
    EXPECT_EQ(State.InputError, 1);
}

TEST_F(CheckInputsTest, AcceptedInputsAreStoredInRadians)
{
    // Set beforehand to show that an accepted command clears the fault.
    State.AzimuthFault = 1;
    EXPECT_EQ(Press("23.5", "56.1", "22", June), TCheckOutcome::Accepted);
    EXPECT_TRUE(Shown.empty());
    // The expected radians are worked in long double with the model's pi, as CheckInputs stores
    // them.
    EXPECT_EQ(State.Tilt, 23.5L * solar::PiApprox / 180);
    EXPECT_EQ(State.Latitude, 56.1L * solar::PiApprox / 180);
    EXPECT_EQ(State.Day, 22);
    // June 22 is day 173: 151 days up to the end of May plus 22.
    EXPECT_EQ(State.D, 173);
    EXPECT_EQ(State.InputError, 0);
    EXPECT_EQ(State.AzimuthFault, 0);
}

TEST_F(CheckInputsTest, CommaSystemRefusesPointDefaultsAndAbortsAtLatitude)
{
    try {
        // Under a comma system the tilt "23.5" only shows its message and the command goes on; the
        // latitude "56.1" then throws.
        Press("23.5", "56.1", "", None, U',');
        FAIL() << "no conversion error";
    } catch (const solar::EConvertError& error) {
        EXPECT_STREQ(error.what(), "'56.1' is not a valid floating point value");
    }
    // The latitude is still 0 from start-up, so no "below zero" comes between.
    EXPECT_EQ(Shown, Expect({msg::TiltFormat, msg::LatitudeFormat}));
}

TEST_F(CheckInputsTest, CommaSystemAcceptsCommaTexts)
{
    EXPECT_EQ(Press("23,5", "56,1", "01", March, U','), TCheckOutcome::Accepted);
    // 1 March is day 60: 31 + 28 + 1.
    EXPECT_EQ(State.D, 60);
}

TEST_F(CheckInputsTest, MalformedTiltAbortsAtItsRangeCheck)
{
    EXPECT_THROW(Press("abc", "56.1", "01", March), solar::EConvertError);
    // The exception ends the command before the day and month are judged, so only the tilt's
    // message is left.
    EXPECT_EQ(Shown, Expect({msg::TiltFormat}));
}

// 1e4932 is within the extended range; its scaling to radians is not.
const std::string TiltWhoseScalingOverflows = "1" + std::string(4932, '0');

struct TRangeCase
{
    const char* Name;
    std::string_view Tilt, Latitude;
    // The messages expected, in the order they are shown; an empty list means the command is
    // accepted.
    std::vector<std::string_view> Messages;
};

void PrintTo(const TRangeCase& c, std::ostream* os)
{
    *os << c.Name;
}

class RangeChecks : public CheckInputsTest, public ::testing::WithParamInterface<TRangeCase>
{
};

TEST_P(RangeChecks, ShowMessagesInStepOrder)
{
    const TRangeCase& c = GetParam();
    // Day 15 of May is always valid, so only the tilt and latitude checks can add messages.
    const TCheckOutcome outcome = Press(c.Tilt, c.Latitude, "15", May);
    EXPECT_EQ(Shown, Messages(c.Messages.begin(), c.Messages.end()));
    EXPECT_EQ(outcome, c.Messages.empty() ? TCheckOutcome::Accepted : TCheckOutcome::Rejected);
}

// A latitude's range message comes before a tilt's; 1e4932 reads, but times 3.1416 / 180 it
// overflows, which shows both the format message and the range message.
INSTANTIATE_TEST_SUITE_P(
    Bounds, RangeChecks,
    ::testing::Values(
        TRangeCase{"UpperBoundsPass", "40", "90", {}}, TRangeCase{"ZerosPass", "0", "0", {}},
        TRangeCase{"LatitudeAboveNinety", "23.5", "90.01", {msg::LatitudeAboveNinety}},
        TRangeCase{"TiltBelowZero", "-1", "56.1", {msg::TiltBelowZero}},
        TRangeCase{"LatitudeBelowZero", "23.5", "-5", {msg::LatitudeBelowZero}},
        TRangeCase{"TiltJustAboveFortyInExtended", "40.000000000000001", "56.1", {msg::TiltAboveForty}},
        TRangeCase{"ScalingOverflowIsAFormatError",
                   TiltWhoseScalingOverflows,
                   "56.1",
                   {msg::TiltFormat, msg::TiltAboveForty}},
        TRangeCase{"BothOutOfRange", "41", "91", {msg::LatitudeAboveNinety, msg::TiltAboveForty}}),
    TCaseName());

TEST_F(CheckInputsTest, StoredNegativeLatitudeIsJudgedAgainByLaterCommands)
{
    // The rejected latitude is still stored in radians, as the next assertion checks.
    EXPECT_EQ(Press("23.5", "-5", "15", May), TCheckOutcome::Rejected);
    EXPECT_LT(State.Latitude, 0);
    // The malformed text shows its format message, then the stored -5 degrees are judged again and
    // fail the below-zero check before the command throws.
    EXPECT_THROW(Press("23.5", "5..", "15", May), solar::EConvertError);
    EXPECT_EQ(Shown, Expect({msg::LatitudeFormat, msg::LatitudeBelowZero}));
    EXPECT_EQ(State.Latitude, -5 * solar::PiApprox / 180);
}

TEST_F(CheckInputsTest, AllFailuresOfOneCommandAreShown)
{
    // The checks do not stop at the first failure: latitude, day and month each add their message.
    EXPECT_EQ(Press("23.5", "95", "3a", None), TCheckOutcome::Rejected);
    EXPECT_EQ(Shown, Expect({msg::LatitudeAboveNinety, msg::DayFormat, msg::MonthNotChosen}));
}

TEST_F(CheckInputsTest, EmptyDayInFebruaryJudgesTheStoredDay)
{
    // At start-up the stored day is 0, which is no day of February.
    EXPECT_EQ(Press("23.5", "56.1", "", February), TCheckOutcome::Rejected);
    // The empty text shows the format message, then the stored day 0 fails the month check.
    EXPECT_EQ(Shown, Expect({msg::DayFormat, msg::DayNotInMonth}));
    // After a good day the same empty text judges that day: 12 February passes the month check.
    EXPECT_EQ(Press("23.5", "56.1", "12", February), TCheckOutcome::Accepted);
    EXPECT_EQ(Press("23.5", "56.1", "", February), TCheckOutcome::Rejected);
    EXPECT_EQ(Shown, Expect({msg::DayFormat}));
    // 12 February is day 43 (31 + 12), kept from the accepted command.
    EXPECT_EQ(State.D, 43);
}

// A day text and month that together name no day of the model's calendar.
struct TDayCase
{
    const char* Name;
    std::string_view Day;
    int Month;
};

void PrintTo(const TDayCase& c, std::ostream* os)
{
    *os << c.Name;
}

class DayNotInMonth : public CheckInputsTest, public ::testing::WithParamInterface<TDayCase>
{
};

TEST_P(DayNotInMonth, ShowsTheMessageAndKeepsTheDayNumber)
{
    // The accepted command sets the day number to 173, which the rejected one must leave in place.
    ASSERT_EQ(Press("23.5", "56.1", "22", June), TCheckOutcome::Accepted);
    EXPECT_EQ(Press("23.5", "56.1", GetParam().Day, GetParam().Month), TCheckOutcome::Rejected);
    EXPECT_EQ(Shown, Expect({msg::DayNotInMonth}));
    EXPECT_EQ(State.D, 173);
}

// "$FFFFFFFF" reads as -1 through hexadecimal, so it fails as a day outside March and not as a
// format error.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DayNotInMonth,
    ::testing::Values(TDayCase{"NoLeapDay", "29", February}, TDayCase{"April31", "31", April},
                      TDayCase{"June31", "31", June}, TDayCase{"September31", "31", September},
                      TDayCase{"November31", "31", November}, TDayCase{"DayZero", "0", January},
                      TDayCase{"NegativeDay", "-3", July}, TDayCase{"January45", "45", January},
                      TDayCase{"December32", "32", December}, TDayCase{"HexBeyondMonth", "$FFFFFFFF", March}),
    TCaseName());

} // namespace
