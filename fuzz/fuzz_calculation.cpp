// The whole calculation on arbitrary input: CalculateLadder either gives one text per element of
// the order, each reading back to the double stored for it in calcState, or raises one of the four
// errors of the calculation; never anything else, never a sanitizer report.
//   input: [order byte] [decimal mark: 1 or 4 bytes] FREQUENCY TAB RESISTANCE
#include "calc/errors.h"
#include "calc/ladder.h"
#include "fuzz_input.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zvenar::fuzz::check;

double stored(zvenar::Element element) {
    switch (element) {
        case zvenar::Element::L1: return zvenar::calcState.L1;
        case zvenar::Element::C1: return zvenar::calcState.C1;
        case zvenar::Element::L2: return zvenar::calcState.L2;
        case zvenar::Element::C2: return zvenar::calcState.C2;
    }
    std::abort();
}

bool quotes(const zvenar::EConvertError& error, std::string_view text) {
    return error.message() == "'" + std::string(text) + "' is not a valid floating point value";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zvenar::fuzz::Input input{data, size};
    const int order = 1 + input.byte() % 4;
    const char32_t mark = zvenar::fuzz::takeDecimalMark(input);
    const std::string_view rest(reinterpret_cast<const char*>(input.data), input.size);
    const std::size_t tab = rest.find('\t');
    const std::string_view frequency = rest.substr(0, tab);
    const std::string_view resistance = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
    try {
        const std::vector<std::string> texts = zvenar::CalculateLadder(order, frequency, resistance, mark);
        check(texts.size() == static_cast<std::size_t>(order));
        check(zvenar::calcState.Frequency == zvenar::TextToNumber(frequency, mark).toDouble());
        check(zvenar::calcState.Resistance == zvenar::TextToNumber(resistance, mark).toDouble());
        const auto elements = zvenar::LadderElements(order);
        for (std::size_t slot = 0; slot < texts.size(); ++slot) {
            zvenar::fuzz::checkResultText(texts[slot], stored(elements[slot]), mark);
        }
    } catch (const zvenar::EConvertError& error) {
        check(quotes(error, frequency) || quotes(error, resistance));
    } catch (const zvenar::EZeroDivide&) {
    } catch (const zvenar::EInvalidOp&) {
    } catch (const zvenar::EOverflow&) {
    }
    return 0;
}
