// The one reader of the numbers typed for the analysis's options, in the window, the page and
// zvenar-cli alike: read as the calculation reads numbers (TextToNumber with the decimal mark) and
// narrowed to a double. Whether the number is in its option's range is checked where the option is
// taken (validateOptions, ladderCircuitOf), once.
#pragma once

#include "analysis_error.h"

#include <string_view>

namespace zvenar::analysis {

// AnalysisError NotANumber when the text does not read, TooLarge when it reads beyond the doubles
// ("1e400"), each naming the field and quoting the text.
double readOptionNumber(OptionField field, std::string_view text, char32_t decimalMark);

}  // namespace zvenar::analysis
