// The one reader of the numbers typed for the analysis's options, in the window, the page and
// zvenar-cli alike: read as the calculation reads numbers (TextToNumber with the decimal mark) and
// narrowed to a double. Whether the number is in its option's range is checked where the option is
// taken (validateOptions, ladderCircuitOf), once.
#pragma once

#include "analysis_error.h"

#include <optional>
#include <string_view>

namespace zvenar::analysis {

// The number a text reads as, or why it reads as none: it does not read at all (NotANumber), or beyond
// the doubles ("1e400", TooLarge). For every typed number of an option, the designer's too.
struct NumberReading {
    double value = 0;
    std::optional<AnalysisError::Problem> problem;  // NotANumber or TooLarge
};
NumberReading readNumberText(std::string_view text, char32_t decimalMark);

// AnalysisError NotANumber or TooLarge, each naming the field and quoting the text.
double readOptionNumber(OptionField field, std::string_view text, char32_t decimalMark);

}  // namespace zvenar::analysis
