/*
 * Computes an inverse Chebyshev response in double-double, both as roots for the ladder synthesis
 * and as a gain at a given frequency. responseOf derives the constants, and the roots and gainOf
 * both start from them, so a ladder and the gain it is compared with describe the same curve. Even
 * orders are worked out in the unmapped frequency and then passed through the map.
 * checkInverseChebyshev has to run before responseOf, which relies on a valid order and
 * attenuation.
 */
#include "inverse_chebyshev.h"

#include "design_error.h"
#include "double_double_math.h"
#include "finite_zero_frequency_map.h"
#include "finite_zero_synthesis.h"
#include "load_ratio.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace zvenar::synthesis {

namespace {

constexpr int kHighestOrder = 20;
constexpr double kDeepestStopbandDb = 300;
constexpr double kThreeDb = 3.0102999566398119521;  // 10 log10 2

struct Response {
    int n = 0;
    bool even = false;
    DoubleDouble h2;    // h^2 = 10^(stopbandDb / 10) - 1
    // Kept unmapped for even orders too; inverseChebyshevStopbandEdge applies the map when a
    // caller wants the real edge.
    DoubleDouble edge;  // xs
    FrequencyMap map;   // the identity for odd orders
};

// The angle (2i - 1) pi / 2n of the Chebyshev polynomial's i-th zero.
DoubleDouble angleOf(int i, int n) { return DoubleDouble(2 * i - 1) * kPi / DoubleDouble(2 * n); }

Response responseOf(int order, double stopbandDb) {
    Response response;
    response.n = order;
    response.even = order % 2 == 0;
    response.h2 = expm1(DoubleDouble(stopbandDb) * log(DoubleDouble(10)) / DoubleDouble(10));
    // An attenuation above 3.01 dB makes h^2 exceed 1, which acosh needs. For 20 dB and order 2,
    // h^2 = 99 and the edge is 2.340.
    response.edge = cosh(acosh(sqrt(response.h2)) / DoubleDouble(order));
    if (response.even) {
        response.map = FrequencyMap::toInfinity(response.edge / cos(angleOf(order / 2, order)), DoubleDouble(0));
    }
    return response;
}

// The left-half-plane roots of (1 - K) + R^2 (K = 1 - oneLessK): xs / s_k for the Chebyshev poles of
// a = asinh(h / sqrt(oneLessK)) / n, the poles themselves at oneLessK = 1.
std::vector<ComplexDoubleDouble> rootsOf(const Response& response, DoubleDouble oneLessK) {
    const DoubleDouble a = asinh(sqrt(response.h2 / oneLessK)) / DoubleDouble(response.n);
    const DoubleDouble sh = sinh(a), ch = cosh(a);
    std::vector<ComplexDoubleDouble> roots;
    for (int i = 1; 2 * i - 1 <= response.n; ++i) {
        const DoubleDouble t = angleOf(i, response.n);
        if (2 * i - 1 == response.n) {
            roots.push_back({-(response.edge / sh), DoubleDouble(0)});
            break;
        }
        const ComplexDoubleDouble chebyshev{-(sh * sin(t)), ch * cos(t)};
        ComplexDoubleDouble s = ComplexDoubleDouble{response.edge, DoubleDouble(0)} / chebyshev;
        if (response.even) s = response.map.modified(s);
        roots.push_back(s);
        roots.push_back(conj(s));
    }
    return roots;
}

ResponseRoots responseRoots(const Response& response, DoubleDouble oneLessK, bool leftReflection) {
    ResponseRoots roots;
    roots.poles = rootsOf(response, DoubleDouble(1));
    // Odd orders stop before the angle pi / 2, whose zero is already at infinity. Orders 5 and 6
    // both keep two finite zeros, and order 2 keeps none.
    for (int i = 1; 2 * i <= response.n; ++i) {
        if (response.even && 2 * i == response.n) break;  // the zero moved to infinity
        const DoubleDouble zero = response.edge / cos(angleOf(i, response.n));
        roots.transmissionZeros.push_back(response.even ? sqrt(response.map.modified(zero * zero)) : zero);
    }
    roots.transmissionZeros = extractionOrder(roots.transmissionZeros);
    // With no reflection at DC all the zeros lie at s = 0, and rootsOf would divide by 0.
    if (oneLessK.hi <= 0) {
        roots.reflectionZeros.assign(static_cast<std::size_t>(response.n), ComplexDoubleDouble{});
    } else {
        roots.reflectionZeros = rootsOf(response, oneLessK);
        // The side sets the sign of S11 at DC for odd orders, and so the load: ratios 3 and 1/3
        // share oneLessK = 1/4, but S11 is 1/2 for the first and -1/2 for the second.
        if (!leftReflection) {
            for (ComplexDoubleDouble& z : roots.reflectionZeros) z = -z;
        }
    }
    return roots;
}

// T_n(t) by its recurrence.
DoubleDouble chebyshevAt(int n, DoubleDouble t) {
    DoubleDouble previous = DoubleDouble(1), current = t;
    for (int j = 1; j < n; ++j) {
        const DoubleDouble next = DoubleDouble(2) * t * current - previous;
        previous = current;
        current = next;
    }
    return current;
}

// G(x) of a response found once.
double gainOf(const Response& response, double passbandGain, double x) {
    const int order = response.n;
    const DoubleDouble y2 = DoubleDouble(x) * DoubleDouble(x);
    const DoubleDouble x2 = response.even ? response.map.original(y2) : y2;
    const DoubleDouble xs2 = response.edge * response.edge;
    DoubleDouble r2;
    // T_n(xs / x) grows without bound towards DC, so it is carried multiplied by x^n, which stays
    // finite.
    if (x2 <= xs2) {
        // R = h x^n / U_n with U_n = x^n T_n(xs / x): U_0 = 1, U_1 = xs, U_(j+1) = 2 xs U_j - x^2 U_(j-1).
        DoubleDouble previous = DoubleDouble(1), current = response.edge;
        for (int j = 1; j < order; ++j) {
            const DoubleDouble next = DoubleDouble(2) * response.edge * current - x2 * previous;
            previous = current;
            current = next;
        }
        if (x2.hi == 0) return passbandGain;
        const DoubleDouble ratio = powInteger(x2, order) / (current * current);
        return passbandGain / (1 + static_cast<double>(response.h2 * ratio));
    }
    // Beyond the edge |T_n(xs / x)| <= 1: G = K T^2 / (T^2 + h^2).
    const DoubleDouble t = chebyshevAt(order, response.edge / sqrt(x2));
    r2 = t * t;
    return static_cast<double>(DoubleDouble(passbandGain) * r2 / (r2 + response.h2));
}

}  // namespace

