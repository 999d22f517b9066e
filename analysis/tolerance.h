// Monte-Carlo tolerance analysis: circuits whose elements each vary by a uniform factor within +-t %.
//
// The random numbers are defined here, not by the standard library, so that one seed gives the same
// circuits with every compiler and in the page: SplitMix64 from the seed, a double in [0, 1) from its
// top 53 bits, and the factor 1 + t/100 * (2u - 1). Sample k draws one number per part from the
// source side (L1, C1, L2, C2) before sample k + 1 draws any. Percentiles interpolate linearly between
// the sorted values: p of N values is at position p * (N - 1). With a mask (response_mask.h), each of
// the same circuits is checked against it too, which draws no number of its own.
#pragma once

#include "ladder_circuit.h"
#include "response_mask.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zvenar::analysis {

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // As if next() had been called n times: each call only adds a constant to the state.
    void skip(std::uint64_t n);
    // A double in [0, 1).
    double uniform();

private:
    std::uint64_t state_;
};

struct ToleranceResult {
    int samples = 0;
    // The -3 dB frequency's percentiles over the samples that have one within range (cutoffSamples of
    // them: a narrow band-pass ladder's parts, detuned far enough, may never rise to the level); 0 when
    // none has.
    int cutoffSamples = 0;
    double cutoffP5Hz = 0;
    double cutoffP50Hz = 0;
    double cutoffP95Hz = 0;
    // At each of the given frequencies, the 5th and 95th percentile of |H| in dB.
    std::vector<double> bandLowDb;
    std::vector<double> bandHighDb;
    // With a mask: the share of the samples that meet it, 0 to 1.
    std::optional<double> maskYield;
};

inline constexpr std::uint64_t kDefaultSeed = 1;

// The percentile p (0 to 1) of values, not empty, which it reorders; `scale`, increasing, maps the
// two values it lies between before they are interpolated (|H|^2 to dB).
double percentileOf(std::vector<double>& values, double p, double (*scale)(double));

// The mask, if any, is sampled with frequenciesHz as its grid (maskSamples). The samples, and then
// the band's frequencies, are shared out among the machine's cores (one in the page), each share
// drawing its samples' numbers from where the one stream has them: the result is the same, bit for
// bit, on any number of cores.
ToleranceResult toleranceAnalysis(const LadderCircuit& nominal, double tolerancePercent, int samples, std::uint64_t seed,
                                  const std::vector<double>& frequenciesHz,
                                  const std::optional<ResponseMask>& mask = std::nullopt);

}  // namespace zvenar::analysis
