/*
 * Reduces a decimal symbol to one character and stores the user's mark in DecimalMark. The locale
 * overload goes through the string one, so both fall back to kDefaultDecimalMark.
 */
#include "decimal_mark.h"

#include "calc/number_text.h"

#include <QString>

namespace zvenar::ui {

char32_t decimalMarkOf(const QString& decimalSymbol) {
    return DecimalMarkFromSymbol(decimalSymbol.toStdString(), DecimalSymbolRule::FirstCharacter)
        .value_or(kDefaultDecimalMark);
}

char32_t decimalMarkOf(const QLocale& locale) { return decimalMarkOf(locale.decimalPoint()); }

void readDecimalMark() { DecimalMark = userDecimalMark(); }

}  // namespace zvenar::ui
