// zvenar-cli's batch line on arbitrary input: one line in gives exactly one line out, of the
// documented form (see cli/batch_line.h): as many result texts as the order has elements, each
// reading back, or "error<TAB>CLASS<TAB>MESSAGE" with one of the known classes; never a sanitizer
// report.
//   input: [decimal mark: 1 or 4 bytes] LINE (up to its first "\n", as zvenar-cli reads it)
#include "calc/ladder_order.h"
#include "cli/batch_line.h"
#include "fuzz_input.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zvenar::fuzz::check;

void checkErrorLine(std::string_view className, std::string_view message, std::size_t fieldCount, bool hasOrder) {
    if (fieldCount != 3) {
        check(className == "BadLine" && message == "Expected ORDER<TAB>FREQUENCY<TAB>RESISTANCE.");
    } else if (!hasOrder) {
        check(className == "BadOrder" && message == "ORDER must be 1, 2, 3 or 4.");
    } else if (className == "EConvertError") {
        constexpr std::string_view kEnd = "' is not a valid floating point value.";
        check(message.size() > kEnd.size() && message.front() == '\'' && message.ends_with(kEnd));
    } else {
        check((className == "EZeroDivide" && message == "Floating point division by zero.") ||
              (className == "EInvalidOp" && message == "Invalid floating point operation.") ||
              (className == "EOverflow" && message == "Floating point overflow."));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zvenar::fuzz::Input input{data, size};
    const char32_t mark = zvenar::fuzz::takeDecimalMark(input);
    std::string_view line(reinterpret_cast<const char*>(input.data), input.size);
    line = line.substr(0, line.find('\n'));
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    const std::string out = zvenar::cli::batchLine(line, mark);

    check(!out.empty() && out.back() == '\n' && std::count(out.begin(), out.end(), '\n') == 1);
    const std::string_view body = std::string_view(out).substr(0, out.size() - 1);
    const std::vector<std::string_view> fields = zvenar::cli::splitTabs(line);
    const auto order = fields.size() == 3 ? zvenar::LadderOrderFromText(fields[0]) : std::nullopt;
    if (body.starts_with("error\t")) {
        const std::size_t classEnd = body.find('\t', 6);
        check(classEnd != std::string_view::npos);
        checkErrorLine(body.substr(6, classEnd - 6), body.substr(classEnd + 1), fields.size(), order.has_value());
        return 0;
    }
    check(order.has_value());
    const std::vector<std::string_view> texts = zvenar::cli::splitTabs(body);
    check(texts.size() == static_cast<std::size_t>(*order));
    for (const std::string_view text : texts) {
        const std::string owned(text);
        check(zvenar::NumberToText(zvenar::TextToNumber(owned, mark), mark) == owned);  // throws if it does not read
    }
    return 0;
}
