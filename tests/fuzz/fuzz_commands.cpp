// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/fuzz_commands.h"

#include "tests/fuzz/utf8.h"

#include <optional>

namespace fuzz {
namespace {

// Reads one field from pos on and moves pos past the line feed that ends it.
std::string ReadField(std::string_view bytes, std::size_t& pos)
{
    // Bytes are collected until an unescaped line feed or the end of input. The ending line feed
    // is consumed but not kept.
    std::string field;
    while (pos < bytes.size()) {
        const char c = bytes[pos++];
        if (c == '\n') {
            break;
        }
        // A backslash copies the following byte as it is, even a line feed. A backslash as the
        // very last byte has nothing to escape and is kept itself.
        if (c == '\\' && pos < bytes.size()) {
            field += bytes[pos++];
            continue;
        }
        field += c;
    }
    return field;
}

bool IsGrammarCharacter(char32_t c)
{
    return (c >= U'0' && c <= U'9') || c == U' ' || c == U'+' || c == U'-' || c == U'e' || c == U'E';
}

char32_t DecodeSeparator(std::string_view bytes)
{
    if (bytes.empty()) {
        return U'.';
    }
    const std::optional<TCodePoint> leading = LeadingCodePoint(bytes);
    // A byte that begins no valid sequence is taken as the code point of its value; for example,
    // byte 0xFF gives U+00FF.
    const char32_t chosen = leading ? leading->Value : static_cast<unsigned char>(bytes.front());
    return IsGrammarCharacter(chosen) ? U'.' : chosen;
}

int DecodeMonth(std::string_view control)
{
    if (control.empty() || control.front() < 'a' || control.front() > 'l') {
        return -1;
    }
    // 'a' to 'l' map to 0 to 11; for example, 'c' gives 2.
    return control.front() - 'a';
}

} // namespace

std::vector<TFuzzCommand> DecodeCommands(std::string_view bytes)
{
    std::vector<TFuzzCommand> commands;
    std::size_t pos = 0;
    // Fields that run past the end of input come back empty, so a truncated last command still
    // counts. Decoding stops after MaxCommands.
    while (pos < bytes.size() && commands.size() < MaxCommands) {
        const std::string control = ReadField(bytes, pos);
        TFuzzCommand command;
        command.Tilt = ReadField(bytes, pos);
        command.Latitude = ReadField(bytes, pos);
        command.Day = ReadField(bytes, pos);
        command.MonthPosition = DecodeMonth(control);
        // The separator is read from the control field after its month byte. An empty control
        // field passes an empty view, which decodes to the point.
        command.Separator = DecodeSeparator(std::string_view(control).substr(control.empty() ? 0 : 1));
        commands.push_back(std::move(command));
    }
    return commands;
}

} // namespace fuzz
