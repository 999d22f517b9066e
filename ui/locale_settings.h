#pragma once

#include <QLocale>

namespace zvenar::ui {

// The locale whose number formats the user chose: on Linux and other Unix desktops the first set
// of LC_ALL, LC_NUMERIC and LANG, read anew each time; elsewhere the system locale as Qt keeps it.
QLocale userNumericLocale();

// The first character of the locale's decimal symbol, or "." when it has none.
char32_t decimalMarkOf(const QLocale& locale);

// Reads the locale formats into the calculation's DecimalMark: at start-up and whenever the
// regional settings change.
void readLocaleFormats();

}  // namespace zvenar::ui
