#!/usr/bin/env python3
"""The g-values of all-pole low-pass ladders, computed at 120 digits by Darlington's synthesis with
mpmath, a method of its own beside the closed forms the designer uses: from the transducer gain
G(w) = K / (1 + e^2 P(w)^2) (P = w^n for Butterworth, the Chebyshev polynomial T_n for Chebyshev)
to the reflection rho(s) = F(s) / E(s), E with the left-half-plane roots of 1 + e^2 P(-js)^2 and F
with those of (1 - K) + e^2 P(-js)^2 on one side, and the input impedance Z = (E + F) / (E - F)
expanded as a continued fraction at infinity: a series inductor, a shunt capacitor, ..., and the
load resistance left over, all in units of the source resistance.

    tests/synthesis/reference_prototypes.py > tests/synthesis/reference_prototypes.inc
    tests/synthesis/reference_prototypes.py --singly-terminated > tests/synthesis/reference_singly_terminated.inc

Each row: approximation, order, ripple in dB (0 for Butterworth), load over source resistance, and
the g-values from the source, each written to 17 significant digits."""

import mpmath as mp

# Cauer's expansion loses digits at every step at high orders: far more than the 17 written.
mp.mp.dps = 120


def poly_mul(a, b):
    out = [mp.mpc(0)] * (len(a) + len(b) - 1)
    for i, x in enumerate(a):
        for j, y in enumerate(b):
            out[i + j] += x * y
    return out


def from_roots(roots):
    """The monic polynomial with these roots, coefficients from the highest power down."""
    poly = [mp.mpc(1)]
    for root in roots:
        poly = poly_mul(poly, [mp.mpc(1), -root])
    return poly


def chebyshev_coefficients(order):
    """T_n's integer coefficients from the highest power down: T0 = 1, T1 = x, T(k+1) = 2x Tk - T(k-1)."""
    previous, current = [1], [1, 0]
    if order == 0:
        return [mp.mpf(1)]
    for _ in range(order - 1):
        doubled = [2 * c for c in current] + [0]
        padded = [0, 0] + previous
        previous, current = current, [a - b for a, b in zip(doubled, padded)]
    return [mp.mpf(c) for c in current]


def p_of_minus_js(approximation, order):
    """P(-js) as coefficients in s from the highest power down (complex)."""
    if approximation == "butterworth":
        coefficients = [mp.mpf(1)] + [mp.mpf(0)] * order  # w^n
    else:
        coefficients = chebyshev_coefficients(order)
    # substitute w = -j s: the coefficient of w^k gains (-j)^k
    degree = len(coefficients) - 1
    return [c * (mp.mpc(0, -1) ** (degree - i)) for i, c in enumerate(coefficients)]


def left_roots_poly(constant, e2, p):
    """The monic polynomial of the left-half-plane roots of constant + e2 p(s)^2."""
    square = poly_mul(p, p)
    poly = [e2 * c for c in square]
    poly[-1] += constant
    roots = mp.polyroots(poly, maxsteps=500, extraprec=400)
    left = [r for r in roots if mp.re(r) < 0]
    assert len(left) == len(p) - 1, (len(left), len(p) - 1)
    leading = mp.sqrt(e2 * abs(square[0]))
    return [leading * c for c in from_roots(left)], roots


def continued_fraction(numerator, denominator):
    """Cauer's expansion of the impedance numerator / denominator at infinity: the g-values, each an
    inductor's or a capacitor's in turn, and the load resistance left over."""
    g = []
    num = [mp.re(c) for c in numerator]
    den = [mp.re(c) for c in denominator]
    while len(num) > 1:
        # num has one power more than den: num / den = q s + rest / den
        q = num[0] / den[0]
        g.append(q)
        rest = [n - q * d for n, d in zip(num, den + [mp.mpf(0)])][1:]
        if len(den) > 1:
            # The next power cancels too, but for the rounding: the rest is one power below den.
            assert abs(rest[0]) < mp.mpf(10) ** -20 * max(abs(c) for c in num), rest[0]
            rest = rest[1:]
        num, den = den, rest
    # What is left is an impedance after an even number of steps, an admittance after an odd one.
    left = num[0] / den[0]
    return g, left if len(g) % 2 == 0 else 1 / left


def reflection_zeros(approximation, order, k_gain, e2, p, side):
    """The zeros of the reflection: one of each mirrored pair of roots of (1 - K) + e^2 P(-js)^2, on
    the chosen side; with K = 1 the roots of P(-js) itself, each a double root of that."""
    if k_gain == 1:
        if approximation == "butterworth":
            return [mp.mpc(0)] * order
        return mp.polyroots(p, maxsteps=500, extraprec=400)
    square = poly_mul(p, p)
    poly = [e2 * c for c in square]
    poly[-1] += 1 - k_gain
    roots = mp.polyroots(poly, maxsteps=500, extraprec=400)
    return sorted(roots, key=lambda r: side * mp.re(r))[:order]


