/*
 * Each batch line is split at its TABs, its first field read as the order, and the ladder
 * calculated from the other two as text. The element texts, or the calculation error caught on the
 * way, become one output line. The message of such an error first has its quoted input cut to a
 * bounded length. No state is kept between calls.
 */
#include "batch_line.h"

#include "calc/ladder.h"
#include "calc/ladder_order.h"

#include <vector>

namespace zvenar::cli {
namespace {

// The quoted text of an EConvertError message cut as boundedText cuts it; other messages as they are.
std::string boundedMessage(const ECalcError& error) {
    const std::string& message = error.message();
    // The first and last quote are taken, so that quotes inside the rejected text stay within the
    // part that is cut.
    const std::size_t open = message.find('\'');
    const std::size_t close = message.rfind('\'');
    if (dynamic_cast<const EConvertError*>(&error) == nullptr || open == std::string::npos || close <= open) {
        return message;
    }
    return message.substr(0, open + 1) + boundedText(std::string_view(message).substr(open + 1, close - open - 1)) +
           message.substr(close);
}

}  // namespace

std::string boundedText(std::string_view text) {
    // Characters start at every byte that is not a UTF-8 continuation byte.
    std::size_t characters = 0;
    std::size_t end = 0;
    for (; end < text.size(); ++end) {
        // The start of character 201 ends the loop, so well-formed text is cut between characters.
        // 203 ASCII letters give the first 200 and "[... 3 more bytes]".
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && characters++ == kQuotedCharacters) {
            break;
        }
    }
    if (end == text.size()) {
        return std::string(text);
    }
    return std::string(text.substr(0, end)) + "[... " + std::to_string(text.size() - end) + " more bytes]";
}

std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1) {
        fields.push_back(line.substr(start, tab - start));
    }
    // What follows the last TAB is a field even when empty: "1\t\t" gives "1", "" and "".
    fields.push_back(line.substr(start));
    return fields;
}

std::string errorLine(const ECalcError& error) {
    return std::string("error\t") + error.className() + "\t" + withFinalFullStop(boundedMessage(error)) + "\n";
}

std::string batchLine(std::string_view line, char32_t decimalMark) {
    const std::vector<std::string_view> fields = splitTabs(line);
    if (fields.size() != 3) {
        return "error\tBadLine\tExpected ORDER<TAB>FREQUENCY<TAB>RESISTANCE.\n";
    }
    const std::optional<int> order = LadderOrderFromText(fields[0]);
    if (!order) {
        return "error\t" + std::string(kBadOrderClass) + "\t" + withFinalFullStop(std::string(kBadOrderMessage)) + "\n";
    }
    try {
        std::string out;
        for (const std::string& text : CalculateLadder(*order, fields[1], fields[2], decimalMark)) {
            out.append(out.empty() ? "" : "\t").append(text);
        }
        return out + '\n';
    } catch (const ECalcError& error) {
        return errorLine(error);
    }
}

}  // namespace zvenar::cli
