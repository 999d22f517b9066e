// What the fuzz targets share: reading the decimal mark from the front of an input, and the checks
// a result text must pass.
#pragma once

#include "calc/extended_float.h"
#include "calc/number_text.h"
#include "calc/utf8.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace zvenar::fuzz {

// A failed check ends the run: libFuzzer then keeps the input and reports it.
inline void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The fuzzer's bytes, consumed from the front.
struct Input {
    const std::uint8_t* data;
    std::size_t size;

    std::uint8_t byte() {
        if (size == 0) {
            return 0;
        }
        --size;
        return *data++;
    }
};

// The decimal mark of an input: by its first byte ".", ",", the Arabic U+066B, or the code point in
// the next three bytes when the program would accept it as a mark, else ".".
inline char32_t takeDecimalMark(Input& input) {
    constexpr char32_t kCommon[] = {U'.', U',', U'\u066B'};
    const std::uint8_t choice = input.byte() % 4;
    if (choice < 3) {
        return kCommon[choice];
    }
    char32_t mark = 0;
    for (int k = 0; k < 3; ++k) {
        mark = mark << 8 | input.byte();
    }
    mark %= 0x110000;
    return IsUsableDecimalMark(mark) ? mark : U'.';
}

// The rest of an input as the arguments after `first`: split on NUL bytes, so that any bytes but NUL
// reach a command-line parser as a shell would pass them.
inline std::vector<std::string_view> argumentsAfter(std::string_view first, const Input& input) {
    std::vector<std::string_view> args{first};
    const std::string_view rest(reinterpret_cast<const char*>(input.data), input.size);
    for (std::size_t start = 0, end = 0; start < rest.size(); start = end + 1) {
        end = std::min(rest.find('\0', start), rest.size());
        args.push_back(rest.substr(start, end - start));
    }
    return args;
}

// Whether a text would survive a field, and so a link to it: well-formed UTF-8 (judged character by
// character with the calculation's own decoder) of at most `maxUnits` UTF-16 units.
inline bool fitsField(std::string_view text, std::size_t maxUnits) {
    std::size_t units = 0;
    while (!text.empty()) {
        std::size_t length = 1;
        while (length <= 4 && length <= text.size() && !decodeSingleCodePoint(text.substr(0, length))) {
            ++length;
        }
        if (length > 4 || length > text.size()) {
            return false;
        }
        units += length == 4 ? 2 : 1;
        text.remove_prefix(length);
    }
    return units <= maxUnits;
}

// A result text: it reads back (TextToNumber, never throwing here) to `stored`, the double it was
// formatted from, within the rounding to 15 significant digits, and formatting what it reads back
// to gives the same text. The rounding moves a value by at most half a unit of its 15th digit, 5e-15
// of it; the 80-bit steps of formatting and reading add less than 1e-17, and the ratio's own
// rounding to a double up to half of DBL_EPSILON.
inline void checkResultText(const std::string& text, double stored, char32_t mark) {
    const ExtendedFloat readBack = TextToNumber(text, mark);
    check(NumberToText(readBack, mark) == text);
    if (stored == 0) {
        check(readBack.isZero());
        return;
    }
    const double ratio = (readBack / ExtendedFloat::fromDouble(stored)).toDouble();
    check(std::fabs(ratio - 1) <= 5.01e-15 + DBL_EPSILON / 2);
}

}  // namespace zvenar::fuzz
