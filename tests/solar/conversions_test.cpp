#include "solar/conversions.h"

#include "tests/solar/case_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using solar::EConvertError;

struct FloatCase
{
    const char* name;
    std::string_view text;
    char32_t sep;
    std::optional<long double> want;
};

void PrintTo(const FloatCase& c, std::ostream* os)
{
    *os << c.name << " '" << c.text << "'";
}

class StrToFloatTable : public ::testing::TestWithParam<FloatCase>
{
};

TEST_P(StrToFloatTable, ReadsOrRejects)
{
    const FloatCase& c = GetParam();
    if (!c.want) {
        EXPECT_THROW(solar::StrToFloat(c.text, c.sep), EConvertError);
        return;
    }
    EXPECT_EQ(solar::StrToFloat(c.text, c.sep), *c.want);
}

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(
    Grammar, StrToFloatTable,
    ::testing::Values(
        FloatCase{"PlainDecimal", "23.5", U'.', 23.5L}, FloatCase{"Integer", "40", U'.', 40.0L},
        FloatCase{"CommaSeparator", "23,5", U',', 23.5L},
        FloatCase{"CommaRefusesPoint", "23.5", U',', std::nullopt},
        FloatCase{"PointRefusesComma", "23,5", U'.', std::nullopt},
        FloatCase{"LoneSeparatorIsZero", ".", U'.', 0.0L},
        FloatCase{"SignAndSeparatorIsZero", "-.", U'.', -0.0L},
        FloatCase{"TrailingSeparator", "5.", U'.', 5.0L}, FloatCase{"LeadingSeparator", ".25", U'.', 0.25L},
        FloatCase{"Blanks", "   -1.5  ", U'.', -1.5L}, FloatCase{"PlusSign", "+7", U'.', 7.0L},
        FloatCase{"TabIsNoBlank", "\t1", U'.', std::nullopt},
        FloatCase{"TrailingTabIsNoBlank", "1\t", U'.', std::nullopt},
        FloatCase{"Empty", "", U'.', std::nullopt}, FloatCase{"OnlyBlanks", "   ", U'.', std::nullopt},
        FloatCase{"OnlySign", "-", U'.', std::nullopt}, FloatCase{"TwoSigns", "+-1", U'.', std::nullopt},
        FloatCase{"BlankAfterSign", "- 1", U'.', std::nullopt}, FloatCase{"Exponent", "1.5e3", U'.', 1500.0L},
        FloatCase{"UpperExponentSigned", "25E-1", U'.', 2.5L},
        FloatCase{"ExponentWithoutDigitsIsZero", "3e", U'.', 3.0L},
        FloatCase{"ExponentSignWithoutDigits", "3e+", U'.', 3.0L},
        FloatCase{"SeparatorThenExponent", ".e5", U'.', 0.0L},
        FloatCase{"ExponentAlone", "e5", U'.', std::nullopt}, FloatCase{"Exponent499", "1e499", U'.', 1e499L},
        FloatCase{"Exponent500LeavesADigit", "1e500", U'.', std::nullopt},
        FloatCase{"ExponentLeadingZeros", "1e000000000012", U'.', 1e12L},
        FloatCase{"NegativeExponent499", "1e-499", U'.', 1e-499L},
        FloatCase{"ExtendedHoldsBeyondDouble", "1e400", U'.', 1e400L},
        FloatCase{"Hexadecimal", "0x10", U'.', std::nullopt},
        FloatCase{"Infinity", "inf", U'.', std::nullopt}, FloatCase{"NotANumber", "nan", U'.', std::nullopt},
        FloatCase{"ThousandsSeparator", "1,000.5", U'.', std::nullopt},
        FloatCase{"NulByte", "1\0"sv, U'.', std::nullopt},
        FloatCase{"NonAsciiDigit", "\xd9\xa1", U'.', std::nullopt},
        FloatCase{"InvalidUtf8", "1\xff", U'.', std::nullopt},
        FloatCase{"NonAsciiSeparator",
                  "1\xd9\xab"
                  "5",
                  U'\u066B', 1.5L}),
    CaseName());

