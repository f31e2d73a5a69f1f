// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// One press of the plot button, decoded from the fuzzer's bytes.
struct TFuzzCommand
{
    std::string Tilt, Latitude, Day; // the three texts as typed: any bytes
    int MonthPosition;               // -1 none, 0 January .. 11 December
    char32_t Separator;              // the decimal separator
};

// A handful of commands reaches every hand-over of the state between commands; more would only slow each run.
inline constexpr std::size_t MaxCommands = 8;

// Decodes a run of up to MaxCommands commands; any bytes after them are ignored. Each command is four fields,
// each ended by a line feed or by the end of the input: a control field, then the tilt, latitude and day
// texts. In any field a backslash takes the next byte as it is, so that a text can hold a line feed. The
// control field's first byte picks the month ('a' January .. 'l' December, anything else none); the first
// code point of the rest, in UTF-8, is the separator, where a byte that starts no valid sequence stands for
// the code point of its value, and any later bytes are ignored. No separator, or one that the number grammar
// itself uses (a digit, blank, sign or exponent letter, which would make texts ambiguous), means the point.
std::vector<TFuzzCommand> DecodeCommands(std::string_view bytes);

} // namespace fuzz
