/*
 * Draws random variants of a nominal circuit, measures the cutoff and the squared response of
 * each, and reduces them to percentiles. One generator runs through all samples, so the order of
 * the draws is part of the result for a given seed. The cutoffs are sorted once for three
 * percentiles, while each frequency's values are only partly ordered for two.
 */
#include "tolerance.h"

#include "response.h"

#include <algorithm>
#include <cmath>

namespace zvenar::analysis {

// The state advances by a fixed step and the output is a mix of it; the unsigned wrap-around is
// intended. Changing a constant or shift changes the results of every seed.
std::uint64_t SplitMix64::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

// Dropping 11 bits leaves 53, which a double holds exactly, so the largest result is 1 - 2^-53 and
// never rounds up to 1.
double SplitMix64::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

// For five values and p = 0.95 the position is 3.8: the fourth value plus 0.8 of the gap to the
// fifth. An empty vector would make size() - 1 wrap.
double percentileOfSorted(const std::vector<double>& sorted, double p) {
    const double position = p * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    // At p = 1, or with a single value, there is no upper neighbour to read.
    if (below + 1 >= sorted.size()) return sorted.back();
    const double fraction = position - static_cast<double>(below);
    return sorted[below] + fraction * (sorted[below + 1] - sorted[below]);
}

namespace {

// The p-th percentile of unsorted values, reordering them: the two order statistics it needs, found
// by selection rather than a full sort, interpolated after `scale` (monotonically increasing) maps them.
template <typename Scale>
double percentileOf(std::vector<double>& values, double p, Scale scale) {
    const double position = p * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    // Selection leaves nothing smaller behind this position, so the next order statistic is simply
    // the minimum of the tail.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(below), values.end());
    const double low = scale(values[below]);
    if (below + 1 >= values.size()) return low;
    const double high =
        scale(*std::min_element(values.begin() + static_cast<std::ptrdiff_t>(below) + 1, values.end()));
    return low + (position - static_cast<double>(below)) * (high - low);
}

}  // namespace

// samples must be at least 1, as the percentiles need a value to read.
ToleranceResult toleranceAnalysis(const Circuit& nominal, double tolerancePercent, int samples, std::uint64_t seed,
                                  const std::vector<double>& frequenciesHz) {
    SplitMix64 random(seed);
    const double spread = tolerancePercent / 100;
    const std::size_t count = static_cast<std::size_t>(samples);
    std::vector<double> cutoffs(count);
    // |H|^2 by sample, then frequency; the percentiles are taken of these and only they are turned into
    // dB, which keeps their order.
    std::vector<double> magnitudes(frequenciesHz.size() * count);
    for (std::size_t sample = 0; sample < count; ++sample) {
        // Each sample starts from the nominal values, so deviations do not build up.
        Circuit circuit = nominal;
        for (int k = 0; k < nominal.order; ++k) {
            // At 5 percent the factor runs from 0.95 to just under 1.05; a draw of 0.75 gives
            // 1.025.
            circuit.values[static_cast<std::size_t>(k)] *= 1 + spread * (2 * random.uniform() - 1);
        }
        cutoffs[sample] = cutoffHz(circuit);
        squaredMagnitudes(circuit, frequenciesHz, magnitudes.data() + sample * frequenciesHz.size());
    }
    ToleranceResult result;
    result.samples = samples;
    std::sort(cutoffs.begin(), cutoffs.end());
    result.cutoffP5Hz = percentileOfSorted(cutoffs, 0.05);
    result.cutoffP50Hz = percentileOfSorted(cutoffs, 0.50);
    result.cutoffP95Hz = percentileOfSorted(cutoffs, 0.95);
    result.bandLowDb.resize(frequenciesHz.size());
    result.bandHighDb.resize(frequenciesHz.size());
    std::vector<double> atFrequency(count);
    for (std::size_t f = 0; f < frequenciesHz.size(); ++f) {
        for (std::size_t sample = 0; sample < count; ++sample) {
            // Gathers one column of the table, whose rows are samples.
            atFrequency[sample] = magnitudes[sample * frequenciesHz.size() + f];
        }
        result.bandLowDb[f] = percentileOf(atFrequency, 0.05, decibelsOfSquaredMagnitude);
        // The first call has reordered the buffer, which does no harm: selection needs no
        // particular order.
        result.bandHighDb[f] = percentileOf(atFrequency, 0.95, decibelsOfSquaredMagnitude);
    }
    return result;
}

}  // namespace zvenar::analysis
