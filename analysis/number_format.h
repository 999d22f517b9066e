// How the analysis writes numbers: exactly for machines, briefly for people.
#pragma once

#include <string>
#include <string_view>

namespace zvenar::analysis {

// The shortest text that reads back to the same double, with "." ("0.015", "1e-07", "15.0087537800414"),
// and zero as "0" whatever its sign: a level of -0 dB is no attenuation. For CSV, JSON and the SPICE
// netlist.
std::string exactText(double value);

// `digits` significant digits (1 to 17), trailing zeros dropped, fixed notation for magnitudes from
// 10^-4 up to 10^15 and scientific ("1.5E-5") outside, with the given decimal mark: how people read
// the analysis's figures in the window, the page and the CLI's tab-separated lines.
std::string significantText(double value, int digits, char32_t decimalMark);

// A quantity as people read it: `digits` significant digits, a space and the SI prefix (a power of
// 1000 from `lowest` to `highest`, each from -8 for и (10^-24) to 4 for Т) with the unit, the prefix chosen
// for the rounded number, so that it lies from 1 to below 1000; beyond the range, the nearest prefix
// of the range ("0,01 мГц"). Zero and non-finite values are written without a prefix ("0 Гц").
std::string prefixedText(double value, int digits, char32_t decimalMark, std::string_view unit, int lowest,
                         int highest);

// A frequency as people read it: `digits` significant digits and the prefix that keeps the number
// from 1 to below 1000 ("801,999 ГГц", "10 мГц", "1 кГц" for 999.9996 Hz to 6 digits), from мГц to
// ТГц; beyond them the nearest of the two ("0,01 мГц", "1000 ТГц").
std::string frequencyText(double hz, int digits, char32_t decimalMark);

}  // namespace zvenar::analysis
