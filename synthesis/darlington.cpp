#include "darlington.h"

#include "analysis/number_format.h"
#include "design_error.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace zvenar::synthesis {

namespace {

void checkValue(DoubleDouble value) {
    if (!(std::isfinite(value.hi) && value.hi > 0)) {
        throw DesignError(
            DesignError::Fault::NoDesign,
            "The ladder's synthesis gave an element that is not positive: the response is out of its reach",
            "Синтез дал элемент не больше нуля: такая характеристика лестничной схемой недостижима");
    }
}

// The arms of the classic g-values: series inductors at odd places from the source, shunt capacitors
// at even ones.
PrototypeLadder ladderOf(const std::vector<DoubleDouble>& g, double sourceOhms, double loadOhms, double passbandGain) {
    PrototypeLadder ladder;
    ladder.sourceOhms = sourceOhms;
    ladder.loadOhms = loadOhms;
    ladder.passbandGain = passbandGain;
    for (std::size_t k = 0; k < g.size(); ++k) {
        const double value = static_cast<double>(g[k]);
        PrototypeArm arm;
        arm.series = k % 2 == 0;
        (arm.series ? arm.inductance : arm.capacitance) = value;
        ladder.arms.push_back(arm);
        ladder.g.push_back(value);
    }
    return ladder;
}

void setCoefficient(Polynomial& p, int k, DoubleDouble value) {
    if (k >= 0 && static_cast<std::size_t>(k) < p.coefficients.size())
        p.coefficients[static_cast<std::size_t>(k)] = value;
}

// The continued fraction at infinity of numerator / denominator (degrees m and m - 1, the
// denominator's top power cleared) for m steps, each a quotient q s and the inverse of the rest; what
// is left after the last, rest / (the last denominator), in `left`. Only a function of the
// ladder's kind: after each reactive element the rest has a zero at infinity, so the power below the
// top cancels too, but for the rounding, and is set to 0.
std::vector<DoubleDouble> expandAtInfinity(Polynomial numerator, Polynomial denominator, int m, DoubleDouble& left) {
    setCoefficient(denominator, m, DoubleDouble(0));
    std::vector<DoubleDouble> quotients;
    for (int step = 1; step <= m; ++step) {
        const int top = m - step + 1;
        const DoubleDouble q = coefficient(numerator, top) / coefficient(denominator, top - 1);
        checkValue(q);
        quotients.push_back(q);
        Polynomial rest = numerator - shifted(denominator, 1) * q;
        setCoefficient(rest, top, DoubleDouble(0));
        if (step < m) setCoefficient(rest, top - 1, DoubleDouble(0));
        numerator = denominator;
        denominator = rest;
    }
    // numerator / denominator before the last swap was q s + rest / numerator-now.
    left = coefficient(denominator, 0) / coefficient(numerator, 0);
    checkValue(left);
    return quotients;
}

}  // namespace

Polynomial spectralFactor(const Polynomial& q, ReflectionZeros side, DoubleDouble leading) {
    std::vector<ComplexDoubleDouble> sRoots;
    for (const ComplexDoubleDouble& u : roots(q)) {
        // The principal root of -u has a real part >= 0: the right one; its negative the left.
        const ComplexDoubleDouble s = sqrt(-u);
        sRoots.push_back(side == ReflectionZeros::Right ? s : -s);
    }
    return fromRoots(sRoots, leading);
}

Polynomial reflectionNumerator(const Polynomial& e, DoubleDouble dcReflectionSquared, ReflectionZeros side) {
    Polynomial q = evenPolynomialInU(e * ofNegatedArgument(e));
    const DoubleDouble e0 = coefficient(e, 0);
    q.coefficients[0] = e0 * e0 * dcReflectionSquared;
    return spectralFactor(q, side, leadingCoefficient(e));
}

