// Monte-Carlo tolerance analysis: circuits whose elements each vary by a uniform factor within +-t %.
//
// The random numbers are defined here, not by the standard library, so that one seed gives the same
// circuits with every compiler and in the page: SplitMix64 from the seed, a double in [0, 1) from its
// top 53 bits, and the factor 1 + t/100 * (2u - 1). Sample k draws one number per element from the
// source side (L1, C1, L2, C2) before sample k + 1 draws any. Percentiles interpolate linearly between
// the sorted values: p of N values is at position p * (N - 1).
#pragma once

#include "circuit.h"

#include <cstdint>
#include <vector>

namespace zvenar::analysis {

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // A double in [0, 1).
    double uniform();

private:
    std::uint64_t state_;
};

struct ToleranceResult {
    int samples = 0;
    double cutoffP5Hz = 0;
    double cutoffP50Hz = 0;
    double cutoffP95Hz = 0;
    // At each of the given frequencies, the 5th and 95th percentile of |H| in dB.
    std::vector<double> bandLowDb;
    std::vector<double> bandHighDb;
};

inline constexpr std::uint64_t kDefaultSeed = 1;

// The percentile p (0 to 1) of values sorted in ascending order, not empty.
double percentileOfSorted(const std::vector<double>& sorted, double p);

ToleranceResult toleranceAnalysis(const Circuit& nominal, double tolerancePercent, int samples, std::uint64_t seed,
                                  const std::vector<double>& frequenciesHz);

}  // namespace zvenar::analysis
