/*
 * Stores the user's decimal mark in DecimalMark and takes a locale's mark as a whole code point,
 * never half a surrogate pair.
 */
#include "locale_settings.h"

#include "calc/number_text.h"

#include <QList>
#include <QString>

namespace zvenar::ui {

char32_t decimalMarkOf(const QLocale& locale) {
    const QList<uint> codePoints = locale.decimalPoint().toUcs4();
    return codePoints.isEmpty() ? kDefaultDecimalMark : static_cast<char32_t>(codePoints.first());
}

void readLocaleFormats() { DecimalMark = userDecimalMark(); }

}  // namespace zvenar::ui
