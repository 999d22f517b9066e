#include "response.h"

#include "analysis_error.h"

#include <array>
#include <cmath>
#include <numbers>

namespace zvenar::analysis {

namespace {

// The denominator D(s) of H = 1 / D, its coefficients in the normalised s / w_ref (w_ref = 2 pi times
// the reference frequency), impedances measured in units of the load. Normalising keeps every
// coefficient near 1 for any design, so no power of a frequency overflows.
struct Denominator {
    std::array<double, 5> d{};
    double referenceOmega = 0;
};

Denominator denominatorOf(const Circuit& circuit) {
    const double omega = 2 * std::numbers::pi * circuit.referenceHz;
    const double load = circuit.loadOhms;
    // The top row (A, B) of the chain matrix, source resistance first: right-multiplying by a series
    // impedance z gives (A, A z + B), by a shunt admittance y gives (A + B y, B); C and D never enter
    // the top row, and with the load of 1, H = 1 / (A + B).
    std::array<double, 5> a{1, 0, 0, 0, 0};
    std::array<double, 5> b{circuit.sourceOhms / load, 0, 0, 0, 0};
    for (int k = 0; k < circuit.order; ++k) {
        const auto element = static_cast<Element>(k);
        const double value = circuit.values[static_cast<std::size_t>(k)];
        if (isInductor(element)) {
            const double l = omega * value / load;  // z = l * s
            for (int p = 4; p >= 1; --p) b[p] += l * a[p - 1];
        } else {
            const double c = omega * value * load;  // y = c * s
            for (int p = 4; p >= 1; --p) a[p] += c * b[p - 1];
        }
    }
    Denominator denominator;
    denominator.referenceOmega = omega;
    for (int p = 0; p < 5; ++p) denominator.d[p] = a[p] + b[p];
    return denominator;
}

// D(jx) = re + j im at the normalised frequency x, and the derivatives by x.
struct Value {
    double re, im, dre, dim;
};

Value valueAt(const Denominator& denominator, double x) {
    const std::array<double, 5>& d = denominator.d;
    const double x2 = x * x;
    return {d[0] - d[2] * x2 + d[4] * x2 * x2, x * (d[1] - d[3] * x2), x * (-2 * d[2] + 4 * d[4] * x2),
            d[1] - 3 * d[3] * x2};
}

double squaredModulus(const Denominator& denominator, double x) {
    const std::array<double, 5>& d = denominator.d;
    const double x2 = x * x;
    const double re = d[0] - d[2] * x2 + d[4] * x2 * x2;
    const double im = x * (d[1] - d[3] * x2);
    return re * re + im * im;
}

double decibelsOf(double squaredModulusOfD) { return -10 * std::log10(squaredModulusOfD); }

}  // namespace

double decibelsOfSquaredMagnitude(double squaredMagnitude) { return 10 * std::log10(squaredMagnitude); }

void squaredMagnitudes(const Circuit& circuit, const std::vector<double>& frequenciesHz, double* out) {
    const Denominator denominator = denominatorOf(circuit);
    for (const double f : frequenciesHz) *out++ = 1 / squaredModulus(denominator, f / circuit.referenceHz);
}

std::vector<double> logSpacedFrequencies(double fromHz, double toHz, int points) {
    std::vector<double> frequencies(static_cast<std::size_t>(points));
    const double ratio = toHz / fromHz;
    for (int k = 0; k < points; ++k) {
        frequencies[static_cast<std::size_t>(k)] = fromHz * std::pow(ratio, static_cast<double>(k) / (points - 1));
    }
    frequencies.front() = fromHz;
    frequencies.back() = toHz;
    return frequencies;
}

ResponsePoint responseAt(const Circuit& circuit, double frequencyHz) {
    const Denominator denominator = denominatorOf(circuit);
    const Value v = valueAt(denominator, frequencyHz / circuit.referenceHz);
    const double modulus2 = v.re * v.re + v.im * v.im;
    double angle = std::atan2(v.im, v.re);
    if (angle < 0) angle += 2 * std::numbers::pi;
    return {frequencyHz, decibelsOf(modulus2), -angle * (180 / std::numbers::pi),
            (v.re * v.dim - v.im * v.dre) / modulus2 / denominator.referenceOmega};
}

std::vector<ResponsePoint> response(const Circuit& circuit, const std::vector<double>& frequenciesHz) {
    std::vector<ResponsePoint> points;
    points.reserve(frequenciesHz.size());
    for (const double f : frequenciesHz) points.push_back(responseAt(circuit, f));
    return points;
}

double magnitudeDbAt(const Circuit& circuit, double frequencyHz) {
    return decibelsOf(squaredModulus(denominatorOf(circuit), frequencyHz / circuit.referenceHz));
}

std::optional<double> cutoffHzWithinRange(const Circuit& circuit) {
    const Denominator denominator = denominatorOf(circuit);
    // |H| = |H(0)| / sqrt 2 where |D|^2 = 2 D(0)^2.
    const double level = 2 * denominator.d[0] * denominator.d[0];
    const auto above = [&](double x) { return squaredModulus(denominator, x) >= level; };
    constexpr double lowest = 1e-12, highest = 1e12;
    // 2^(1/16): a step fine enough not to step over a dip and back for any of the ladders here.
    constexpr double step = 1.0442737824274138403;
    double low = 1.0 / 16;
    while (above(low)) {
        low /= 2;
        if (low < lowest) return std::nullopt;
    }
    double high = low * step;
    while (!above(high)) {
        low = high;
        high *= step;
        if (high > highest) return std::nullopt;
    }
    for (;;) {
        const double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high) break;
        (above(middle) ? high : low) = middle;
    }
    return high * circuit.referenceHz;
}

double cutoffHz(const Circuit& circuit) {
    if (const std::optional<double> cutoff = cutoffHzWithinRange(circuit)) return *cutoff;
    throw AnalysisError("The filter has no -3 dB frequency within its range");
}

}  // namespace zvenar::analysis
