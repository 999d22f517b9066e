// Each page's latest calculation, kept in the module's memory from zvenar_calculate until that page
// calculates again: what the filter's analysis of the page takes, as the desktop window takes it.
#pragma once

#include "calc/ladder_design.h"

namespace zvenar::web {

void keepDesign(LadderDesign design);
// The latest design of that order, or nullptr when the page has not calculated.
const LadderDesign* keptDesign(int order);

}  // namespace zvenar::web
