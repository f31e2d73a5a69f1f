// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/violation.h"

#include "tests/fuzz/utf8.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace fuzz {

// The leading line break puts the report on a line of its own even when earlier output on stderr
// left one open; abort then ends the run at once, without running exit handlers.
void Violation(const std::string& what)
{
    std::fprintf(stderr, "\n==== Property violated: %s\n", what.c_str());
    std::abort();
}

std::string Quoted(std::string_view text)
{
    std::string out = "'";
    while (!text.empty()) {
        const std::optional<TCodePoint> leading = LeadingCodePoint(text);
        // Code points from 0x20 to 0x7E and above 0x9F pass as they are, so DEL and the C1
        // controls 0x7F to 0x9F are escaped along with the C0 controls; an empty optional, a byte
        // that starts no valid sequence, is escaped too.
        const bool printable =
            leading && (leading->Value > 0x9F || (leading->Value >= 0x20 && leading->Value < 0x7F));
        // The backslash is escaped so that a literal "\x41" in the text cannot be read as an
        // escaped byte.
        if (printable && leading->Value != U'\\') {
            out += text.substr(0, leading->Length);
            text.remove_prefix(leading->Length);
            continue;
        }
        // Four characters for the escape plus the terminating NUL.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text.front()));
        out += escaped;
        // Only one byte is consumed, so a broken sequence such as "1\xff" shows each of its bytes,
        // giving '1\xFF', and decoding starts again at the next byte.
        text.remove_prefix(1);
    }
    return out + "'";
}

std::string Exact(long double value)
{
    char buffer[64];
    // 21 significant digits are enough to tell apart any two values of the x87 extended format
    // with its 64-bit mantissa; 64 bytes hold the longest such text with sign and exponent.
    std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
    return buffer;
}

} // namespace fuzz
