// The conversions against the C library's own, and a whole order-4 calculation from text to texts.
#include "calc/ladder.h"
#include "calc/number_text.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* kTexts[] = {"1000", "50", "20000.5", "0.00471", "1.5e3", "123456.789012"};

void BM_TextToNumber(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* text : kTexts) {
            benchmark::DoNotOptimize(zvenar::TextToNumber(text, U'.'));
        }
    }
    state.SetItemsProcessed(state.iterations() * std::size(kTexts));
}
BENCHMARK(BM_TextToNumber);

void BM_strtold(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* text : kTexts) {
            benchmark::DoNotOptimize(std::strtold(text, nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * std::size(kTexts));
}
BENCHMARK(BM_strtold);

constexpr double kValues[] = {15.0087537800414, 7.50437689002069, 0.0636638548464109, 1266.114913258, 1e-5, 3e20};

void BM_NumberToText(benchmark::State& state) {
    for (auto _ : state) {
        for (const double value : kValues) {
            benchmark::DoNotOptimize(zvenar::NumberToText(zvenar::ExtendedFloat::fromDouble(value), U'.'));
        }
    }
    state.SetItemsProcessed(state.iterations() * std::size(kValues));
}
BENCHMARK(BM_NumberToText);

void BM_snprintf(benchmark::State& state) {
    char buffer[64];
    for (auto _ : state) {
        for (const double value : kValues) {
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.15Lg", static_cast<long double>(value)));
        }
    }
    state.SetItemsProcessed(state.iterations() * std::size(kValues));
}
BENCHMARK(BM_snprintf);

void BM_CalculateLadderOrder4(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(zvenar::CalculateLadder(4, "1000", "50"));
    }
}
BENCHMARK(BM_CalculateLadderOrder4);

}  // namespace
