#include "response.h"

#include "analysis_error.h"
#include "chain_matrix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace zvenar::analysis {

namespace {

// The denominator D(s) of H = 1 / D, its coefficients in the normalised s / w_ref (w_ref = 2 pi times
// the reference frequency), impedances measured in units of the load. Normalising keeps every
// coefficient near 1 for any design, so no power of a frequency overflows.
struct Denominator {
    std::vector<double> d;  // d[p] multiplies x^p; as many as the ladder has arms, plus one
    double referenceOmega = 0;
};

bool isReactanceArm(const CircuitArm& arm) {
    const bool seriesInductor =
        arm.place == ArmPlace::Series && arm.parts.size() == 1 && arm.parts.front().kind == PartKind::Inductor;
    const bool shuntCapacitor =
        arm.place == ArmPlace::Shunt && arm.parts.size() == 1 && arm.parts.front().kind == PartKind::Capacitor;
    return seriesInductor || shuntCapacitor;
}

// The one part of an arm these polynomials take (isReactanceArm): a series inductor or a shunt
// capacitor.
const CircuitPart& reactancePart(const CircuitArm& arm) { return arm.parts.front(); }

// The polynomial path's ladders: ideal series inductors and shunt capacitors, every other ladder
// the chain matrix's.
bool isPolynomialLadder(const LadderCircuit& circuit) {
    return circuit.inductorQ == 0 && circuit.capacitorQ == 0 &&
           std::all_of(circuit.arms.begin(), circuit.arms.end(), isReactanceArm);
}

Denominator denominatorOf(const LadderCircuit& circuit) {
    const double omega = 2 * std::numbers::pi * circuit.referenceHz;
    const double load = circuit.loadOhms;
    const std::size_t degree = circuit.arms.size();
    // The top row (A, B) of the chain matrix, source resistance first: right-multiplying by a series
    // impedance z gives (A, A z + B), by a shunt admittance y gives (A + B y, B); C and D never enter
    // the top row, and with the load of 1, H = 1 / (A + B).
    std::vector<double> a(degree + 1), b(degree + 1);
    a[0] = 1;
    b[0] = circuit.sourceOhms / load;
    for (const CircuitArm& arm : circuit.arms) {
        const CircuitPart& part = reactancePart(arm);
        if (part.kind == PartKind::Inductor) {
            const double l = omega * part.value / load;  // z = l * s
            for (std::size_t p = degree; p >= 1; --p) b[p] += l * a[p - 1];
        } else {
            const double c = omega * part.value * load;  // y = c * s
            for (std::size_t p = degree; p >= 1; --p) a[p] += c * b[p - 1];
        }
    }
    Denominator denominator;
    denominator.referenceOmega = omega;
    denominator.d.resize(degree + 1);
    for (std::size_t p = 0; p <= degree; ++p) denominator.d[p] = a[p] + b[p];
    return denominator;
}

// D(jx) = re + j im at the normalised frequency x, and the derivatives by x.
struct Value {
    double re, im, dre, dim;
};

// D(jx) = sum of d[p] j^p x^p: the even powers are the real part, d0 - d2 x^2 + d4 x^4 ..., the odd
// ones the imaginary part, x (d1 - d3 x^2 + ...). Each pair d[2k], d[2k+1] takes the power x^2k,
// built once by products of x^2 as k grows; summed from the lowest power up.
Value valueAt(const Denominator& denominator, double x) {
    const std::vector<double>& d = denominator.d;
    const double x2 = x * x;
    double re = d[0], im = d.size() > 1 ? d[1] : 0, dre = 0, dim = im;
    double power = 1;  // x^2(k-1), then x^2k
    for (std::size_t p = 2; p < d.size(); p += 2) {
        const double sign = p % 4 == 0 ? 1 : -1;
        dre += sign * (static_cast<double>(p) * d[p] * power);
        power *= x2;
        re += sign * (d[p] * power);
        if (p + 1 < d.size()) {
            im += sign * (d[p + 1] * power);
            dim += sign * (static_cast<double>(p + 1) * d[p + 1] * power);
        }
    }
    return {re, x * im, x * dre, dim};
}

// |D(jx)|^2, summed as valueAt sums D, to the same bits, without the derivatives that only the group
// delay needs: the tolerance band's circuits and the -3 dB search spend most of their time here.
double squaredModulus(const Denominator& denominator, double x) {
    const std::vector<double>& d = denominator.d;
    const double x2 = x * x;
    double re = d[0], im = d.size() > 1 ? d[1] : 0;
    double power = 1;
    for (std::size_t p = 2; p < d.size(); p += 2) {
        const double sign = p % 4 == 0 ? 1 : -1;
        power *= x2;
        re += sign * (d[p] * power);
        if (p + 1 < d.size()) im += sign * (d[p + 1] * power);
    }
    const double imaginary = x * im;
    return re * re + imaginary * imaginary;
}

// An |D|^2 that overflowed is an |H| of 0.
double decibelsOf(double squaredModulusOfD) { return std::max(-10 * std::log10(squaredModulusOfD), kZeroDb); }

// The phase of H in degrees as a sum of the voltage dividers from the source to the load: each series
// arm (and the source resistance) with the impedance Z beyond it divides by Z / (z + Z), whose angle
// lies within (-180, 180) degrees and never crosses its bounds (Re Z > 0 at every frequency, the load
// being resistive), so the sum is the continuous phase at any single frequency, however many turns the
// ladder makes. Normalised as denominatorOf: impedances in units of the load, x = f / f_ref.
double dividedPhaseDeg(const LadderCircuit& circuit, double x) {
    const double omega = 2 * std::numbers::pi * circuit.referenceHz;
    const double load = circuit.loadOhms;
    std::complex<double> z = 1;  // the load
    double angle = 0;
    for (auto arm = circuit.arms.rbegin(); arm != circuit.arms.rend(); ++arm) {
        const CircuitPart& part = reactancePart(*arm);
        if (part.kind == PartKind::Inductor) {
            const std::complex<double> series(0, x * omega * part.value / load);
            angle += std::arg(z / (series + z));
            z += series;
        } else {
            z = 1.0 / (1.0 / z + std::complex<double>(0, x * omega * part.value * load));
        }
    }
    if (circuit.sourceOhms > 0) angle += std::arg(z / (circuit.sourceOhms / load + z));
    return angle * (180 / std::numbers::pi);
}

// The general path: any arm, finite Q, from the chain matrix (chain_matrix.h).

// |H|^2; exactly 0 where an arm is open or short. The two halves of H are brought near 1 by one power
// of 2 first (exact, so their ratio keeps every bit): a long ladder far from its reference frequency
// leaves each beyond 10^154, whose square no double holds.
double chainSquaredMagnitude(const LadderCircuit& circuit, double frequencyHz) {
    Transfer t = transferAt(circuit, frequencyHz);
    if (t.blocked) return 0;
    const double largest = std::max({std::abs(t.numerator.real()), std::abs(t.numerator.imag()),
                                     std::abs(t.denominator.real()), std::abs(t.denominator.imag())});
    if (largest > 0 && std::isfinite(largest)) {
        int exponent = 0;
        std::frexp(largest, &exponent);
        const double scale = std::ldexp(1.0, -exponent);
        t.numerator *= scale;
        t.denominator *= scale;
    }
    return std::norm(t.numerator) / std::norm(t.denominator);
}

// The angle of P / (Q) as one number within (-pi, pi]: arg(P conj(Q)).
double angleOf(Complex p, Complex q) { return std::arg(p * std::conj(q)); }

// The ratio p / q scaled by one real number, so that a long ladder's products stay near 1.
void rescale(Complex& p, Complex& q) {
    const double largest = std::max({std::abs(p.real()), std::abs(p.imag()), std::abs(q.real()), std::abs(q.imag())});
    if (largest > 0 && std::isfinite(largest)) {
        p /= largest;
        q /= largest;
    }
}

// The phase of H in radians as the sum of its voltage dividers, as dividedPhaseDeg, for any arm: the
// impedance Z = P / Q beyond each series arm z = n / m divides by Z / (z + Z) = P m / (n Q + P m),
// whose angle lies within (-180, 180) degrees while z is finite (Re Z > 0); a shunt arm y = n / m
// makes Z = P m / (Q m + n P) and divides nothing. Where a series arm's z passes through infinity, or a
// shunt arm's y does, H has a zero on the jw axis and the divider's angle jumps by +180 degrees (a
// lossless arm's reactance rises with frequency, from +j infinity to -j infinity at its pole).
double dividedPhaseRadians(const LadderCircuit& circuit, double x) {
    Complex p = 1, q = 1;  // the load, in its own units
    double angle = 0;
    for (auto arm = circuit.arms.rbegin(); arm != circuit.arms.rend(); ++arm) {
        const ArmImmittance r = armImmittanceAt(*arm, circuit, x);
        if (arm->place == ArmPlace::Series) {
            const Complex divided = p * r.denominator, whole = r.numerator * q + divided;
            double a = angleOf(divided, whole);
            // Beyond 90 degrees either way z's and Z's reactances have opposite signs, and then
            // (Re Z > 0) the angle has the sign opposite to z's reactance: which rounding loses deep
            // in a lossless stop band, where Re Z is below the last digit of |Z| and the angle near
            // 180 degrees. z's own reactance is not lost.
            const double reactance = (r.numerator * std::conj(r.denominator)).imag();
            if (a > std::numbers::pi / 2 && reactance > 0) a -= 2 * std::numbers::pi;
            if (a < -std::numbers::pi / 2 && reactance < 0) a += 2 * std::numbers::pi;
            angle += a;
            p = whole;
            q = r.denominator * q;
        } else {
            const Complex shunted = p * r.denominator;
            q = q * r.denominator + r.numerator * p;
            p = shunted;
        }
        rescale(p, q);
    }
    const double rs = circuit.sourceOhms / circuit.loadOhms;
    if (rs > 0) angle += angleOf(p, rs * q + p);
    return angle;
}

ResponsePoint chainResponseAt(const LadderCircuit& circuit, double frequencyHz) {
    const double omega = 2 * std::numbers::pi * circuit.referenceHz;
    TransferAndPhaseSlope t = transferAndPhaseSlopeAt(circuit, frequencyHz);
    ResponsePoint point{frequencyHz, 0, 0, 0};
    // The magnitude as squaredMagnitudes and magnitudeDbAt have it, to the bit.
    point.magnitudeDb = decibelsOfSquaredMagnitude(chainSquaredMagnitude(circuit, frequencyHz));
    // At a zero on the jw axis itself the phase has no value: it is taken from the next frequency
    // below (the double before), as is the group delay, whose impulse there has no finite value.
    double at = frequencyHz;
    for (int k = 0; k < 4 && t.transfer.blocked; ++k) {
        at = std::nextafter(at, 0.0);
        t = transferAndPhaseSlopeAt(circuit, at);
    }
    const Complex num = t.transfer.numerator, den = t.transfer.denominator;
    const double x = at / circuit.referenceHz;
    const double divided = dividedPhaseRadians(circuit, x);
    // The angle of H itself where it has one, its whole turns from the dividers; a divisor that
    // underflowed far in a stop band leaves only the dividers.
    double phase = divided;
    if (num != Complex(0)) {
        const double angle = angleOf(num, den);
        phase = angle + 2 * std::numbers::pi * std::round((divided - angle) / (2 * std::numbers::pi));
    }
    point.phaseDeg = phase * (180 / std::numbers::pi);
    point.groupDelaySeconds = -t.phaseSlope / omega;
    return point;
}

// Whether an arm conducts at DC, its parts ideal: an inductor does, a capacitor does not; of parts in
// series all must, of parts in parallel one must.
bool conductsAtDc(const CircuitArm& arm) {
    const bool inSeries = arm.join == PartJoin::Series;
    const auto inductor = [](const CircuitPart& part) { return part.kind == PartKind::Inductor; };
    // A branch of several parts is joined the other way from its arm: in parallel within a series
    // arm, in series within a parallel one.
    const auto branchConducts = [&](const CircuitPart& first) {
        if (first.branch == 0) return inductor(first);
        bool any = false, all = true;
        for (const CircuitPart& part : arm.parts) {
            if (part.branch != first.branch) continue;
            any = any || inductor(part);
            all = all && inductor(part);
        }
        return inSeries ? any : all;
    };
    // Each part stands for its branch.
    return inSeries ? std::all_of(arm.parts.begin(), arm.parts.end(), branchConducts)
                    : std::any_of(arm.parts.begin(), arm.parts.end(), branchConducts);
}

// A ladder passes DC when every series arm conducts at DC and no shunt arm does (losses aside: a
// lossy capacitor's resistance lowers the level of a low-pass, it does not make it a high-pass).
bool passesDc(const LadderCircuit& circuit) {
    return std::all_of(circuit.arms.begin(), circuit.arms.end(), [](const CircuitArm& arm) {
        return conductsAtDc(arm) == (arm.place == ArmPlace::Series);
    });
}

// The lowest x at which `beyond` becomes true scanning upward from where it is false: found by the
// scan and the bisection of cutoffHzWithinRange.
template <typename Beyond>
std::optional<double> firstCrossing(const Beyond& beyond) {
    constexpr double lowest = 1 / kWidestRatio, highest = kWidestRatio;
    constexpr double step = 1.0442737824274138403;  // 2^(1/16)
    double low = 1.0 / 16;
    while (beyond(low)) {
        low /= 2;
        if (low < lowest) return std::nullopt;
    }
    double high = low * step;
    while (!beyond(high)) {
        low = high;
        high *= step;
        if (high > highest) return std::nullopt;
    }
    for (;;) {
        const double middle = low + (high - low) / 2;
        if (middle <= low || middle >= high) break;
        (beyond(middle) ? high : low) = middle;
    }
    return high;
}

std::optional<double> chainCutoffHz(const LadderCircuit& circuit) {
    const double rs = circuit.sourceOhms / circuit.loadOhms;
    // |H| = (R / (R + Rs)) / sqrt 2.
    const double level = 0.5 / ((1 + rs) * (1 + rs));
    const double f = circuit.referenceHz;
    const auto squared = [&](double x) { return chainSquaredMagnitude(circuit, x * f); };
    std::optional<double> x;
    if (passesDc(circuit)) {
        x = firstCrossing([&](double at) { return squared(at) <= level; });
    } else {
        x = firstCrossing([&](double at) { return squared(at) >= level; });
    }
    if (x) return *x * f;
    return std::nullopt;
}

}  // namespace