void checkInverseChebyshev(int order, double stopbandDb) {
    if (order < 2 || order > kHighestOrder) {
        throw DesignError(DesignError::Fault::Option, "The order of inverse-chebyshev must be 2 to 20",
                          "Порядок инверсного чебышевского фильтра должен быть от 2 до 20");
    }
    // Written as a negation so that a NaN is refused as well.
    if (!(stopbandDb > kThreeDb && stopbandDb <= kDeepestStopbandDb)) {
        throw DesignError(DesignError::Fault::Option,
                          "The stop-band attenuation must be above the passband's loss at its edge and at most "
                          "300 dB",
                          "Затухание в полосе задерживания должно быть больше потерь на границе полосы пропускания и "
                          "не больше 300 дБ");
    }
}

double inverseChebyshevStopbandEdge(int order, double stopbandDb) {
    checkInverseChebyshev(order, stopbandDb);
    const Response response = responseOf(order, stopbandDb);
    if (!response.even) return static_cast<double>(response.edge);
    // The map works on squared frequencies. For 20 dB and order 2 the edge moves from 2.340 to
    // 3.154.
    return static_cast<double>(sqrt(response.map.modified(response.edge * response.edge)));
}

std::optional<int> inverseChebyshevMinimumOrder(double stopbandDb, double stopbandEdge) {
    // Order 2 is just a valid placeholder here, to have the attenuation checked.
    checkInverseChebyshev(2, stopbandDb);
    if (!(stopbandEdge > 1 && std::isfinite(stopbandEdge))) {
        throw DesignError(DesignError::Fault::Option, "The stop-band edge must lie beyond the passband's edge",
                          "Граница полосы задерживания должна лежать за границей полосы пропускания");
    }
    for (int n = 2; n <= kHighestOrder; ++n) {
        // The slack lets an edge returned by inverseChebyshevStopbandEdge find its own order again
        // despite rounding. At 20 dB the edges are 3.154 for order 2 and 1.538 for order 3, so a
        // limit of 2 gives 3.
        if (inverseChebyshevStopbandEdge(n, stopbandDb) <= stopbandEdge * (1 + 1e-12)) return n;
    }
    return std::nullopt;
}

double inverseChebyshevGain(int order, double stopbandDb, double passbandGain, double x) {
    return inverseChebyshevGainOf(order, stopbandDb)(passbandGain, x);
}

std::function<double(double, double)> inverseChebyshevGainOf(int order, double stopbandDb) {
    checkInverseChebyshev(order, stopbandDb);
    // Copies of the returned function share one constant Response.
    return [response = std::make_shared<const Response>(responseOf(order, stopbandDb))](double passbandGain, double x) {
        return gainOf(*response, passbandGain, x);
    };
}

double inverseChebyshevMinimumLoadRatio(int order) { return order % 2 == 0 ? 1 : 0; }

PrototypeLadder inverseChebyshevPrototype(int order, double stopbandDb, double loadRatio) {
    checkInverseChebyshev(order, stopbandDb);
    checkSeriesFirstLoadRatio(order, loadRatio);
    const Response response = responseOf(order, stopbandDb);
    const DoubleDouble r(loadRatio);
    const DoubleDouble sum = (r + DoubleDouble(1)) * (r + DoubleDouble(1));
    // Formed from r - 1 instead of as 1 - K, which would cancel for nearly equal resistances. For
    // r = 3 it is 4 / 16, and K is 12 / 16.
    const DoubleDouble oneLessK = (r - DoubleDouble(1)) * (r - DoubleDouble(1)) / sum;
    const ResponseRoots roots = responseRoots(response, oneLessK, loadRatio >= 1);
    return ladderBetweenResistances(roots, loadRatio, static_cast<double>(DoubleDouble(4) * r / sum));
}

PrototypeLadder inverseChebyshevSinglyTerminatedPrototype(int order, double stopbandDb) {
    checkInverseChebyshev(order, stopbandDb);
    const Response response = responseOf(order, stopbandDb);
    // The gain at DC is 1, hence oneLessK = 0; the reflection zeros filled in for it go unused.
    return ladderBehindIdealSource(responseRoots(response, DoubleDouble(0), true), 1);
}

}  // namespace zvenar::synthesis
