// One line of zvenar-cli's batch mode in, one line out; shared by the program and its fuzzer.
//
// batchLine("ORDER<TAB>FREQUENCY<TAB>RESISTANCE", mark) -> exactly one line, ending in "\n":
//   the element texts in slot order joined by TAB (L1 | L1 C1 | L1 C1 L2 | L1 L2 C1 C2), or
//   "error<TAB>CLASS<TAB>MESSAGE" where CLASS is EConvertError, EZeroDivide, EInvalidOp or EOverflow
//   and MESSAGE is the error box's text; "error<TAB>BadOrder<TAB>ORDER must be 1, 2, 3 or 4." for three
//   fields whose first is no order (as the page reports one); "error<TAB>BadLine<TAB>..." for a line
//   that is not three fields. The line comes without its "\n", so the output holds no other "\n".
//   A text quoted in an EConvertError message is cut after kQuotedCharacters characters, followed by
//   "[... N more bytes]".
#pragma once

#include "calc/errors.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zvenar::cli {

// An error line quotes at most this many characters of the text it rejects, so that one bad line
// of many megabytes cannot flood a log.
inline constexpr std::size_t kQuotedCharacters = 200;

// The text cut after its first kQuotedCharacters characters, followed by "[... N more bytes]" when
// N bytes were left out; a shorter text as it is. For texts that a message quotes back.
std::string boundedText(std::string_view text);

// The fields of a line between its TABs: n TABs give n + 1 fields, empty ones included.
std::vector<std::string_view> splitTabs(std::string_view line);

// "error<TAB>CLASS<TAB>MESSAGE\n", the message with its final full stop and the quoted text cut.
std::string errorLine(const ECalcError& error);

std::string batchLine(std::string_view line, char32_t decimalMark);

}  // namespace zvenar::cli
