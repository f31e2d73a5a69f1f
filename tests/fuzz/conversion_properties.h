// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "solar/conversions.h"

#include <string>
#include <string_view>

namespace fuzz {

// StrToFloat against the reference grammar: it accepts exactly the texts the grammar allows, with the same
// value, raises the error that names the whole text otherwise, and an accepted value written out in full (21
// significant digits, with the same separator) reads back unchanged. Aborts on any difference.
void CheckFloatConversion(std::string_view text, char32_t separator);

// StrToInt against the reference grammar and its error text; an accepted value written back in decimal and in
// hexadecimal reads back unchanged. Aborts on any difference.
void CheckIntConversion(std::string_view text);

// Whether this is the error StrToFloat raises for the text.
bool IsFloatErrorFor(const solar::EConvertError& error, std::string_view text);

} // namespace fuzz
