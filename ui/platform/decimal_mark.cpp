#include "decimal_mark.h"

#include "calc/number_text.h"

#include <QList>
#include <QString>

namespace zvenar::ui {

char32_t decimalMarkOf(const QString& decimalSymbol) {
    const QList<uint> codePoints = decimalSymbol.toUcs4();
    if (codePoints.isEmpty() || !IsUsableDecimalMark(static_cast<char32_t>(codePoints.first()))) {
        return kDefaultDecimalMark;
    }
    return static_cast<char32_t>(codePoints.first());
}

char32_t decimalMarkOf(const QLocale& locale) { return decimalMarkOf(locale.decimalPoint()); }

void readDecimalMark() { DecimalMark = userDecimalMark(); }

}  // namespace zvenar::ui
