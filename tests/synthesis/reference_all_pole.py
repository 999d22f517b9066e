#!/usr/bin/env python3
"""The g-values of the Bessel, Legendre (optimum L) and modified Chebyshev low-pass ladders at 120
digits by mpmath, a synthesis of its own beside the designer's double-double one: each response's
polynomials built another way (Bessel's from factorials, Legendre's optimum L by integrating squared
sums of Legendre polynomials in x in exact fractions, the modified Chebyshev's by composing T_n),
all roots in s (not in w^2) by mpmath.polyroots, and the continued fraction of
reference_prototypes.py.

    tests/synthesis/reference_all_pole.py > tests/synthesis/reference_all_pole.inc

Each row: response, order, ripple dB (0 but for the modified Chebyshev), load over source (0 behind
an ideal source), and the g-values from the source, series inductor first, to 17 significant
digits. The 3 dB and ripple conventions are all_pole_approximations.h's; at r = 1 the reflection's
zeros are taken on the right, r > 1 on the left, r < 1 on the right (darlington.h)."""

from fractions import Fraction
import math

import mpmath as mp

from reference_prototypes import continued_fraction, from_roots, poly_mul

mp.mp.dps = 120


def bessel_coefficients(order):
    """theta_n from s^n down: (2n - k)! / (2^(n-k) k! (n-k)!) for s^k."""
    return [mp.mpf(math.factorial(2 * order - k)) / (2 ** (order - k) * math.factorial(k) * math.factorial(order - k))
            for k in range(order, -1, -1)]


def squared_magnitude(coefficients):
    """|p(jw)|^2 = p(s) p(-s) at s = jw, as a polynomial in s (from the highest power down)."""
    degree = len(coefficients) - 1
    mirrored = [c * (-1) ** (degree - i) for i, c in enumerate(coefficients)]
    return poly_mul(coefficients, mirrored)


def legendre_x(order):
    """P_order(x) in fractions, from x^0 up, by Bonnet's recurrence."""
    previous, current = [Fraction(1)], [Fraction(0), Fraction(1)]
    if order == 0:
        return previous
    for m in range(1, order):
        nxt = [Fraction(0)] * (m + 2)
        for i, c in enumerate(current):
            nxt[i + 1] += Fraction(2 * m + 1, m + 1) * c
        for i, c in enumerate(previous):
            nxt[i] -= Fraction(m, m + 1) * c
        previous, current = current, nxt
    return current


def fraction_mul(a, b):
    out = [Fraction(0)] * (len(a) + len(b) - 1)
    for i, x in enumerate(a):
        for j, y in enumerate(b):
            out[i + j] += x * y
    return out


def optimum_l(order):
    """L_n(w^2) as a polynomial in w, from the highest power down: the integral from -1 to 2w^2 - 1 of
    (x + 1 for even n) times the squared sum of a_i P_i(x), a_i proportional to 2i + 1 over i up to k
    (odd n = 2k + 1), or over the i of k's parity (even n = 2k + 2), scaled to 1 at w = 1."""
    k = (order - 1) // 2
    total = [Fraction(0)]
    for i in range(k + 1):
        if order % 2 == 0 and i % 2 != k % 2:
            continue
        term = [(2 * i + 1) * c for c in legendre_x(i)]
        size = max(len(total), len(term))
        total = [a + b for a, b in zip(total + [Fraction(0)] * (size - len(total)), term + [Fraction(0)] * (size - len(term)))]
    integrand = fraction_mul(total, total)
    if order % 2 == 0:
        integrand = fraction_mul(integrand, [Fraction(1), Fraction(1)])
    antiderivative = [Fraction(0)] + [c / (i + 1) for i, c in enumerate(integrand)]
    value_at = lambda x: sum(c * x ** i for i, c in enumerate(antiderivative))
    lower = value_at(Fraction(-1))
    # Substitute x = 2u - 1, u = w^2: the coefficients of u^m from u^0 up.
    in_u = [Fraction(0)] * len(antiderivative)
    for i, c in enumerate(antiderivative):
        for m in range(i + 1):
            in_u[m] += c * math.comb(i, m) * 2 ** m * (-1) ** (i - m)
    in_u[0] -= lower
    scale = value_at(Fraction(1)) - lower
    in_u = [c / scale for c in in_u]
    in_w = [Fraction(0)] * (2 * len(in_u) - 1)
    for m, c in enumerate(in_u):
        in_w[2 * m] = c
    return [mp.mpf(c.numerator) / c.denominator for c in reversed(in_w)]


