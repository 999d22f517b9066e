/*
 * Designs low-pass prototypes with equal ripple in both bands from the elliptic rational function
 * R_n, computing in double-double. Once the shape is checked, responseOf solves the degree
 * equation and finds the zeros of R_n; gains, stop-band edges and roots are read from that
 * Response. For a ladder, rootsOf gathers the poles, transmission zeros and reflection zeros and
 * hands them to the finite-zero synthesis. Even orders go through a frequency map, so R_n's own
 * variable and the circuit's frequency must not be mixed.
 */
#include "elliptic.h"

#include "analysis/number_format.h"
#include "design_error.h"
#include "double_double_math.h"
#include "elliptic_functions.h"
#include "finite_zero_frequency_map.h"
#include "finite_zero_synthesis.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zvenar::synthesis {

namespace {

constexpr int kHighestOrder = 20;
constexpr double kDeepestStopbandDb = 300;

// 10^(db / 10) - 1, without the cancellation of a small ripple.
DoubleDouble powerRatioLessOne(double db) { return expm1(DoubleDouble(db) * log(DoubleDouble(10)) / DoubleDouble(10)); }

// The response's parameters, from the degree equation and the zeros of R_n.
struct Response {
    int n = 0;
    bool even = false;
    DoubleDouble e2;                  // e^2
    Modulus discrimination;           // k1 and k1'
    Modulus selectivity;              // k and k'
    // An odd order's further zero at x = 0 is not in the list; characteristicOf and rootsOf add it
    // themselves.
    std::vector<DoubleDouble> zeros;  // z_i, i = 1 .. n/2, falling
    DoubleDouble scale;               // c, R_n(1) = 1
    FrequencyMap map;                 // the identity for odd orders
};

// Expects a shape that checkElliptic has passed: k1 is below 1 only while the stop-band
// attenuation exceeds the ripple. For 1 dB and 40 dB, k1 = sqrt(0.2589 / 9999), about 0.0051.
Response responseOf(const EllipticShape& shape) {
    Response response;
    response.n = shape.order;
    response.even = shape.order % 2 == 0;
    response.e2 = powerRatioLessOne(shape.rippleDb);
    response.discrimination = modulusOf(sqrt(response.e2 / powerRatioLessOne(shape.stopbandDb)));
    // q(k) = q(k1)^(1/n): the period ratio K' / K of k is k1's over n.
    response.selectivity = modulusOfPeriodRatio(periodRatio(response.discrimination) / DoubleDouble(shape.order));
    const DoubleDouble k = response.selectivity.k;
    response.scale = DoubleDouble(1);
    for (int i = 1; 2 * i <= shape.order; ++i) {
        const DoubleDouble z = cd(DoubleDouble(2 * i - 1) / DoubleDouble(shape.order), response.selectivity);
        response.zeros.push_back(z);
        // Each factor is the reciprocal of what characteristicOf multiplies in at x = 1, which is
        // how R_n(1) comes to be 1.
        response.scale *= (DoubleDouble(1) - k * k * z * z) / (DoubleDouble(1) - z * z);
    }
    if (response.even) {
        // The zeros fall with i, so the last is the smallest and its pole 1 / (k z) the highest.
        // The map sends that pole to infinity, and with equal terminations it also brings the
        // lowest zero to 0, which removes the loss at zero frequency.
        const DoubleDouble lowest = response.zeros.back();
        response.map = FrequencyMap::toInfinity(DoubleDouble(1) / (k * lowest),
                                                shape.equalTerminations ? lowest : DoubleDouble(0));
    }
    return response;
}

// The poles of 1 / (1 + eps2 R_n(x)^2) in s = j x, in the left half-plane: s = j cd((u - j v0) K, k),
// u = (2i - 1) / n, with n v0 K(k1) = sc^-1(1 / eps, k1') so that R_n = cd(n u K(k1), k1) = +-j / eps.
std::vector<ComplexDoubleDouble> polesOf(const Response& response, DoubleDouble eps2) {
    const Modulus complementary{response.discrimination.complement, response.discrimination.k};
    const DoubleDouble v0 = inverseSc(DoubleDouble(1) / sqrt(eps2), complementary) /
                            (DoubleDouble(response.n) * completeIntegral(response.discrimination));
    std::vector<ComplexDoubleDouble> poles;
    for (int i = 1; 2 * i - 1 <= response.n; ++i) {
        const ComplexDoubleDouble w =
            cd(ComplexDoubleDouble{DoubleDouble(2 * i - 1) / DoubleDouble(response.n), -v0}, response.selectivity);
        ComplexDoubleDouble s = leftOf({-w.im, w.re});
        // For n = 5, u takes 1/5, 3/5 and 1: two conjugate pairs and this real pole make five. The
        // break keeps the real pole from being added again as a pair. An even order never reaches
        // u = 1.
        if (2 * i - 1 == response.n) {
            // u = 1: the real pole of an odd order.
            poles.push_back({s.re, DoubleDouble(0)});
            break;
        }
        if (response.even) s = response.map.modified(s);
        poles.push_back(s);
        poles.push_back(conj(s));
    }
    return poles;
}

// R_n at x^2, as its numerator and denominator (both finite at the poles and zeros).
struct Fraction {
    DoubleDouble numerator, denominator;
};

// Kept as a fraction because the denominator vanishes at a transmission zero, where gainOf returns
// 0 instead of dividing. x2 is in R_n's own variable, so gainOf first takes an even order's
// frequency back through the map.
Fraction characteristicOf(const Response& response, DoubleDouble x2) {
    const DoubleDouble k2 = response.selectivity.k * response.selectivity.k;
    Fraction r{response.scale, DoubleDouble(1)};
    for (const DoubleDouble& z : response.zeros) {
        r.numerator *= x2 - z * z;
        r.denominator *= DoubleDouble(1) - k2 * z * z * x2;
    }
    if (!response.even) r.numerator *= sqrt(x2);
    return r;
}

// 1 - K from the load ratio, without the cancellation near the ratio where K = 1.
DoubleDouble oneLessGain(double loadRatio, bool trough, DoubleDouble e2) {
    // K = 4r / (r + 1)^2, times 1 + e^2 with a trough at zero frequency, so the numerator of 1 - K
    // is (r - 1)^2, less 4 e^2 r with the trough. For r = 3 without one, 1 - K = 4 / 16 = 0.25.
    const DoubleDouble r(loadRatio);
    DoubleDouble reflection = (r - DoubleDouble(1)) * (r - DoubleDouble(1));
    if (trough) reflection -= DoubleDouble(4) * e2 * r;
    return reflection / ((r + DoubleDouble(1)) * (r + DoubleDouble(1)));
}

// Here zero frequency lies at a trough of the ripple, where R_n^2 = 1, so the peak gain is 1 + e^2
// times the gain there.
bool typeB(const EllipticShape& shape) { return shape.order % 2 == 0 && !shape.equalTerminations; }

ResponseRoots rootsOf(const Response& response, DoubleDouble oneLessK, bool leftReflection) {
    ResponseRoots roots;
    roots.poles = polesOf(response, response.e2);
    const DoubleDouble k = response.selectivity.k;
    // Order 5 gives two finite transmission zeros. Order 4 gives one, as the map has sent its
    // other to infinity.
    for (std::size_t i = 0; i < response.zeros.size(); ++i) {
        const DoubleDouble pole = DoubleDouble(1) / (k * response.zeros[i]);
        if (!response.even)
            roots.transmissionZeros.push_back(pole);
        else if (i + 1 < response.zeros.size())
            roots.transmissionZeros.push_back(sqrt(response.map.modified(pole * pole)));
    }
    roots.transmissionZeros = extractionOrder(roots.transmissionZeros);
    if (oneLessK.hi <= 0) {
        // K = 1: the reflection zeros are R_n's own, on the axis.
        if (!response.even) roots.reflectionZeros.push_back({});
        for (const DoubleDouble& z : response.zeros) {
            // The map takes squared frequencies here. With equal terminations the lowest zero
            // lands at 0, and sqrt returns 0 for a square that rounding leaves just below it.
            const DoubleDouble y = response.even ? sqrt(response.map.modified(z * z)) : z;
            roots.reflectionZeros.push_back({DoubleDouble(0), y});
            roots.reflectionZeros.push_back({DoubleDouble(0), -y});
        }
    } else {
        // The roots of (1 - K) + e^2 R_n^2: the poles of a ripple e^2 / (1 - K).
        roots.reflectionZeros = polesOf(response, response.e2 / oneLessK);
        if (!leftReflection) {
            for (ComplexDoubleDouble& z : roots.reflectionZeros) z = -z;
        }
    }
    return roots;
}

// G(x) of a response found once.
double gainOf(const Response& response, double passbandGain, double x) {
    const DoubleDouble y2 = DoubleDouble(x) * DoubleDouble(x);
    const Fraction r = characteristicOf(response, response.even ? response.map.original(y2) : y2);
    if (r.denominator.hi == 0) return 0;
    const double ratio = static_cast<double>(r.numerator / r.denominator);
    return passbandGain / (1 + static_cast<double>(response.e2) * ratio * ratio);
}

}  // namespace

