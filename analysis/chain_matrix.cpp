#include "chain_matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

namespace zvenar::analysis {

namespace {

// A value with its derivative by x, for the forward-mode derivative; plain Complex where none is
// needed. The same templates serve both, so |H|^2 alone pays for no derivative.
struct Dual {
    Complex v, d;
};

Dual operator+(const Dual& p, const Dual& q) { return {p.v + q.v, p.d + q.d}; }
Dual operator*(const Dual& p, const Dual& q) { return {p.v * q.v, p.d * q.v + p.v * q.d}; }
Dual scaled(const Dual& p, double k) { return {p.v * k, p.d * k}; }
Complex scaled(const Complex& p, double k) { return p * k; }
Complex valueOf(const Dual& p) { return p.v; }
Complex valueOf(const Complex& p) { return p; }
Complex slopeOf(const Dual& p) { return p.d; }

template <typename Number>
Number numberOf(Complex value, Complex slope);
template <>
Complex numberOf<Complex>(Complex value, Complex) {
    return value;
}
template <>
Dual numberOf<Dual>(Complex value, Complex slope) {
    return {value, slope};
}

template <typename Number>
struct Ratio {
    Number numerator, denominator;
};

// What turns a part's value into its normalised immittance.
struct Scale {
    double omega = 0;  // w0
    double load = 0;
    double inductorLoss = 0;  // 1 / Q, 0 for ideal parts
    double capacitorLoss = 0;
};

Scale scaleOf(const LadderCircuit& circuit) {
    return {2 * std::numbers::pi * circuit.referenceHz, circuit.loadOhms,
            circuit.inductorQ > 0 ? 1 / circuit.inductorQ : 0, circuit.capacitorQ > 0 ? 1 / circuit.capacitorQ : 0};
}

// The part's impedance (an inductor's own kind) or admittance (a capacitor's): k (1 / Q + j x),
// k = w0 L / R or w0 C R, whose slope by x is j k.
template <typename Number>
Ratio<Number> partRatio(const CircuitPart& part, const Scale& scale, double x, bool impedance) {
    const bool inductor = part.kind == PartKind::Inductor;
    const double k = inductor ? scale.omega * part.value / scale.load : scale.omega * part.value * scale.load;
    const double loss = inductor ? scale.inductorLoss : scale.capacitorLoss;
    const Number own = numberOf<Number>(Complex(k * loss, k * x), Complex(0, k));
    const Number one = numberOf<Number>(1, 0);
    if (inductor == impedance) return {own, one};
    return {one, own};
}

// p + q of two ratios. An infinite one (denominator 0: an open impedance, a short admittance) stays
// infinite whatever is added to it, which the general sum would make 0 / 0 when both are.
template <typename Number>
Ratio<Number> sum(const Ratio<Number>& p, const Ratio<Number>& q) {
    if (valueOf(p.denominator) == Complex(0)) return p;
    if (valueOf(q.denominator) == Complex(0)) return q;
    return {p.numerator * q.denominator + q.numerator * p.denominator, p.denominator * q.denominator};
}

template <typename Number>
Ratio<Number> reciprocal(const Ratio<Number>& p) {
    return {p.denominator, p.numerator};
}

double largestPart(Complex z) { return std::max(std::abs(z.real()), std::abs(z.imag())); }

// The arm's impedance if it is a series arm, its admittance if a shunt one. A join in series sums
// impedances, one in parallel admittances; a branch (parts of one non-zero number) sums the other
// kind among its own parts first.
// Scaled (`normalised`) so that the larger of its numerator and denominator is 1 in its largest part.
template <typename Number>
Ratio<Number> armRatio(const CircuitArm& arm, const Scale& scale, double x, bool normalised = true) {
    const bool joinsImpedances = arm.join == PartJoin::Series;
    const Ratio<Number> nothing{numberOf<Number>(0, 0), numberOf<Number>(1, 0)};
    Ratio<Number> total = nothing;
    const std::vector<CircuitPart>& parts = arm.parts;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const int branch = parts[k].branch;
        if (branch == 0) {
            total = sum(total, partRatio<Number>(parts[k], scale, x, joinsImpedances));
            continue;
        }
        // A branch once, where its first part is.
        if (std::any_of(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(k),
                        [branch](const CircuitPart& earlier) { return earlier.branch == branch; })) {
            continue;
        }
        Ratio<Number> joined = nothing;
        for (std::size_t j = k; j < parts.size(); ++j) {
            if (parts[j].branch == branch) joined = sum(joined, partRatio<Number>(parts[j], scale, x, !joinsImpedances));
        }
        total = sum(total, reciprocal(joined));
    }
    const bool wantsImpedance = arm.place == ArmPlace::Series;
    Ratio<Number> ratio = wantsImpedance == joinsImpedances ? total : reciprocal(total);
    if (!normalised) return ratio;
    // One real scale for both keeps the ratio and keeps the product's entries near 1.
    const double largest = std::max(largestPart(valueOf(ratio.numerator)), largestPart(valueOf(ratio.denominator)));
    if (largest > 0 && std::isfinite(largest)) {
        ratio.numerator = scaled(ratio.numerator, 1 / largest);
        ratio.denominator = scaled(ratio.denominator, 1 / largest);
    }
    return ratio;
}

template <typename Number>
struct Matrix {
    Number a, b, c, d, divisor;
};

template <typename Number>
Matrix<Number> productOf(const LadderCircuit& circuit, double frequencyHz) {
    const Scale scale = scaleOf(circuit);
    const double x = frequencyHz / circuit.referenceHz;
    const Number zero = numberOf<Number>(0, 0), one = numberOf<Number>(1, 0);
    Matrix<Number> m{one, zero, zero, one, one};
    for (const CircuitArm& arm : circuit.arms) {
        const Ratio<Number> r = armRatio<Number>(arm, scale, x);
        const Number& n = r.numerator;
        const Number& q = r.denominator;
        if (arm.place == ArmPlace::Series) {  // times [q n; 0 q]
            m = {m.a * q, m.a * n + m.b * q, m.c * q, m.c * n + m.d * q, m.divisor * q};
        } else {  // times [q 0; n q]
            m = {m.a * q + m.b * n, m.b * q, m.c * q + m.d * n, m.d * q, m.divisor * q};
        }
    }
    return m;
}

// The top row of the chain behind the source's resistance, (a + rs c, b + rs d), which is all the
// transfer into a load of 1 needs: H = divisor / (a + rs c + b + rs d). Each arm's divisor's phase
// slope is summed into `phaseSlope` when it is asked for.
template <typename Number>
Ratio<Number> topRowTransfer(const LadderCircuit& circuit, double frequencyHz, bool& blocked, double* phaseSlope) {
    const Scale scale = scaleOf(circuit);
    const double x = frequencyHz / circuit.referenceHz;
    Number a = numberOf<Number>(1, 0), b = numberOf<Number>(circuit.sourceOhms / circuit.loadOhms, 0);
    Number divisor = numberOf<Number>(1, 0);
    blocked = false;
    // Without a derivative the arms go unscaled, and the row and the divisor are scaled together by
    // a power of 2 (exact, and a ratio they all share) only when they leave 2^-600 to 2^600: the
    // cheaper way for |H|^2, which the tolerance asks for a million times.
    constexpr bool withSlope = std::is_same_v<Number, Dual>;
    for (const CircuitArm& arm : circuit.arms) {
        const Ratio<Number> r = armRatio<Number>(arm, scale, x, withSlope);
        const Number& n = r.numerator;
        const Number& q = r.denominator;
        if (arm.place == ArmPlace::Series) {
            b = a * n + b * q;
            a = a * q;
        } else {
            a = a * q + b * n;
            b = b * q;
        }
        divisor = divisor * q;
        const Complex qv = valueOf(q);
        if (qv == Complex(0)) {
            blocked = true;
        } else if constexpr (withSlope) {
            if (phaseSlope) *phaseSlope += (std::conj(qv) * slopeOf(q)).imag() / std::norm(qv);
        }
        if constexpr (!withSlope) {
            const double largest = std::max(largestPart(valueOf(a)), largestPart(valueOf(b)));
            constexpr double big = 0x1p600, small = 0x1p-600;
            if (largest > big || (largest < small && largest > 0)) {
                const double by = largest > big ? small : big;
                a = scaled(a, by);
                b = scaled(b, by);
                divisor = scaled(divisor, by);
            }
        }
    }
    return {divisor, a + b};
}

ChainMatrix valuesOf(const Matrix<Dual>& m) { return {m.a.v, m.b.v, m.c.v, m.d.v, m.divisor.v}; }
ChainMatrix slopesOf(const Matrix<Dual>& m) { return {m.a.d, m.b.d, m.c.d, m.d.d, m.divisor.d}; }

}  // namespace