def chebyshev_t(order):
    """T_n(y) from y^0 up, integers."""
    previous, current = [1], [0, 1]
    if order == 0:
        return previous
    for _ in range(order - 1):
        nxt = [0] + [2 * c for c in current]
        for i, c in enumerate(previous):
            nxt[i] -= c
        previous, current = current, nxt
    return current


def modified_chebyshev(order):
    """T_n(y(w)) with y^2 = a^2 + (1 - a^2) w^2, a = sin(pi / 2n) for even n (0 for odd), as a
    polynomial in w from the highest power down; odd orders keep T_n(w) itself."""
    t = chebyshev_t(order)
    if order % 2 == 1:
        return [mp.mpf(c) for c in reversed(t)]
    a2 = mp.sin(mp.pi / (2 * order)) ** 2
    # T_n(y) = sum c_(2m) (y^2)^m, each (a^2 + (1 - a^2) w^2)^m expanded.
    in_w = [mp.mpf(0)] * (order + 1)
    for m in range(order // 2 + 1):
        c = t[2 * m]
        for j in range(m + 1):
            in_w[2 * j] += c * math.comb(m, j) * a2 ** (m - j) * (1 - a2) ** j
    return list(reversed(in_w))


def in_s(w_polynomial):
    """A polynomial in w (from the highest power down) at w = -js."""
    degree = len(w_polynomial) - 1
    return [c * mp.mpc(0, -1) ** (degree - i) for i, c in enumerate(w_polynomial)]


def roots_on(poly, side, count):
    roots = mp.polyroots(poly, maxsteps=400, extraprec=300)
    return sorted(roots, key=lambda r: side * mp.re(r))[:count]


_denominators = {}


def denominator(response, order, ripple):
    key = (response, order, ripple)
    if key not in _denominators:
        _denominators[key] = make_denominator(response, order, ripple)
    return _denominators[key]


def make_denominator(response, order, ripple):
    """E(s) (from the highest power down, real, E(0) = 1), the characteristic |E(jw)|^2 - 1 in s
    (from the highest power down; its zero low coefficients exactly 0), and for the modified Chebyshev
    the polynomial T(-s^2) whose roots are the reflection's zeros where K = 1 (each double in the
    characteristic, which no root finder gets to the last digits)."""
    if response == "bessel":
        theta = bessel_coefficients(order)
        magnitude = squared_magnitude(theta)
        # The 3 dB frequency: |theta(jw)|^2 = 2 theta(0)^2, in u = w^2 = -s^2.
        in_u = lambda u: mp.polyval(magnitude, mp.sqrt(-u) if u < 0 else mp.mpc(0, 1) * mp.sqrt(u))
        w3 = mp.sqrt(mp.findroot(lambda u: mp.re(in_u(u)) - 2 * theta[-1] ** 2, 2 * order - 1))
        e = [c * w3 ** (order - i) / theta[-1] for i, c in enumerate(theta)]
        characteristic = [mp.re(c) for c in squared_magnitude(e)]
        characteristic[-1] = mp.mpf(0)
        return e, characteristic, None
    chebyshev_zeros = None
    if response == "legendre":
        characteristic = [mp.re(c) for c in in_s(optimum_l(order))]  # L_n(w^2) is even in w: real in s
    else:
        e2 = mp.mpf(10) ** (mp.mpf(ripple) / 10) - 1
        t = in_s(modified_chebyshev(order))
        characteristic = [e2 * mp.re(c) for c in poly_mul(t, t)]
        chebyshev_zeros = [c / t[0] for c in t]
    poly = list(characteristic)
    poly[-1] += 1
    left = roots_on(poly, 1, order)
    leading = mp.sqrt(abs(poly[0]))
    e = [mp.re(leading * c) for c in from_roots(left)]
    e = [c / e[-1] for c in e]
    return e, characteristic, chebyshev_zeros


def doubly_terminated(response, order, ripple, load):
    e, characteristic, chebyshev_zeros = denominator(response, order, ripple)
    rho2 = ((load - 1) / (load + 1)) ** 2
    side = -1 if load <= 1 else 1
    if rho2 == 0 and chebyshev_zeros is not None:
        f = [mp.re(e[0] * c) for c in chebyshev_zeros]
    else:
        # F F(-s) = |E|^2 - numerator = characteristic + rho(0)^2 (E(0) = 1): F's zeros on one side,
        # and half of the exact zeros at s = 0, which polyroots is not given.
        reflection = list(characteristic)
        reflection[-1] += rho2
        at_zero = 0
        while reflection[-1] == 0:
            reflection.pop()
            at_zero += 1
        zeros = roots_on(reflection, side, order - at_zero // 2) + [mp.mpc(0)] * (at_zero // 2)
        f = [mp.re(e[0] * c) for c in from_roots(zeros)]
    num = [x + y for x, y in zip(e, f)]
    den = [x - y for x, y in zip(e, f)][1:]
    g, left = continued_fraction(num, den)
    assert abs(left - load) < mp.mpf(10) ** -40, (left, load)
    return g


def singly_terminated(response, order, ripple):
    """Behind an ideal source into 1 ohm: y22 = v / o of E's even and odd parts, expanded from the load
    (or its reciprocal for an odd order), the g-values returned from the source."""
    e, _, _ = denominator(response, order, ripple)
    even = [c if (order - i) % 2 == 0 else mp.mpf(0) for i, c in enumerate(e)]
    odd = [c if (order - i) % 2 == 1 else mp.mpf(0) for i, c in enumerate(e)]
    trimmed = lambda p: p[next(i for i, c in enumerate(p) if c != 0):]
    num, den = (trimmed(even), trimmed(odd)) if order % 2 == 0 else (trimmed(odd), trimmed(even))
    g = []
    while len(num) > 1:
        q = num[0] / den[0]
        g.append(q)
        rest = [n - q * d for n, d in zip(num, den + [mp.mpf(0)])][1:]
        rest = trimmed([mp.mpf(0) if abs(c) < mp.mpf(10) ** -80 * max(abs(x) for x in num) else c for c in rest]
                       or [mp.mpf(0)]) if any(rest) else []
        num, den = den, rest
        if not den:
            break
    assert len(g) == order, (order, len(g))
    return list(reversed(g))


def rows():
    for response, ripples in (("bessel", ["0"]), ("legendre", ["0"]), ("modified_chebyshev", ["0.1", "0.5", "3"])):
        for ripple in ripples:
            for order in range(1, 21):
                loads = [mp.mpf(1), mp.mpf(3)] + ([mp.mpf("0.4")] if order % 2 == 1 else [mp.mpf("1.5")])
                if response == "modified_chebyshev" and ripple != "0.5":
                    loads = [mp.mpf(1)]
                for load in loads:
                    yield response, order, ripple, load, doubly_terminated(response, order, ripple, load)
                yield response, order, ripple, mp.mpf(0), singly_terminated(response, order, ripple)


def main():
    print("// Made by tests/synthesis/reference_all_pole.py (mpmath, 120 digits); not to be edited.")
    print("// response, order, ripple dB, load / source (0: behind an ideal source), g1 ... gn")
    for response, order, ripple, load, g in rows():
        values = ", ".join(mp.nstr(x, 17, min_fixed=-1, max_fixed=-1) for x in g)
        print(f'{{"{response}", {order}, {ripple}, {mp.nstr(load, 17)}, {{{values}}}}},')


if __name__ == "__main__":
    main()
