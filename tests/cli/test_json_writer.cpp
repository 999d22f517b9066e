// The JSON the analysis commands write: escaping, separators and numbers, read back by the tests'
// own strict reader.
#include "cli/json_writer.h"
#include "json_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using zvenar::cli::jsonString;
using zvenar::cli::JsonWriter;
using zvenar::test::parseJson;

// Holds the string escaper and the document writer to exact output bytes, and uses the reader as a
// second witness. Each escape row is compared with a literal that is also parsed on its own, so an
// expectation that is not valid JSON fails too. The other test builds one document through chained
// writer calls, compares its whole text, then parses it back to check chosen values.
struct EscapeCase {
    std::string text;
    std::string json;
    const char* why;
};

TEST(JsonWriter, EscapesWhatJsonCannotHoldAsItIs) {
    // clang-format off
    const EscapeCase cases[] = {
        // text                       json                                  why
        {"1.5",                       "\"1.5\"",                            "plain"},
        {"a\"b\\c/d",                 "\"a\\\"b\\\\c/d\"",                  "quote and backslash; the slash may stay"},
        {"\n\r\t",                    "\"\\n\\r\\t\"",                      "the usual line and tab escapes"},
        {std::string("\0\x01\x1f", 3), "\"\\u0000\\u0001\\u001f\"",        "other control characters, NUL included"},
        {"\x7f",                      "\"\x7f\"",                           "DEL is allowed in a JSON string"},
        {"1\xD9\xAB" "5 \xD0\x96 \xF0\x9F\x98\x80", "\"1\xD9\xAB" "5 \xD0\x96 \xF0\x9F\x98\x80\"", "well-formed UTF-8 stays"},
        {"\xff" "1",                  "\"\\ufffd1\"",                       "a byte that never starts a character"},
        {"\xD0",                      "\"\\ufffd\"",                        "a character cut short at the end"},
        {"\xC0\xAE",                  "\"\\ufffd\\ufffd\"",                 "an overlong \".\""},
        {"\xED\xA0\x80",              "\"\\ufffd\\ufffd\\ufffd\"",          "a surrogate"},
    };
    // clang-format on
    for (const EscapeCase& c : cases) {
        EXPECT_EQ(jsonString(c.text), c.json) << c.why;
        const zvenar::test::JsonValue read = parseJson(c.json);
        // A replacement character cannot be turned back into the byte it stands for: "\xff1" reads
        // back as U+FFFD and "1". Such rows therefore only have to parse.
        if (c.json.find("\\ufffd") == std::string::npos) {
            EXPECT_EQ(read.text, c.text) << c.why;
        }
    }
}

TEST(JsonWriter, PlacesSeparatorsAndWritesNumbersThatReadBack) {
    JsonWriter json;
    json.beginObject();
    json.key("empty").beginArray().endArray();
    // The caller passes no commas; the writer must put them between neighbours and none after an
    // opening bracket. Negative zero is expected as plain 0.
    json.key("list").beginArray().number(0.1).number(1e-7).number(-0.0).beginObject().endObject().endArray();
    json.key("not finite").beginArray();
    // JSON has no infinity or NaN, so both must come out as null and still count as list items.
    json.number(std::numeric_limits<double>::infinity()).number(std::numeric_limits<double>::quiet_NaN());
    json.endArray();
    json.key("int").integer(std::numeric_limits<std::int64_t>::min());
    json.key("seed").unsignedInteger(std::numeric_limits<std::uint64_t>::max());
    json.key("s").string("x");
    json.key("n").null();
    json.endObject();
    EXPECT_EQ(json.text(),
              "{\"empty\":[],\"list\":[0.1,1e-07,0,{}],\"not finite\":[null,null],"
              "\"int\":-9223372036854775808,\"seed\":18446744073709551615,\"s\":\"x\",\"n\":null}");
    const zvenar::test::JsonValue read = parseJson(json.text());
    EXPECT_EQ(read["list"].items[0].number, 0.1);
    EXPECT_EQ(read["list"].items[1].number, 1e-7);
    // Compared as text because 2^64 - 1 has no exact double; the nearest one is
    // 18446744073709551616.
    EXPECT_EQ(read["seed"].text, "18446744073709551615");
}

}  // namespace
