/*
 * Converts between code points and UTF-8 bytes, with decodeSingleCodePoint adding only a
 * whole-text check to decodeUtf8Char's result.
 */
#include "utf8.h"

namespace zvenar {

// The view points into a temporary, which lives until the string has copied it.
std::string encodeUtf8(char32_t codePoint) { return std::string(encodeUtf8Char(codePoint).view()); }

std::optional<DecodedChar> decodeUtf8Char(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // Checked before the loop so that text[k] stays in bounds; bytes after the first character are
    // ignored.
    if (length == 0 || text.size() < length) {
        return std::nullopt;
    }
    // The mask keeps the lead's payload bits: for D9 AB, 0xD9 & 0x1F = 0x19, then (0x19 << 6) |
    // 0x2B = 0x66B.
    char32_t codePoint = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next >> 6) != 0x2) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // The shortest form only: a longer one would encode back to different bytes.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || !isUnicodeScalar(codePoint)) {
        return std::nullopt;
    }
    return DecodedChar{codePoint, length};
}

std::optional<char32_t> decodeSingleCodePoint(std::string_view text) {
    const std::optional<DecodedChar> decoded = decodeUtf8Char(text);
    // A length short of the text's size means that more bytes follow the character.
    if (!decoded || decoded->length != text.size()) {
        return std::nullopt;
    }
    return decoded->codePoint;
}

}  // namespace zvenar
