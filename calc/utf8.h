// UTF-8, the encoding of every text the calculation reads and writes (the decimal mark is a code
// point; the texts around it are bytes).
//
// encodeUtf8(codePoint) -> its 1 to 4 bytes
//   encodeUtf8(U'.') -> "."     encodeUtf8(U'\u066B') -> "\xD9\xAB"     encodeUtf8(U'\U0001F600') -> 4 bytes
//   A surrogate (U+D800 to U+DFFF) or a value above U+10FFFF has no UTF-8 form and gives U+FFFD's
//   bytes, "\xEF\xBF\xBD".
//
// decodeSingleCodePoint(text) -> the code point, when text is exactly one well-formed character
//   decodeSingleCodePoint(",") -> U','     decodeSingleCodePoint("\xD9\xAB") -> U+066B
//   std::nullopt for: empty text; more than one character; a stray continuation byte (80 to BF) or
//   a byte that never leads (F8 to FF); a truncated sequence; an overlong form ("\xC0\xAE" for ".");
//   a surrogate ("\xED\xA0\x80"); a value above U+10FFFF ("\xF4\x90\x80\x80"). Each of these would
//   not round-trip through encodeUtf8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zvenar {

std::string encodeUtf8(char32_t codePoint);

std::optional<char32_t> decodeSingleCodePoint(std::string_view text);

}  // namespace zvenar
