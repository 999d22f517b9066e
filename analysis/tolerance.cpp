#include "tolerance.h"

#include "response.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace zvenar::analysis {

namespace {

constexpr std::uint64_t kGamma = 0x9E3779B97F4A7C15u;

}  // namespace

std::uint64_t SplitMix64::next() {
    std::uint64_t z = (state_ += kGamma);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

void SplitMix64::skip(std::uint64_t n) { state_ += n * kGamma; }

// Dropping 11 bits leaves 53, which a double holds exactly, so the largest result is 1 - 2^-53 and
// never rounds up to 1.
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

// What each sample gives, by sample: its -3 dB frequency if it has one in range, |H|^2 at each
// frequency, and whether it meets the mask.
struct SampleOutcomes {
    std::vector<std::optional<double>> cutoffs;
    std::vector<double> magnitudes;  // by sample, then frequency
    std::vector<char> metMask;
};

// Samples [first, last) of the run, into their places in `outcomes`.
void runSamples(const LadderCircuit& nominal, double spread, std::uint64_t seed,
                const std::vector<double>& frequenciesHz, const std::optional<MaskSamples>& mask, std::size_t first,
                std::size_t last, SampleOutcomes& outcomes) {
    // One circuit, its values drawn anew for each sample: a copy of the circuit's names and texts a
    // sample would cost more than the sample's arithmetic.
    LadderCircuit circuit = nominal;
    const std::vector<double> nominalValues = partValues(nominal);
    SplitMix64 random(seed);
    random.skip(first * nominalValues.size());
    for (std::size_t sample = first; sample < last; ++sample) {
        auto value = nominalValues.begin();
        for (CircuitArm& arm : circuit.arms) {
            for (CircuitPart& part : arm.parts) part.value = *value++ * (1 + spread * (2 * random.uniform() - 1));
        }
        outcomes.cutoffs[sample] = cutoffHzWithinRange(circuit);
        double* magnitudes = outcomes.magnitudes.data() + sample * frequenciesHz.size();
        squaredMagnitudes(circuit, frequenciesHz, magnitudes);
        outcomes.metMask[sample] = mask && meetsMask(circuit, *mask, magnitudes);
    }
}

// Runs work(first, last) over [0, count) in contiguous shares, one a core (one in the page, whose
// module has no threads), each of at least `leastEach` items, where starting a thread would cost more
// than it saves; rethrows what a share threw. Each item is written by one share only.
template <class Work>
void runInShares(std::size_t count, std::size_t leastEach, const Work& work) {
#ifdef __EMSCRIPTEN__
    (void)leastEach;
    work(std::size_t{0}, count);
#else
    const std::size_t cores = std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
    const std::size_t shares = std::clamp<std::size_t>(count / leastEach, 1, cores);
    const auto boundary = [&](std::size_t share) {
        return static_cast<std::size_t>(static_cast<std::uint64_t>(count) * share / shares);
    };
    std::vector<std::exception_ptr> failures(shares);
    const auto run = [&](std::size_t share) {
        try {
            work(boundary(share), boundary(share + 1));
        } catch (...) {
            failures[share] = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> running;
        std::size_t started = 1;  // share 0 is this thread's
        try {
            for (; started < shares; ++started) running.emplace_back(run, started);
        } catch (const std::system_error&) {
            // No more threads to be had: this one runs the shares left as well.
        }
        run(0);
        for (std::size_t share = started; share < shares; ++share) run(share);
    }  // the threads join here
    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
#endif
}

}  // namespace

ToleranceResult toleranceAnalysis(const LadderCircuit& nominal, double tolerancePercent, int samples,
                                  std::uint64_t seed, const std::vector<double>& frequenciesHz,
                                  const std::optional<ResponseMask>& mask) {
    const double spread = tolerancePercent / 100;
    const std::size_t count = static_cast<std::size_t>(samples);
    const std::optional<MaskSamples> maskSampled =
        mask ? std::optional<MaskSamples>(maskSamples(*mask, frequenciesHz)) : std::nullopt;
    // |H|^2 by sample, then frequency; the percentiles are taken of these and only they are turned into
    // dB, which keeps their order.
    SampleOutcomes outcomes{std::vector<std::optional<double>>(count),
                            std::vector<double>(frequenciesHz.size() * count), std::vector<char>(count)};
    runInShares(count, 100, [&](std::size_t first, std::size_t last) {
        runSamples(nominal, spread, seed, frequenciesHz, maskSampled, first, last, outcomes);
    });
    std::vector<double> cutoffs;
    cutoffs.reserve(count);
    for (const std::optional<double>& cutoff : outcomes.cutoffs) {
        if (cutoff) cutoffs.push_back(*cutoff);
    }
    const std::size_t metMask =
        static_cast<std::size_t>(std::count(outcomes.metMask.begin(), outcomes.metMask.end(), 1));
    const std::vector<double>& magnitudes = outcomes.magnitudes;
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
    runInShares(frequenciesHz.size(), 10, [&](std::size_t first, std::size_t last) {
        std::vector<double> atFrequency(count);
        for (std::size_t f = first; f < last; ++f) {
            for (std::size_t sample = 0; sample < count; ++sample) {
                atFrequency[sample] = magnitudes[sample * frequenciesHz.size() + f];
            }
            result.bandLowDb[f] = percentileOf(atFrequency, 0.05, decibelsOfSquaredMagnitude);
            result.bandHighDb[f] = percentileOf(atFrequency, 0.95, decibelsOfSquaredMagnitude);
        }
    });
    return result;
}

}  // namespace zvenar::analysis
