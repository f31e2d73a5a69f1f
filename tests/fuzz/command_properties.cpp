// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/command_properties.h"

#include "solar/conversions.h"
#include "solar/input_checks.h"
#include "solar/messages.h"
#include "tests/fuzz/conversion_properties.h"
#include "tests/fuzz/fuzz_commands.h"
#include "tests/fuzz/path_properties.h"
#include "tests/fuzz/violation.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace fuzz {
namespace {

namespace msg = solar::messages;

// CheckInputs' messages in the order of the steps that show them. The sampler's message is the plot
// command's to show, never CheckInputs'.
constexpr std::array<std::string_view, 9> StepMessages{
    msg::TiltFormat,          msg::LatitudeFormat, msg::LatitudeBelowZero,
    msg::LatitudeAboveNinety, msg::TiltBelowZero,  msg::TiltAboveForty,
    msg::DayFormat,           msg::MonthNotChosen, msg::DayNotInMonth};

// Returns the message's index in StepMessages, or StepMessages.size() (9) when the text is none of
// them, since std::find then yields end().
std::size_t StepOf(std::string_view message)
{
    return static_cast<std::size_t>(std::find(StepMessages.begin(), StepMessages.end(), message) -
                                    StepMessages.begin());
}

std::string Described(const TFuzzCommand& command)
{
    // The buffer fits "U+" and up to eight hex digits plus the NUL; %04X pads to at least four
    // digits, so separator 0x2C prints as "U+002C".
    char separator[16];
    std::snprintf(separator, sizeof separator, "U+%04X", static_cast<unsigned>(command.Separator));
    return "command (tilt " + Quoted(command.Tilt) + ", latitude " + Quoted(command.Latitude) + ", day " +
           Quoted(command.Day) + ", month " + std::to_string(command.MonthPosition) + ", separator " +
           separator + ")";
}

// The messages of one command, as their steps, checked as they arrive.
class TShownMessages
{
public:
    explicit TShownMessages(const TFuzzCommand& command) : m_command(command) {}

    // Each message must be known and must come at a step strictly after the last one recorded, so
    // a repeat or an out-of-order message is reported. For example, TiltBelowZero (step 4)
    // followed by LatitudeFormat (step 1) fails because 4 >= 1.
    void Show(const std::string& text)
    {
        const std::size_t step = StepOf(text);
        if (step == StepMessages.size()) {
            Violation(Described(m_command) + ": CheckInputs showed the unknown message " + Quoted(text));
        }
        if (!m_steps.empty() && m_steps.back() >= step) {
            Violation(Described(m_command) + ": CheckInputs showed " + Quoted(text) + " after " +
                      Quoted(StepMessages[m_steps.back()]));
        }
        m_steps.push_back(step);
    }

    bool Empty() const { return m_steps.empty(); }
    // The recorded steps strictly ascend, so each message is found at most once.
    bool Has(std::string_view message) const
    {
        return std::find(m_steps.begin(), m_steps.end(), StepOf(message)) != m_steps.end();
    }
    // True when no message of a step after the given message's step was shown.
    bool NoneAfter(std::string_view message) const
    {
        // Because the steps ascend, only the last one needs comparing; with nothing shown the
        // answer is true.
        return m_steps.empty() || m_steps.back() <= StepOf(message);
    }

