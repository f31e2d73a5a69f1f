// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/reference_conversions.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace fuzz {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view DecimalDigits = "0123456789";
constexpr std::string_view HexDigits = "0123456789abcdefABCDEF";

// Splits off the longest prefix of rest made of allowed characters.
std::string_view TakeSpan(std::string_view& rest, std::string_view allowed)
{
    const std::size_t length = std::min(rest.find_first_not_of(allowed), rest.size());
    const std::string_view span = rest.substr(0, length);
    rest.remove_prefix(length);
    return span;
}

bool TakePrefix(std::string_view& rest, std::string_view prefix)
{
    if (!rest.starts_with(prefix)) {
        return false;
    }
    rest.remove_prefix(prefix.size());
    return true;
}

std::string_view TakeSign(std::string_view& rest)
{
    const std::string_view sign = rest.substr(0, rest.starts_with('+') || rest.starts_with('-') ? 1 : 0);
    rest.remove_prefix(sign.size());
    return sign;
}

std::string_view WithoutLeadingBlanks(std::string_view text)
{
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string_view WithoutLeadingZeros(std::string_view digits)
{
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

// The grammar takes exponent digits only while the exponent stays below 500 and leaves the rest behind, so a
// longer exponent is a text with something left over.
bool ExponentFits(std::string_view digits)
{
    const std::string_view significant = WithoutLeadingZeros(digits);
    return significant.size() < 3 || (significant.size() == 3 && significant < "500");
}

// strtold reads the C grammar in the C locale, which stays in force: nothing here calls setlocale.
std::optional<long double> ReadExtended(const std::string& canonical)
{
    errno = 0;
    const long double value = std::strtold(canonical.c_str(), nullptr);
    if (std::isinf(value)) {
        return std::nullopt;
    }
    if (errno == ERANGE && std::fabs(value) < LDBL_MIN) {
        return 0.0L;
    }
    return value;
}

// At least one hexadecimal digit, at most eight significant ones, taken as a 32-bit pattern.
std::optional<std::int32_t> ReadHexPattern(std::string_view digits)
{
    const std::string_view significant = WithoutLeadingZeros(digits);
    if (digits.empty() || digits.find_first_not_of(HexDigits) != std::string_view::npos ||
        significant.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t pattern = 0;
    std::from_chars(significant.data(), significant.data() + significant.size(), pattern, 16);
    return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> ReadSignedDecimal(std::string_view rest)
{
    const bool negative = TakeSign(rest) == "-";
    const std::string_view significant = WithoutLeadingZeros(rest);
    if (rest.empty() || rest.find_first_not_of(DecimalDigits) != std::string_view::npos ||
        significant.size() > 10) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    std::from_chars(significant.data(), significant.data() + significant.size(), magnitude);
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

std::optional<long double> ReferenceFloat(std::string_view text, std::string_view separator)
{
    // Blanks, the space only, may stand at either end.
    std::string_view rest = WithoutLeadingBlanks(text);
    rest = rest.substr(0, rest.find_last_not_of(' ') + 1);

    const bool negative = TakeSign(rest) == "-";
    const std::string_view whole = TakeSpan(rest, DecimalDigits);
    const bool hasSeparator = TakePrefix(rest, separator);
    const std::string_view fraction = hasSeparator ? TakeSpan(rest, DecimalDigits) : ""sv;
    std::string_view exponentSign;
    std::string_view exponentDigits;
    if (TakePrefix(rest, "e") || TakePrefix(rest, "E")) {
        exponentSign = TakeSign(rest);
        exponentDigits = TakeSpan(rest, DecimalDigits);
    }
    if (!rest.empty() || (whole.empty() && !hasSeparator) || !ExponentFits(exponentDigits)) {
        return std::nullopt;
    }
    if (whole.empty() && fraction.empty()) {
        return negative ? -0.0L : 0.0L; // a lone separator, whatever exponent follows
    }
    std::string canonical(negative ? "-" : "");
    canonical.append(whole).append(".").append(fraction).append("e").append(exponentSign);
    canonical.append(exponentDigits.empty() ? "0"sv : exponentDigits);
    return ReadExtended(canonical);
}

std::optional<std::int32_t> ReferenceInt(std::string_view text)
{
    std::string_view rest = WithoutLeadingBlanks(text);
    for (const std::string_view prefix : {"0x"sv, "0X"sv, "$"sv, "x"sv, "X"sv}) {
        if (TakePrefix(rest, prefix)) {
            return ReadHexPattern(rest);
        }
    }
    return ReadSignedDecimal(rest);
}

} // namespace fuzz
