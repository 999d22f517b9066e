// The table of powers of ten as Boost's exact big integers find it: what the build's own table must equal.
#pragma once

#include "calc/power_of_ten.h"

namespace zvenar {

PowerOfTenTable powersOfTenByBoost();

}  // namespace zvenar
