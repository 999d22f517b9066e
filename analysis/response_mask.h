// A response mask: where a ladder's |H| must stay, for the share of a tolerance run's circuits that
// keep to it (the mask yield).
//
// A mask holds passbands, frequency intervals where the loss below a reference level may be at most
// a given number of dB, and stop bands, where the attenuation below the same level must be at least
// a given number. The reference is the caller's: the designer passes the peak level of its design's
// passband, zvenar-cli's tolerance the DC level R / (R + Rs) of the calculation's designs.
//
// A band is checked at sample frequencies, the same for every circuit of a run: its two edges,
// kMaskBandPoints evenly spaced on a logarithmic scale between them and kMaskBandPoints evenly spaced
// in frequency (the first for a band of decades, the second for the ripples that crowd towards a
// passband's edge), and the response's own grid frequencies that fall inside it (edges included), so
// that a curve seen within a band is a curve checked there. A limit is met within kMaskSlackDb, so
// that a design that meets its mask exactly (a Chebyshev ladder whose ripple touches the passband's
// limit, a band that ends at the design's own -3 dB frequency) passes whatever the last bits of its
// arithmetic. The levels are compared in dB as the response reports them
// (decibelsOfSquaredMagnitude).
#pragma once

#include "ladder_circuit.h"

#include <cstddef>
#include <vector>

namespace zvenar::analysis {

struct MaskBand {
    double fromHz = 0;  // 0 < fromHz <= toHz, both finite; a band of one frequency is one sample
    double toHz = 0;
    double db = 0;  // a passband's most loss, a stop band's least attenuation: finite, not negative
};

struct ResponseMask {
    double referenceDb = 0;  // the level both are counted from, |H| in dB
    std::vector<MaskBand> passbands;
    std::vector<MaskBand> stopbands;
};

inline constexpr int kMaskBandPoints = 65;
inline constexpr double kMaskSlackDb = 1e-9;

// The frequencies a mask is checked at, ascending and each once, with the range of |H| in dB allowed
// there: at least referenceDb - loss - kMaskSlackDb within a passband (-infinity outside every one),
// at most referenceDb - attenuation + kMaskSlackDb within a stop band (+infinity outside); where bands
// overlap, the strictest of each.
struct MaskSamples {
    std::vector<double> frequenciesHz;
    std::vector<double> lowestDb;
    std::vector<double> highestDb;
    // Where each sample's level is found when the grid's are at hand: the index of the grid frequency
    // it is, or, as -1 - j, the j-th of offGridHz, the samples that are not on the grid.
    std::vector<std::ptrdiff_t> source;
    std::vector<double> offGridHz;
};

// std::invalid_argument for a mask that is none: the reference not finite, a band's edges not as
// MaskBand says, or its dB negative or not finite. A mask of no bands is one, met by every circuit.
void checkMask(const ResponseMask& mask);

// The mask's samples with the grid's frequencies that fall within its bands; checkMask first.
MaskSamples maskSamples(const ResponseMask& mask, const std::vector<double>& gridHz);

// Whether |H| of the circuit lies within the samples' range at every one of their frequencies.
bool meetsMask(const LadderCircuit& circuit, const MaskSamples& samples);
// The same, given |H|^2 at the grid the samples were made with (squaredMagnitudes over it): only the
// samples off the grid are computed, the same values to the bit.
bool meetsMask(const LadderCircuit& circuit, const MaskSamples& samples, const double* gridSquared);

// |H| in dB at DC: 20 log10 (R / (R + Rs)), 0 behind an ideal source.
double directCurrentLevelDb(const LadderCircuit& circuit);
// 10 log10 2 = 3.0103 dB: the loss at the -3 dB frequency, where |H|^2 is half its DC value.
double halfPowerLossDb();

// The mask of a low-pass design checked against its own -3 dB frequency, from its DC level: the
// passband from fromHz to cutoffHz with at most halfPowerLossDb() of loss (none when fromHz lies
// above cutoffHz), the stop band from stopbandHz to toHz with at least attenuationDb.
ResponseMask cutoffMask(const LadderCircuit& circuit, double fromHz, double cutoffHz, double stopbandHz, double toHz,
                        double attenuationDb);

}  // namespace zvenar::analysis
