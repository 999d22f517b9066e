// A JSON document written front to back, for the analysis commands' --format json.
//
//   JsonWriter json;
//   json.beginObject();
//   json.key("order").integer(2);
//   json.key("parts").beginArray();
//   json.beginObject().key("name").string("L1").key("standard").number(0.015).endObject();
//   json.endArray();
//   json.endObject();
//   json.text() -> {"order":2,"parts":[{"name":"L1","standard":0.015}]}
//
// Numbers are written with analysis::exactText, so that each reads back to the same double; a value
// that is not finite, which JSON cannot hold, is written as null. Strings are escaped (see jsonString).
// The caller keeps the structure well formed (a key before each value in an object, ends matching
// beginnings); the writer only places the commas and colons.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zvenar::cli {

// The text as a JSON string, quotes included: '"', '\' and the control characters U+0000 to U+001F
// escaped ("\n", "\t", ... or "\u001b"), every byte that is not part of well-formed UTF-8 replaced by
// "\ufffd", everything else as it is. jsonString("a\"b\xff") -> "\"a\\\"b\\ufffd\"".
std::string jsonString(std::string_view text);

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The name of the object member whose value follows.
    JsonWriter& key(std::string_view name);
    JsonWriter& number(double value);
    JsonWriter& integer(std::int64_t value);
    JsonWriter& unsignedInteger(std::uint64_t value);
    JsonWriter& string(std::string_view value);
    JsonWriter& boolean(bool value);
    JsonWriter& null();

    const std::string& text() const { return text_; }

private:
    // A comma before every value or key but the first of its array or object.
    void separate();
    std::string text_;
    bool afterItem_ = false;
};

}  // namespace zvenar::cli