TEST(StrToFloat, ReadsAtTheExtendedMantissa)
{
    // Double precision cannot tell these apart from 40; the range check depends on it.
    EXPECT_GT(solar::StrToFloat("40.000000000000001", U'.'), 40.0L);
    EXPECT_EQ(solar::StrToFloat("0.1", U'.'), 0.1L);
}

TEST(StrToFloat, RangeOfTheExtendedFormat)
{
    const std::string thousandDigits(1000, '9');
    EXPECT_GT(solar::StrToFloat(thousandDigits, U'.'), 9e999L);
    EXPECT_THROW(solar::StrToFloat("1" + std::string(4933, '0'), U'.'), EConvertError);
    EXPECT_THROW(solar::StrToFloat("1" + std::string(4500, '0') + "e499", U'.'), EConvertError);
    EXPECT_EQ(solar::StrToFloat("0." + std::string(5000, '0') + "1", U'.'), 0.0L);
}

TEST(StrToFloat, ErrorNamesTheWholeText)
{
    try {
        solar::StrToFloat(" 56.1x", U',');
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "' 56.1x' is not a valid floating point value");
    }
}

struct IntCase
{
    const char* name;
    std::string_view text;
    std::optional<std::int32_t> want;
};

void PrintTo(const IntCase& c, std::ostream* os)
{
    *os << c.name << " '" << c.text << "'";
}

class StrToIntTable : public ::testing::TestWithParam<IntCase>
{
};

TEST_P(StrToIntTable, ReadsOrRejects)
{
    const IntCase& c = GetParam();
    if (!c.want) {
        EXPECT_THROW(solar::StrToInt(c.text), EConvertError);
        return;
    }
    EXPECT_EQ(solar::StrToInt(c.text), *c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, StrToIntTable,
    ::testing::Values(
        IntCase{"ListEntry", "01", 1}, IntCase{"ListEntryNine", "09", 9}, IntCase{"Plain", "31", 31},
        IntCase{"LeadingBlanks", "  7", 7}, IntCase{"TrailingBlank", "7 ", std::nullopt},
        IntCase{"Negative", "-5", -5}, IntCase{"Plus", "+5", 5}, IntCase{"Empty", "", std::nullopt},
        IntCase{"OnlySign", "-", std::nullopt}, IntCase{"Decimal", "1.0", std::nullopt},
        IntCase{"Maximum", "2147483647", 2147483647}, IntCase{"AboveMaximum", "2147483648", std::nullopt},
        IntCase{"Minimum", "-2147483648", INT32_MIN}, IntCase{"BelowMinimum", "-2147483649", std::nullopt},
        IntCase{"ManyLeadingZeros", "000000000000000000031", 31}, IntCase{"Dollar", "$1F", 31},
        IntCase{"LowerX", "x1f", 31}, IntCase{"UpperX", "X1F", 31}, IntCase{"ZeroX", "0x10", 16},
        IntCase{"ZeroUpperX", "0X10", 16}, IntCase{"TopBitSetIsNegative", "$FFFFFFFF", -1},
        IntCase{"EightDigits", "$80000000", INT32_MIN}, IntCase{"NineDigits", "$100000000", std::nullopt},
        IntCase{"LeadingZerosNotSignificant", "$000000001", 1}, IntCase{"PrefixAlone", "$", std::nullopt},
        IntCase{"ZeroXAlone", "0x", std::nullopt}, IntCase{"SignedHex", "-$10", std::nullopt},
        IntCase{"BadHexDigit", "$1G", std::nullopt}, IntCase{"Tab", "\t1", std::nullopt},
        IntCase{"NulByte", "1\0"sv, std::nullopt}, IntCase{"Cyrillic", "\xd0\xb0", std::nullopt}),
    CaseName());

} // namespace
