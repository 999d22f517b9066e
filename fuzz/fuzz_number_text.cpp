// TextToNumber and NumberToText on arbitrary bytes: never a crash or a sanitizer report; a text
// either gives a value or EConvertError quoting it exactly; every finite value formats to a text
// that reads back.
#include "calc/errors.h"
#include "calc/number_text.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr char32_t kMarks[] = {U'.', U',', U'\u066B', U'e'};

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void formatAndReadBack(zvenar::ExtendedFloat value, char32_t mark) {
    const std::string text = zvenar::NumberToText(value, mark);
    check(!text.empty() && text.size() < 40);
    if (value.isFinite()) {
        zvenar::TextToNumber(text, mark);  // throws (and so fails the run) if the text does not read back
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const char32_t mark = kMarks[data[0] % 4];
    const bool formatFirst = (data[0] & 0x80) != 0;
    ++data;
    --size;
    if (formatFirst && size >= 10) {
        std::uint64_t significand = 0;
        std::uint16_t signAndExponent = 0;
        std::memcpy(&significand, data, 8);
        std::memcpy(&signAndExponent, data + 8, 2);
        const int exponent = signAndExponent & 0x7FFF;
        // Only canonical encodings: the integer bit is set exactly when the exponent field is not 0.
        significand = exponent == 0 ? significand & ~zvenar::ExtendedFloat::kIntegerBit
                                    : significand | zvenar::ExtendedFloat::kIntegerBit;
        if (mark != U'e') {  // "e" as the separator makes texts that cannot read back unambiguously
            formatAndReadBack(zvenar::ExtendedFloat::fromFields((signAndExponent & 0x8000) != 0, exponent, significand),
                              mark);
        }
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const zvenar::ExtendedFloat value = zvenar::TextToNumber(text, mark);
        check(value.isFinite());
        if (mark != U'e') {
            formatAndReadBack(value, mark);
        }
    } catch (const zvenar::EConvertError& error) {
        check(error.message() == "'" + std::string(text) + "' is not a valid floating point value");
    }
    return 0;
}
