#pragma once

namespace zvenar::ui {

// Puts the processor's floating-point unit in the state the program expects for its whole run:
// round to nearest and, where there is an x87 unit, 64-bit precision; every exception stays masked.
// The calculation itself does not depend on this (its 80-bit arithmetic is done in software and
// detects division by zero and overflow explicitly), and the toolkit is not written for traps.
void setArithmeticEnvironment();

}  // namespace zvenar::ui