void checkElliptic(const EllipticShape& shape) {
    if (shape.order < 2 || shape.order > kHighestOrder) {
        throw DesignError(DesignError::Fault::Option, "The order of elliptic must be 2 to 20",
                          "Порядок эллиптического фильтра должен быть от 2 до 20");
    }
    // The range is tested in negated form so that a NaN, which fails every comparison, is refused
    // too.
    if (!(shape.rippleDb > 0 && shape.rippleDb <= 3)) {
        throw DesignError(DesignError::Fault::Option, "The passband ripple must be above 0 and at most 3 dB",
                          "Неравномерность должна быть больше 0 и не больше 3 дБ");
    }
    if (!(shape.stopbandDb > shape.rippleDb && shape.stopbandDb <= kDeepestStopbandDb)) {
        throw DesignError(DesignError::Fault::Option,
                          "The stop-band attenuation must be above the passband's loss at its edge and at most "
                          "300 dB",
                          "Затухание в полосе задерживания должно быть больше потерь на границе полосы пропускания и "
                          "не больше 300 дБ");
    }
}

double ellipticStopbandEdge(const EllipticShape& shape) {
    checkElliptic(shape);
    const Response response = responseOf(shape);
    const DoubleDouble edge = DoubleDouble(1) / response.selectivity.k;
    if (!response.even) return static_cast<double>(edge);
    return static_cast<double>(sqrt(response.map.modified(edge * edge)));
}

