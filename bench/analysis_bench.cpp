// What a change of option in the analysis window costs: the whole report behind the default plot
// (201 points, E24 parts, a 1,000-sample tolerance band) and its scene. The goal is one frame, 16 ms.
#include "analysis/ladder_circuit.h"
#include "analysis/plot.h"
#include "analysis/report.h"
#include "calc/ladder_design.h"

#include <benchmark/benchmark.h>

namespace {

void BM_DefaultPlotWithToleranceBand(benchmark::State& state) {
    const zvenar::analysis::LadderCircuit design =
        zvenar::analysis::ladderCircuitOf(zvenar::CalculateLadderDesign(4, "1000", "50", U'.'), 0);
    zvenar::analysis::AnalysisOptions options;
    options.series = zvenar::analysis::Series::E24;
    for (auto _ : state) {
        const zvenar::analysis::FilterReport report = zvenar::analysis::analyseFilter(design, options);
        benchmark::DoNotOptimize(
            zvenar::analysis::drawPlot(report, zvenar::analysis::PlotKind::Magnitude, 800, 500, U'.'));
    }
}
BENCHMARK(BM_DefaultPlotWithToleranceBand)->Unit(benchmark::kMillisecond);

}  // namespace
