// What a design costs: an order-20 elliptic band-pass ladder (the most the designer makes: forty
// resonators' worth of parts, each arm a branch) designed with its self-check, and the analysis's
// default report of it as zvenar-cli response makes it (201 points and the -3 dB frequency, without
// the tolerance band). The goal is 1 ms for each. Then what the designer's window does on
// «Рассчитать» for order-20 designs.
#include "analysis/plot.h"
#include "analysis/report.h"
#include "analysis/schematic.h"
#include "synthesis/design_figures.h"
#include "synthesis/design_form.h"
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

// The window's «Рассчитать» for an order-20 design: its fields read and designed, analysed, its
// figures, plot and schematic, all that it shows at once (the goal: one frame, 16 ms); then the
// tolerance run it shows when that ends, the 1,000 circuits' band and the mask's yield, with the plot
// drawn again.
void windowCalculates(benchmark::State& state, synthesis::DesignForm form, analysis::AnalysisOptions options) {
    for (auto _ : state) {
        const synthesis::FormDesign design = synthesis::designFromForm(form, U'.');
        const analysis::FilterReport report = synthesis::analyseFormDesign(design, options, false);
        benchmark::DoNotOptimize(synthesis::designFigures(design, report, U'.'));
        benchmark::DoNotOptimize(analysis::drawPlot(report, analysis::PlotKind::Magnitude, 600, 400, U'.'));
        benchmark::DoNotOptimize(analysis::drawSchematic(design.design.circuit, U'.'));
    }
}

void toleranceBand(benchmark::State& state, synthesis::DesignForm form, analysis::AnalysisOptions options) {
    const synthesis::FormDesign design = synthesis::designFromForm(form, U'.');
    analysis::FilterReport report = synthesis::analyseFormDesign(design, options, false);
    for (auto _ : state) {
        report.tolerance = analysis::toleranceOf(report);
        benchmark::DoNotOptimize(analysis::drawPlot(report, analysis::PlotKind::Magnitude, 600, 400, U'.'));
    }
}

synthesis::DesignForm order20(synthesis::Approximation approximation, synthesis::FilterType type) {
    synthesis::DesignForm form;
    form.approximation = approximation;
    form.type = type;
    form.order = "20";
    form.cutoffHz = "7e6";
    form.lowHz = "7e6";
    form.highHz = "7.3e6";
    form.rippleDb = "0.1";
    form.stopbandDb = "80";
    form.sourceOhms = form.loadOhms = "50";
    form.equalTerminations = true;
    return form;
}

analysis::AnalysisOptions withSeries(analysis::Series series) {
    analysis::AnalysisOptions options;
    options.series = series;
    return options;
}

// Each as the window calculates it and then as its tolerance run follows.
#define ZVENAR_WINDOW_BENCHMARKS(name, ...)                                                \
    BENCHMARK_CAPTURE(windowCalculates, name, __VA_ARGS__)->Unit(benchmark::kMillisecond); \
    BENCHMARK_CAPTURE(toleranceBand, name, __VA_ARGS__)->Unit(benchmark::kMillisecond)

ZVENAR_WINDOW_BENCHMARKS(ButterworthLowpass,
                         order20(synthesis::Approximation::Butterworth, synthesis::FilterType::Lowpass),
                         analysis::AnalysisOptions{});
ZVENAR_WINDOW_BENCHMARKS(ChebyshevLowpassE24,
                         order20(synthesis::Approximation::Chebyshev, synthesis::FilterType::Lowpass),
                         withSeries(analysis::Series::E24));
ZVENAR_WINDOW_BENCHMARKS(EllipticLowpass, order20(synthesis::Approximation::Elliptic, synthesis::FilterType::Lowpass),
                         analysis::AnalysisOptions{});
ZVENAR_WINDOW_BENCHMARKS(EllipticBandpass, order20(synthesis::Approximation::Elliptic, synthesis::FilterType::Bandpass),
                         analysis::AnalysisOptions{});

}  // namespace
