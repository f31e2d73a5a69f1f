// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/input_checks.h"

#include "solar/calendar.h"
#include "solar/conversions.h"
#include "solar/messages.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace solar {
namespace {

// Converts degrees to radians into target; false, with target untouched, when the text does not convert or
// the scaling overflows.
bool ConvertAngle(std::string_view text, char32_t separator, long double& target)
{
    long double radians = 0;
    try {
        radians = StrToFloat(text, separator) * PiApprox / 180;
    } catch (const EConvertError&) {
        return false;
    }
    if (!std::isfinite(radians)) {
        return false;
    }
    target = radians;
    return true;
}

bool ConvertDay(std::string_view text, std::int32_t& target)
{
    try {
        target = StrToInt(text);
    } catch (const EConvertError&) {
        return false;
    }
    return true;
}

// Reports one failed check: the message now, and the flag for the outcome.
class TFailures
{
public:
    TFailures(TSolarState& state, const TShow& show) : m_state(state), m_show(show) {}

    void Check(bool passed, std::string_view message)
    {
        if (!passed) {
            m_show(std::string(message));
            m_state.InputError = 1;
        }
    }

private:
    TSolarState& m_state;
    const TShow& m_show;
};

} // namespace

TCheckOutcome CheckInputs(const TInputs& inputs, TSolarState& state, const TShow& show)
{
    const char32_t separator = inputs.DecimalSeparator;
    state.InputError = 0;
    state.AzimuthFault = 0;
    TFailures failures(state, show);

    failures.Check(ConvertAngle(inputs.TiltText, separator, state.Tilt), messages::TiltFormat);
    failures.Check(ConvertAngle(inputs.LatitudeText, separator, state.Latitude), messages::LatitudeFormat);
    // The range checks read the stored radians for the lower bounds and the texts again, unguarded, for the
    // upper ones: a text that failed above ends the command here with EConvertError.
    failures.Check(!(state.Latitude < 0), messages::LatitudeBelowZero);
    failures.Check(!(StrToFloat(inputs.LatitudeText, separator) > 90), messages::LatitudeAboveNinety);
    failures.Check(!(state.Tilt < 0), messages::TiltBelowZero);
    failures.Check(!(StrToFloat(inputs.TiltText, separator) > 40), messages::TiltAboveForty);

    failures.Check(ConvertDay(inputs.DayText, state.Day), messages::DayFormat);
    const bool monthChosen = IsMonthPosition(inputs.MonthPosition);
    failures.Check(monthChosen, messages::MonthNotChosen);
    if (monthChosen) {
        const std::optional<std::int32_t> dayNumber = DayNumber(state.Day, inputs.MonthPosition);
        failures.Check(dayNumber.has_value(), messages::DayNotInMonth);
        state.D = dayNumber.value_or(state.D);
    }
    return state.InputError == 0 ? TCheckOutcome::Accepted : TCheckOutcome::Rejected;
}

} // namespace solar
