/*
 * Does arithmetic on real polynomials stored as coefficient lists and finds their complex roots.
 * The functions share no state: each takes its operands by constant reference and returns a new
 * value. Products, substitutions and evaluation take their extent from degree(), so zeros left at
 * the top by a cancelling sum do no harm to the next step. fromRoots() multiplies linear factors
 * out; roots() goes the other way, taking out zeros at the origin, scaling to leading coefficient
 * 1, iterating on all remaining roots together and polishing each.
 */
#include "polynomial.h"

#include "double_double_math.h"

#include <algorithm>
#include <cstddef>

namespace zvenar::synthesis {

namespace {

// 0 for the zero polynomial, and never more than the stored count, so indices below it can go
// straight into the vector.
std::size_t size(const Polynomial& p) { return static_cast<std::size_t>(degree(p) + 1); }

// p(z) and p'(z) together by Horner's scheme.
void evaluateWithDerivative(const Polynomial& p, ComplexDoubleDouble z, ComplexDoubleDouble& value,
                            ComplexDoubleDouble& slope) {
    value = {};
    slope = {};
    // The slope is updated first because it needs the value from before this coefficient. For 2 -
    // 3z + z^2 at z = 3 the value runs 1, 0, 2 and the slope 0, 1, 3.
    for (int k = degree(p); k >= 0; --k) {
        slope = slope * z + value;
        value = value * z + ComplexDoubleDouble{coefficient(p, k), DoubleDouble(0)};
    }
}

bool isZero(ComplexDoubleDouble z) { return z.re.hi == 0 && z.im.hi == 0; }

}  // namespace

int degree(const Polynomial& p) {
    // Signed, so that an empty vector or one of zeros alone ends at -1.
    int k = static_cast<int>(p.coefficients.size()) - 1;
    while (k >= 0 && p.coefficients[static_cast<std::size_t>(k)].hi == 0) --k;
    return k;
}

DoubleDouble coefficient(const Polynomial& p, int k) {
    // A negative k gives 0 too, which is how leadingCoefficient() handles the zero polynomial's
    // degree of -1.
    if (k < 0 || static_cast<std::size_t>(k) >= p.coefficients.size()) return DoubleDouble(0);
    return p.coefficients[static_cast<std::size_t>(k)];
}

DoubleDouble leadingCoefficient(const Polynomial& p) { return coefficient(p, degree(p)); }

Polynomial operator+(const Polynomial& a, const Polynomial& b) {
    Polynomial sum;
    sum.coefficients.resize(std::max(size(a), size(b)));
    for (std::size_t k = 0; k < sum.coefficients.size(); ++k) {
        sum.coefficients[k] = coefficient(a, static_cast<int>(k)) + coefficient(b, static_cast<int>(k));
    }
    return sum;
}

Polynomial operator-(const Polynomial& a, const Polynomial& b) { return a + b * DoubleDouble(-1); }

Polynomial operator*(const Polynomial& a, const Polynomial& b) {
    // Without this, two zero polynomials would make the unsigned size below wrap around from 0 -
    // 1.
    if (degree(a) < 0 || degree(b) < 0) return {};
    Polynomial product;
    product.coefficients.resize(size(a) + size(b) - 1);
    for (std::size_t i = 0; i < size(a); ++i) {
        for (std::size_t j = 0; j < size(b); ++j) {
            product.coefficients[i + j] += a.coefficients[i] * b.coefficients[j];
        }
    }
    return product;
}

Polynomial operator*(const Polynomial& a, DoubleDouble factor) {
    Polynomial product = a;
    for (DoubleDouble& c : product.coefficients) c *= factor;
    return product;
}

// The stored length stays: {1, 2, 3, 4} becomes {1, 0, 3, 0}, of degree 2.
Polynomial evenPart(const Polynomial& p) {
    Polynomial even = p;
    for (std::size_t k = 1; k < even.coefficients.size(); k += 2) even.coefficients[k] = DoubleDouble(0);
    return even;
}

Polynomial oddPart(const Polynomial& p) {
    Polynomial odd = p;
    for (std::size_t k = 0; k < odd.coefficients.size(); k += 2) odd.coefficients[k] = DoubleDouble(0);
    return odd;
}

Polynomial ofNegatedArgument(const Polynomial& p) {
    Polynomial negated = p;
    for (std::size_t k = 1; k < negated.coefficients.size(); k += 2) negated.coefficients[k] = -negated.coefficients[k];
    return negated;
}

Polynomial ofMinusSquare(const Polynomial& q) {
    Polynomial p;
    if (degree(q) < 0) return p;
    p.coefficients.resize(2 * size(q) - 1);
    for (std::size_t k = 0; k < size(q); ++k) {
        // u^k is (-1)^k s^2k, so odd powers of u change sign: {1, 2, 3} becomes {1, 0, -2, 0, 3}.
        p.coefficients[2 * k] = k % 2 == 0 ? q.coefficients[k] : -q.coefficients[k];
    }
    return p;
}

Polynomial evenPolynomialInU(const Polynomial& p) {
    Polynomial q;
    if (degree(p) < 0) return q;
    // Exact for an odd size (5 gives 3); an even size, such as a cubic's 4, gets one entry more
    // than the loop fills.
    q.coefficients.resize(size(p) / 2 + 1);
    for (std::size_t k = 0; 2 * k < size(p); ++k) {
        q.coefficients[k] = k % 2 == 0 ? p.coefficients[2 * k] : -p.coefficients[2 * k];
    }
    return q;
}

// k must not be negative, since the cast would turn it into a huge count. {5, 7} shifted by 2 is
// {0, 0, 5, 7}.
Polynomial shifted(const Polynomial& p, int k) {
    Polynomial result;
    if (degree(p) < 0) return result;
    result.coefficients.assign(static_cast<std::size_t>(k), DoubleDouble(0));
    result.coefficients.insert(result.coefficients.end(), p.coefficients.begin(),
                               p.coefficients.begin() + static_cast<std::ptrdiff_t>(size(p)));
    return result;
}

Polynomial derivative(const Polynomial& p) {
    Polynomial slope;
    for (std::size_t k = 1; k < size(p); ++k) {
        slope.coefficients.push_back(p.coefficients[k] * DoubleDouble(static_cast<double>(k)));
    }
    return slope;
}

DoubleDouble evaluate(const Polynomial& p, DoubleDouble x) {
    DoubleDouble value(0);
    for (int k = degree(p); k >= 0; --k) value = value * x + coefficient(p, k);
    return value;
}

ComplexDoubleDouble evaluate(const Polynomial& p, ComplexDoubleDouble z) {
    ComplexDoubleDouble value{};
    for (int k = degree(p); k >= 0; --k) value = value * z + ComplexDoubleDouble{coefficient(p, k), DoubleDouble(0)};
    return value;
}

Polynomial fromRoots(const std::vector<ComplexDoubleDouble>& roots, DoubleDouble leading) {
    std::vector<ComplexDoubleDouble> product{{leading, DoubleDouble(0)}};
    for (const ComplexDoubleDouble& root : roots) {
        // (s - root) times the product so far (coefficients from the constant up), in place from the
        // top power down.
        product.push_back({});
        for (std::size_t k = product.size() - 1; k > 0; --k) product[k] = product[k - 1] - product[k] * root;
        // Last, since product[1] needed the old constant. Roots 1 and 2 with leading 1 take the
        // product from {1} through {-1, 1} to {2, -3, 1}.
        product[0] = -(product[0] * root);
    }
    Polynomial p;
    p.coefficients.resize(product.size());
    for (std::size_t k = 0; k < product.size(); ++k) p.coefficients[k] = product[k].re;
    return p;
}

std::vector<ComplexDoubleDouble> roots(const Polynomial& p) {
    const int n = degree(p);
    std::vector<ComplexDoubleDouble> found;
    // Exactly zero low coefficients: roots at 0.
    int low = 0;
    while (low < n && coefficient(p, low).hi == 0) ++low;
    found.assign(static_cast<std::size_t>(low), ComplexDoubleDouble{});
    const int m = n - low;
    // Constants and the zero polynomial leave here with no roots, a pure power of s with only its
    // zeros.
    if (m <= 0) return found;
    Polynomial reduced;
    reduced.coefficients.assign(p.coefficients.begin() + low, p.coefficients.begin() + n + 1);
    const DoubleDouble leading = leadingCoefficient(reduced);
    reduced = reduced * (DoubleDouble(1) / leading);
    if (m == 1) {
        found.push_back({-coefficient(reduced, 0), DoubleDouble(0)});
        return found;
    }

    // With leading coefficient 1, |p(0)| is the product of the roots' moduli. It is not 0 here, so
    // the logarithm is finite. For 2 - 3s + s^2 the radius is sqrt(2).
    const DoubleDouble radius = exp(log(abs(coefficient(reduced, 0))) / DoubleDouble(m));
    std::vector<ComplexDoubleDouble> z(static_cast<std::size_t>(m));
    for (int k = 0; k < m; ++k) {
        // The offsets keep the starts from being symmetric about the real axis for every m; for m
        // = 2 they lie at about 1.185 and 4.327 radians.
        const DoubleDouble angle =
            DoubleDouble(2) * kPi * (DoubleDouble(k) + DoubleDouble(0.25)) / DoubleDouble(m) + DoubleDouble(0.4);
        z[static_cast<std::size_t>(k)] = {radius * cos(angle), radius * sin(angle)};
    }
    constexpr int kMostSweeps = 400;
    const DoubleDouble kSettled(1e-28);
    const DoubleDouble kStalled(1e-18);
    std::vector<bool> settled(static_cast<std::size_t>(m), false);
    std::vector<DoubleDouble> lastStep(static_cast<std::size_t>(m), DoubleDouble(0));
    for (int sweep = 0; sweep < kMostSweeps; ++sweep) {
        bool moving = false;
        for (std::size_t k = 0; k < z.size(); ++k) {
            if (settled[k]) continue;
            ComplexDoubleDouble value, slope;
            evaluateWithDerivative(reduced, z[k], value, slope);
            // An exact hit must not reach the division, as the slope may be 0 there too.
            if (isZero(value)) {
                settled[k] = true;
                continue;
            }
            // Newton's step p / p', corrected for the other roots: w = ratio / (1 - ratio sum 1 / (z_k - z_j)).
            const ComplexDoubleDouble ratio = value / slope;
            ComplexDoubleDouble repulsion{};
            for (std::size_t j = 0; j < z.size(); ++j) {
                // Settled roots still count here, which keeps the moving ones from converging onto
                // them.
                if (j != k)
                    repulsion = repulsion + ComplexDoubleDouble{DoubleDouble(1), DoubleDouble(0)} / (z[k] - z[j]);
            }
            // For p = (s - 1)(s - 2) with z_k = 3 and the other estimate at 2, ratio is 2/3 and
            // repulsion 1, so the step is 2 and lands on the root 1.
            const ComplexDoubleDouble step =
                ratio / (ComplexDoubleDouble{DoubleDouble(1), DoubleDouble(0)} - ratio * repulsion);
            z[k] = z[k] - step;
            // Settled once the step is below 1e-28 of the root, or once, below 1e-18, it no longer
            // halves: the rounding's noise, where an ill-conditioned root stops improving.
            const DoubleDouble size = abs(step);
            const DoubleDouble modulus = abs(z[k]);
            // Near modulus 1, a step of 3e-19 after 5e-19 is stalled, while 1e-19 after 5e-19 goes
            // on. lastStep starts at 0, so a first step already below the limit counts as stalled.
            const bool stalled = size <= kStalled * modulus && size + size >= lastStep[k];
            lastStep[k] = size;
            if (size <= kSettled * modulus || stalled) {
                settled[k] = true;
            } else {
                moving = true;
            }
        }
        if (!moving) break;
    }
    // One Newton step on each, kept where it lowers |p|.
    for (ComplexDoubleDouble& root : z) {
        ComplexDoubleDouble value, slope;
        evaluateWithDerivative(reduced, root, value, slope);
        if (isZero(value) || isZero(slope)) continue;
        const ComplexDoubleDouble polished = root - value / slope;
        // A NaN from the step fails this comparison, so the unpolished root stays.
        if (abs(evaluate(reduced, polished)) < abs(value)) root = polished;
    }
    found.insert(found.end(), z.begin(), z.end());
    return found;
}

}  // namespace zvenar::synthesis
