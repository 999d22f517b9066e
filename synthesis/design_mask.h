// The mask a design is made to meet, for the tolerance's yield: from the passband's peak level, at
// most the loss at the passband's edge (the ripple, or 3 dB) across the passband, and where the design
// has a stop band, at least its attenuation beyond the stop band's edges; within the analysed range.
//   lowpass   passband fromHz to the cutoff         stop band its edge to toHz
//   highpass  the cutoff to toHz                    fromHz to its edge
//   bandpass  the band's low to high edge           fromHz to the lower edge, the upper edge to toHz
//   bandstop  fromHz to the low edge, the high      the lower to the upper edge
//             edge to toHz
// Bands outside the range are left out, the rest cut to it.
#pragma once

#include "analysis/response_mask.h"
#include "filter_design.h"

namespace zvenar::synthesis {

// The peak level of the design's passband, |H| in dB: K RL / (4 Rs), or K behind an ideal source.
double passbandPeakDb(const FilterRequest& request, const FilterDesign& design);

// attenuationDb: the stop band's, used where the design has stop-band edges (design.stopbandHz).
analysis::ResponseMask designMask(const FilterRequest& request, const FilterDesign& design, double attenuationDb,
                                  double fromHz, double toHz);

}  // namespace zvenar::synthesis
