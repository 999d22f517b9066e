#include "finite_zero_synthesis.h"

#include "design_error.h"
#include "polynomial.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace zvenar::synthesis {

namespace {

// A real polynomial in s as its coefficients from the constant term up (polynomial.h's).
using Coefficients = std::vector<DoubleDouble>;

Coefficients fromRoots(const std::vector<ComplexDoubleDouble>& roots) {
    return synthesis::fromRoots(roots, DoubleDouble(1)).coefficients;
}

std::size_t degreeOf(const Coefficients& p) { return p.size() - 1; }

Coefficients trimmed(Coefficients p, std::size_t degree) {
    p.resize(degree + 1);
    return p;
}

// p(j w) = a + j b, each part a real sum of the even or odd powers (a complex Horner's scheme at j w
// rounds the parts into each other, and the zero shifting needs each to its last digit).
ComplexDoubleDouble atImaginary(const Coefficients& p, DoubleDouble w) {
    ComplexDoubleDouble value{};
    DoubleDouble power = DoubleDouble(1);
    for (std::size_t k = 0; k < p.size(); ++k) {
        // j^k: 1, j, -1, -j
        const DoubleDouble term = p[k] * power;
        switch (k % 4) {
            case 0: value.re += term; break;
            case 1: value.im += term; break;
            case 2: value.re -= term; break;
            default: value.im -= term; break;
        }
        power *= w;
    }
    return value;
}

// p / (s^2 + w^2), its remainder (0 but for rounding, where p has the factor) left out.
Coefficients dividedByResonance(const Coefficients& p, DoubleDouble w) {
    const DoubleDouble w2 = w * w;
    const std::size_t n = degreeOf(p);
    Coefficients q(n - 1, DoubleDouble(0));
    for (std::size_t k = n; k >= 2; --k) {
        const DoubleDouble above = k < n - 1 ? q[k] : DoubleDouble(0);
        q[k - 2] = p[k] - w2 * above;
    }
    return q;
}

// a - c s b.
Coefficients lessTimesS(const Coefficients& a, DoubleDouble c, const Coefficients& b) {
    Coefficients out = a;
    if (out.size() < b.size() + 1) out.resize(b.size() + 1, DoubleDouble(0));
    for (std::size_t k = 0; k < b.size(); ++k) out[k + 1] -= c * b[k];
    return out;
}

PrototypeArm seriesInductor(DoubleDouble l) { return {true, static_cast<double>(l), 0}; }

// What is left of the impedance num / den, with a pole at infinity (deg num = deg den + 1), and the
// arms taken so far.
struct Remainder {
    Coefficients num, den;
    std::vector<PrototypeArm> arms;
    std::vector<DoubleDouble> order;  // the zeros shifted so far, from the source
};

// The zero w shifted to and removed: false where an element would not be positive.
bool shiftZero(Remainder& rest, DoubleDouble w) {
    const ComplexDoubleDouble z = atImaginary(rest.num, w) / atImaginary(rest.den, w);
    const DoubleDouble l = z.im / w;
    if (!(l.hi > 0)) return false;
    // num - L s den has the factor s^2 + w^2: the rest's admittance den / ((s^2 + w^2) q) has a pole
    // there, of residue (1 / L_r) s / (s^2 + w^2) at the shunt resonator, and
    // den (j w) / (j w q (j w)) = 1 / L_r is the quotient's imaginary part over w.
    const Coefficients q = dividedByResonance(trimmed(lessTimesS(rest.num, l, rest.den), degreeOf(rest.num)), w);
    const DoubleDouble inverseL = (atImaginary(rest.den, w) / atImaginary(q, w)).im / w;
    if (!(inverseL.hi > 0)) return false;
    const DoubleDouble resonatorL = DoubleDouble(1) / inverseL;
    rest.arms.push_back(seriesInductor(l));
    rest.arms.push_back({false, static_cast<double>(resonatorL), static_cast<double>(inverseL / (w * w))});
    rest.den = dividedByResonance(trimmed(lessTimesS(rest.den, inverseL, q), degreeOf(rest.den)), w);
    rest.num = q;
    rest.order.push_back(w);
    return true;
}

// A value and its derivative in s, at one point.
struct WithSlope {
    ComplexDoubleDouble value, slope;
};

ComplexDoubleDouble inverse(ComplexDoubleDouble a) { return ComplexDoubleDouble{DoubleDouble(1), DoubleDouble(0)} / a; }

// The monic polynomial of `roots` at s, and its derivative: the product of the distances, each
// exact to its last digit however near s lies to a root, where the sum of the coefficients' terms
// at j w cancels (the steepest responses' poles lie within 1e-3 of the axis).
WithSlope fromRootsAt(const std::vector<ComplexDoubleDouble>& roots, ComplexDoubleDouble s) {
    ComplexDoubleDouble product{DoubleDouble(1), DoubleDouble(0)}, logSlope{};
    for (const ComplexDoubleDouble& root : roots) {
        const ComplexDoubleDouble distance = s - root;
        product = product * distance;
        logSlope = logSlope + inverse(distance);
    }
    return {product, product * logSlope};
}

// One stage of the ladder from the source: a series inductor, then a shunt resonator.
struct Stage {
    DoubleDouble l, resonatorL, resonatorC;
};

// The values of the ladder's stages for the zeros in `order` again, from Z = (E + F) / (E - F) at
// each zero itself: Z and dZ / ds at s = j w_k from the roots, the stages before taken off it
// (Z - s L, then the admittance less the resonator's, each with its derivative), and the stage from
// what is left, purely reactive there: L = X / w and, from the residue of 1 / (Z - s L) at its pole
// j w, L_r = (dZ / ds - L) / 2. No polynomial is formed, so nothing cancels but the stages' own
// subtraction, and each value keeps what the roots have.
WithSlope remainderAt(const std::vector<ComplexDoubleDouble>& poles,
                      const std::vector<ComplexDoubleDouble>& reflectionZeros, const std::vector<Stage>& stages,
                      DoubleDouble w) {
    const ComplexDoubleDouble s{DoubleDouble(0), w};
    const WithSlope e = fromRootsAt(poles, s), f = fromRootsAt(reflectionZeros, s);
    const ComplexDoubleDouble d = e.value - f.value;
    ComplexDoubleDouble z = (e.value + f.value) / d;
    ComplexDoubleDouble dz = (e.slope + f.slope - z * (e.slope - f.slope)) / d;
    const ComplexDoubleDouble s2 = s * s;
    for (const Stage& stage : stages) {
        z = z - s * stage.l;
        dz = dz - ComplexDoubleDouble{stage.l, DoubleDouble(0)};
        ComplexDoubleDouble y = inverse(z);
        ComplexDoubleDouble dy = -(dz * y * y);
        const ComplexDoubleDouble one{DoubleDouble(1), DoubleDouble(0)};
        const ComplexDoubleDouble lc = one + s2 * (stage.resonatorL * stage.resonatorC);
        y = y - s * stage.resonatorC / lc;
        dy = dy - (one - s2 * (stage.resonatorL * stage.resonatorC)) * stage.resonatorC / (lc * lc);
        z = inverse(y);
        dz = -(dy * z * z);
    }
    return {z, dz};
}

// Each stage in `order` from what the ones before leave (above).
std::vector<Stage> stagesAtTheZeros(const std::vector<ComplexDoubleDouble>& poles,
                                    const std::vector<ComplexDoubleDouble>& reflectionZeros,
                                    const std::vector<DoubleDouble>& order) {
    std::vector<Stage> stages;
    for (const DoubleDouble& w : order) {
        const auto [z, dz] = remainderAt(poles, reflectionZeros, stages, w);
        const DoubleDouble l = z.im / w;
        const DoubleDouble resonatorL = (dz.re - l) * DoubleDouble(0.5);
        stages.push_back({l, resonatorL, DoubleDouble(1) / (resonatorL * w * w)});
    }
    return stages;
}

// Each zero shifted in turn, in the order `zeros` prefers and, where an element comes out negative,
// in the next order that gives none (depth first, each remaining zero tried in the preferred order),
// then `finish` on what is left (false where it is not positive). At most kTries shifts for one
// reflection (its zeros on the axis), kTriesOfChoice for each choice of sides of zeros off it, and
// kTotalTries over all the choices: a deep search of one choice finds less than a shallow one of
// many.
constexpr int kTries = 50000;
constexpr int kTriesOfChoice = 2000;
constexpr int kTotalTries = 200000;

template <typename Finish>
bool shiftInSomeOrder(Remainder& rest, std::vector<DoubleDouble> zeros, const Finish& finish, int& tries,
                      int budget = kTries) {
    if (zeros.empty()) return finish(rest);
    for (std::size_t k = 0; k < zeros.size(); ++k) {
        if (++tries > budget) return false;
        Remainder next = rest;
        if (!shiftZero(next, zeros[k])) continue;
        std::vector<DoubleDouble> others = zeros;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(k));
        if (shiftInSomeOrder(next, others, finish, tries, budget)) {
            rest = next;
            return true;
        }
    }
    return false;
}

