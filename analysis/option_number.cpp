/*
 * Turns typed option text into a double, with failures returned as a problem by one function and
 * thrown by the other, which adds the text and field.
 */
#include "option_number.h"

#include "calc/errors.h"
#include "calc/number_text.h"

#include <cmath>
#include <string>

namespace zvenar::analysis {

NumberReading readNumberText(std::string_view text, char32_t decimalMark) {
    NumberReading reading;
    try {
        // Parsing and conversion share the try, so a calculation error from either becomes a
        // problem; other exceptions pass through.
        reading.value = TextToNumber(text, decimalMark).toDouble();
    } catch (const EOverflow&) {
        reading.problem = AnalysisError::Problem::TooLarge;
    } catch (const ECalcError&) {
        reading.problem = AnalysisError::Problem::NotANumber;
    }
    // Read, but beyond the double range: no option has a use for infinity.
    if (!reading.problem && std::isinf(reading.value)) reading.problem = AnalysisError::Problem::TooLarge;
    return reading;
}

double readOptionNumber(OptionField field, std::string_view text, char32_t decimalMark) {
    const NumberReading reading = readNumberText(text, decimalMark);
    // The value is used only once no problem is set.
    if (reading.problem) throw AnalysisError(*reading.problem, std::string(text), field);
    return reading.value;
}

}  // namespace zvenar::analysis
