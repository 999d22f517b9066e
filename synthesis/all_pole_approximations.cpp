#include "all_pole_approximations.h"

#include "darlington.h"
#include "design_error.h"
#include "double_double_math.h"
#include "load_ratio.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace zvenar::synthesis {

namespace {

constexpr int kHighestOrder = 20;

const DoubleDouble kOne(1);

// e^2 = 10^(A / 10) - 1.
DoubleDouble epsilonSquared(double rippleDb) {
    return expm1(DoubleDouble(rippleDb) * log(DoubleDouble(10)) / DoubleDouble(10));
}

// |p(jw)|^2 / p(0)^2 as a polynomial in u = w^2.
Polynomial normalisedSquaredMagnitude(const Polynomial& p) {
    const DoubleDouble p0 = coefficient(p, 0);
    return evenPolynomialInU(p * ofNegatedArgument(p)) * (kOne / (p0 * p0));
}

// theta_n(w3 s) / theta_n(0): the Bessel E with E(0) = 1, 3 dB down at 1 rad/s.
Polynomial besselDenominator(int order) {
    const Polynomial theta = reverseBesselPolynomial(order);
    const DoubleDouble w3 = besselCutoff(order);
    Polynomial e = theta * (kOne / coefficient(theta, 0));
    DoubleDouble power = kOne;
    for (DoubleDouble& c : e.coefficients) {
        c *= power;
        power *= w3;
    }
    return e;
}

// 1 + L_n(u) and its Hurwitz factor, E(0) = 1.
Polynomial legendreDenominator(int order) {
    const Polynomial q = Polynomial{{kOne}} + optimumLPolynomial(order);
    return spectralFactor(q, ReflectionZeros::Left, sqrt(leadingCoefficient(q)));
}

// F from |rho(0)|^2 + L_n(u) itself, not from |E(jw)|^2 - K: L_n's low coefficients are exact zeros
// (u^2 is the lowest power for even n), which make F's roots at 0 exact where K = 1; a difference
// would leave them of the rounding's size and their roots its square root.
PrototypeLadder legendreLadder(int order, double loadRatio) {
    const Polynomial l = optimumLPolynomial(order);
    const DoubleDouble leading = sqrt(leadingCoefficient(l));
    const Polynomial e = spectralFactor(Polynomial{{kOne}} + l, ReflectionZeros::Left, leading);
    const DoubleDouble r(loadRatio);
    const DoubleDouble rho = (r - kOne) / (r + kOne);
    Polynomial reflection = l;
    reflection.coefficients[0] = rho * rho;
    const Polynomial f =
        spectralFactor(reflection, loadRatio > 1 ? ReflectionZeros::Left : ReflectionZeros::Right, leading);
    return ladderIntoLoad(e, f, loadRatio);
}

// sin(j pi / m) in double-double.
DoubleDouble sinOfPiTimes(int j, int m) { return sin(kPi * DoubleDouble(j) / DoubleDouble(m)); }

// The modified Chebyshev's polynomial with the roots s_k, s_k^2 = (p_k^2 + a^2) / (1 - a^2), of the
// Chebyshev roots p_k of parameter c (1 / e for E, |rho(0)| / e for F), on the chosen side; monic.
// c = 0 gives the reflection's zeros at K = 1, on the imaginary axis: the real factors s^2 + A_k,
// A_k = (cos^2 t_k - a^2) / (1 - a^2) = sin(t_m - t_k) sin(t_m + t_k) / sin^2 t_m with a = cos t_m, so
// that the lowest zero lands on 0 exactly.
Polynomial chebyshevFactor(int order, DoubleDouble c, ReflectionZeros side) {
    const int n = order;
    const bool even = n % 2 == 0;
    // t_m: the angle of the lowest non-negative zero of T_n, (n - 1) pi / 2n or pi / 2.
    const int m = even ? n / 2 : (n + 1) / 2;
    const auto angle = [n](int k) { return kPi * DoubleDouble(2 * k - 1) / DoubleDouble(2 * n); };
    const DoubleDouble a = even ? sinOfPiTimes(1, 2 * n) : DoubleDouble(0);
    const DoubleDouble oneLessA2 = even ? kOne - a * a : kOne;
    if (c.hi == 0) {
        Polynomial f{{kOne}};
        const DoubleDouble sinM = sin(angle(m));
        for (int k = 1; k <= n / 2; ++k) {
            const DoubleDouble ak =
                (k == m ? DoubleDouble(0) : sin(angle(m) - angle(k)) * sin(angle(m) + angle(k)) / (sinM * sinM));
            f = f * Polynomial{{ak, DoubleDouble(0), kOne}};
        }
        if (!even) f = shifted(f, 1);
        return f;
    }
    const DoubleDouble b = asinh(c) / DoubleDouble(n);
    const DoubleDouble sinhB = sinh(b), coshB = cosh(b);
    std::vector<ComplexDoubleDouble> sRoots;
    for (int k = 1; k <= n; ++k) {
        const ComplexDoubleDouble p{-sinhB * sin(angle(k)), k == m && !even ? DoubleDouble(0) : coshB * cos(angle(k))};
        const ComplexDoubleDouble p2 = p * p;
        const ComplexDoubleDouble s2{(p2.re + a * a) / oneLessA2, p2.im / oneLessA2};
        const ComplexDoubleDouble s = sqrt(s2);  // real part >= 0
        sRoots.push_back(side == ReflectionZeros::Right ? s : -s);
    }
    return fromRoots(sRoots, kOne);
}

PrototypeLadder chebyshevLadder(int order, double rippleDb, double loadRatio) {
    const DoubleDouble e = sqrt(epsilonSquared(rippleDb));
    const DoubleDouble r(loadRatio);
    const DoubleDouble rho = abs((r - kOne) / (r + kOne));
    const ReflectionZeros side = loadRatio > 1 ? ReflectionZeros::Left : ReflectionZeros::Right;
    const Polynomial denominator = chebyshevFactor(order, kOne / e, ReflectionZeros::Left);
    const Polynomial reflection = chebyshevFactor(order, rho / e, side);
    return ladderIntoLoad(denominator, reflection, loadRatio);
}

Polynomial denominatorOf(AllPoleResponse response, int order, double rippleDb) {
    switch (response) {
        case AllPoleResponse::Bessel: return besselDenominator(order);
        case AllPoleResponse::Legendre: return legendreDenominator(order);
        case AllPoleResponse::ModifiedChebyshev: break;
    }
    const Polynomial e = chebyshevFactor(order, kOne / sqrt(epsilonSquared(rippleDb)), ReflectionZeros::Left);
    return e * (kOne / coefficient(e, 0));
}

// The binomial coefficient, exact while below 2^106.
DoubleDouble binomial(int n, int k) {
    DoubleDouble value = kOne;
    for (int j = 1; j <= k; ++j) value = value * DoubleDouble(n - k + j) / DoubleDouble(j);
    return value;
}

}  // namespace

