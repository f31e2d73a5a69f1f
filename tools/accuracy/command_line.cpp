// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/accuracy/command_line.h"

#include "tools/accuracy/report.h"

#include <charconv>

namespace orvelis::accuracy {
namespace {

// Accepts only text that from_chars reads whole as a decimal int from FirstYear to LastYear:
// "2025x", " 2025", "+2025", an empty argument or a year out of range all give none.
std::optional<int> ReadYear(std::string_view text)
{
    int year = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
    if (error != std::errc{} || end != text.data() + text.size() || year < FirstYear || year > LastYear) {
        return std::nullopt;
    }
    return year;
}

} // namespace

std::optional<TCommand> ReadCommand(std::span<const std::string_view> arguments)
{
    // Starts from the defaults, so an empty argument list reads as the report for DefaultYear.
    TCommand command;
    for (const std::string_view argument : arguments) {
        if (argument == "--altitude-curves") {
            command.Output = TOutput::AltitudeCurves;
            continue;
        }
        const std::optional<int> year = ReadYear(argument);
        if (!year) {
            return std::nullopt;
        }
        // A later year replaces an earlier one, and the flag may repeat: "2024 2030" reads as
        // 2030.
        command.Year = *year;
    }
    return command;
}

} // namespace orvelis::accuracy
