#include "tolerance.h"

#include "response.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zvenar::analysis {

std::uint64_t SplitMix64::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

double SplitMix64::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double percentileOf(std::vector<double>& values, double p, double (*scale)(double)) {
    const double position = p * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    // The two order statistics it needs, found by selection rather than a full sort.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(below), values.end());
    const double low = scale(values[below]);
    if (below + 1 >= values.size()) return low;
    const double high = scale(*std::min_element(values.begin() + static_cast<std::ptrdiff_t>(below) + 1, values.end()));
    return low + (position - static_cast<double>(below)) * (high - low);
}

namespace {

double unscaled(double value) { return value; }

}  // namespace

ToleranceResult toleranceAnalysis(const LadderCircuit& nominal, double tolerancePercent, int samples,
                                  std::uint64_t seed, const std::vector<double>& frequenciesHz,
                                  const std::optional<ResponseMask>& mask) {
    SplitMix64 random(seed);
    const double spread = tolerancePercent / 100;
    const std::size_t count = static_cast<std::size_t>(samples);
    std::vector<double> cutoffs;
    cutoffs.reserve(count);
    // One circuit, its values drawn anew for each sample: a copy of the circuit's names and texts a
    // sample would cost more than the sample's arithmetic.
    LadderCircuit circuit = nominal;
    const std::vector<double> nominalValues = partValues(nominal);
    // |H|^2 by sample, then frequency; the percentiles are taken of these and only they are turned into
    // dB, which keeps their order.
    std::vector<double> magnitudes(frequenciesHz.size() * count);
    const std::optional<MaskSamples> maskSampled =
        mask ? std::optional<MaskSamples>(maskSamples(*mask, frequenciesHz)) : std::nullopt;
    std::size_t metMask = 0;
    for (std::size_t sample = 0; sample < count; ++sample) {
        auto value = nominalValues.begin();
        for (CircuitArm& arm : circuit.arms) {
            for (CircuitPart& part : arm.parts) part.value = *value++ * (1 + spread * (2 * random.uniform() - 1));
        }
        if (const std::optional<double> cutoff = cutoffHzWithinRange(circuit)) cutoffs.push_back(*cutoff);
        squaredMagnitudes(circuit, frequenciesHz, magnitudes.data() + sample * frequenciesHz.size());
        if (maskSampled && meetsMask(circuit, *maskSampled, magnitudes.data() + sample * frequenciesHz.size())) {
            ++metMask;
        }
    }
    ToleranceResult result;
    result.samples = samples;
    result.cutoffSamples = static_cast<int>(cutoffs.size());
    if (!cutoffs.empty()) {
        result.cutoffP5Hz = percentileOf(cutoffs, 0.05, unscaled);
        result.cutoffP50Hz = percentileOf(cutoffs, 0.50, unscaled);
        result.cutoffP95Hz = percentileOf(cutoffs, 0.95, unscaled);
    }
    if (maskSampled) result.maskYield = static_cast<double>(metMask) / static_cast<double>(count);
    result.bandLowDb.resize(frequenciesHz.size());
    result.bandHighDb.resize(frequenciesHz.size());
    std::vector<double> atFrequency(count);
    for (std::size_t f = 0; f < frequenciesHz.size(); ++f) {
        for (std::size_t sample = 0; sample < count; ++sample) {
            atFrequency[sample] = magnitudes[sample * frequenciesHz.size() + f];
        }
        result.bandLowDb[f] = percentileOf(atFrequency, 0.05, decibelsOfSquaredMagnitude);
        result.bandHighDb[f] = percentileOf(atFrequency, 0.95, decibelsOfSquaredMagnitude);
    }
    return result;
}

}  // namespace zvenar::analysis