void checkAllPoleResponse(AllPoleResponse response, int order, double rippleDb) {
    if (order < 1 || order > kHighestOrder) {
        throw DesignError(DesignError::Fault::Option, "The order must be 1 to 20", "Порядок должен быть от 1 до 20");
    }
    if (response == AllPoleResponse::ModifiedChebyshev && !(rippleDb > 0 && rippleDb <= 3)) {
        throw DesignError(DesignError::Fault::Option, "The passband ripple must be above 0 and at most 3 dB",
                          "Неравномерность должна быть больше 0 и не больше 3 дБ");
    }
}

Polynomial reverseBesselPolynomial(int order) {
    // theta_0 = 1, theta_1 = s + 1, theta_n = (2n - 1) theta_(n-1) + s^2 theta_(n-2): integers all
    // the way, each sum and product exact.
    Polynomial previous{{kOne}};
    Polynomial current{{kOne, kOne}};
    if (order == 0) return previous;
    for (int n = 2; n <= order; ++n) {
        Polynomial next = current * DoubleDouble(2 * n - 1) + shifted(previous, 2);
        previous = current;
        current = next;
    }
    return current;
}

DoubleDouble besselCutoff(int order) {
    // Q(u) = |theta(j sqrt u)|^2 / theta(0)^2 = 1 + u / (2n - 1) + ... has coefficients >= 0, so it
    // is convex and Q(2n - 1) >= 2: Newton's steps from there fall monotonically to Q = 2.
    const Polynomial q = normalisedSquaredMagnitude(reverseBesselPolynomial(order));
    const Polynomial slope = derivative(q);
    DoubleDouble u(2.0 * order - 1);
    for (int step = 0; step < 200; ++step) {
        const DoubleDouble change = (evaluate(q, u) - DoubleDouble(2)) / evaluate(slope, u);
        u -= change;
        if (!(abs(change) > DoubleDouble(1e-31) * u)) break;
    }
    return sqrt(u);
}

