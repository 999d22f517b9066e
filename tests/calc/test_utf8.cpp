/*
 * Checks a UTF-8 codec in both directions, on byte strings chosen at the edges of each encoded
 * length. A table drives the whole-string decoder, and its well-formed rows go on through the
 * encoder and through the decoder that reads one character off the front of a longer text. A
 * second test covers values with no UTF-8 form, which the encoder must still answer.
 */
#include "calc/utf8.h"

#include <gtest/gtest.h>

#include <ios>
#include <optional>
#include <string>

namespace zvenar {
namespace {

struct Utf8Case {
    // A std::string, not a C string, so that the NUL row can hold one zero byte: std::string(1,
    // '\0') has size 1, while "\0" read as a C string would be empty.
    std::string bytes;
    std::optional<char32_t> codePoint;  // nullopt: not exactly one well-formed character
    const char* reason;
};

// One character per row. A well-formed row also encodes back to its bytes.
TEST(Utf8, DecodesOneCharacterAndEncodesItBack) {
    // An empty optional, so a malformed row states that decoding must yield no value.
    const std::optional<char32_t> none;
    // clang-format off
    const Utf8Case cases[] = {
        //  bytes                   code point  reason
        {".",                       U'.',       "ASCII"},
        {std::string(1, '\0'),      U'\0',      "NUL is a character"},
        {"\x7F",                    0x7F,       "last one-byte form"},
        {"\xC2\x80",                0x80,       "first two-byte form"},
        {"\xD9\xAB",                0x066B,     "Arabic decimal separator"},
        {"\xDF\xBF",                0x7FF,      "last two-byte form"},
        {"\xE0\xA0\x80",            0x800,      "first three-byte form"},
        {"\xED\x9F\xBF",            0xD7FF,     "just below the surrogates"},
        {"\xEE\x80\x80",            0xE000,     "just above the surrogates"},
        {"\xEF\xBF\xBF",            0xFFFF,     "last three-byte form"},
        {"\xF0\x90\x80\x80",        0x10000,    "first four-byte form"},
        {"\xF4\x8F\xBF\xBF",        0x10FFFF,   "last code point"},
        {"",                        none,       "empty"},
        {"ab",                      none,       "two characters"},
        {"\xD9\xAB.",               none,       "a character and more"},
        {"\xC0\xAE",                none,       "overlong '.'"},
        {"\xC1\xBF",                none,       "overlong U+7F"},
        {"\xE0\x9F\xBF",            none,       "overlong U+7FF"},
        {"\xF0\x8F\xBF\xBF",        none,       "overlong U+FFFF"},
        {"\xED\xA0\x80",            none,       "surrogate U+D800"},
        {"\xED\xBF\xBF",            none,       "surrogate U+DFFF"},
        {"\xF4\x90\x80\x80",        none,       "U+110000, above Unicode"},
        {"\xF7\xBF\xBF\xBF",        none,       "U+1FFFFF, the largest four-byte value"},
        {"\xF8\x88\x80\x80\x80",    none,       "five-byte form"},
        {"\xFF",                    none,       "never a lead byte"},
        {"\x80",                    none,       "lone continuation byte"},
        {"\xBF\xBF",                none,       "continuation bytes only"},
        {"\xD9",                    none,       "truncated two-byte form"},
        {"\xE0\xA0",                none,       "truncated three-byte form"},
        {"\xF0\x90\x80",            none,       "truncated four-byte form"},
        {"\xD9.",                   none,       "lead byte followed by ASCII"},
    };
    // clang-format on
    for (const Utf8Case& c : cases) {
        // Compares optionals, so a refused malformed row and a correctly decoded row are checked
        // by the same line.
        EXPECT_EQ(decodeSingleCodePoint(c.bytes), c.codePoint) << c.reason;
        // Malformed rows stop here, as they have no code point to encode.
        if (c.codePoint) {
            EXPECT_EQ(encodeUtf8(*c.codePoint), c.bytes) << c.reason;
            // The same character read at the start of a longer text, with its length.
            const std::string text = std::string(c.bytes) + "z";
            // The added "z" must be left unread. For C2 80 the text has three bytes and the
            // expected length is 2.
            const std::optional<DecodedChar> first = decodeUtf8Char(text);
            // Fatal, because the next lines dereference the optional.
            ASSERT_TRUE(first) << c.reason;
            EXPECT_EQ(first->codePoint, *c.codePoint) << c.reason;
            // The size without the "z", which is the length of the row's own bytes.
            EXPECT_EQ(first->length, text.size() - 1) << c.reason;
        }
    }
}

// Covers both ends of the surrogate range, the first value above 10FFFF and the largest 32-bit
// value. EF BF BD is U+FFFD.
TEST(Utf8, CodePointsWithoutUtf8FormEncodeAsReplacementCharacter) {
    for (const char32_t codePoint : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
        // The cast prints the value as a hexadecimal number; C++20 deletes stream output of
        // char32_t on narrow streams.
        EXPECT_EQ(encodeUtf8(codePoint), "\xEF\xBF\xBD") << std::hex << static_cast<unsigned long>(codePoint);
    }
}

}  // namespace
}  // namespace zvenar
