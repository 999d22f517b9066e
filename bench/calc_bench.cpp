// The conversions against the C library's own, and a whole order-4 calculation from text to texts.
#include "calc/ladder.h"
#include "calc/number_text.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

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

// The same order-4 calculation as a C program would write it: strtold, the element formulas of
// calc/ladder.cpp in long double (the 80-bit format on x86), each element narrowed to a double as
// calcState stores it, and snprintf("%.15Lg") for each text. Comparable with CalculateLadderOrder4
// because both give the same four texts for these inputs (checked before timing).
long double readNumber(const char* text) {
    char* end = nullptr;
    const long double value = std::strtold(text, &end);
    if (end == text || *end != '\0') {
        throw std::invalid_argument(text);
    }
    return value;
}

std::vector<std::string> calculateOrder4WithCLibrary(const char* frequencyText, const char* resistanceText) {
    const auto f = static_cast<double>(readNumber(frequencyText));
    const auto r = static_cast<double>(readNumber(resistanceText));
    const long double omegaF = (6283.0L / 1000) * f;
    const double elements[] = {
        static_cast<double>((((1886.0L / 1000) * r) / omegaF) * 1000),     // L1
        static_cast<double>((((943.0L / 1000) * r) / omegaF) * 1000),      // L2
        static_cast<double>(((1591.0L / 1000) / (omegaF * r)) * 1000000),  // C1
        static_cast<double>(((354.0L / 1000) / (omegaF * r)) * 1000000),   // C2
    };
    std::vector<std::string> texts;
    for (const double element : elements) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.15Lg", static_cast<long double>(element));
        texts.emplace_back(buffer);
    }
    return texts;
}

void BM_CalculateLadderOrder4CLibrary(benchmark::State& state) {
    if (calculateOrder4WithCLibrary("1000", "50") != zvenar::CalculateLadder(4, "1000", "50", U'.')) {
        state.SkipWithError("the C library path gives other texts than CalculateLadder");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(calculateOrder4WithCLibrary("1000", "50"));
    }
}
BENCHMARK(BM_CalculateLadderOrder4CLibrary);

}  // namespace
