#include "option_number.h"

#include "calc/errors.h"
#include "calc/number_text.h"

#include <cmath>
#include <string>

namespace zvenar::analysis {

double readOptionNumber(OptionField field, std::string_view text, char32_t decimalMark) {
    double value = 0;
    try {
        value = TextToNumber(text, decimalMark).toDouble();
    } catch (const EOverflow&) {
        throw AnalysisError(AnalysisError::Problem::TooLarge, std::string(text), field);
    } catch (const ECalcError&) {
        throw AnalysisError(AnalysisError::Problem::NotANumber, std::string(text), field);
    }
    // Read, but beyond the double range: no option has a use for infinity.
    if (std::isinf(value)) throw AnalysisError(AnalysisError::Problem::TooLarge, std::string(text), field);
    return value;
}

}  // namespace zvenar::analysis
