// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace orvelis::accuracy {

inline constexpr int DefaultYear = 2025;

enum class TOutput
{
    Report,        // the Markdown tables
    AltitudeCurves // the data of the figure
};

struct TCommand
{
    TOutput Output = TOutput::Report;
    int Year = DefaultYear;
};

// Reads "[--altitude-curves] [YEAR]" in either order; none when an argument is neither, or the year is not a
// whole number from FirstYear to LastYear.
std::optional<TCommand> ReadCommand(std::span<const std::string_view> arguments);

} // namespace orvelis::accuracy
