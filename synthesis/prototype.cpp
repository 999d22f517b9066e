#include "prototype.h"

#include "analysis/number_format.h"
#include "design_error.h"
#include "double_double_math.h"
#include "load_ratio.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace zvenar::synthesis {

namespace {

constexpr int kHighestOrder = 20;

// The double-double's functions of a double, rounded to a double: the same bits on every platform,
// where the C library's may differ in the last.
double sinhOf(double x) { return static_cast<double>(sinh(DoubleDouble(x))); }
double coshOf(double x) { return static_cast<double>(cosh(DoubleDouble(x))); }
double asinhOf(double x) { return static_cast<double>(asinh(DoubleDouble(x))); }

// sin(j pi / m), the angle itself in double-double.
double sinOfPiTimes(int j, int m) { return static_cast<double>(sin(kPi * DoubleDouble(j) / DoubleDouble(m))); }

// e^2 = 10^(A / 10) - 1, without the cancellation of a small ripple.
double epsilonSquared(double rippleDb) {
    return static_cast<double>(expm1(DoubleDouble(rippleDb) * log(DoubleDouble(10)) / DoubleDouble(10)));
}

bool chebyshevEvenOrder(AllPole approximation, int order) {
    return approximation == AllPole::Chebyshev && order % 2 == 0;
}

void checkRequest(AllPole approximation, int order, double rippleDb, double loadRatio) {
    checkApproximation(approximation, order, rippleDb);
    checkSeriesFirstLoadRatio(order, loadRatio);
}

}  // namespace

void checkApproximation(AllPole approximation, int order, double rippleDb) {
    if (order < 1 || order > kHighestOrder) {
        throw DesignError(DesignError::Fault::Option, "The order must be 1 to 20", "Порядок должен быть от 1 до 20");
    }
    if (approximation == AllPole::Chebyshev && !(rippleDb > 0 && rippleDb <= 3)) {
        throw DesignError(DesignError::Fault::Option, "The passband ripple must be above 0 and at most 3 dB",
                          "Неравномерность должна быть больше 0 и не больше 3 дБ");
    }
}

double minimumLoadRatio(AllPole approximation, int order, double rippleDb) {
    if (!chebyshevEvenOrder(approximation, order)) return 1;
    const double e2 = epsilonSquared(rippleDb);
    const double root = std::sqrt(1 + e2) + std::sqrt(e2);
    return root * root;
}

double transducerGain(AllPole approximation, int order, double rippleDb, double passbandGain, double x) {
    const DoubleDouble k(passbandGain);
    const DoubleDouble ax(std::fabs(x));
    DoubleDouble p;  // x^n or T_n(x): only its square counts
    if (approximation == AllPole::Butterworth) {
        p = powInteger(ax, order);
    } else {
        p = chebyshevT(order, ax);
    }
    const DoubleDouble e2 =
        approximation == AllPole::Butterworth ? DoubleDouble(1) : DoubleDouble(epsilonSquared(rippleDb));
    // Far beyond the passband p^2 overflows, where the double-double's arithmetic would give NaN.
    if (!(std::fabs(p.hi) < 1e150)) return std::isnan(x) ? x : 0;
    return static_cast<double>(k / (DoubleDouble(1) + e2 * p * p));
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
                                  analysis::significantText(least, 6, U'.') + " times the source's resistance",
                              "Чебышевскому фильтру чётного порядка нужна нагрузка не меньше " +
                                  analysis::significantText(least, 6, U',') + " сопротивлений источника");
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
        // (K = 1 is q = 0: the double-double's arithmetic would not carry log 0's infinity.)
        const DoubleDouble logQ = k < 1 ? log1p(DoubleDouble(-k)) / DoubleDouble(2 * n) : DoubleDouble(0);
        q = k < 1 ? static_cast<double>(exp(logQ)) : 0;
        pMinusQ = r < 1 || k >= 1 ? 1 + q : static_cast<double>(-expm1(logQ));
    } else {
        // p - q = sinh(A / n) - sinh(B / n) = 2 cosh((A + B) / 2n) sinh((A - B) / 2n), A = asinh(u),
        // B = asinh(v), u = 1 / e, v = sqrt(1 - K) / e, and A - B = asinh((u^2 - v^2) / (u sqrt(1 + v^2)
        // + v sqrt(1 + u^2))) with u^2 - v^2 = K / e^2.
        const double u = 1 / std::sqrt(e2);
        const double v = std::sqrt(reflection) * u;
        const double big = asinhOf(u);
        const double small = asinhOf(v);
        p = sinhOf(big / n);
        q = sinhOf(small / n);
        const double apart = asinhOf(k / e2 / (u * std::sqrt(1 + v * v) + v * std::sqrt(1 + u * u)));
        pMinusQ = r < 1 ? p + q : 2 * coshOf((big + small) / (2 * n)) * sinhOf(apart / (2 * n));
    }
    // The sign of q chooses the load: above the source's resistance with q >= 0 (the reflection's
    // zeros on the left), below it with q < 0, which only odd orders have.
    if (r < 1) q = -q;
    const auto a = [order](int j) { return sinOfPiTimes(2 * j - 1, 2 * order); };
    prototype.g.resize(static_cast<std::size_t>(order));
    prototype.g[0] = 2 * a(1) / pMinusQ;
    for (int j = 1; j < order; ++j) {
        const double s = sinOfPiTimes(j, order);
        const double half = sinOfPiTimes(j, 2 * order);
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
    const auto a = [order](int k) { return sinOfPiTimes(2 * k - 1, 2 * order); };
    Prototype prototype;
    prototype.g.resize(static_cast<std::size_t>(order));
    double p = 1;
    prototype.g[0] = n * a(1);
    if (chebyshev) {
        const double e2 = epsilonSquared(rippleDb);
        p = sinhOf(asinhOf(1 / std::sqrt(e2)) / n);
        prototype.g[0] *= std::sqrt(1 + e2) / std::sqrt(1 + p * p);
        if (order % 2 == 0) {
            prototype.g[0] /= 1 + e2;
            prototype.passbandGain = 1 + e2;
        }
    }
    for (int k = 1; k < order; ++k) {
        const double c = sinOfPiTimes(order - k, 2 * order);  // cos(k pi / 2n)
        const double s = sinOfPiTimes(k, 2 * order);
        const double b = s * s * (p * p + (chebyshev ? c * c : 0));
        prototype.g[static_cast<std::size_t>(k)] = a(k) * a(k + 1) / (b * prototype.g[static_cast<std::size_t>(k - 1)]);
    }
    return prototype;
}

}  // namespace zvenar::synthesis
