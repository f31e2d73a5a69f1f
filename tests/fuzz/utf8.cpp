// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/utf8.h"

#include <array>

namespace fuzz {

std::optional<TCodePoint> LeadingCodePoint(std::string_view bytes)
{
    if (bytes.empty()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(bytes.front());
    // The lead byte fixes the length. 0x80 to 0xC1 (continuation bytes and overlong two-byte
    // leads) and 0xF5 to 0xFF start nothing.
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || bytes.size() < length) {
        return std::nullopt;
    }
    // The mask keeps the lead's payload bits: for length 2 it is 0x7F >> 2 = 0x1F, five bits; for
    // length 4 it is 0x07, three bits.
    char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = code << 6 | (next & 0x3Fu);
    }
    // Indexed by length. A value below the smallest for its length is an overlong form; for
    // example, E0 80 80 decodes to 0, below 0x800, and is refused.
    constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    return TCodePoint{code, length};
}

std::string EncodeUtf8(char32_t codePoint)
{
    if (codePoint < 0x80) {
        return std::string(1, static_cast<char>(codePoint));
    }
    // The loop fills the continuation bytes from the last, six bits each, and leaves the high bits
    // for the lead byte.
    const std::size_t trailing = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    std::string out(trailing + 1, '\0');
    for (std::size_t i = trailing; i > 0; --i) {
        out[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
        codePoint >>= 6;
    }
    constexpr std::array<char32_t, 4> leadMarks{0, 0xC0, 0xE0, 0xF0};
    // Example: for U+00E9, trailing is 1 and out[1] is 0x80 | 0x29 = 0xA9. The remaining value 3
    // gives a lead of 0xC0 | 3 = 0xC3.
    out[0] = static_cast<char>(leadMarks[trailing] | codePoint);
    return out;
}

} // namespace fuzz
