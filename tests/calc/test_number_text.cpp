#include "calc/errors.h"
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace zvenar {
namespace {

// ---------------------------------------------------------------- TextToNumber: valid texts

struct ParseCase {
    std::string text;
    double expected;  // the parsed value narrowed to double
    const char* reason;
};

void PrintTo(const ParseCase& c, std::ostream* out) { *out << '"' << c.text.substr(0, 40) << '"'; }

class ValidText : public testing::TestWithParam<ParseCase> {};

TEST_P(ValidText, ParsesToValue) {
    const ParseCase& c = GetParam();
    const double value = TextToNumber(c.text, U'.').toDouble();
    EXPECT_EQ(value, c.expected) << '"' << c.text << "\": " << c.reason;
    EXPECT_EQ(std::signbit(value), std::signbit(c.expected)) << '"' << c.text << '"';
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(TextToNumber, ValidText, testing::Values(
    ParseCase{"12", 12, "plain integer"},
    ParseCase{"  12.5  ", 12.5, "spaces around"},
    ParseCase{"+.5", 0.5, "sign and no integer digits"},
    ParseCase{"5.", 5, "no fraction digits"},
    ParseCase{".", 0, "a lone decimal mark is 0"},
    ParseCase{"1e3", 1000, "exponent"},
    ParseCase{"1E", 1, "exponent without digits"},
    ParseCase{"1e+", 1, "exponent sign without digits"},
    ParseCase{"2.5e-3", 0.0025, "negative exponent"},
    ParseCase{"-0", -0.0, "negative zero"},
    ParseCase{"-1000", -1000, "negative"},
    ParseCase{"007", 7, "leading zeros"},
    ParseCase{"1e0004", 1e4, "leading zeros in the exponent"},
    ParseCase{"12345678901234567890123", 1.2345678901234568e22, "23 digits: rounds past 2^64"},
    ParseCase{"18446744073709551615", 18446744073709551615.0, "2^64 - 1, last exact accumulation"},
    ParseCase{"0.30000000000000000000000000001", 0.3, "long fraction"},
    ParseCase{"1e308", 1e308, "near the top of the double range"},
    ParseCase{"4.9406564584124654e-324", 4.9406564584124654e-324, "smallest subnormal double"},
    ParseCase{"0e4999", 0, "zero times the largest exponent"},
    ParseCase{".e", 0, "a lone decimal mark with an empty exponent"},
    ParseCase{"1e-4999", 0, "underflows to zero without error"},
    ParseCase{"0." + std::string(5200, '0') + "1", 0, "|n| >= 5120 scales to zero"}));
// clang-format on

TEST(TextToNumber, LargeValuesStayExtended) {
    EXPECT_EQ(NumberToText(TextToNumber("1e400", U'.'), U'.'), "1E400");  // beyond double, valid here
    EXPECT_EQ(NumberToText(TextToNumber("1e4932", U'.'), U'.'), "1E4932");
    EXPECT_EQ(NumberToText(TextToNumber("1" + std::string(4932, '0'), U'.'), U'.'), "1E4932");
    // n = -4999 - 120 = -5119: all three factors 10^31, 10^480 and 10^4608 divide a huge mantissa.
    const std::string text = "1" + std::string(4680, '0') + "." + std::string(120, '0') + "e-4999";
    EXPECT_EQ(NumberToText(TextToNumber(text, U'.'), U'.'), "1E-319");
}

TEST(TextToNumber, TinyValuesBecomeSubnormal) {
    const ExtendedFloat subnormal = TextToNumber("1e-4950", U'.');  // smallest subnormal is about 3.6e-4951
    EXPECT_EQ(subnormal.exponentField(), 0);
    EXPECT_FALSE(subnormal.isZero());
    EXPECT_TRUE(TextToNumber("1e-4952", U'.').isZero());  // below half the smallest subnormal
}

// The mantissa is the digit sequence whatever the mark's place, and the exponent makes up for the
// digits after the mark: these texts must read to the very same bits. The long ones pass the point
// (about 19 digits) where accumulation leaves exact integers for rounded steps, before, at or after
// the mark.
TEST(TextToNumber, MarkPlaceAndExponentGiveTheSameBits) {
    struct Case {
        const char* reference;
        const char* text;
        char32_t mark;
    };
    // clang-format off
    const Case cases[] = {
        {"123456789012345678901234",  "1234567890123456789.01234e5",             U'.'},
        {"123456789012345678901234",  "12345678901234567890123.4e1",             U'.'},
        {"123456789012345678901234",  ".123456789012345678901234e24",            U'.'},
        {"123456789012345678901234",  "  +000123456789012345678901234.e0 ",      U'.'},
        {"123456789012345678901234",  "1234567890123456789\xD9\xAB" "01234E+5",  U'\u066B'},
        {"98765432109876543210",      "9876543210987654321,0e1",                 U','},
        {"18446744073709551615",      "1844674407370955161.5e1",                 U'.'},
        {"18446744073709551616",      "18446744073709551.616e3",                 U'.'},
        {"15e2",                      "1,5e3",                                   U','},
        {"0.00471",                   "4,71e-3",                                 U','},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_TRUE(sameBits(TextToNumber(c.reference, U'.'), TextToNumber(c.text, c.mark))) << c.text;
    }
}

// ---------------------------------------------------------------- TextToNumber: invalid texts

class InvalidText : public testing::TestWithParam<std::string> {};

TEST_P(InvalidText, RaisesConvertErrorQuotingTheText) {
    const std::string& text = GetParam();
    try {
        TextToNumber(text, U'.');
        FAIL() << '"' << text << "\" was accepted";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), "'" + text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(TextToNumber, InvalidText,
                         testing::Values("", " ", "-", "+", "E5", "1 000", "1,5", "\t1", "1\t", "1\n", "--1", "+-1",
                                         "1.2.3", "0x10", "1e+-5", "1 e5", "1e5 x", "abc", "1e-5000", "e",
                                         "\xEF\xBC\x91",  // fullwidth digit one
                                         "1e5000",        // exponent digits stop at 500, a 0 is left over
                                         "1e4999",        // beyond the extended range
                                         "1.2e4932",      // just beyond the largest extended (1.19e4932)
                                         "1" + std::string(5000, '0') + "e-5000",  // mantissa overflows first
                                         "  \xD0\xB0\xD0\xB1\xD0\xB2  ",           // Cyrillic, quoted as typed
                                         std::string("1\0", 2)));

// ---------------------------------------------------------------- NumberToText

struct FormatCase {
    double value;
    const char* expected;
    const char* reason;
};

void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.expected; }

class Formatting : public testing::TestWithParam<FormatCase> {};

TEST_P(Formatting, GivesText) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(NumberToText(ExtendedFloat::fromDouble(c.value), U'.'), c.expected) << c.reason;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(NumberToText, Formatting, testing::Values(
    FormatCase{0.0, "0", "zero"},
    FormatCase{-0.0, "0", "negative zero"},
    FormatCase{100, "100", ""},
    FormatCase{0.1, "0.1", ""},
    FormatCase{1.0 / 3, "0.333333333333333", ""},
    FormatCase{0.0001, "0.0001", "smallest fixed magnitude"},
    FormatCase{0.00001, "1E-5", "below it: scientific"},
    FormatCase{2.5e-7, "2.5E-7", ""},
    FormatCase{-2.5e-7, "-2.5E-7", ""},
    FormatCase{123456789012345, "123456789012345", "largest fixed magnitude"},
    FormatCase{1e15, "1E15", "10^15 is scientific"},
    FormatCase{1234567890123456, "1.23456789012346E15", "16 digits round to 15"},
    FormatCase{-0.5, "-0.5", ""},
    FormatCase{1e14, "100000000000000", "padded with zeros"},
    FormatCase{123456789012345680.0, "1.23456789012346E17", ""},
    FormatCase{999999999999999.875, "1E15", "rounding carries into 10^15: scientific"},
    FormatCase{0.0000999999999999999912, "0.0001", "rounding carries into 0.0001: fixed"},
    FormatCase{0x1.fffffffffffffp-1, "1", "largest double below 1 rounds to 1"},
    FormatCase{9.5, "9.5", ""},
    FormatCase{1e100, "1E100", ""},
    FormatCase{1.5e-100, "1.5E-100", ""},
    FormatCase{DBL_MAX, "1.79769313486232E308", "largest double"},
    FormatCase{DBL_MIN, "2.2250738585072E-308", "smallest normal double, trailing 0 dropped"},
    FormatCase{4.9406564584124654e-324, "4.94065645841247E-324", "smallest subnormal double"},
    FormatCase{0x1p-877, "0.99241610332961E-264", "exponent estimate one too high: digits start with 0, value still right"}));
// clang-format on

TEST(NumberToText, ExtendedOnlyValues) {
    const ExtendedFloat largest = ExtendedFloat::fromFields(false, 0x7FFE, ~std::uint64_t{0});
    const ExtendedFloat smallestNormal = ExtendedFloat::fromFields(false, 1, ExtendedFloat::kIntegerBit);
    const ExtendedFloat subnormal = ExtendedFloat::fromFields(true, 0, 12345);
    EXPECT_EQ(NumberToText(largest, U'.'), "1.18973149535723E4932");
    EXPECT_EQ(NumberToText(smallestNormal, U'.'), "3.36210314311209E-4932");
    EXPECT_EQ(NumberToText(subnormal, U'.'), "0");
    EXPECT_EQ(NumberToText(ExtendedFloat::infinity(true), U'.'), "-INF");
    EXPECT_EQ(NumberToText(ExtendedFloat::quietNaN(), U'.'), "NAN");
}

// ---------------------------------------------------------------- other decimal marks

TEST(DecimalMarkTest, CommaReadsAndPrints) {
    EXPECT_EQ(TextToNumber("12,5", U',').toDouble(), 12.5);
    EXPECT_EQ(TextToNumber(",", U',').toDouble(), 0);
    EXPECT_THROW(TextToNumber("12.5", U','), EConvertError);
    EXPECT_EQ(NumberToText(ExtendedFloat::fromDouble(12.5), U','), "12,5");
    EXPECT_EQ(NumberToText(ExtendedFloat::fromDouble(0.0001), U','), "0,0001");
    EXPECT_EQ(NumberToText(ExtendedFloat::fromDouble(2.5e-7), U','), "2,5E-7");
}

TEST(DecimalMarkTest, NonAsciiDecimalMark) {
    const char32_t arabicMark = U'\u066B';
    const std::string mark = "\xD9\xAB";  // its UTF-8 bytes
    EXPECT_EQ(TextToNumber("12" + mark + "5", arabicMark).toDouble(), 12.5);
    EXPECT_THROW(TextToNumber("12" + mark.substr(0, 1) + "5", arabicMark), EConvertError);  // half of it
    EXPECT_EQ(NumberToText(ExtendedFloat::fromDouble(0.25), arabicMark), "0" + mark + "25");
}

TEST(DecimalMarkTest, GlobalSettingIsUsed) {
    DecimalMark = U',';
    EXPECT_EQ(NumberToText(TextToNumber("0,5")), "0,5");
    DecimalMark = kDefaultDecimalMark;
    EXPECT_EQ(NumberToText(TextToNumber("0.5")), "0.5");
}

TEST(DecimalMarkTest, UsableMarks) {
    struct Case {
        char32_t mark;
        bool usable;
    };
    //                mark       usable
    const Case cases[] = {
        {U',', true},   {U'.', true},   {U'\u066B', true},  // Arabic decimal separator
        {U'\'', true},  // Swiss-style apostrophe: not number syntax
        {U'0', false},  {U'9', false},  {U'+', false},  {U'-', false},  {U'e', false},  {U'E', false},
        {U' ', false},  {U'\t', false}, {U'\n', false}, {0x7F, false},  // DEL
        {0x85, false},   // NEL, a C1 line break
        {0x9F, false},   // last C1 control
        {0xA0, true},    // no-break space: not the space the syntax allows around a number
        {0x2028, false}, {0x2029, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsUsableDecimalMark(c.mark), c.usable) << "U+" << std::hex << static_cast<unsigned>(c.mark);
    }
}

// The one rule for a decimal symbol from outside: the desktop's settings take its first character,
// a browser's number format and the command line's option must give exactly one.
TEST(DecimalMarkTest, MarkFromASystemSymbol) {
    constexpr auto first = DecimalSymbolRule::FirstCharacter;
    constexpr auto one = DecimalSymbolRule::ExactlyOneCharacter;
    const struct {
        const char* symbol;
        DecimalSymbolRule rule;
        std::optional<char32_t> mark;
    } cases[] = {
        {",", first, U','},          {",", one, U','},
        {".", one, U'.'},            {"\xD9\xAB", one, U'\u066B'},  // ARABIC DECIMAL SEPARATOR
        {",.", first, U','},         {",.", one, std::nullopt},         // longer symbols: the first, or none
        {"\xD9\xAB.", first, U'\u066B'},
        {"", first, std::nullopt},   {"", one, std::nullopt},
        {"5", first, std::nullopt},  {"-", one, std::nullopt},          // number syntax
        {" ,", first, std::nullopt}, {"\t", one, std::nullopt},         // a space first; a control character
        {"\xFF", first, std::nullopt}, {"\xD9", one, std::nullopt},     // not UTF-8; cut short
        {"\xC0\xAE", first, std::nullopt},                             // an overlong "."
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalMarkFromSymbol(c.symbol, c.rule), c.mark)
            << '"' << c.symbol << '"' << (c.rule == first ? " first" : " one");
    }
}

TEST(ErrorMessage, FinalFullStopRule) {
    EXPECT_EQ(withFinalFullStop("Floating point division by zero"), "Floating point division by zero.");
    EXPECT_EQ(withFinalFullStop("Done."), "Done.");
    EXPECT_EQ(withFinalFullStop("Oops!"), "Oops!");     // '!' sorts below '.'
    EXPECT_EQ(withFinalFullStop("(x)"), "(x)");         // so does ')'
    EXPECT_EQ(withFinalFullStop("Ошибка"), "Ошибка.");  // a non-ASCII letter sorts above
    EXPECT_EQ(withFinalFullStop(""), "");
}

}  // namespace
}  // namespace zvenar
