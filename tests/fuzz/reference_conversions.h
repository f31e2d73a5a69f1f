// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A second, independent reading of the two number grammars, to hold the core's conversions against.
namespace fuzz {

// The value of a floating-point text whose decimal separator is given in UTF-8, in extended precision (a
// value too small for it reads 0); none when the grammar forbids the text or the value lies beyond the
// extended range.
std::optional<long double> ReferenceFloat(std::string_view text, std::string_view separator);

// The value of an integer text; none when the grammar forbids the text or the value lies beyond 32 bits.
std::optional<std::int32_t> ReferenceInt(std::string_view text);

} // namespace fuzz
