// The user's decimal mark on Unix desktops: from the locale environment variables, read at
// start-up. A desktop hands the locale to each program it starts and has no way to change it in a
// running one, so a new setting takes effect when the program is started again.
#include "decimal_mark.h"

#include <QString>

#include <initializer_list>

namespace zvenar::ui {
namespace {

// The locale that formats numbers, by the C library's rule: the first non-empty of LC_ALL,
// LC_NUMERIC and LANG, its ".codeset" and "@modifier" left out; "C" and "POSIX" (or nothing set)
// mean the C locale. Read here, not taken from QLocale::system(), so that the rule is written and
// tested in one place.
QLocale userNumericLocale() {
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
}

}  // namespace

char32_t userDecimalMark() { return decimalMarkOf(userNumericLocale()); }

// Nothing to follow: the environment of a running program does not change.
void followDecimalMarkChanges() {}

}  // namespace zvenar::ui
