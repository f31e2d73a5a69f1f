// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/input_checks.h"

#include "solar/conversions.h"
#include "solar/messages.h"

#include <array>
#include <cmath>

namespace solar {
namespace {

struct TMonth
{
    std::int32_t Length;
    std::int32_t DaysBefore;
};

// No leap year: February always has 28 days.
constexpr std::array<TMonth, 12> Months{{{31, 0},
                                         {28, 31},
                                         {31, 59},
                                         {30, 90},
                                         {31, 120},
                                         {30, 151},
                                         {31, 181},
                                         {31, 212},
                                         {30, 243},
                                         {31, 273},
                                         {30, 304},
                                         {31, 334}}};

bool IsMonthPosition(int position)
{
    return position >= 0 && position < static_cast<int>(Months.size());
}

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

std::optional<std::int32_t> DayNumber(std::int32_t day, int monthPosition)
{
    if (!IsMonthPosition(monthPosition)) {
        return std::nullopt;
    }
    const TMonth& month = Months[static_cast<std::size_t>(monthPosition)];
    if (day < 1 || day > month.Length) {
        return std::nullopt;
    }
    return day + month.DaysBefore;
}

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
