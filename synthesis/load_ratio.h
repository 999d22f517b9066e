// The load a series-first prototype is designed into, as a ratio to its source: the check every
// approximation's ladder between two resistances begins with.
#pragma once

namespace zvenar::synthesis {

// DesignError (Fault::Option) for a ratio that is not positive and finite; (Fault::NoDesign) for an
// even order below 1: at DC that ladder's last element, a shunt capacitor, stands across the load, and
// its response between the two resistances needs the load to be the larger.
void checkSeriesFirstLoadRatio(int order, double loadRatio);

}  // namespace zvenar::synthesis
