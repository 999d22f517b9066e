/*
 * Turns a finished design into level limits over frequency, measured from the passband's peak.
 * designMask picks the bands by filter type and passes each through addBand, which cuts it to the
 * analysed range or drops it. The design's stop-band edges decide whether attenuation is asked for
 * at all.
 */
#include "design_mask.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zvenar::synthesis {

namespace {

// The band cut to the range, if anything of it is left.
void addBand(std::vector<analysis::MaskBand>& bands, double fromHz, double toHz, double db, double rangeFromHz,
             double rangeToHz) {
    const double from = std::max(fromHz, rangeFromHz);
    const double to = std::min(toHz, rangeToHz);
    // With a range of 2000 to 5000 Hz and a low-pass cutoff of 1000 Hz, from is 2000 and to is
    // 1000, so the passband is dropped. A band that only touches the range stays as a single
    // point.
    if (from <= to) bands.push_back({from, to, db});
}

}  // namespace

double passbandPeakDb(const FilterRequest& request, const FilterDesign& design) {
    // K = 1 between equal resistances gives a scale of 1/4, or -6.02 dB. A source of 0 ohms would
    // divide by zero, so K is then used alone.
    const double scale = request.sourceOhms > 0 ? request.loadOhms / (4 * request.sourceOhms) : 1;
    return 10 * std::log10(design.passbandGain * scale);
}

analysis::ResponseMask designMask(const FilterRequest& request, const FilterDesign& design, double attenuationDb,
                                  double fromHz, double toHz) {
    analysis::ResponseMask mask;
    mask.referenceDb = passbandPeakDb(request, design);
    const double loss = edgeLossDb(request.shape);
    const FilterBand& band = request.band;
    const std::vector<double>& stop = design.stopbandHz;
    const auto pass = [&](double from, double to) { addBand(mask.passbands, from, to, loss, fromHz, toHz); };
    const auto reject = [&](double from, double to) { addBand(mask.stopbands, from, to, attenuationDb, fromHz, toHz); };
    switch (band.type) {
        case FilterType::Lowpass:
            pass(fromHz, band.cutoffHz);
            if (!stop.empty()) reject(stop.front(), toHz);
            break;
        case FilterType::Highpass:
            pass(band.cutoffHz, toHz);
            if (!stop.empty()) reject(fromHz, stop.front());
            break;
        case FilterType::Bandpass:
            pass(band.lowHz, band.highHz);
            if (stop.size() == 2) {
                reject(fromHz, stop[0]);
                reject(stop[1], toHz);
            }
            break;
        case FilterType::Bandstop:
            pass(fromHz, band.lowHz);
            pass(band.highHz, toHz);
            if (stop.size() == 2) reject(stop[0], stop[1]);
            break;
    }
    return mask;
}

}  // namespace zvenar::synthesis
