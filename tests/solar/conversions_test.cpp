// SPDX-FileCopyrightText: The Orvelis developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solar/conversions.h"

#include "tests/solar/case_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using solar::EConvertError;

// One row of the StrToFloat table, named for the test's suffix.
struct TFloatCase
{
    // TCaseName turns this into the test's name, so it may hold only letters, digits and
    // underscores.
    const char* Name;
    // A string_view, so that texts built with the sv suffix keep an embedded NUL that a C string
    // would cut off.
    std::string_view Text;
    // The decimal separator as a code point, matched against the UTF-8 text; U+066B is the two
    // bytes D9 AB in the NonAsciiSeparator row.
    char32_t Sep;
    // No value means the text must be rejected with EConvertError.
    std::optional<long double> Want;
};

// Lets gtest print the case's name and text in a failure instead of dumping the struct's bytes.
void PrintTo(const TFloatCase& c, std::ostream* os)
{
    *os << c.Name << " '" << c.Text << "'";
}

class StrToFloatTable : public ::testing::TestWithParam<TFloatCase>
{
};

TEST_P(StrToFloatTable, ReadsOrRejects)
{
    const TFloatCase& c = GetParam();
    if (!c.Want) {
        EXPECT_THROW(solar::StrToFloat(c.Text, c.Sep), EConvertError);
        return;
    }
    // An exact comparison: each wanted value is a long double literal, so the reading must round
    // to the same extended value.
    EXPECT_EQ(solar::StrToFloat(c.Text, c.Sep), *c.Want);
}

using namespace std::string_view_literals;

// The grammar here is narrower than the C library's: only spaces count as blanks, hexadecimal, inf
// and nan are refused, a separator with no digits around it reads as zero, an exponent marker with
// no digits is ignored, and only the chosen separator is accepted.
INSTANTIATE_TEST_SUITE_P(Grammar, StrToFloatTable,
                         ::testing::Values(TFloatCase{"PlainDecimal", "23.5", U'.', 23.5L},
                                           TFloatCase{"Integer", "40", U'.', 40.0L},
                                           TFloatCase{"CommaSeparator", "23,5", U',', 23.5L},
                                           TFloatCase{"CommaRefusesPoint", "23.5", U',', std::nullopt},
                                           TFloatCase{"PointRefusesComma", "23,5", U'.', std::nullopt},
                                           TFloatCase{"LoneSeparatorIsZero", ".", U'.', 0.0L},
                                           TFloatCase{"SignAndSeparatorIsZero", "-.", U'.', -0.0L},
                                           TFloatCase{"TrailingSeparator", "5.", U'.', 5.0L},
                                           TFloatCase{"LeadingSeparator", ".25", U'.', 0.25L},
                                           TFloatCase{"Blanks", "   -1.5  ", U'.', -1.5L},
                                           TFloatCase{"PlusSign", "+7", U'.', 7.0L},
                                           TFloatCase{"TabIsNoBlank", "\t1", U'.', std::nullopt},
                                           TFloatCase{"TrailingTabIsNoBlank", "1\t", U'.', std::nullopt},
                                           TFloatCase{"Empty", "", U'.', std::nullopt},
                                           TFloatCase{"OnlyBlanks", "   ", U'.', std::nullopt},
                                           TFloatCase{"OnlySign", "-", U'.', std::nullopt},
                                           TFloatCase{"TwoSigns", "+-1", U'.', std::nullopt},
                                           TFloatCase{"BlankAfterSign", "- 1", U'.', std::nullopt},
                                           TFloatCase{"Exponent", "1.5e3", U'.', 1500.0L},
                                           TFloatCase{"UpperExponentSigned", "25E-1", U'.', 2.5L},
                                           TFloatCase{"ExponentWithoutDigitsIsZero", "3e", U'.', 3.0L},
                                           TFloatCase{"ExponentSignWithoutDigits", "3e+", U'.', 3.0L},
                                           TFloatCase{"SeparatorThenExponent", ".e5", U'.', 0.0L},
                                           TFloatCase{"ExponentAlone", "e5", U'.', std::nullopt},
                                           TFloatCase{"Exponent499", "1e499", U'.', 1e499L},
                                           TFloatCase{"Exponent500LeavesADigit", "1e500", U'.', std::nullopt},
                                           TFloatCase{"ExponentLeadingZeros", "1e000000000012", U'.', 1e12L},
                                           TFloatCase{"NegativeExponent499", "1e-499", U'.', 1e-499L},
                                           TFloatCase{"ExtendedHoldsBeyondDouble", "1e400", U'.', 1e400L},
                                           TFloatCase{"Hexadecimal", "0x10", U'.', std::nullopt},
                                           TFloatCase{"Infinity", "inf", U'.', std::nullopt},
                                           TFloatCase{"NotANumber", "nan", U'.', std::nullopt},
                                           TFloatCase{"ThousandsSeparator", "1,000.5", U'.', std::nullopt},
                                           TFloatCase{"NulByte", "1\0"sv, U'.', std::nullopt},
                                           TFloatCase{"NonAsciiDigit", "\xd9\xa1", U'.', std::nullopt},
                                           TFloatCase{"InvalidUtf8", "1\xff", U'.', std::nullopt},
                                           TFloatCase{"NonAsciiSeparator",
                                                      "1\xd9\xab"
                                                      "5",
                                                      U'\u066B', 1.5L}),
                         TCaseName());