std::optional<int> ellipticMinimumOrder(const EllipticShape& shape, double stopbandEdge) {
    // The caller's order is ignored: 3 only lets the check pass, so that just the ripple and the
    // attenuation are tested.
    EllipticShape candidate = shape;
    candidate.order = 3;
    checkElliptic(candidate);
    if (!(stopbandEdge > 1 && std::isfinite(stopbandEdge))) {
        throw DesignError(DesignError::Fault::Option, "The stop-band edge must lie beyond the passband's edge",
                          "Граница полосы задерживания должна лежать за границей полосы пропускания");
    }
    const DoubleDouble k1Ratio =
        periodRatio(modulusOf(sqrt(powerRatioLessOne(shape.rippleDb) / powerRatioLessOne(shape.stopbandDb))));
    // The fractional order whose edge would fall exactly at stopbandEdge. It decides odd orders
    // only: the map moves an even order's edge, so that edge is computed and compared directly.
    const double degree =
        static_cast<double>(k1Ratio / periodRatio(modulusOf(DoubleDouble(1) / DoubleDouble(stopbandEdge))));
    // With degree = 3.6, order 3 fails, 4 passes only if its mapped edge lies within the one asked
    // for, and otherwise 5 is returned. The 1e-12 margins keep rounding from rejecting an order
    // that meets the edge exactly.
    for (int n = 2; n <= kHighestOrder; ++n) {
        candidate.order = n;
        const bool meets =
            n % 2 == 1 ? n >= degree * (1 - 1e-12) : ellipticStopbandEdge(candidate) <= stopbandEdge * (1 + 1e-12);
        if (meets) return n;
    }
    return std::nullopt;
}

