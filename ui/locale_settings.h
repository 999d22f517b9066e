// The decimal separator of the user's regional settings, kept in the calculation's DecimalMark.
#pragma once

#include <QLocale>
#include <QString>

namespace zvenar::ui {

// The first character of a decimal symbol, or "." when it is empty or cannot serve as a decimal mark
// (a digit, sign, "e", space or control character: see IsUsableDecimalMark).
char32_t decimalMarkOf(const QString& decimalSymbol);
// The same of the locale's decimal symbol.
char32_t decimalMarkOf(const QLocale& locale);

// The user's decimal separator, read anew from the system on every call (one implementation per
// platform):
//   Unix desktops  the locale named by the first non-empty of LC_ALL, LC_NUMERIC and LANG, without
//                  its ".codeset" and "@modifier" ("C", "POSIX" or none give ".")
//   Windows        the first character of the user's decimal symbol (LOCALE_SDECIMAL of the user's
//                  default locale), "." when it is empty
char32_t userDecimalMark();

// DecimalMark <- userDecimalMark(): at start-up, and on Windows again whenever the system announces
// a change (on Linux the locale environment is fixed for the life of the program).
void readLocaleFormats();

// Calls readLocaleFormats() whenever the system announces that the regional settings changed: on
// Windows, the WM_SETTINGCHANGE broadcast that names "intl"; on Linux nothing (no desktop tells a
// running program of a new locale). Needs a running QCoreApplication.
void followRegionalSettingsChanges();

}  // namespace zvenar::ui
