// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace fuzz {

// Reports a broken property on stderr and aborts, so that libFuzzer keeps the input as a finding.
[[noreturn]] void Violation(const std::string& what);

// The text in single quotes, with control characters, the backslash and every byte outside valid UTF-8
// written as \xNN, so that a report shows NULs, line breaks and broken sequences for what they are.
std::string Quoted(std::string_view text);

// A long double with enough digits to tell any two apart.
std::string Exact(long double value);

} // namespace fuzz
