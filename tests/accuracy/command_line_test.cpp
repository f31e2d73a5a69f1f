// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace orvelis::accuracy;

// Wraps ReadCommand so that each test can pass a braced list of arguments.
std::optional<TCommand> Read(std::vector<std::string_view> arguments)
{
    return ReadCommand(arguments);
}

TEST(ReadCommand, DefaultsToTheReportOf2025)
{
    const auto command = Read({});
    ASSERT_TRUE(command);
    EXPECT_EQ(command->Output, TOutput::Report);
    EXPECT_EQ(command->Year, 2025);
}

TEST(ReadCommand, TakesTheCurvesAndAYearInEitherOrder)
{
    // Both orders must give one command, so neither argument is read by its position.
    for (const auto& arguments : {std::vector<std::string_view>{"--altitude-curves", "2024"},
                                  std::vector<std::string_view>{"2024", "--altitude-curves"}}) {
        const auto command = Read(arguments);
        ASSERT_TRUE(command);
        EXPECT_EQ(command->Output, TOutput::AltitudeCurves);
        EXPECT_EQ(command->Year, 2024);
    }
}

TEST(ReadCommand, RefusesWhatIsNoYearInRange)
{
    // Each is refused: a year out of range on either side, a trailing letter, an empty argument, a
    // sign, an unknown option and a fraction.
    for (const std::string_view bad : {"1899", "2101", "2025x", "", "-2025", "--curves", "20.5"}) {
        EXPECT_FALSE(Read({bad})) << "'" << bad << "'";
    }
    // The bounds 1900 and 2100 themselves are accepted.
    EXPECT_TRUE(Read({"1900"}));
    EXPECT_TRUE(Read({"2100"}));
}

} // namespace
