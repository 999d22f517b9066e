// The user's decimal mark, kept in the calculation's DecimalMark: read from the system's own
// setting (one implementation per platform) at start-up and, where the system announces a change,
// again while the program runs.
#pragma once

#include <QLocale>
#include <QString>

namespace zvenar::ui {

// The first character of a decimal symbol, or "." when it is empty or cannot serve as a decimal mark
// (DecimalMarkFromSymbol with DecimalSymbolRule::FirstCharacter).
char32_t decimalMarkOf(const QString& decimalSymbol);
// The same of the locale's decimal symbol.
char32_t decimalMarkOf(const QLocale& locale);

// The user's decimal mark, read anew from the system on every call:
//   Unix desktops  the locale named by the first non-empty of LC_ALL, LC_NUMERIC and LANG, without
//                  its ".codeset" and "@modifier" ("C", "POSIX" or none give ".")
//   Windows        the first character of the user's decimal symbol (LOCALE_SDECIMAL of the user's
//                  default locale), "." when it is empty
char32_t userDecimalMark();

// DecimalMark <- userDecimalMark().
void readDecimalMark();

// Calls readDecimalMark() whenever the system announces that its regional settings changed: on
// Windows, the WM_SETTINGCHANGE broadcast that names "intl"; on Linux nothing (no desktop tells a
// running program of a new locale). Needs a running QCoreApplication.
void followDecimalMarkChanges();

}  // namespace zvenar::ui
