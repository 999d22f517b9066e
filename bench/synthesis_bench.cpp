// What a design costs: an order-20 elliptic band-pass ladder (the most the designer makes: forty
// resonators' worth of parts, each arm a branch) designed with its self-check, and the analysis's
// default report of it as zvenar-cli response makes it (201 points and the -3 dB frequency, without
// the tolerance band). The goal is 1 ms for each.
#include "analysis/report.h"
#include "synthesis/filter_design.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zvenar;

synthesis::FilterRequest ellipticBandpass() {
    synthesis::FilterRequest request;
    request.shape = {synthesis::Approximation::Elliptic, 20, 0.1, 80, true};
    request.band = {synthesis::FilterType::Bandpass, 0, 7e6, 7.3e6};
    request.sourceOhms = 50;
    request.loadOhms = 50;
    return request;
}

void BM_DesignOrder20EllipticBandpass(benchmark::State& state) {
    const synthesis::FilterRequest request = ellipticBandpass();
    for (auto _ : state) benchmark::DoNotOptimize(synthesis::designFilter(request));
}
BENCHMARK(BM_DesignOrder20EllipticBandpass)->Unit(benchmark::kMillisecond);

void BM_DefaultAnalysisOfOrder20EllipticBandpass(benchmark::State& state) {
    const analysis::LadderCircuit circuit = synthesis::designFilter(ellipticBandpass()).circuit;
    const analysis::AnalysisOptions options;
    for (auto _ : state) benchmark::DoNotOptimize(analysis::analyseFilter(circuit, options, false));
}
BENCHMARK(BM_DefaultAnalysisOfOrder20EllipticBandpass)->Unit(benchmark::kMillisecond);

}  // namespace
