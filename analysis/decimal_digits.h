// Decimal digits of a double, correctly rounded and independent of the C locale: std::to_chars where
// the standard library has it for floating point, and elsewhere (emscripten's libc++ of Debian 12) the
// C library's printf, whose locale is always "C" there.
#pragma once

#include <string>

namespace zvenar::analysis {

// "d.ddde+XX" with `precision` digits after the point (printf's %.*e).
std::string scientificDigits(double value, int precision);
// Fixed notation with `precision` digits after the point (printf's %.*f).
std::string fixedDigits(double value, int precision);
// The shortest text that reads back to the same double, fixed or scientific, whichever is shorter
// (fixed on a tie), as std::to_chars writes it: "0.015", "1e-07", "1e+20", "123456".
std::string shortestDigits(double value);

}  // namespace zvenar::analysis