double decibelsOfSquaredMagnitude(double squaredMagnitude) {
    return squaredMagnitude > 0 ? 10 * std::log10(squaredMagnitude) : kZeroDb;
}

void squaredMagnitudes(const LadderCircuit& circuit, const std::vector<double>& frequenciesHz, double* out) {
    if (!isPolynomialLadder(circuit)) {
        for (const double f : frequenciesHz) *out++ = chainSquaredMagnitude(circuit, f);
        return;
    }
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

ResponsePoint responseAt(const LadderCircuit& circuit, double frequencyHz) {
    if (!isPolynomialLadder(circuit)) return chainResponseAt(circuit, frequencyHz);
    const Denominator denominator = denominatorOf(circuit);
    const Value v = valueAt(denominator, frequencyHz / circuit.referenceHz);
    const double modulus2 = v.re * v.re + v.im * v.im;
    double angle = std::atan2(v.im, v.re);
    if (angle < 0) angle += 2 * std::numbers::pi;
    double phaseDeg = -angle * (180 / std::numbers::pi);
    // Beyond four arms arg D passes 360 degrees: the turns from the dividers, the angle from D.
    if (circuit.arms.size() > 4) {
        phaseDeg += 360 * std::round((dividedPhaseDeg(circuit, frequencyHz / circuit.referenceHz) - phaseDeg) / 360);
    }
    return {frequencyHz, decibelsOf(modulus2), phaseDeg,
            (v.re * v.dim - v.im * v.dre) / modulus2 / denominator.referenceOmega};
}

std::vector<ResponsePoint> response(const LadderCircuit& circuit, const std::vector<double>& frequenciesHz) {
    std::vector<ResponsePoint> points;
    points.reserve(frequenciesHz.size());
    for (const double f : frequenciesHz) points.push_back(responseAt(circuit, f));
    return points;
}

double magnitudeDbAt(const LadderCircuit& circuit, double frequencyHz) {
    if (!isPolynomialLadder(circuit)) return decibelsOfSquaredMagnitude(chainSquaredMagnitude(circuit, frequencyHz));
    return decibelsOf(squaredModulus(denominatorOf(circuit), frequencyHz / circuit.referenceHz));
}

std::optional<double> cutoffHzWithinRange(const LadderCircuit& circuit) {
    if (!isPolynomialLadder(circuit)) return chainCutoffHz(circuit);
    const Denominator denominator = denominatorOf(circuit);
    // |H| = |H(0)| / sqrt 2 where |D|^2 = 2 D(0)^2.
    const double level = 2 * denominator.d[0] * denominator.d[0];
    const std::optional<double> x =
        firstCrossing([&](double at) { return squaredModulus(denominator, at) >= level; });
    if (!x) return std::nullopt;
    return *x * circuit.referenceHz;
}

double cutoffHz(const LadderCircuit& circuit) {
    if (const std::optional<double> cutoff = cutoffHzWithinRange(circuit)) return *cutoff;
    throw AnalysisError(AnalysisError::Problem::NoCutoff);
}

}  // namespace zvenar::analysis
