#include "prototype.h"

#include "design_error.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>

namespace zvenar::synthesis {

namespace {

constexpr int kHighestOrder = 20;

// e^2 = 10^(A / 10) - 1, without the cancellation of a small ripple.
double epsilonSquared(double rippleDb) { return std::expm1(rippleDb * std::numbers::ln10 / 10); }

bool chebyshevEvenOrder(AllPole approximation, int order) {
    return approximation == AllPole::Chebyshev && order % 2 == 0;
}

void checkRequest(AllPole approximation, int order, double rippleDb, double loadRatio) {
    checkApproximation(approximation, order, rippleDb);
    if (!(std::isfinite(loadRatio) && loadRatio > 0)) {
        throw DesignError(DesignError::Fault::Option, "The load and source resistances must be positive and finite");
    }
    // At DC an even-order ladder's last element, a shunt capacitor, stands across the load; its
    // response between the two resistances needs the load to be the larger.
    if (order % 2 == 0 && loadRatio < 1) {
        throw DesignError(DesignError::Fault::NoDesign,
                          "An even-order ladder that starts with a series inductor needs a load of at least the "
                          "source's resistance");
    }
}

}  // namespace

void checkApproximation(AllPole approximation, int order, double rippleDb) {
    if (order < 1 || order > kHighestOrder) {
        throw DesignError(DesignError::Fault::Option, "The order must be 1 to 20");
    }
    if (approximation == AllPole::Chebyshev && !(rippleDb > 0 && rippleDb <= 3)) {
        throw DesignError(DesignError::Fault::Option, "The passband ripple must be above 0 and at most 3 dB");
    }
}

double minimumLoadRatio(AllPole approximation, int order, double rippleDb) {
    if (!chebyshevEvenOrder(approximation, order)) return 1;
    const double e2 = epsilonSquared(rippleDb);
    const double root = std::sqrt(1 + e2) + std::sqrt(e2);
    return root * root;
}

double transducerGain(AllPole approximation, int order, double rippleDb, double passbandGain, double x) {
    if (approximation == AllPole::Butterworth) return passbandGain / (1 + std::pow(x, 2 * order));
    // T_n(x): cos(n acos x) within the passband, cosh(n acosh |x|) beyond it, with the sign of x^n.
    const double ax = std::fabs(x);
    double t = ax <= 1 ? std::cos(order * std::acos(ax)) : std::cosh(order * std::acosh(ax));
    if (x < 0 && order % 2 == 1) t = -t;
    return passbandGain / (1 + epsilonSquared(rippleDb) * t * t);
}

Prototype allPolePrototype(AllPole approximation, int order, double rippleDb, double loadRatio) {
    checkRequest(approximation, order, rippleDb, loadRatio);
    const bool chebyshev = approximation == AllPole::Chebyshev;
    const double e2 = chebyshev ? epsilonSquared(rippleDb) : 1;
    const double r = loadRatio;
    // 1 - K, |rho(0)|^2 at the passband's peaks, written so that nothing cancels near r = 1:
    // (r - 1)^2 / (r + 1)^2, less 4 e^2 r / (r + 1)^2 where DC is a ripple's trough.
    double reflection = (r - 1) * (r - 1);
    if (chebyshevEvenOrder(approximation, order)) reflection -= 4 * e2 * r;
    reflection /= (r + 1) * (r + 1);
    if (reflection < 0) {
        const double least = minimumLoadRatio(approximation, order, rippleDb);
        // The boundary itself, but for rounding, is the ratio that just works.
        if (std::fabs(r - least) > 1e-12 * least) {
            throw DesignError(DesignError::Fault::NoDesign,
                              "An even-order Chebyshev response needs the load to be at least " +
                                  std::to_string(least) + " times the source's resistance");
        }
        reflection = 0;
    }
    Prototype prototype;
    // K itself, not 1 - (1 - K): for a ratio far from 1, 1 - K rounds to 1 and K would be lost.
    prototype.passbandGain = 4 * r / ((r + 1) * (r + 1)) * (chebyshevEvenOrder(approximation, order) ? 1 + e2 : 1);
    if (reflection == 0) prototype.passbandGain = 1;
    const double n = order;
    const double k = prototype.passbandGain;
    // p - q is the denominator of g1 and near 0 for a load far above the source's, where q nears p:
    // it is computed as a difference of its own, not of p and q.
    double p = 1;
    double q = 0;
    double pMinusQ = 0;
    if (!chebyshev) {
        // q = (1 - K)^(1/2n), and 1 - q = -expm1(log(1 - K) / 2n).
        const double logQ = std::log1p(-k) / (2 * n);
        q = std::exp(logQ);
        pMinusQ = r < 1 ? 1 + q : -std::expm1(logQ);
    } else {
        // p - q = sinh(A / n) - sinh(B / n) = 2 cosh((A + B) / 2n) sinh((A - B) / 2n), A = asinh(u),
        // B = asinh(v), u = 1 / e, v = sqrt(1 - K) / e, and A - B = asinh((u^2 - v^2) / (u sqrt(1 + v^2)
        // + v sqrt(1 + u^2))) with u^2 - v^2 = K / e^2.
        const double u = 1 / std::sqrt(e2);
        const double v = std::sqrt(reflection) * u;
        const double big = std::asinh(u);
        const double small = std::asinh(v);
        p = std::sinh(big / n);
        q = std::sinh(small / n);
        const double apart = std::asinh(k / e2 / (u * std::sqrt(1 + v * v) + v * std::sqrt(1 + u * u)));
        pMinusQ = r < 1 ? p + q : 2 * std::cosh((big + small) / (2 * n)) * std::sinh(apart / (2 * n));
    }
    // The sign of q chooses the load: above the source's resistance with q >= 0 (the reflection's
    // zeros on the left), below it with q < 0, which only odd orders have.
    if (r < 1) q = -q;
    const auto a = [n](int j) { return std::sin((2 * j - 1) * std::numbers::pi / (2 * n)); };
    prototype.g.resize(static_cast<std::size_t>(order));
    prototype.g[0] = 2 * a(1) / pMinusQ;
    for (int j = 1; j < order; ++j) {
        const double angle = j * std::numbers::pi / n;
        const double s = std::sin(angle);
        const double half = std::sin(angle / 2);
        // p^2 + q^2 - 2 p q cos(angle), as (p - q)^2 + 4 p q sin^2(angle / 2); Chebyshev's sin^2 term
        // vanishes in Butterworth's limit, a Chebyshev of ever smaller ripple scaled to its own 3 dB
        // point.
        const double b = pMinusQ * pMinusQ + 4 * p * q * half * half + (chebyshev ? s * s : 0);
        prototype.g[static_cast<std::size_t>(j)] =
            4 * a(j) * a(j + 1) / (b * prototype.g[static_cast<std::size_t>(j - 1)]);
    }
    return prototype;
}

Prototype singlyTerminatedPrototype(AllPole approximation, int order, double rippleDb) {
    checkApproximation(approximation, order, rippleDb);
    const bool chebyshev = approximation == AllPole::Chebyshev;
    const double n = order;
    const auto a = [n](int k) { return std::sin((2 * k - 1) * std::numbers::pi / (2 * n)); };
    Prototype prototype;
    prototype.g.resize(static_cast<std::size_t>(order));
    double p = 1;
    prototype.g[0] = n * a(1);
    if (chebyshev) {
        const double e2 = epsilonSquared(rippleDb);
        p = std::sinh(std::asinh(1 / std::sqrt(e2)) / n);
        prototype.g[0] *= std::sqrt(1 + e2) / std::sqrt(1 + p * p);
        if (order % 2 == 0) {
            prototype.g[0] /= 1 + e2;
            prototype.passbandGain = 1 + e2;
        }
    }
    for (int k = 1; k < order; ++k) {
        const double half = k * std::numbers::pi / (2 * n);
        const double c = std::cos(half);
        const double s = std::sin(half);
        const double b = s * s * (p * p + (chebyshev ? c * c : 0));
        prototype.g[static_cast<std::size_t>(k)] = a(k) * a(k + 1) / (b * prototype.g[static_cast<std::size_t>(k - 1)]);
    }
    return prototype;
}

}  // namespace zvenar::synthesis