// Every value as a double positive and finite: the search checked them in double-double, so one
// that is not is a fault of the synthesis.
void requirePositive(const std::vector<PrototypeArm>& arms) {
    for (const PrototypeArm& arm : arms) {
        const bool inductor = arm.series || arm.inductance != 0;
        const bool capacitor = !arm.series || arm.capacitance != 0;
        if ((inductor && !(arm.inductance > 0 && std::isfinite(arm.inductance))) ||
            (capacitor && !(arm.capacitance > 0 && std::isfinite(arm.capacitance)))) {
            throw std::logic_error("The zero shifting gave an element that is not positive and finite");
        }
    }
}

[[noreturn]] void noPositiveLadder() {
    throw DesignError(DesignError::Fault::NoDesign,
                      "This response has no ladder of positive elements between these terminations: its stop "
                      "band is too close to its passband for its attenuation (a lower order, a deeper stop band "
                      "or unequal source and load resistances may have one)",
                      "У этой характеристики нет лестничной схемы из положительных элементов между такими нагрузками: "
                      "полоса задерживания слишком близка к полосе пропускания для такого затухания (она может быть "
                      "при меньшем порядке, большем затухании или неравных сопротивлениях источника и нагрузки)");
}

}  // namespace

ComplexDoubleDouble leftOf(ComplexDoubleDouble s) { return s.re.hi > 0 ? -s : s; }

