/*
 * Builds a JSON document by appending to one string, with a single flag, afterItem_, deciding
 * where commas go. Values and closing brackets set it; opening brackets and keys clear it. No
 * stack of levels is needed, because a closed array or object is itself an item of the one around
 * it. Keys and string values pass through jsonString.
 */
#include "json_writer.h"

#include "analysis/number_format.h"
#include "calc/utf8.h"

#include <cmath>

namespace zvenar::cli {
namespace {

// The length of the well-formed UTF-8 character at the start of text, or 0 if there is none.
std::size_t characterLength(std::string_view text) {
    // The shortest prefix that decodes wins: for the bytes C3 A9, length 1 fails and length 2 is
    // returned.
    for (std::size_t length = 1; length <= 4 && length <= text.size(); ++length) {
        if (decodeSingleCodePoint(text.substr(0, length))) {
            return length;
        }
    }
    return 0;
}

}  // namespace

std::string jsonString(std::string_view text) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size();) {
        // Unsigned, because where char is signed a byte such as 0xC3 would be negative and pass
        // the test for control characters below.
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '"' || byte == '\\') {
            out.append({'\\', static_cast<char>(byte)});
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte < 0x20) {
            out.append("\\u00").append({kHex[byte >> 4], kHex[byte & 0xF]});
        } else if (const std::size_t length = characterLength(text.substr(at)); length == 0) {
            // Only one byte is consumed, so decoding resumes at the next: a cut-off E2 82 gives
            // two replacements, and a valid character after a bad byte survives.
            out += "\\ufffd";
        } else {
            out.append(text.substr(at, length));
            at += length;
            continue;
        }
        ++at;
    }
    return out + '"';
}

void JsonWriter::separate() {
    // The flag is left as it is; each caller sets it after its own text.
    if (afterItem_) {
        text_ += ',';
    }
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    text_ += '{';
    afterItem_ = false;
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    text_ += '}';
    afterItem_ = true;
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    text_ += '[';
    afterItem_ = false;
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    text_ += ']';
    afterItem_ = true;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    separate();
    text_ += jsonString(name) + ':';
    afterItem_ = false;
    return *this;
}

JsonWriter& JsonWriter::number(double value) {
    // Tested before separate(), since null() calls it too and a second call would write a second
    // comma.
    if (!std::isfinite(value)) {
        return null();
    }
    separate();
    text_ += analysis::exactText(value);
    afterItem_ = true;
    return *this;
}

JsonWriter& JsonWriter::integer(std::int64_t value) {
    separate();
    text_ += std::to_string(value);
    afterItem_ = true;
    return *this;
}

JsonWriter& JsonWriter::unsignedInteger(std::uint64_t value) {
    separate();
    text_ += std::to_string(value);
    afterItem_ = true;
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view value) {
    separate();
    text_ += jsonString(value);
    afterItem_ = true;
    return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
    separate();
    text_ += value ? "true" : "false";
    afterItem_ = true;
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    text_ += "null";
    afterItem_ = true;
    return *this;
}

}  // namespace zvenar::cli
