// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/conversions.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace solar {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexDigitValue(char c)
{
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The separator as the UTF-8 bytes it takes in the text.
std::string Utf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// A cursor over the text being read.
struct TScanner
{
    std::string_view Text;
    std::size_t Pos = 0;

    bool AtEnd() const { return Pos == Text.size(); }
    char Peek() const { return AtEnd() ? '\0' : Text[Pos]; }
    bool Take(char c)
    {
        if (AtEnd() || Text[Pos] != c) {
            return false;
        }
        ++Pos;
        return true;
    }
    bool Take(std::string_view s)
    {
        if (s.empty() || Text.substr(Pos, s.size()) != s) {
            return false;
        }
        Pos += s.size();
        return true;
    }
    void SkipBlanks()
    {
        while (Take(' ')) {
        }
    }
    std::string_view TakeDigits()
    {
        const std::size_t start = Pos;
        while (IsDigit(Peek())) {
            ++Pos;
        }
        return Text.substr(start, Pos - start);
    }
};

[[noreturn]] void FailFloat(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

[[noreturn]] void FailInt(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

// Exponent digits are taken only while the exponent stays below 500; the rest are left behind.
std::string_view TakeExponentDigits(TScanner& in)
{
    const std::size_t start = in.Pos;
    int exponent = 0;
    while (IsDigit(in.Peek()) && exponent * 10 + (in.Peek() - '0') < 500) {
        exponent = exponent * 10 + (in.Peek() - '0');
        ++in.Pos;
    }
    return in.Text.substr(start, in.Pos - start);
}

// Correctly rounded to long double whatever the process's locale. strtold_l, with a C locale of its own, is a
// glibc (and BSD) extension, the one outside standard C++ in the core: std::from_chars for long double gives
// the same values in libstdc++ 12 (it makes a C locale for each call and runs strtold under it) but takes
// two and a half times as long, and plain strtold follows the process's locale.
long double ParseCanonical(const std::string& canonical, bool& overflow)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    errno = 0;
    const long double value = strtold_l(canonical.c_str(), nullptr, cLocale);
    overflow = errno == ERANGE && std::isinf(value);
    if (errno == ERANGE && !overflow) {
        return 0.0L; // too small for the extended range
    }
    return value;
}

} // namespace

long double StrToFloat(std::string_view text, char32_t decimalSeparator)
{
    TScanner in{text};
    in.SkipBlanks();
    const bool negative = in.Take('-');
    if (!negative) {
        in.Take('+');
    }
    const std::string_view whole = in.TakeDigits();
    const bool hasSeparator = in.Take(Utf8(decimalSeparator));
    const std::string_view fraction = hasSeparator ? in.TakeDigits() : std::string_view{};
    if (whole.empty() && !hasSeparator) {
        FailFloat(text);
    }
    std::string_view exponentSign;
    std::string_view exponent;
    if (in.Take('E') || in.Take('e')) {
        if (in.Peek() == '+' || in.Peek() == '-') {
            exponentSign = in.Text.substr(in.Pos++, 1);
        }
        exponent = TakeExponentDigits(in);
    }
    in.SkipBlanks();
    if (!in.AtEnd()) {
        FailFloat(text);
    }
    if (whole.empty() && fraction.empty()) {
        return negative ? -0.0L : 0.0L;
    }
    std::string canonical;
    canonical.reserve(whole.size() + fraction.size() + exponent.size() + 5);
    canonical.append(negative ? "-" : "").append(whole).append(".").append(fraction);
    if (!exponent.empty()) {
        canonical.append("e").append(exponentSign).append(exponent);
    }
    bool overflow = false;
    const long double value = ParseCanonical(canonical, overflow);
    if (overflow) {
        FailFloat(text);
    }
    return value;
}

std::int32_t StrToInt(std::string_view text)
{
    TScanner in{text};
    in.SkipBlanks();
    const bool hex = in.Take('$') || in.Take("0x") || in.Take("0X") || in.Take('x') || in.Take('X');
    if (hex) {
        std::uint32_t pattern = 0;
        int significant = 0;
        bool any = false;
        for (int digit = HexDigitValue(in.Peek()); digit >= 0; digit = HexDigitValue(in.Peek())) {
            ++in.Pos;
            any = true;
            significant += (significant > 0 || digit > 0) ? 1 : 0;
            if (significant > 8) {
                FailInt(text);
            }
            pattern = (pattern << 4) | static_cast<std::uint32_t>(digit);
        }
        if (!any || !in.AtEnd()) {
            FailInt(text);
        }
        return static_cast<std::int32_t>(pattern);
    }
    const bool negative = in.Take('-');
    if (!negative) {
        in.Take('+');
    }
    const std::string_view digits = in.TakeDigits();
    if (digits.empty() || !in.AtEnd()) {
        FailInt(text);
    }
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit) {
            FailInt(text);
        }
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace solar
