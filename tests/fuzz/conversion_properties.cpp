// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/conversion_properties.h"

#include "solar/conversions.h"
#include "tests/fuzz/reference_conversions.h"
#include "tests/fuzz/utf8.h"
#include "tests/fuzz/violation.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace fuzz {
namespace {

// Plain == treats -0 and +0 as equal, so signbit separates them; a NaN never equals itself, so a
// NaN result always fails.
bool SameValue(long double a, long double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

std::string Described(const std::optional<long double>& value)
{
    return value ? Exact(*value) : "an error";
}

std::string Described(const std::optional<std::int32_t>& value)
{
    return value ? std::to_string(*value) : "an error";
}

// what() is a C string, so a text with a NUL shows only up to it.
bool HasText(const solar::EConvertError& error, std::string_view expected)
{
    // With no NUL, find gives npos, and substr keeps the whole text.
    return std::string_view(error.what()) == expected.substr(0, expected.find('\0'));
}

std::string FloatErrorText(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid floating point value";
}

void ExpectErrorText(const solar::EConvertError& error, const std::string& expected)
{
    if (!HasText(error, expected)) {
        Violation("conversion error " + Quoted(error.what()) + ", expected " + Quoted(expected));
    }
}

// A thrown error becomes none, but only after its text has been checked against the expected
// wording.
std::optional<long double> TryStrToFloat(std::string_view text, char32_t separator)
{
    try {
        return solar::StrToFloat(text, separator);
    } catch (const solar::EConvertError& error) {
        ExpectErrorText(error, FloatErrorText(text));
        return std::nullopt;
    }
}

std::optional<std::int32_t> TryStrToInt(std::string_view text)
{
    try {
        return solar::StrToInt(text);
    } catch (const solar::EConvertError& error) {
        ExpectErrorText(error, "'" + std::string(text) + "' is not a valid integer value");
        return std::nullopt;
    }
}

// A text of the grammar for exactly this value. The grammar takes no exponent of 500 or more, so a value
// beyond that is written out with all its zeros instead.
std::string FullText(long double value, const std::string& separator)
{
    // %.20Le prints a sign, one digit, a point, 20 digits, "e", an exponent sign and up to four
    // exponent digits.
    char printed[64]; // "-d.dddddddddddddddddddde-dddd"
    std::snprintf(printed, sizeof printed, "%.20Le", value);
    std::string_view rest(printed);
    const std::string sign(rest.starts_with('-') ? "-" : "");
    rest.remove_prefix(sign.size());
    const std::size_t e = rest.find('e');
    // Joins the leading digit with the 20 after the point, skipping the point at index 1, for 21
    // digits.
    const std::string digits = std::string(rest.substr(0, 1)) + std::string(rest.substr(2, e - 2));
    const int exponent = std::atoi(std::string(rest.substr(e + 1)).c_str()); // of the first digit
    if (std::abs(exponent) < 500) {
        // For example, 1.5 prints as "1.50000000000000000000e+00", which becomes "1" + separator +
        // "50000000000000000000e0".
        return sign + digits.front() + separator + digits.substr(1) + "e" + std::to_string(exponent);
    }
    if (exponent > 0) {
        // Pads with zeros to exponent + 1 digits in all. For exponent 600, the 21 digits get 580
        // zeros, 601 digits in total.
        return sign + digits + std::string(static_cast<std::size_t>(exponent) - (digits.size() - 1), '0');
    }
    // Places -exponent - 1 zeros after the separator, so for exponent -600 the first digit lands
    // at the 600th place.
    return sign + "0" + separator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
}

std::string HexText(std::int32_t value)
{
    char digits[8];
    // The unsigned cast prints a negative value as its two's-complement bits, so -1 becomes
    // "$ffffffff", exactly filling the 8 characters.
    const auto written = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint32_t>(value), 16);
    return "$" + std::string(digits, written.ptr);
}

} // namespace

bool IsFloatErrorFor(const solar::EConvertError& error, std::string_view text)
{
    return HasText(error, FloatErrorText(text));
}

void CheckFloatConversion(std::string_view text, char32_t separator)
{
    const std::string separatorText = EncodeUtf8(separator);
    const std::optional<long double> expected = ReferenceFloat(text, separatorText);
    const std::optional<long double> read = TryStrToFloat(text, separator);
    const auto call = [&] { return "StrToFloat(" + Quoted(text) + ", " + Quoted(separatorText) + ")"; };
    // Both must agree on success, and on a success they must agree on the exact value, sign
    // included.
    if (read.has_value() != expected.has_value() || (read && !SameValue(*read, *expected))) {
        Violation(call() + " gives " + Described(read) + ", the grammar " + Described(expected));
    }
    if (!read) {
        return;
    }
    // The value's own full text must read back to the same value, including values written without
    // an exponent.
    const std::string again = FullText(*read, separatorText);
    const std::optional<long double> reread = TryStrToFloat(again, separator);
    if (!reread || !SameValue(*reread, *read)) {
        Violation(call() + " gives " + Exact(*read) + " but its full text " + Quoted(again) + " gives " +
                  Described(reread));
    }
}

void CheckIntConversion(std::string_view text)
{
    const std::optional<std::int32_t> expected = ReferenceInt(text);
    const std::optional<std::int32_t> read = TryStrToInt(text);
    // Comparing the optionals checks presence and value together.
    if (read != expected) {
        Violation("StrToInt(" + Quoted(text) + ") gives " + Described(read) + ", the grammar " +
                  Described(expected));
    }
    if (!read) {
        return;
    }
    // Both the decimal text and the $-prefixed hexadecimal text of the result must read back to
    // it.
    for (const std::string& again : {std::to_string(*read), HexText(*read)}) {
        if (TryStrToInt(again) != read) {
            Violation("StrToInt(" + Quoted(text) + ") gives " + Described(read) + " but " + Quoted(again) +
                      " gives " + Described(TryStrToInt(again)));
        }
    }
}

} // namespace fuzz
