// Decimal digits of a double, correctly rounded and independent of the C locale: std::to_chars where
// the standard library has it for doubles, and elsewhere (emscripten's libc++ of Debian 12) exact
// integer arithmetic of our own, which gives the same texts. The C library's printf and strtod would
// do too, but they bring 128-bit soft floating point into the page's WebAssembly, about 8 KB of it.
#pragma once

#include <string>

namespace zvenar::analysis {

// "d.ddde+XX" with `precision` digits after the point (printf's %.*e), rounded to nearest, ties to even.
std::string scientificDigits(double value, int precision);
// The shortest text that reads back to the same double, fixed or scientific, whichever is shorter
// (fixed on a tie), as std::to_chars writes it: "0.015", "1e-07", "1e+20", "123456".
std::string shortestDigits(double value);

}  // namespace zvenar::analysis
