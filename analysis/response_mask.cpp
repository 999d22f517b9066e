/*
 * Turns a mask of allowed levels into a list of sample frequencies, each with a floor and a
 * ceiling in dB, and tests circuits against that list. The samples depend on the mask and the grid
 * but on no circuit, so one maskSamples result can serve many calls of meetsMask. Each call gets
 * |H|^2 from squaredMagnitudes and compares it in dB. A caller that already has |H|^2 over the
 * grid passes it in, and the source indices then tell which samples to read there and which to
 * compute.
 */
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
    // Equal edges are accepted. A lower edge of 0 is refused because the log spacing divides by
    // it: the ratio would be infinite and 0 times it not a number, which the sort in maskSamples
    // cannot order.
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
        // From 100 to 200 Hz the step is 100 / 64 = 1.5625 Hz, so k = 1 gives 101.5625 Hz. In a
        // band of one frequency the width is 0 and the samples coincide, to be merged later by
        // maskSamples.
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
    // Overlapping bands and shared edges add the same frequency more than once. std::unique drops
    // only neighbouring equals, so the sort has to come first.
    std::sort(frequencies.begin(), frequencies.end());
    frequencies.erase(std::unique(frequencies.begin(), frequencies.end()), frequencies.end());

    MaskSamples samples;
    samples.frequenciesHz = frequencies;
    // The grid is ascending, as the samples are: one walk pairs them.
    std::size_t onGrid = 0;
    for (const double hz : frequencies) {
        while (onGrid < gridHz.size() && gridHz[onGrid] < hz) ++onGrid;
        // Exact equality is enough, since a sample taken from the grid is a copy of the grid's own
        // double.
        if (onGrid < gridHz.size() && gridHz[onGrid] == hz) {
            samples.source.push_back(static_cast<std::ptrdiff_t>(onGrid));
        } else {
            // The size is read before the push below, so it is the index the new frequency will
            // get: the first is stored as -1, the second as -2. The shift by one keeps index 0
            // here apart from grid index 0.
            samples.source.push_back(-1 - static_cast<std::ptrdiff_t>(samples.offGridHz.size()));
            samples.offGridHz.push_back(hz);
        }
    }
    // The infinities let every level through and give way to the first finite limit in the max and
    // min below.
    samples.lowestDb.assign(frequencies.size(), -std::numeric_limits<double>::infinity());
    samples.highestDb.assign(frequencies.size(), std::numeric_limits<double>::infinity());
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        for (const MaskBand& band : mask.passbands) {
            if (contains(band, frequencies[k])) {
                // With a reference of 0 dB, overlapping passbands of 1 and 3 dB give floors near
                // -1 and -3, and the max keeps -1.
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

namespace {

// Written so that a level that is no number (none of the analysis's circuits gives one) fails.
bool withinSample(const MaskSamples& samples, std::size_t k, double squared) {
    const double db = decibelsOfSquaredMagnitude(squared);
    return db >= samples.lowestDb[k] && db <= samples.highestDb[k];
}

}  // namespace

bool meetsMask(const LadderCircuit& circuit, const MaskSamples& samples) {
    std::vector<double> squared(samples.frequenciesHz.size());
    squaredMagnitudes(circuit, samples.frequenciesHz, squared.data());
    for (std::size_t k = 0; k < squared.size(); ++k) {
        if (!withinSample(samples, k, squared[k])) return false;
    }
    return true;
}

// gridSquared must belong to this same circuit and hold one value per frequency of the grid given
// to maskSamples, in its order; nothing here can check that.
bool meetsMask(const LadderCircuit& circuit, const MaskSamples& samples, const double* gridSquared) {
    std::vector<double> offGrid(samples.offGridHz.size());
    squaredMagnitudes(circuit, samples.offGridHz, offGrid.data());
    for (std::size_t k = 0; k < samples.source.size(); ++k) {
        const std::ptrdiff_t from = samples.source[k];
        // Undoes the encoding of maskSamples: -3 reads offGrid[2].
        const double squared = from >= 0 ? gridSquared[from] : offGrid[static_cast<std::size_t>(-1 - from)];
        if (!withinSample(samples, k, squared)) return false;
    }
    return true;
}

// Only the two resistances enter, not the arms. With 50 ohms at both ends the ratio is 0.5, its
// square 0.25 and the level about -6.02 dB.
double directCurrentLevelDb(const LadderCircuit& circuit) {
    const double divided = circuit.loadOhms / (circuit.loadOhms + circuit.sourceOhms);
    return decibelsOfSquaredMagnitude(divided * divided);
}

double halfPowerLossDb() { return -decibelsOfSquaredMagnitude(0.5); }

ResponseMask cutoffMask(const LadderCircuit& circuit, double fromHz, double cutoffHz, double stopbandHz, double toHz,
                        double attenuationDb) {
    ResponseMask mask;
    mask.referenceDb = directCurrentLevelDb(circuit);
    // With fromHz above cutoffHz the band would be reversed and checkMask would throw, so it is
    // left out; equal values still give a band of one sample.
    if (fromHz <= cutoffHz) mask.passbands.push_back({fromHz, cutoffHz, halfPowerLossDb()});
    mask.stopbands.push_back({stopbandHz, toHz, attenuationDb});
    checkMask(mask);
    return mask;
}

}  // namespace zvenar::analysis
