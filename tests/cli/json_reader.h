// A strict JSON reader for the tests, so that the program's documents are checked by an independent
// parser: the grammar of RFC 8259 and nothing more (no trailing commas, no comments, no NaN), the
// whole text one value with white space around it at most.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zvenar::test {

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;  // strtod of the number's text
    std::string text;   // a string's value, or a number's text as written
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;  // in document order

    // The member of that name; std::out_of_range if this is no object or has none.
    const JsonValue& operator[](std::string_view name) const;
    // The members' names in document order.
    std::vector<std::string> keys() const;
};

class JsonSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// JsonSyntaxError, naming the byte offset, for anything that is not one JSON value.
JsonValue parseJson(std::string_view text);

}  // namespace zvenar::test
