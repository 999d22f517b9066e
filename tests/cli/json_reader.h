// A strict JSON reader for the tests, so that the program's documents are checked by an independent
// parser: the grammar of RFC 8259 and nothing more (no trailing commas, no comments, no NaN), the
// whole text one value with white space around it at most.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zvenar::test {

struct JsonMember;

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;  // strtod of the number's text
    std::string text;   // a string's value, or a number's text as written
    std::vector<JsonValue> items;
    // In document order. A pair of a string and a JsonValue would need JsonValue complete where it
    // is still being declared, which clang's checks of std::pair's constructors refuse.
    std::vector<JsonMember> members;

    // The member of that name; std::out_of_range if this is no object or has none.
    const JsonValue& operator[](std::string_view name) const;
    // The members' names in document order.
    std::vector<std::string> keys() const;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

class JsonSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// JsonSyntaxError, naming the byte offset, for anything that is not one JSON value.
JsonValue parseJson(std::string_view text);

}  // namespace zvenar::test
