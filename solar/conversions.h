// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace solar {

// The error of a text that is not a number of the expected form.
struct EConvertError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// Reads a decimal number at the 64-bit mantissa of long double: optional spaces, an optional sign, digits,
// optionally the decimal separator and digits, optionally "E"/"e", a sign and exponent digits (taken only
// while the exponent stays below 500), optional spaces. A lone separator reads 0; a value beyond the extended
// range fails, one too small for it reads 0. Throws EConvertError("'<text>' is not a valid floating point
// value").
long double StrToFloat(std::string_view text, char32_t decimalSeparator);

// Reads a 32-bit integer: optional leading spaces, then a signed decimal number within the 32-bit range, or a
// "$", "x", "X", "0x" or "0X" prefix and one to eight significant hexadecimal digits taken as a 32-bit
// pattern. Nothing may follow. Throws EConvertError("'<text>' is not a valid integer value").
std::int32_t StrToInt(std::string_view text);

} // namespace solar