    std::string Listed() const
    {
        // Gives the count, then each shown message quoted, in the order shown.
        std::string out = std::to_string(m_steps.size()) + " messages";
        for (const std::size_t step : m_steps) {
            out += ", " + Quoted(StepMessages[step]);
        }
        return out;
    }

private:
    // Held by reference, so this object must not outlive the command; CheckCommand keeps both in
    // one scope.
    const TFuzzCommand& m_command;
    std::vector<std::size_t> m_steps;
};

// A text fails its second reading only when its first, guarded one failed: the latitude's second reading
// comes at the latitude's range check, the tilt's at the tilt's, and nothing runs after it.
void CheckAbort(const TFuzzCommand& command, const TShownMessages& shown, const solar::EConvertError& error)
{
    // LatitudeFormat is step 1 and LatitudeBelowZero step 2, so the latitude abort allows only
    // steps up to 2. The tilt abort allows up to step 4, because the latitude's steps 1 to 3 come
    // before the tilt's range check.
    const bool latitudeAbort = IsFloatErrorFor(error, command.Latitude) && shown.Has(msg::LatitudeFormat) &&
                               shown.NoneAfter(msg::LatitudeBelowZero);
    const bool tiltAbort = IsFloatErrorFor(error, command.Tilt) && shown.Has(msg::TiltFormat) &&
                           shown.NoneAfter(msg::TiltBelowZero);
    // The error passes if it fits either text; when it fits neither, it is reported together with
    // the messages shown so far.
    if (!latitudeAbort && !tiltAbort) {
        Violation(Described(command) + ": EConvertError " + Quoted(error.what()) + " after " +
                  shown.Listed());
    }
}

void CheckKeptValues(const TFuzzCommand& command, const solar::TSolarState& before,
                     const solar::TSolarState& after, const TShownMessages& shown)
{
    // Each clause reads "message not shown, or value unchanged". D must stay as it was whenever
    // either month message was shown.
    const bool kept =
        (!shown.Has(msg::TiltFormat) || after.Tilt == before.Tilt) &&
        (!shown.Has(msg::LatitudeFormat) || after.Latitude == before.Latitude) &&
        (!shown.Has(msg::DayFormat) || after.Day == before.Day) &&
        (!(shown.Has(msg::MonthNotChosen) || shown.Has(msg::DayNotInMonth)) || after.D == before.D);
    if (!kept) {
        Violation(Described(command) + ": a failed check changed its stored value; " + shown.Listed());
    }
}

void CheckOutcome(const TFuzzCommand& command, const solar::TSolarState& state, const TShownMessages& shown,
                  solar::TCheckOutcome outcome)
{
    const bool accepted = outcome == solar::TCheckOutcome::Accepted;
    // A command is accepted exactly when no message was shown. InputError must be 0 when accepted
    // and 1 when rejected, and AzimuthFault must be 0 in both cases.
    if (accepted != shown.Empty() || state.InputError != (accepted ? 0 : 1) || state.AzimuthFault != 0) {
        Violation(Described(command) + ": " + (accepted ? "accepted" : "rejected") + " with InputError " +
                  std::to_string(state.InputError) + ", AzimuthFault " + std::to_string(state.AzimuthFault) +
                  " and " + shown.Listed());
    }
}

// The number of the day in a year without 29 February (1 for 1 January), read off the calendar rather than
// off a table of month lengths; none when the day is no day of that month.
std::optional<std::int32_t> OrdinalDay(std::int32_t day, int monthPosition)
{
    namespace chrono = std::chrono;
    // A common year, so 29 February fails date.ok() and the largest ordinal is 365.
    constexpr chrono::year commonYear{2023};
    // Guards the unsigned casts below, so a negative or large day never wraps into a value that
    // chrono::day cannot hold.
    if (day < 1 || day > 31) {
        return std::nullopt;
    }
    // Month positions are zero-based: position 0 is January. A position outside 0 .. 11 gives a
    // month that is not ok(), so the result is none.
    const chrono::year_month_day date{commonYear, chrono::month{static_cast<unsigned>(monthPosition + 1)},
                                      chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok()) {
        return std::nullopt;
    }
    // Counts the days since 1 January and adds one. For example, 1 March is 31 + 28 = 59 days
    // later, so its number is 60.
    return static_cast<std::int32_t>(
        (chrono::sys_days{date} - chrono::sys_days{commonYear / chrono::January / 1}).count() + 1);
}

void CheckDayInMonth(const TFuzzCommand& command, const solar::TSolarState& state,
                     const TShownMessages& shown)
{
    // The message is wrong when the stored day together with the chosen month forms a real date,
    // for example day 30 in month position 3 (April).
    if (shown.Has(msg::DayNotInMonth) && OrdinalDay(state.Day, command.MonthPosition)) {
        Violation(Described(command) + ": " + Quoted(msg::DayNotInMonth) + " for day " +
                  std::to_string(state.Day) + ", a day of that month");
    }
}

// The day number must be the calendar's, which also keeps it within 1 .. 365.
void CheckAcceptedState(const TFuzzCommand& command, const solar::TSolarState& state)
{
    // Both limits use PiApprox rather than an exact pi, so a boundary input such as tilt 40
    // passes.
    const long double maxTilt = 40 * solar::PiApprox / 180;
    const long double maxLatitude = 90 * solar::PiApprox / 180;
    // The negated comparisons also fail a NaN. A nullopt never equals D, so an accepted day that
    // its month lacks is also a violation.
    if (!(state.Tilt >= 0 && state.Tilt <= maxTilt) ||
        !(state.Latitude >= 0 && state.Latitude <= maxLatitude) ||
        OrdinalDay(state.Day, command.MonthPosition) != state.D) {
        Violation(Described(command) + ": accepted with tilt " + Exact(state.Tilt) + " rad, latitude " +
                  Exact(state.Latitude) + " rad, day " + std::to_string(state.Day) + ", D " +
                  std::to_string(state.D));
    }
}

} // namespace

void CheckCommand(const TFuzzCommand& command, solar::TSolarState& state)
{
    // CheckInputs writes into state, so this copy is what CheckKeptValues compares against.
    const solar::TSolarState before = state;
    TShownMessages shown(command);
    const solar::TInputs inputs{command.Tilt, command.Latitude, command.Day, command.MonthPosition,
                                command.Separator};
    solar::TCheckOutcome outcome{};
    try {
        // The callback records each message as it is shown, so order and duplicate checks happen
        // at the moment of showing.
        outcome = solar::CheckInputs(inputs, state, [&shown](const std::string& text) { shown.Show(text); });
    } catch (const solar::EConvertError& error) {
        // After the exception no outcome exists, so only the abort and the kept values are checked
        // before returning.
        CheckAbort(command, shown, error);
        CheckKeptValues(command, before, state, shown);
        return;
    }
    CheckKeptValues(command, before, state, shown);
    CheckDayInMonth(command, state, shown);
    CheckOutcome(command, state, shown, outcome);
    // Only an accepted command goes on to the range checks and the path run.
    if (outcome == solar::TCheckOutcome::Accepted) {
        CheckAcceptedState(command, state);
        CheckPath(state);
    }
}

} // namespace fuzz