PrototypeLadder ladderFromReflection(const Polynomial& e, const Polynomial& f) {
    const int n = degree(e);
    const DoubleDouble reflection = coefficient(f, 0) / coefficient(e, 0);
    const double passbandGain = static_cast<double>(DoubleDouble(1) - reflection * reflection);
    // F's zeros on the right (the sum of its roots, -f(n-1) / f(n), not negative): from the source.
    if (!(coefficient(f, n - 1) / coefficient(f, n) > DoubleDouble(0))) {
        DoubleDouble left;
        const std::vector<DoubleDouble> g = expandAtInfinity(e + f, e - f, n, left);
        // The remainder is an impedance after an odd number of elements, an admittance after an even.
        const DoubleDouble load = n % 2 == 1 ? left : DoubleDouble(1) / left;
        return ladderOf(g, 1, static_cast<double>(load), passbandGain);
    }
    // Zeros on the left: from the load, whose reflection -F(-s) / E has them on the right. Z22 (odd n)
    // or Y22 (even n) in units of the load, whose expansion ends in the source's resistance, 1 / r.
    const Polynomial fMirrored = ofNegatedArgument(f);
    DoubleDouble source;
    const std::vector<DoubleDouble> fromLoad = n % 2 == 1 ? expandAtInfinity(e - fMirrored, e + fMirrored, n, source)
                                                          : expandAtInfinity(e + fMirrored, e - fMirrored, n, source);
    checkValue(source);
    const DoubleDouble load = DoubleDouble(1) / source;
    std::vector<DoubleDouble> g(fromLoad.rbegin(), fromLoad.rend());
    // In the source's units an inductor is r times its value in the load's, a capacitor 1 / r times.
    for (std::size_t k = 0; k < g.size(); ++k) g[k] = k % 2 == 0 ? g[k] * load : g[k] / load;
    return ladderOf(g, 1, static_cast<double>(load), passbandGain);
}

PrototypeLadder doublyTerminatedLadder(const Polynomial& e, double loadRatio) {
    if (degree(e) % 2 == 0 && loadRatio < 1) {
        throw DesignError(DesignError::Fault::NoDesign,
                          "An even-order ladder that starts with a series inductor needs a load of at least the "
                          "source's resistance",
                          "Лестничной схеме чётного порядка с последовательной катушкой первой нужна нагрузка не "
                          "меньше сопротивления источника");
    }
    const DoubleDouble r(loadRatio);
    const DoubleDouble rho = (r - DoubleDouble(1)) / (r + DoubleDouble(1));
    const Polynomial f =
        reflectionNumerator(e, rho * rho, loadRatio > 1 ? ReflectionZeros::Left : ReflectionZeros::Right);
    return ladderIntoLoad(e, f, loadRatio);
}

PrototypeLadder ladderIntoLoad(const Polynomial& e, const Polynomial& f, double loadRatio) {
    const DoubleDouble r(loadRatio);
    PrototypeLadder ladder = ladderFromReflection(e, f);
    if (!(std::fabs(ladder.loadOhms - loadRatio) <= 1e-9 * loadRatio)) {
        throw DesignError(DesignError::Fault::NoDesign,
                          "The ladder's synthesis lost its digits: its load came out at " +
                              analysis::significantText(ladder.loadOhms, 6, U'.') + " ohms for " +
                              analysis::significantText(loadRatio, 6, U'.'),
                          "Синтез схемы потерял точность: её нагрузка вышла " +
                              analysis::significantText(ladder.loadOhms, 6, U',') + " Ом вместо " +
                              analysis::significantText(loadRatio, 6, U','));
    }
    ladder.loadOhms = loadRatio;
    ladder.passbandGain = static_cast<double>(DoubleDouble(4) * r / ((r + DoubleDouble(1)) * (r + DoubleDouble(1))));
    return ladder;
}

PrototypeLadder singlyTerminatedLadder(const Polynomial& e) {
    const int n = degree(e);
    // y22 = v / o: for an even order it has the pole at infinity, for an odd one z22 = o / v has.
    Polynomial numerator = n % 2 == 0 ? evenPart(e) : oddPart(e);
    Polynomial denominator = n % 2 == 0 ? oddPart(e) : evenPart(e);
    std::vector<DoubleDouble> fromLoad;
    for (int step = 1; step <= n; ++step) {
        const int top = n - step + 1;
        const DoubleDouble q = coefficient(numerator, top) / coefficient(denominator, top - 1);
        checkValue(q);
        fromLoad.push_back(q);
        // numerator and denominator hold powers of one parity each, so the rest has numerator's
        // parity: its next power is zero exactly, and its top cancels but for the rounding.
        Polynomial rest = numerator - shifted(denominator, 1) * q;
        setCoefficient(rest, top, DoubleDouble(0));
        numerator = denominator;
        denominator = rest;
    }
    return ladderOf({fromLoad.rbegin(), fromLoad.rend()}, 0, 1, 1);
}

}  // namespace zvenar::synthesis