ChainMatrix chainMatrixAt(const LadderCircuit& circuit, double frequencyHz) {
    const Matrix<Complex> m = productOf<Complex>(circuit, frequencyHz);
    return {m.a, m.b, m.c, m.d, m.divisor};
}

ChainMatrixAndSlope chainMatrixAndSlopeAt(const LadderCircuit& circuit, double frequencyHz) {
    const Matrix<Dual> m = productOf<Dual>(circuit, frequencyHz);
    return {valuesOf(m), slopesOf(m)};
}

Transfer transferAt(const LadderCircuit& circuit, double frequencyHz) {
    bool blocked = false;
    const Ratio<Complex> h = topRowTransfer<Complex>(circuit, frequencyHz, blocked, nullptr);
    return {h.numerator, h.denominator, blocked};
}

TransferAndPhaseSlope transferAndPhaseSlopeAt(const LadderCircuit& circuit, double frequencyHz) {
    bool blocked = false;
    double phaseSlope = 0;
    const Ratio<Dual> h = topRowTransfer<Dual>(circuit, frequencyHz, blocked, &phaseSlope);
    const Complex den = h.denominator.v;
    phaseSlope -= (std::conj(den) * h.denominator.d).imag() / std::norm(den);
    return {{h.numerator.v, den, blocked}, phaseSlope};
}

ArmImmittance armImmittanceAt(const CircuitArm& arm, const LadderCircuit& circuit, double x) {
    const Ratio<Dual> r = armRatio<Dual>(arm, scaleOf(circuit), x);
    return {r.numerator.v, r.denominator.v, r.numerator.d, r.denominator.d};
}

}  // namespace zvenar::analysis
