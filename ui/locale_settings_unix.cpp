// The user's decimal separator on Unix desktops: from the locale environment variables.
#include "locale_settings.h"

#include <QString>

namespace zvenar::ui {
namespace {

// Qt reads the environment once per process; a calculator told of a change must read it again.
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

// Desktops announce a new locale through Qt's QEvent::LocaleChange, which the application handles.
void followRegionalSettingsChanges() {}

}  // namespace zvenar::ui
