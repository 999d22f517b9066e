/*
 * Parses JSON text into a tree of JsonValue by recursive descent and offers lookup by member name.
 * One forward-moving position is shared by all the parsing steps: value() looks at the next
 * character, picks the matching rule and calls itself for nested items. The first syntax error
 * throws with the byte position, so no partial tree is returned. Strings are decoded to UTF-8 on
 * the way.
 */
#include "json_reader.h"

#include <cstdlib>
#include <utility>

namespace zvenar::test {
namespace {

// Serves one parse: at_ starts at 0 and is not reset. Each rule starts at its first character and
// leaves at_ just after its last.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    JsonValue document() {
        // this-> is needed because the new variable's name already hides the method at this point.
        JsonValue value = this->value();
        skipSpace();
        if (at_ != text_.size()) {
            fail("text after the value");
        }
        return value;
    }

private:
    // The position is where reading stopped, which can be just after the offending character when
    // that was already consumed, as with an unknown escape.
    [[noreturn]] void fail(const std::string& what) const {
        throw JsonSyntaxError(what + " at byte " + std::to_string(at_));
    }
    // Returns '\0' at the end, so callers can test for a character without a bounds check. A real
    // NUL byte looks the same, so code that must tell them apart compares at_ with the size.
    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void skipSpace() {
        while (at_ < text_.size() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) {
            ++at_;
        }
    }
    void expect(char c) {
        if (peek() != c) {
            fail(std::string("expected '") + c + "'");
        }
        ++at_;
    }
    // Moves at_ only on a full match, so alternatives can be tried in turn. It does not look at
    // what follows: "trueish" matches "true" and the caller then stumbles over "ish".
    bool literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        return true;
    }
    // A comma between items, consumed.
    bool comma() {
        if (peek() != ',') {
            return false;
        }
        ++at_;
        return true;
    }
    bool digit() const { return peek() >= '0' && peek() <= '9'; }
    void digits() {
        if (!digit()) {
            fail("expected a digit");
        }
        while (digit()) {
            ++at_;
        }
    }

    JsonValue value() {
        skipSpace();
        JsonValue v;
        if (peek() == '{') {
            v.kind = JsonValue::Kind::Object;
            ++at_;
            skipSpace();
            if (peek() == '}') {
                ++at_;
                return v;
            }
            // A comma demands another member, so in {"a":1,} string() fails on the closing brace.
            // The array loop below rejects [1,] in the same way, through value().
            for (bool more = true; more;) {
                skipSpace();
                std::string name = string();
                skipSpace();
                expect(':');
                // Members keep their order in the text, and repeated names are all stored.
                v.members.push_back({std::move(name), value()});
                skipSpace();
                more = comma();
            }
            expect('}');
        } else if (peek() == '[') {
            v.kind = JsonValue::Kind::Array;
            ++at_;
            skipSpace();
            if (peek() == ']') {
                ++at_;
                return v;
            }
            for (bool more = true; more;) {
                v.items.push_back(value());
                skipSpace();
                more = comma();
            }
            expect(']');
        } else if (peek() == '"') {
            v.kind = JsonValue::Kind::String;
            v.text = string();
        } else if (literal("true")) {
            v.kind = JsonValue::Kind::Boolean;
            v.boolean = true;
        } else if (literal("false")) {
            v.kind = JsonValue::Kind::Boolean;
        } else if (literal("null")) {
            v.kind = JsonValue::Kind::Null;
        } else {
            // Anything unrecognised lands here, so a stray character or an empty text is reported
            // as a missing digit. The spelling is kept in text because number is rounded to a
            // double.
            v.kind = JsonValue::Kind::Number;
            v.text = number();
            v.number = std::strtod(v.text.c_str(), nullptr);
        }
        return v;
    }

    std::string number() {
        const std::size_t start = at_;
        if (peek() == '-') {
            ++at_;
        }
        // A leading zero stands alone: "012" reads as 0, and the "12" left over is an error for
        // the caller.
        if (peek() == '0') {
            ++at_;
        } else {
            digits();
        }
        if (peek() == '.') {
            ++at_;
            // At least one digit is required, so "1." fails here and "1e" fails below.
            digits();
        }
        if (peek() == 'e' || peek() == 'E') {
            ++at_;
            if (peek() == '+' || peek() == '-') {
                ++at_;
            }
            digits();
        }
        return std::string(text_.substr(start, at_ - start));
    }

    unsigned hex4() {
        unsigned code = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = peek();
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (d < 0) {
                fail("expected a hexadecimal digit");
            }
            // Each digit shifts the earlier ones up by four bits: "00e9" gives 14, then 14 * 16 +
            // 9 = 233.
            code = code * 16 + static_cast<unsigned>(d);
            ++at_;
        }
        return code;
    }

    // Relies on the caller for a code point that is no surrogate and at most 0x10FFFF. For
    // example, 0x20AC takes the three-byte branch and becomes E2 82 AC.
    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::string string() {
        expect('"');
        std::string out;
        while (peek() != '"') {
            // Unsigned, because where char is signed the bytes of non-ASCII characters would be
            // negative and fail the control character test.
            const auto c = static_cast<unsigned char>(peek());
            // At the end of the text peek() is not a quote, so the loop is entered once more and
            // this test stops it.
            if (at_ == text_.size() || c < 0x20) {
                fail("unterminated string or a raw control character");
            }
            ++at_;
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            const char escaped = peek();
            // After a backslash at the very end this steps beyond the text, but the '\0' from
            // peek() matches no case and default throws before anything else is read.
            ++at_;
            switch (escaped) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned code = hex4();
                    if (code >= 0xD800 && code < 0xDC00 && literal("\\u")) {
                        const unsigned low = hex4();
                        if (low < 0xDC00 || low > 0xDFFF) {
                            fail("a high surrogate without its low one");
                        }
                        // Each half supplies ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200
                        // = 0x1F600.
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xD800 && code <= 0xDFFF) {
                        fail("a lone surrogate");
                    }
                    appendUtf8(out, code);
                    break;
                }
                default: fail("an unknown escape");
            }
        }
        ++at_;
        return out;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

// With a repeated name the first member wins. A value that is not an object has no members after
// parsing, so any name throws. The reference points into this value and lasts no longer than it.
const JsonValue& JsonValue::operator[](std::string_view name) const {
    for (const auto& [key, member] : members) {
        if (key == name) {
            return member;
        }
    }
    throw std::out_of_range("no member \"" + std::string(name) + "\"");
}

std::vector<std::string> JsonValue::keys() const {
    std::vector<std::string> names;
    for (const auto& member : members) {
        names.push_back(member.name);
    }
    return names;
}

// The tree holds copies of its strings, so text need only outlive the call.
JsonValue parseJson(std::string_view text) { return Reader(text).document(); }

}  // namespace zvenar::test