TEST(StrToFloat, ReadsAtTheExtendedMantissa)
{
    // Double precision cannot tell these apart from 40; the range check depends on it.
    EXPECT_GT(solar::StrToFloat("40.000000000000001", U'.'), 40.0L);
    // The reading must round to the same extended value as the compiler's own literal.
    EXPECT_EQ(solar::StrToFloat("0.1", U'.'), 0.1L);
}

TEST(StrToFloat, RangeOfTheExtendedFormat)
{
    // A thousand nines are about 1e1000, far past the double range of about 1.8e308 but within the
    // extended range of about 1.19e4932.
    const std::string thousandDigits(1000, '9');
    EXPECT_GT(solar::StrToFloat(thousandDigits, U'.'), 9e999L);
    // 1 followed by 4933 zeros is 1e4933, past the extended maximum, and is refused rather than
    // read as infinity.
    EXPECT_THROW(solar::StrToFloat("1" + std::string(4933, '0'), U'.'), EConvertError);
    // 4500 zeros and the exponent 499 together give 1e4999, so the range is judged on the digits
    // and the exponent combined.
    EXPECT_THROW(solar::StrToFloat("1" + std::string(4500, '0') + "e499", U'.'), EConvertError);
    // 1e-5001 lies below the smallest subnormal extended value, about 3.6e-4951, and underflows to
    // zero without an error.
    EXPECT_EQ(solar::StrToFloat("0." + std::string(5000, '0') + "1", U'.'), 0.0L);
}

TEST(StrToFloat, ErrorNamesTheWholeText)
{
    try {
        // With a comma separator the point is already foreign, and the x would fail in any case.
        solar::StrToFloat(" 56.1x", U',');
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        // The message quotes the text as given, leading blank included, not the trimmed form.
        EXPECT_STREQ(error.what(), "' 56.1x' is not a valid floating point value");
    }
}

// One row of the StrToInt table; no value means the text must be refused.
struct TIntCase
{
    const char* Name;
    std::string_view Text;
    std::optional<std::int32_t> Want;
};

// Prints the case's name and text in a failure message.
void PrintTo(const TIntCase& c, std::ostream* os)
{
    *os << c.Name << " '" << c.Text << "'";
}

class StrToIntTable : public ::testing::TestWithParam<TIntCase>
{
};

TEST_P(StrToIntTable, ReadsOrRejects)
{
    const TIntCase& c = GetParam();
    if (!c.Want) {
        EXPECT_THROW(solar::StrToInt(c.Text), EConvertError);
        return;
    }
    EXPECT_EQ(solar::StrToInt(c.Text), *c.Want);
}

// Leading blanks are skipped but a trailing blank is refused; $, x, X, 0x and 0X start
// hexadecimal, which takes no sign and up to eight significant digits that wrap into the int32
// range by their top bit, so $FFFFFFFF reads as -1 and $80000000 as INT32_MIN, while leading zeros
// do not count toward the eight.
INSTANTIATE_TEST_SUITE_P(
    Grammar, StrToIntTable,
    ::testing::Values(
        TIntCase{"ListEntry", "01", 1}, TIntCase{"ListEntryNine", "09", 9}, TIntCase{"Plain", "31", 31},
        TIntCase{"LeadingBlanks", "  7", 7}, TIntCase{"TrailingBlank", "7 ", std::nullopt},
        TIntCase{"Negative", "-5", -5}, TIntCase{"Plus", "+5", 5}, TIntCase{"Empty", "", std::nullopt},
        TIntCase{"OnlySign", "-", std::nullopt}, TIntCase{"Decimal", "1.0", std::nullopt},
        TIntCase{"Maximum", "2147483647", 2147483647}, TIntCase{"AboveMaximum", "2147483648", std::nullopt},
        TIntCase{"Minimum", "-2147483648", INT32_MIN}, TIntCase{"BelowMinimum", "-2147483649", std::nullopt},
        TIntCase{"ManyLeadingZeros", "000000000000000000031", 31}, TIntCase{"Dollar", "$1F", 31},
        TIntCase{"LowerX", "x1f", 31}, TIntCase{"UpperX", "X1F", 31}, TIntCase{"ZeroX", "0x10", 16},
        TIntCase{"ZeroUpperX", "0X10", 16}, TIntCase{"TopBitSetIsNegative", "$FFFFFFFF", -1},
        TIntCase{"EightDigits", "$80000000", INT32_MIN}, TIntCase{"NineDigits", "$100000000", std::nullopt},
        TIntCase{"LeadingZerosNotSignificant", "$000000001", 1}, TIntCase{"PrefixAlone", "$", std::nullopt},
        TIntCase{"ZeroXAlone", "0x", std::nullopt}, TIntCase{"SignedHex", "-$10", std::nullopt},
        TIntCase{"BadHexDigit", "$1G", std::nullopt}, TIntCase{"Tab", "\t1", std::nullopt},
        TIntCase{"NulByte", "1\0"sv, std::nullopt}, TIntCase{"Cyrillic", "\xd0\xb0", std::nullopt}),
    TCaseName());

} // namespace
