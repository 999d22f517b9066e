#include "response_mask.h"

#include "response.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace zvenar::analysis {

namespace {

bool contains(const MaskBand& band, double hz) { return band.fromHz <= hz && hz <= band.toHz; }

void checkBand(const MaskBand& band) {
    if (!(std::isfinite(band.fromHz) && std::isfinite(band.toHz) && band.fromHz > 0 && band.fromHz <= band.toHz)) {
        throw std::invalid_argument("a mask's band must run from a positive frequency to one not below it");
    }
    if (!(std::isfinite(band.db) && band.db >= 0)) {
        throw std::invalid_argument("a mask's band needs a finite level of 0 dB or more");
    }
}

// The band's own samples: its edges, evenly spaced on a log scale and in frequency. Each is kept
// within the band, which the last bit of a product could otherwise step over.
void addBandSamples(const MaskBand& band, std::vector<double>& out) {
    const std::vector<double> logSpaced = logSpacedFrequencies(band.fromHz, band.toHz, kMaskBandPoints);
    out.insert(out.end(), logSpaced.begin(), logSpaced.end());
    const double width = band.toHz - band.fromHz;
    for (int k = 0; k < kMaskBandPoints; ++k) {
        const double hz = band.fromHz + width * (static_cast<double>(k) / (kMaskBandPoints - 1));
        out.push_back(std::clamp(hz, band.fromHz, band.toHz));
    }
    out.push_back(band.toHz);
}

}  // namespace

void checkMask(const ResponseMask& mask) {
    if (!std::isfinite(mask.referenceDb)) throw std::invalid_argument("a mask's reference level must be finite");
    for (const MaskBand& band : mask.passbands) checkBand(band);
    for (const MaskBand& band : mask.stopbands) checkBand(band);
}

MaskSamples maskSamples(const ResponseMask& mask, const std::vector<double>& gridHz) {
    checkMask(mask);
    std::vector<double> frequencies;
    for (const std::vector<MaskBand>* bands : {&mask.passbands, &mask.stopbands}) {
        for (const MaskBand& band : *bands) {
            addBandSamples(band, frequencies);
            for (const double hz : gridHz) {
                if (contains(band, hz)) frequencies.push_back(hz);
            }
        }
    }
    std::sort(frequencies.begin(), frequencies.end());
    frequencies.erase(std::unique(frequencies.begin(), frequencies.end()), frequencies.end());

    MaskSamples samples;
    samples.frequenciesHz = frequencies;
    samples.lowestDb.assign(frequencies.size(), -std::numeric_limits<double>::infinity());
    samples.highestDb.assign(frequencies.size(), std::numeric_limits<double>::infinity());
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        for (const MaskBand& band : mask.passbands) {
            if (contains(band, frequencies[k])) {
                samples.lowestDb[k] = std::max(samples.lowestDb[k], mask.referenceDb - band.db - kMaskSlackDb);
            }
        }
        for (const MaskBand& band : mask.stopbands) {
            if (contains(band, frequencies[k])) {
                samples.highestDb[k] = std::min(samples.highestDb[k], mask.referenceDb - band.db + kMaskSlackDb);
            }
        }
    }
    return samples;
}

bool meetsMask(const LadderCircuit& circuit, const MaskSamples& samples) {
    std::vector<double> squared(samples.frequenciesHz.size());
    squaredMagnitudes(circuit, samples.frequenciesHz, squared.data());
    for (std::size_t k = 0; k < squared.size(); ++k) {
        const double db = decibelsOfSquaredMagnitude(squared[k]);
        // Written so that a level that is no number (none of the analysis's circuits gives one) fails.
        if (!(db >= samples.lowestDb[k] && db <= samples.highestDb[k])) return false;
    }
    return true;
}

double directCurrentLevelDb(const LadderCircuit& circuit) {
    const double divided = circuit.loadOhms / (circuit.loadOhms + circuit.sourceOhms);
    return decibelsOfSquaredMagnitude(divided * divided);
}

double halfPowerLossDb() { return -decibelsOfSquaredMagnitude(0.5); }

ResponseMask cutoffMask(const LadderCircuit& circuit, double fromHz, double cutoffHz, double stopbandHz, double toHz,
                        double attenuationDb) {
    ResponseMask mask;
    mask.referenceDb = directCurrentLevelDb(circuit);
    if (fromHz <= cutoffHz) mask.passbands.push_back({fromHz, cutoffHz, halfPowerLossDb()});
    mask.stopbands.push_back({stopbandHz, toHz, attenuationDb});
    checkMask(mask);
    return mask;
}

}  // namespace zvenar::analysis
