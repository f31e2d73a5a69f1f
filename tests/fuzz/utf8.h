// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

struct TCodePoint
{
    char32_t Value;
    std::size_t Length; // bytes
};

// The code point that starts bytes in strict UTF-8 (no overlong form, no surrogate, nothing past U+10FFFF);
// none when bytes is empty or starts with no valid sequence.
std::optional<TCodePoint> LeadingCodePoint(std::string_view bytes);

// The UTF-8 form of a code point, U+0000 .. U+10FFFF without the surrogates.
std::string EncodeUtf8(char32_t codePoint);

} // namespace fuzz
