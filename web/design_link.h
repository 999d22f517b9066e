// A link to a design: the page's address fragment records a calculated page, its order and its two
// texts as typed, so that the address opens that page again with those texts and their results.
//
//   designLinkFragment({2, "1000,5", "50"}) -> "order=2&f=1000%2C5&r=50"
//   readDesignLink("#order=2&f=1000%2C5&r=50") -> {2, "1000,5", "50"}
//
// Writing: every byte of a text but the unreserved A-Z a-z 0-9 - . _ ~ is written as %XX (upper
// case hexadecimal) of its UTF-8, so that any text survives an address bar, its decimal mark
// included.
//
// Reading takes the fragment as the browser's location.hash gives it, with or without its "#". It
// accepts exactly the keys "order", "f" and "r", each once, in any order, joined by "&":
//   - order is one digit, 1 to 4;
//   - a text may hold any byte but "%", "&" and "=" as it is, and %XX (either case) for any byte;
//     decoded, it must be well-formed UTF-8 (no stray or missing continuation bytes, no overlong
//     form, no surrogate, nothing above U+10FFFF) and at most 32,767 UTF-16 code units long, what a
//     field keeps;
//   - "+" is itself, not a space.
// Anything else, an empty fragment included, is no link (std::nullopt): a damaged address opens the
// page as it is.
//
// Header only: the page's entry and the native fuzz target compile the same reader.
#pragma once

#include "calc/ladder_order.h"
#include "calc/utf8.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zvenar::web {

// What a desktop field keeps of a longer paste (Qt's default maximum length of a line edit).
inline constexpr std::size_t kMaxFieldLength = 32767;

struct DesignLink {
    int order = 1;
    std::string frequencyText;
    std::string resistanceText;

    bool operator==(const DesignLink&) const = default;
};

namespace detail {

inline bool isUnreserved(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

inline void appendEncoded(std::string& out, std::string_view text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(byte)) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
}

inline int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

inline std::optional<std::string> percentDecoded(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t at = 0; at < value.size(); ++at) {
        if (value[at] != '%') {
            out += value[at];
            continue;
        }
        if (value.size() - at < 3) return std::nullopt;
        const int high = hexValue(value[at + 1]);
        const int low = hexValue(value[at + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high << 4 | low);
        at += 2;
    }
    return out;
}

// The number of UTF-16 code units of well-formed UTF-8, or std::nullopt when it is not well-formed.
inline std::optional<std::size_t> utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) {
        const std::optional<DecodedChar> decoded = decodeUtf8Char(text);
        if (!decoded) return std::nullopt;
        units += decoded->codePoint >= 0x10000 ? 2 : 1;
        text.remove_prefix(decoded->length);
    }
    return units;
}

inline std::optional<std::string> fieldText(std::string_view value) {
    if (value.find('=') != std::string_view::npos) return std::nullopt;
    std::optional<std::string> text = percentDecoded(value);
    if (!text) return std::nullopt;
    const std::optional<std::size_t> units = utf16Length(*text);
    if (!units || *units > kMaxFieldLength) return std::nullopt;
    return text;
}

}  // namespace detail

inline std::string designLinkFragment(const DesignLink& link) {
    std::string out = "order=" + std::to_string(link.order) + "&f=";
    detail::appendEncoded(out, link.frequencyText);
    out += "&r=";
    detail::appendEncoded(out, link.resistanceText);
    return out;
}

inline std::optional<DesignLink> readDesignLink(std::string_view fragment) {
    if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
    if (fragment.empty()) return std::nullopt;
    DesignLink link;
    bool haveOrder = false;
    bool haveFrequency = false;
    bool haveResistance = false;
    while (true) {
        const std::size_t end = fragment.find('&');
        const std::string_view part = fragment.substr(0, end);
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const std::string_view key = part.substr(0, equals);
        const std::string_view value = part.substr(equals + 1);
        if (key == "order") {
            const std::optional<int> order = LadderOrderFromText(value);
            if (haveOrder || !order) return std::nullopt;
            link.order = *order;
            haveOrder = true;
        } else if (key == "f" || key == "r") {
            bool& have = key == "f" ? haveFrequency : haveResistance;
            std::optional<std::string> text = detail::fieldText(value);
            if (have || !text) return std::nullopt;
            (key == "f" ? link.frequencyText : link.resistanceText) = std::move(*text);
            have = true;
        } else {
            return std::nullopt;
        }
        if (end == std::string_view::npos) break;
        fragment.remove_prefix(end + 1);
    }
    if (!haveOrder || !haveFrequency || !haveResistance) return std::nullopt;
    return link;
}

}  // namespace zvenar::web
