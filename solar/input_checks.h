// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/solar_state.h"

#include <functional>
#include <string>
#include <string_view>

namespace solar {

enum class TCheckOutcome
{
    Accepted,
    Rejected
};

// The message operation: shows one text and returns when the user has read it.
using TShow = std::function<void(const std::string& text)>;

struct TInputs
{
    std::string_view TiltText, LatitudeText, DayText; // degrees, degrees, day of the month
    int MonthPosition;                                // -1 none, 0 January .. 11 December
    char32_t DecimalSeparator;                        // first character of the regional decimal symbol
};

// Converts and checks the four inputs in a fixed order, showing a message for each failed check at the moment
// it fails, and stores tilt and latitude in radians and the day number in the state. A text that fails its
// first, guarded conversion and is converted again for its range check ends the command: EConvertError
// propagates. The day number is DayNumber's (solar/calendar.h).
TCheckOutcome CheckInputs(const TInputs& inputs, TSolarState& state, const TShow& show);

} // namespace solar
