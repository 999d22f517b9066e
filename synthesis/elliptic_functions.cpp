#include "elliptic_functions.h"

#include "double_double_math.h"

namespace zvenar::synthesis {

namespace {

constexpr DoubleDouble kOne = DoubleDouble(1);
constexpr DoubleDouble kHalf = DoubleDouble(0.5);

// The theta series' sums in a nome q <= e^-pi: the last term kept is below 1e-40 of the first.
struct ThetaSums {
    DoubleDouble even;         // sum over m >= 0 of q^(m (m + 1)): theta2 = 2 q^(1/4) even
    DoubleDouble whole;        // theta3 = 1 + 2 sum over m >= 1 of q^(m^2)
    DoubleDouble alternating;  // theta4 = 1 + 2 sum over m >= 1 of (-1)^m q^(m^2)
};

ThetaSums thetaSums(DoubleDouble q) {
    ThetaSums sums{DoubleDouble(0), kOne, kOne};
    // q^(m (m + 1)) and q^(m^2) step by q^(2m) and q^(2m - 1).
    DoubleDouble evenTerm = kOne, squareTerm = kOne;
    DoubleDouble step = q;  // q^(2m - 1), then q^(2m)
    for (int m = 1; m <= 12; ++m) {
        sums.even += evenTerm;
        squareTerm *= step;  // q^(m^2)
        step *= q;
        evenTerm *= step;  // q^(m (m + 1))
        step *= q;
        const DoubleDouble twice = squareTerm * DoubleDouble(2);
        sums.whole += twice;
        sums.alternating += m % 2 == 0 ? twice : -twice;
        if (squareTerm.hi < 1e-40) break;
    }
    return sums;
}

// k and k' from the nome q <= e^-pi and its pi ratio, q^(1/4) = exp(-pi ratio / 4).
Modulus modulusOfNome(DoubleDouble q, DoubleDouble quarterRoot) {
    const ThetaSums sums = thetaSums(q);
    const DoubleDouble rootK = quarterRoot * DoubleDouble(2) * sums.even / sums.whole;
    const DoubleDouble rootComplement = sums.alternating / sums.whole;
    return {rootK * rootK, rootComplement * rootComplement};
}

// The descending Landen moduli k_1, k_2, ... of k_0 = k, k_(j+1) = (k_j / (1 + k'_j))^2, to the first
// below 1e-17, where cd(u K, k_j) is cos(u pi / 2) but for a term of k_j^2.
struct LandenModuli {
    DoubleDouble values[40];
    int count = 0;
};

LandenModuli landenModuli(const Modulus& m) {
    LandenModuli moduli;
    DoubleDouble k = m.k, complement = m.complement;
    while (k.hi >= 1e-17 && moduli.count < 40) {
        const DoubleDouble ratio = k / (kOne + complement);
        const DoubleDouble next = ratio * ratio;
        complement = DoubleDouble(2) * sqrt(complement) / (kOne + complement);
        k = next;
        moduli.values[moduli.count++] = k;
    }
    return moduli;
}

}  // namespace

Modulus modulusOf(DoubleDouble k) { return {k, sqrt((kOne - k) * (kOne + k))}; }

DoubleDouble agm(DoubleDouble a, DoubleDouble b) {
    for (int step = 0; step < 64; ++step) {
        const DoubleDouble mean = (a + b) * kHalf;
        const DoubleDouble geometric = sqrt(a * b);
        a = mean;
        b = geometric;
        if (abs(a - b).hi <= 1e-32 * a.hi) break;
    }
    return (a + b) * kHalf;
}

DoubleDouble completeIntegral(const Modulus& m) { return kPi / (DoubleDouble(2) * agm(kOne, m.complement)); }

DoubleDouble periodRatio(const Modulus& m) { return agm(kOne, m.complement) / agm(kOne, m.k); }

Modulus modulusOfPeriodRatio(DoubleDouble ratio) {
    if (ratio >= kOne) {
        const DoubleDouble exponent = -kPi * ratio;
        return modulusOfNome(exp(exponent), exp(exponent * DoubleDouble(0.25)));
    }
    const DoubleDouble exponent = -kPi / ratio;
    const Modulus complementary = modulusOfNome(exp(exponent), exp(exponent * DoubleDouble(0.25)));
    return {complementary.complement, complementary.k};
}

DoubleDouble cd(DoubleDouble u, const Modulus& m) {
    const LandenModuli moduli = landenModuli(m);
    // cd(u K_j, k_j) from cd(u K_(j+1), k_(j+1)): w_j = (1 + k_(j+1)) w / (1 + k_(j+1) w^2).
    DoubleDouble w = cos(u * kPi * kHalf);
    for (int j = moduli.count - 1; j >= 0; --j) {
        const DoubleDouble kj = moduli.values[j];
        w = (kOne + kj) * w / (kOne + kj * w * w);
    }
    return w;
}

ComplexDoubleDouble cd(ComplexDoubleDouble u, const Modulus& m) {
    const LandenModuli moduli = landenModuli(m);
    // cos(a + j b) = cos a cosh b - j sin a sinh b.
    const DoubleDouble a = u.re * kPi * kHalf, b = u.im * kPi * kHalf;
    ComplexDoubleDouble w{cos(a) * cosh(b), -(sin(a) * sinh(b))};
    for (int j = moduli.count - 1; j >= 0; --j) {
        const DoubleDouble kj = moduli.values[j];
        w = (w * (kOne + kj)) / (ComplexDoubleDouble{kOne, DoubleDouble(0)} + (w * w) * kj);
    }
    return w;
}

DoubleDouble inverseSc(DoubleDouble t, const Modulus& m) {
    // Carlson's duplication: each step brings the three arguments four times closer; below a
    // spread of 1e-5 the series to the sixth degree leaves less than 1e-35.
    DoubleDouble x = kOne, y = kOne + m.complement * m.complement * t * t, z = kOne + t * t;
    DoubleDouble mean = (x + y + z) / DoubleDouble(3);
    for (int step = 0; step < 100; ++step) {
        const DoubleDouble spread = DoubleDouble(1) - x / mean;
        const DoubleDouble spreadY = DoubleDouble(1) - y / mean;
        const DoubleDouble spreadZ = DoubleDouble(1) - z / mean;
        double largest = abs(spread).hi;
        if (abs(spreadY).hi > largest) largest = abs(spreadY).hi;
        if (abs(spreadZ).hi > largest) largest = abs(spreadZ).hi;
        if (largest < 1e-5) break;
        const DoubleDouble rx = sqrt(x), ry = sqrt(y), rz = sqrt(z);
        const DoubleDouble lambda = rx * ry + ry * rz + rz * rx;
        x = (x + lambda) * DoubleDouble(0.25);
        y = (y + lambda) * DoubleDouble(0.25);
        z = (z + lambda) * DoubleDouble(0.25);
        mean = (x + y + z) / DoubleDouble(3);
    }
    const DoubleDouble dx = kOne - x / mean, dy = kOne - y / mean;
    const DoubleDouble dz = -(dx + dy);
    const DoubleDouble e2 = dx * dy - dz * dz, e3 = dx * dy * dz;
    const DoubleDouble series = kOne - e2 / DoubleDouble(10) + e3 / DoubleDouble(14) + e2 * e2 / DoubleDouble(24) -
                                DoubleDouble(3) * e2 * e3 / DoubleDouble(44) -
                                DoubleDouble(5) * e2 * e2 * e2 / DoubleDouble(208) +
                                DoubleDouble(3) * e3 * e3 / DoubleDouble(104) + e2 * e2 * e3 / DoubleDouble(16);
    return t * series / sqrt(mean);
}

}  // namespace zvenar::synthesis