double ellipticGain(const EllipticShape& shape, double passbandGain, double x) {
    return ellipticGainOf(shape)(passbandGain, x);
}

// The shape is checked and the response solved once, here, so a bad shape throws before any
// function is returned. Copies of that function share the one constant Response.
std::function<double(double, double)> ellipticGainOf(const EllipticShape& shape) {
    checkElliptic(shape);
    return [response = std::make_shared<const Response>(responseOf(shape))](double passbandGain, double x) {
        return gainOf(*response, passbandGain, x);
    };
}

double ellipticMinimumLoadRatio(const EllipticShape& shape) {
    checkElliptic(shape);
    // For an odd order 0 means that no positive ratio is too small.
    if (shape.order % 2 == 1) return 0;
    if (shape.equalTerminations) return 1;
    // K reaches 1 where (r - 1)^2 = 4 e^2 r, and the root above 1 is sqrt(r) = sqrt(1 + e^2) + e.
    // For a 1 dB ripple e^2 = 0.2589 and r is about 2.66; a ratio just below that would need K
    // above 1, more than a passive ladder can pass.
    const DoubleDouble e2 = powerRatioLessOne(shape.rippleDb);
    const DoubleDouble root = sqrt(DoubleDouble(1) + e2) + sqrt(e2);
    return static_cast<double>(root * root);
}

PrototypeLadder ellipticPrototype(const EllipticShape& shape, double loadRatio) {
    checkElliptic(shape);
    if (!(std::isfinite(loadRatio) && loadRatio > 0)) {
        throw DesignError(DesignError::Fault::Option, "The load and source resistances must be positive and finite",
                          "Сопротивления нагрузки и источника должны быть положительными и конечными");
    }
    const double least = ellipticMinimumLoadRatio(shape);
    if (loadRatio < least && std::fabs(loadRatio - least) > 1e-12 * least) {
        throw DesignError(DesignError::Fault::NoDesign,
                          "An even-order elliptic response needs the load to be at least " +
                              analysis::significantText(least, 6, U'.') + " times the source's resistance",
                          "Эллиптическому фильтру чётного порядка нужна нагрузка не меньше " +
                              analysis::significantText(least, 6, U',') + " сопротивлений источника");
    }
    const Response response = responseOf(shape);
    DoubleDouble oneLessK = oneLessGain(loadRatio, typeB(shape), response.e2);
    // The boundary itself, but for rounding, is the ratio where K is 1.
    if (std::fabs(loadRatio - least) <= 1e-12 * least) oneLessK = DoubleDouble(0);
    // This is the same K as in oneLessK, and it is set to exactly 1 under the test rootsOf uses,
    // so that the roots and the gain describe one response. An odd order with r = 3 gets 12 / 16 =
    // 0.75.
    const DoubleDouble r(loadRatio);
    DoubleDouble gain = DoubleDouble(4) * r / ((r + DoubleDouble(1)) * (r + DoubleDouble(1)));
    if (typeB(shape)) gain *= DoubleDouble(1) + response.e2;
    if (oneLessK.hi <= 0) gain = DoubleDouble(1);
    // Reflection zeros on the left for a load above the source's, on the right below it.
    const ResponseRoots roots = rootsOf(response, oneLessK, loadRatio >= 1);
    return ladderBetweenResistances(roots, loadRatio, static_cast<double>(gain));
}

PrototypeLadder ellipticSinglyTerminatedPrototype(const EllipticShape& shape) {
    checkElliptic(shape);
    const Response response = responseOf(shape);
    // With 1 - K given as 0 the reflection zeros are R_n's own, on the axis, and the side asked
    // for has no effect.
    const ResponseRoots roots = rootsOf(response, DoubleDouble(0), true);
    // At zero frequency the ideal source's whole voltage reaches the load, so a trough there must
    // have gain 1 and the peak is 1 + e^2.
    return ladderBehindIdealSource(roots, typeB(shape) ? static_cast<double>(DoubleDouble(1) + response.e2) : 1.0);
}

}  // namespace zvenar::synthesis
