// UTF-8, the encoding of every text the calculation reads and writes (the decimal mark is a code
// point; the texts around it are bytes).
//
// encodeUtf8(codePoint) -> its 1 to 4 bytes
//   encodeUtf8(U'.') -> "."     encodeUtf8(U'\u066B') -> "\xD9\xAB"     encodeUtf8(U'\U0001F600') -> 4 bytes
//   A surrogate (U+D800 to U+DFFF) or a value above U+10FFFF has no UTF-8 form and gives U+FFFD's
//   bytes, "\xEF\xBF\xBD".
// encodeUtf8Char(codePoint) -> the same bytes in a fixed buffer: every conversion encodes its decimal
//   mark, and building a std::string for it each time was a measurable part of reading a number.
//
// decodeUtf8Char(text) -> the first character of text and its length in bytes, when it is well-formed:
//   the one reader of UTF-8 the program has, for one character and for a whole text alike
//   decodeUtf8Char("\xD9\xAB1") -> {U+066B, 2}     decodeUtf8Char("\x80") -> std::nullopt
// decodeSingleCodePoint(text) -> the code point, when text is exactly one well-formed character
//   decodeSingleCodePoint(",") -> U','     decodeSingleCodePoint("\xD9\xAB") -> U+066B
//   std::nullopt for: empty text; more than one character; a stray continuation byte (80 to BF) or
//   a byte that never leads (F8 to FF); a truncated sequence; an overlong form ("\xC0\xAE" for ".");
//   a surrogate ("\xED\xA0\x80"); a value above U+10FFFF ("\xF4\x90\x80\x80"). Each of these would
//   not round-trip through encodeUtf8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zvenar {

constexpr bool isUnicodeScalar(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

struct Utf8Char {
    char bytes[4] = {};
    std::size_t size = 0;
    constexpr std::string_view view() const { return {bytes, size}; }
};

constexpr Utf8Char encodeUtf8Char(char32_t codePoint) {
    if (!isUnicodeScalar(codePoint)) {
        codePoint = 0xFFFD;
    }
    Utf8Char encoded;
    const auto byte = [&encoded](char32_t value) { encoded.bytes[encoded.size++] = static_cast<char>(value); };
    if (codePoint < 0x80) {
        byte(codePoint);
    } else if (codePoint < 0x800) {
        byte(0xC0 | (codePoint >> 6));
        byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        byte(0xE0 | (codePoint >> 12));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    } else {
        byte(0xF0 | (codePoint >> 18));
        byte(0x80 | ((codePoint >> 12) & 0x3F));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    }
    return encoded;
}

std::string encodeUtf8(char32_t codePoint);

struct DecodedChar {
    char32_t codePoint = 0;
    std::size_t length = 0;  // bytes, 1 to 4
};

std::optional<DecodedChar> decodeUtf8Char(std::string_view text);

std::optional<char32_t> decodeSingleCodePoint(std::string_view text);

}  // namespace zvenar