Polynomial optimumLPolynomial(int order) {
    const int k = (order - 1) / 2;
    const bool odd = order % 2 == 1;
    // S(u) = sum (2i + 1) P~_i(u), P~_i(u) = sum_j (-1)^(i - j) C(i, j) C(i + j, j) u^j.
    Polynomial sum;
    for (int i = 0; i <= k; ++i) {
        if (!odd && (i % 2) != (k % 2)) continue;
        Polynomial shiftedLegendre;
        for (int j = 0; j <= i; ++j) {
            const DoubleDouble c = binomial(i, j) * binomial(i + j, j);
            shiftedLegendre.coefficients.push_back((i - j) % 2 == 0 ? c : -c);
        }
        sum = sum + shiftedLegendre * DoubleDouble(2 * i + 1);
    }
    Polynomial integrand = sum * sum;
    if (!odd) integrand = shifted(integrand, 1);
    // The integral from 0: u^(j+1) / (j + 1) for each u^j; then L(1) = 1.
    Polynomial integral;
    integral.coefficients.push_back(DoubleDouble(0));
    for (int j = 0; j <= degree(integrand); ++j) {
        integral.coefficients.push_back(coefficient(integrand, j) / DoubleDouble(j + 1));
    }
    return integral * (kOne / evaluate(integral, kOne));
}

PrototypeLadder allPoleLadder(AllPoleResponse response, int order, double rippleDb, double loadRatio) {
    checkAllPoleResponse(response, order, rippleDb);
    checkSeriesFirstLoadRatio(order, loadRatio);
    if (response == AllPoleResponse::ModifiedChebyshev) return chebyshevLadder(order, rippleDb, loadRatio);
    if (response == AllPoleResponse::Legendre) return legendreLadder(order, loadRatio);
    return doublyTerminatedLadder(denominatorOf(response, order, rippleDb), loadRatio);
}

PrototypeLadder singlyTerminatedAllPoleLadder(AllPoleResponse response, int order, double rippleDb) {
    checkAllPoleResponse(response, order, rippleDb);
    return singlyTerminatedLadder(denominatorOf(response, order, rippleDb));
}

AllPoleGain::AllPoleGain(AllPoleResponse response, int order, double rippleDb) : response_(response), order_(order) {
    switch (response) {
        case AllPoleResponse::Bessel:
            denominator_ = normalisedSquaredMagnitude(reverseBesselPolynomial(order));
            scale_ = besselCutoff(order) * besselCutoff(order);
            break;
        case AllPoleResponse::Legendre: denominator_ = optimumLPolynomial(order); break;
        case AllPoleResponse::ModifiedChebyshev:
            lowestZero_ = order % 2 == 0 ? sinOfPiTimes(1, 2 * order) : DoubleDouble(0);
            epsilonSquared_ = epsilonSquared(rippleDb);
            break;
    }
}

double AllPoleGain::operator()(double passbandGain, double x) const {
    const DoubleDouble u = DoubleDouble(x) * DoubleDouble(x);
    DoubleDouble denominator;
    switch (response_) {
        case AllPoleResponse::Bessel: denominator = evaluate(denominator_, u * scale_); break;
        case AllPoleResponse::Legendre: denominator = kOne + evaluate(denominator_, u); break;
        case AllPoleResponse::ModifiedChebyshev: {
            const DoubleDouble a = lowestZero_;
            const DoubleDouble y = sqrt(a * a + (kOne - a * a) * u);
            const DoubleDouble t = chebyshevT(order_, y);
            denominator = kOne + epsilonSquared_ * t * t;
            break;
        }
    }
    // Far beyond the passband the denominator overflows, where the double-double's arithmetic would
    // give NaN: the gain is 0 there.
    if (!(std::fabs(denominator.hi) < 1e300)) return std::isnan(x) ? x : 0;
    return static_cast<double>(DoubleDouble(passbandGain) / denominator);
}

double allPoleResponseGain(AllPoleResponse response, int order, double rippleDb, double passbandGain, double x) {
    return AllPoleGain(response, order, rippleDb)(passbandGain, x);
}

double allPoleMinimumLoadRatio(AllPoleResponse /*response*/, int order) { return order % 2 == 0 ? 1 : 0; }

}  // namespace zvenar::synthesis