def ladder(approximation, order, ripple_db, k_gain, side):
    e2 = mp.mpf(10) ** (mp.mpf(ripple_db) / 10) - 1 if approximation == "chebyshev" else mp.mpf(1)
    p = p_of_minus_js(approximation, order)
    e, _ = left_roots_poly(mp.mpf(1), e2, p)
    leading = mp.sqrt(e2 * abs(poly_mul(p, p)[0]))
    f = [leading * c for c in from_roots(reflection_zeros(approximation, order, k_gain, e2, p, side))]
    num = [x + y for x, y in zip(e, f)]
    den = [x - y for x, y in zip(e, f)][1:]
    return continued_fraction(num, den)


def singly_terminated_ladder(approximation, order, ripple_db):
    """Behind an ideal voltage source, into a load of 1 ohm: V_L / V_s = 1 / E(s), E with the left
    roots of 1 + e^2 P(-js)^2. Then -y21 = 1 / o and y22 = v / o, v and o E's even and odd parts
    (v / o when the order is odd, o / v when it is even, so that y22 has a pole at infinity: the
    shunt capacitor at the load), expanded at infinity from the load: the g-values from the load
    end, returned from the source, the series inductor next to it first."""
    e2 = mp.mpf(10) ** (mp.mpf(ripple_db) / 10) - 1 if approximation == "chebyshev" else mp.mpf(1)
    p = p_of_minus_js(approximation, order)
    e, _ = left_roots_poly(mp.mpf(1), e2, p)
    e = [mp.re(c) for c in e]
    # coefficients from the highest power down: s^order is e[0]
    even = [c if (order - i) % 2 == 0 else mp.mpf(0) for i, c in enumerate(e)]
    odd = [c if (order - i) % 2 == 1 else mp.mpf(0) for i, c in enumerate(e)]
    def trimmed(poly):
        while poly and poly[0] == 0:
            poly = poly[1:]
        return poly
    num, den = (trimmed(even), trimmed(odd)) if order % 2 == 0 else (trimmed(odd), trimmed(even))
    # y22 = num / den as a lossless ladder: each step takes q s, the rest an LC function again.
    g = []
    while len(num) > 1:
        q = num[0] / den[0]
        g.append(q)
        rest = [n - q * d for n, d in zip(num, den + [mp.mpf(0)])][1:]
        rest = trimmed([mp.mpf(0) if abs(c) < mp.mpf(10) ** -60 * max(abs(x) for x in num) else c for c in rest])
        num, den = den, rest
    assert len(g) == order, (order, len(g))
    return list(reversed(g))


def singly_terminated_rows():
    for approximation, ripples in (("butterworth", [0]), ("chebyshev", ["0.1", "0.5", "3"])):
        for ripple in ripples:
            for order in range(1, 21):
                yield approximation, order, ripple, singly_terminated_ladder(approximation, order, ripple)


def rows():
    for approximation, ripples in (("butterworth", [0]), ("chebyshev", ["0.1", "0.5", "3"])):
        for ripple in ripples:
            for order in range(1, 21):
                # K, the gain at the passband's peaks: 1 (the odd orders' equal terminations, the even
                # Chebyshev's smallest ratio), and a smaller one on either side.
                for k_gain in (mp.mpf(1), mp.mpf("0.5")):
                    for side in (1, -1) if k_gain < 1 else (1,):
                        if order % 2 == 0 and side == -1:
                            # An even order's other ladder of the same response between the same
                            # resistances (its load is above the source's too), which the designer
                            # does not make: it takes the one whose reflection has its zeros on the
                            # left, as for odd orders with the load above the source's.
                            continue
                        g, load = ladder(approximation, order, ripple, k_gain, side)
                        yield approximation, order, ripple, load, g


def main():
    import sys
    singly = sys.argv[1:] == ["--singly-terminated"]
    print("// Made by tests/synthesis/reference_prototypes.py" + (" --singly-terminated" if singly else "") +
          " (mpmath, 120 digits); not to be edited.")
    if singly:
        print("// approximation, order, ripple dB, g1 ... gn from the ideal source, in units of the load")
        for approximation, order, ripple, g in singly_terminated_rows():
            values = ", ".join(mp.nstr(x, 17, min_fixed=-1, max_fixed=-1) for x in g)
            print(f'{{"{approximation}", {order}, {ripple}, {{{values}}}}},')
        return
    print("// approximation, order, ripple dB, load / source, g1 ... gn")
    for approximation, order, ripple, load, g in rows():
        values = ", ".join(mp.nstr(x, 17, min_fixed=-1, max_fixed=-1) for x in g)
        print(f'{{"{approximation}", {order}, {ripple}, {mp.nstr(load, 17)}, {{{values}}}}},')


if __name__ == "__main__":
    main()