std::vector<DoubleDouble> extractionOrder(std::vector<DoubleDouble> zeros) {
    std::sort(zeros.begin(), zeros.end());
    // Ascending w1 < w2 < ...: ..., w4, w2, w1, w3, w5, ...
    std::vector<DoubleDouble> order;
    for (std::size_t k = 0; k < zeros.size(); ++k) {
        if (k % 2 == 0)
            order.push_back(zeros[k]);
        else
            order.insert(order.begin(), zeros[k]);
    }
    return order;
}

PrototypeLadder ladderBetweenResistances(const ResponseRoots& roots, double loadRatio, double passbandGain) {
    const Coefficients e = fromRoots(roots.poles);
    const std::size_t n = degreeOf(e);
    const auto finish = [](Remainder& last) {
        if (degreeOf(last.den) == 0) {
            // (a1 s + a0) / b0: a series inductor into the load.
            const DoubleDouble l = last.num[1] / last.den[0];
            last.arms.push_back(seriesInductor(l));
            return l.hi > 0;
        }
        // (a2 s^2 + a1 s + a0) / (b1 s + b0): a series inductor L = a2 / b1 leaves the admittance
        // (b1 s + b0) / ((a1 - L b0) s + a0), whose first term below is 0 (but for rounding): a shunt
        // capacitor b1 / a0 across the load.
        const DoubleDouble l = last.num[2] / last.den[1];
        const DoubleDouble c = last.den[1] / last.num[0];
        last.arms.push_back(seriesInductor(l));
        last.arms.push_back({false, 0, static_cast<double>(c)});
        return l.hi > 0 && c.hi > 0;
    };
    // The complex pairs of reflection zeros, each by its upper member, rising in frequency: each may
    // lie on either side (|S11| is the same), and where one choice has no positive ladder another
    // often has. The real zero stays where the load put it.
    std::vector<std::size_t> pairs;
    for (std::size_t k = 0; k < roots.reflectionZeros.size(); ++k) {
        const ComplexDoubleDouble& z = roots.reflectionZeros[k];
        if (z.re.hi != 0 && z.im.hi > 0) pairs.push_back(k);
    }
    std::sort(pairs.begin(), pairs.end(),
              [&](std::size_t a, std::size_t b) { return roots.reflectionZeros[a].im < roots.reflectionZeros[b].im; });
    const std::size_t choices = std::size_t{1} << pairs.size();
    int tries = 0;
    for (std::size_t mask = 0; mask < choices; ++mask) {
        std::vector<ComplexDoubleDouble> zeros;
        for (std::size_t k = 0; k < roots.reflectionZeros.size(); ++k) {
            const ComplexDoubleDouble& z = roots.reflectionZeros[k];
            if (z.re.hi != 0 && z.im.hi < 0) continue;  // the lower members follow their pairs
            bool flipped = false;
            for (std::size_t b = 0; b < pairs.size(); ++b)
                flipped = flipped || (pairs[b] == k && ((mask >> b) & 1) != 0);
            const ComplexDoubleDouble chosen = flipped ? ComplexDoubleDouble{-z.re, z.im} : z;
            zeros.push_back(chosen);
            if (z.re.hi != 0 && z.im.hi > 0) zeros.push_back(conj(chosen));
        }
        const Coefficients f = fromRoots(zeros);
        Remainder rest{Coefficients(n + 1), Coefficients(n), {}, {}};
        for (std::size_t k = 0; k <= n; ++k) rest.num[k] = e[k] + f[k];
        // E - F: the leading coefficients are equal, so the difference has a degree less.
        for (std::size_t k = 0; k < n; ++k) rest.den[k] = e[k] - f[k];
        int triesOfChoice = 0;
        const bool found = shiftInSomeOrder(rest, roots.transmissionZeros, finish, triesOfChoice,
                                            pairs.empty() ? kTries : kTriesOfChoice);
        tries += triesOfChoice;
        if (found) {
            // The search's order and sides again, the values from the roots (the polynomials' lose
            // digits near the passband); should rounding make one of those not positive where the
            // polynomials' were, the polynomials' stay, so that the same requests have a ladder.
            const std::vector<Stage> stages = stagesAtTheZeros(roots.poles, zeros, rest.order);
            bool positive = true;
            for (const Stage& stage : stages) positive = positive && stage.l.hi > 0 && stage.resonatorL.hi > 0;
            // What is left at the passband's edge: s L + R into the load (odd orders), or
            // s L + 1 / (s C + G) with G = 1 / Z(0) (even orders), whose real part
            // Re 1 / (Z - j w L) = G gives L and then C.
            const DoubleDouble w0(1);
            const ComplexDoubleDouble z = remainderAt(roots.poles, zeros, stages, w0).value;
            std::vector<PrototypeArm> tail;
            if (n % 2 == 1) {
                const DoubleDouble l = z.im / w0;
                positive = positive && l.hi > 0;
                tail.push_back(seriesInductor(l));
            } else {
                ComplexDoubleDouble e0{DoubleDouble(1), DoubleDouble(0)}, f0 = e0;
                for (const ComplexDoubleDouble& p : roots.poles) e0 = e0 * -p;
                for (const ComplexDoubleDouble& p : zeros) f0 = f0 * -p;
                const DoubleDouble g = (e0.re - f0.re) / (e0.re + f0.re);
                const DoubleDouble square = z.re / g - z.re * z.re;
                positive = positive && square.hi > 0;
                const DoubleDouble root = square.hi > 0 ? sqrt(square) : DoubleDouble(0);
                const DoubleDouble l = (z.im + root) / w0;
                const DoubleDouble c = root * g / (w0 * z.re);
                positive = positive && l.hi > 0 && c.hi > 0;
                tail.push_back(seriesInductor(l));
                tail.push_back({false, 0, static_cast<double>(c)});
            }
            if (positive) {
                for (std::size_t k = 0; k < stages.size(); ++k) {
                    rest.arms[2 * k] = seriesInductor(stages[k].l);
                    rest.arms[2 * k + 1] = {false, static_cast<double>(stages[k].resonatorL),
                                            static_cast<double>(stages[k].resonatorC)};
                }
                for (std::size_t k = 0; k < tail.size(); ++k) rest.arms[2 * stages.size() + k] = tail[k];
            }
            requirePositive(rest.arms);
            PrototypeLadder ladder;
            ladder.sourceOhms = 1;
            ladder.loadOhms = loadRatio;
            ladder.passbandGain = passbandGain;
            ladder.arms = rest.arms;
            return ladder;
        }
        if (tries > kTotalTries) break;
    }
    noPositiveLadder();
}

