#include "locale_settings.h"

#include "calc/number_text.h"

#include <QString>

namespace zvenar::ui {

QLocale userNumericLocale() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Qt reads these once per process; a calculator told of a change must read them again.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        QString name = qEnvironmentVariable(variable);
        if (name.isEmpty()) {
            continue;
        }
        name.truncate(name.indexOf(QLatin1Char('.')) >= 0 ? name.indexOf(QLatin1Char('.')) : name.size());
        name.truncate(name.indexOf(QLatin1Char('@')) >= 0 ? name.indexOf(QLatin1Char('@')) : name.size());
        if (name == QLatin1String("C") || name == QLatin1String("POSIX")) {
            return QLocale::c();
        }
        return QLocale(name);
    }
    return QLocale::c();
#else
    return QLocale::system();
#endif
}

char32_t decimalMarkOf(const QLocale& locale) {
    const QList<uint> codePoints = locale.decimalPoint().toUcs4();
    return codePoints.isEmpty() ? kDefaultDecimalMark : static_cast<char32_t>(codePoints.first());
}

void readLocaleFormats() { DecimalMark = decimalMarkOf(userNumericLocale()); }

}  // namespace zvenar::ui
