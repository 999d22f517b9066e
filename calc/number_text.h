// Conversion between the texts of the entry and result fields and numbers.
//
// DecimalMark is the one decimal mark both directions use (a Unicode code point; texts are UTF-8).
// There is no thousands separator.
//
// TextToNumber(text) -> ExtendedFloat
//   Syntax, left to right:  spaces* [+|-] digits* [MARK digits*] [(E|e) [+|-] digits*] spaces*
//   - "spaces" are the space character only: a tab or any other white space makes the text invalid.
//   - At least one digit or the mark must stand before the exponent: "." and "5." and "+.5" are
//     valid, "", "-" and "E5" are not.
//   - The mantissa digits are accumulated one by one, M = M * 10 + d, each step rounded to
//     ExtendedFloat; F counts the digits after the mark.
//   - Exponent digits are read until the exponent reaches 500 or more, so it is at most 4999; any
//     digit after that is left over and makes the text invalid ("1e5000"). "1e" and "1e+" mean 1.
//   - The value is M scaled by 10^n, n = exponent - F: multiplied for n >= 0, divided for n < 0, by
//     10^(|n| mod 32), then 10^(32 * ((|n| / 32) mod 16)), then 10^(512 * (|n| / 512)), each step
//     rounded (factors of 1 skipped). |n| >= 5120 scales to zero.
//   - Underflow is accepted (subnormal or zero); a value beyond the ExtendedFloat range is invalid.
//   Examples ("." as the mark):
//     TextToNumber("  12.5  ") -> 12.5       TextToNumber("+.5")  -> 0.5     TextToNumber(".") -> 0
//     TextToNumber("2.5e-3")   -> 0.0025     TextToNumber("1E")   -> 1       TextToNumber("1e400") -> 10^400
//     TextToNumber("1 000"), ("1,5"), ("\t1"), ("1e4999")  -> EConvertError
//   Failure: EConvertError "'<text>' is not a valid floating point value", quoting the text exactly as
//   given. Nothing else is ever thrown.
//
// NumberToText(value) -> text
//   General format with 15 significant digits, never failing for finite values:
//   - Zero of either sign and every value too small to be normal in ExtendedFloat give "0".
//   - Otherwise 18 decimal digits of |value| are formed (the decimal exponent E estimated from the
//     binary exponent field, |value| scaled by 10^(18 - E) as in parsing and rounded to an integer,
//     once more divided by 10 if that reaches 10^18), rounded half up to 15 digits, trailing zeros
//     dropped.
//   - Fixed notation for rounded magnitudes from 0.0001 up to but not including 10^15, scientific
//     otherwise: mantissa, "E", exponent with "-" when negative and no "+" or leading zeros.
//   Examples ("." as the mark):
//     0, -0 -> "0"     0.1 -> "0.1"     1/3 -> "0.333333333333333"     0.0001 -> "0.0001"
//     0.00001 -> "1E-5"     2.5e-7 -> "2.5E-7"     1e15 -> "1E15"     1234567890123456 -> "1.23456789012346E15"
//   Infinity and NaN, which the calculation never produces, give "INF", "-INF" and "NAN".
#pragma once

#include "extended_float.h"

#include <optional>
#include <string>
#include <string_view>

namespace zvenar {

inline constexpr char32_t kDefaultDecimalMark = U'.';

// Whether a character can serve as the decimal mark: it must not be mistaken for a part of a
// number (digits, signs, the exponent letter, the spaces that may surround a number), nor for the TAB
// and line breaks that frame lines of text, and it must be visible. So ",", "." and U+066B (ARABIC
// DECIMAL SEPARATOR) can; "5", "+", "e", " ", TAB, U+0085 (NEL) and U+2028 cannot. Every place
// that takes a mark from outside (the regional settings, a command-line option, a browser's
// language) falls back to "." when this says no.
bool IsUsableDecimalMark(char32_t mark);

// How much of a decimal symbol from outside makes the mark. The desktop's regional settings allow a
// symbol of several characters, of which the first is taken; a browser's number format and the
// command line's option must give exactly one character.
enum class DecimalSymbolRule { FirstCharacter, ExactlyOneCharacter };

// The one rule for a decimal symbol (UTF-8) from outside: the mark it gives, or none when it is empty,
// not well-formed UTF-8 where it is read, longer than one character under ExactlyOneCharacter, or a
// character IsUsableDecimalMark refuses. The system's settings then give ".", the command line
// refuses the option.
//   (",", either) -> ','     (",.", FirstCharacter) -> ','     (",.", ExactlyOneCharacter) -> none
//   ("\xD9\xAB", either) -> U+066B     ("", either), ("5", either), ("\xFF", either) -> none
std::optional<char32_t> DecimalMarkFromSymbol(std::string_view symbol, DecimalSymbolRule rule);

// The process-wide decimal mark, from the system's regional settings. Only the user-interface
// thread changes it, between calculations.
extern char32_t DecimalMark;

ExtendedFloat TextToNumber(std::string_view text);
ExtendedFloat TextToNumber(std::string_view text, char32_t decimalMark);

std::string NumberToText(ExtendedFloat value);
std::string NumberToText(ExtendedFloat value, char32_t decimalMark);

}  // namespace zvenar