PrototypeLadder ladderBehindIdealSource(const ResponseRoots& roots, double passbandGain) {
    const Coefficients e = fromRoots(roots.poles);
    const std::size_t n = degreeOf(e);
    Coefficients even(n + 1, DoubleDouble(0)), odd(n + 1, DoubleDouble(0));
    for (std::size_t k = 0; k <= n; ++k) (k % 2 == 0 ? even : odd)[k] = e[k];
    Remainder rest;
    if (n % 2 == 1) {
        // z22 = E_odd / E_even: a series inductor at the load.
        rest.num = trimmed(odd, n);
        rest.den = trimmed(even, n - 1);
    } else {
        // y22 = E_even / E_odd: a shunt capacitor at the load, taken whole (positive: E is Hurwitz);
        // the rest is an impedance with a pole at infinity.
        const Coefficients o = trimmed(odd, n - 1);
        const DoubleDouble c = even[n] / o[n - 1];
        rest.arms.push_back({false, 0, static_cast<double>(c)});
        rest.den = trimmed(lessTimesS(even, c, o), n - 2);
        rest.num = o;
    }
    // From the load, so the zeros in the opposite order; the source's end is what is left, s L (its
    // constant term, 0 but for rounding, left out).
    const auto finish = [](Remainder& last) {
        const DoubleDouble l = last.num[1] / last.den[0];
        last.arms.push_back(seriesInductor(l));
        return l.hi > 0;
    };
    int tries = 0;
    const std::vector<DoubleDouble> zeros(roots.transmissionZeros.rbegin(), roots.transmissionZeros.rend());
    if (!shiftInSomeOrder(rest, zeros, finish, tries)) noPositiveLadder();
    requirePositive(rest.arms);
    PrototypeLadder ladder;
    ladder.sourceOhms = 0;
    ladder.loadOhms = 1;
    ladder.passbandGain = passbandGain;
    ladder.arms.assign(rest.arms.rbegin(), rest.arms.rend());
    return ladder;
}

}  // namespace zvenar::synthesis
