#!/usr/bin/env python3
"""Elliptic and inverse Chebyshev low-pass ladders computed by mpmath at 60 digits, a computation of its
own beside the designer's closed forms: the elliptic rational function from mpmath's ellipk, kfrom,
qfrom and ellipfun (cd), the response as polynomials in w = y^2 (the even orders' frequency map
x^2 = (a w + c) / (1 + b w) applied to each factor), the poles and reflection zeros by polyroots,
Z = (E + F) / (E - F) and the zero shifting, the resonators' zeros tried in the order the designer
tries them (the lowest in the middle, the others alternately either side; depth first where an
element comes out negative) and, between unequal resistances, each complex pair of reflection zeros
on either side in the designer's order of choices, with its bounds on the shifts tried.

    tests/synthesis/reference_finite_zeros.py > tests/synthesis/reference_finite_zeros.inc

Rows: approximation ("elliptic", "elliptic-c" for the equal-terminations form, "inverse-chebyshev"),
order, ripple dB (0 for inverse Chebyshev), stop-band dB, load ratio (inverse Chebyshev also at 3 and
1/3), stop-band edge, then the element
values from the source (series L; shunt L, C; ...; a final shunt C for even orders), 17 digits.
A last row, "c03", gives the stop-band attenuation of the tables' C03 20 21 (order 3, reflection 20 %,
modular angle 21 degrees)."""

import mpmath as mp

mp.mp.dps = 60


def poly_mul(a, b):
    """Coefficients from the constant term up."""
    out = [mp.mpf(0)] * (len(a) + len(b) - 1)
    for i, x in enumerate(a):
        for j, y in enumerate(b):
            out[i + j] += x * y
    return out


def poly_add(a, b):
    n = max(len(a), len(b))
    a = a + [mp.mpf(0)] * (n - len(a))
    b = b + [mp.mpf(0)] * (n - len(b))
    return [x + y for x, y in zip(a, b)]


def scaled(a, c):
    return [c * x for x in a]


def roots_of(poly):
    """Roots of a polynomial given from the constant term up."""
    while abs(poly[-1]) == 0:
        poly = poly[:-1]
    return mp.polyroots(list(reversed(poly)), maxsteps=2000, extraprec=600)


def monic_from_roots(roots):
    # (s - r) products, constant term first
    poly = [mp.mpc(1)]
    for r in roots:
        nxt = [mp.mpc(0)] * (len(poly) + 1)
        for k, c in enumerate(poly):
            nxt[k + 1] += c
            nxt[k] -= r * c
        poly = nxt
    return [mp.re(c) for c in poly]


def s_roots_left(w_roots):
    """The left-half-plane s with s^2 = -w for each root w."""
    out = []
    for w in w_roots:
        s = mp.sqrt(-mp.mpc(w))
        out.append(-s if mp.re(s) > 0 else s)
    return out


def eval_j(poly, w):
    return sum(c * (1j * w) ** k for k, c in enumerate(poly))


def extraction_order(zeros):
    zeros = sorted(zeros)
    order = []
    for k, z in enumerate(zeros):
        if k % 2 == 0:
            order.append(z)
        else:
            order.insert(0, z)
    return order


def shift(num, den, w):
    """One zero shifted and removed: (L, L_r, C_r, num', den') or None if not positive."""
    z = eval_j(num, w) / eval_j(den, w)
    l = mp.im(z) / w
    if l <= 0:
        return None
    shifted = poly_add(num, [mp.mpf(0)] + scaled(den, -l))[: len(num)]
    q = divide_resonance(shifted, w)
    inverse = mp.im(eval_j(den, w) / eval_j(q, w)) / w
    if inverse <= 0:
        return None
    rest = poly_add(den, [mp.mpf(0)] + scaled(q, -inverse))[: len(den)]
    return l, 1 / inverse, inverse / w ** 2, q, divide_resonance(rest, w)


def divide_resonance(p, w):
    n = len(p) - 1
    q = [mp.mpf(0)] * (n - 1)
    for k in range(n, 1, -1):
        above = q[k] if k < n - 1 else mp.mpf(0)
        q[k - 2] = p[k] - w ** 2 * above
    return q


def finish(num, den):
    if len(den) == 1:
        l = num[1] / den[0]
        return [l] if l > 0 else None
    l = num[2] / den[1]
    c = den[1] / num[0]
    return [l, c] if l > 0 and c > 0 else None


# The designer's bounds on the search: shifts tried for one choice of the reflection zeros' sides,
# and in all.
TRIES_OF_CHOICE = 2000
TOTAL_TRIES = 200000


def ladder(num, den, zeros, tries, budget):
    """Depth first, the zeros in the order given first; tries[0] counts the shifts tried."""
    if not zeros:
        return finish(num, den)
    for k, w in enumerate(zeros):
        tries[0] += 1
        if tries[0] > budget:
            return None
        step = shift(num, den, w)
        if step is None:
            continue
        l, lr, cr, q, rest = step
        tail = ladder(q, rest, zeros[:k] + zeros[k + 1:], tries, budget)
        if tail is not None:
            return [l, lr, cr] + tail
    return None


def synthesis(e_roots, f_roots, zeros):
    """Each complex pair of reflection zeros on either side (by the binary digits of a counter, the
    pairs rising in frequency), the first choice with a positive ladder; the real zero stays."""
    e = monic_from_roots(e_roots)
    pairs = sorted((r for r in f_roots if mp.re(r) != 0 and mp.im(r) > 0), key=mp.im)
    total = 0
    for mask in range(2 ** len(pairs)):
        flipped = {id(p) for b, p in enumerate(pairs) if mask >> b & 1}
        chosen = []
        for r in f_roots:
            if mp.re(r) != 0 and mp.im(r) < 0:
                continue
            c = mp.mpc(-mp.re(r), mp.im(r)) if id(r) in flipped else r
            chosen.append(c)
            if mp.re(r) != 0 and mp.im(r) > 0:
                chosen.append(mp.conj(c))
        f = monic_from_roots(chosen)
        num = [x + y for x, y in zip(e, f)]
        den = [x - y for x, y in zip(e, f)][:-1]
        tries = [0]
        values = ladder(num, den, extraction_order(zeros), tries, TRIES_OF_CHOICE if pairs else 50000)
        total += tries[0]
        if values is not None:
            return values
        if total > TOTAL_TRIES:
            break
    return None


def elliptic_response(n, ap, as_, equal):
    """The polynomials P(w), Q(w) of R^2 = P / Q in w = y^2, e^2, the stop-band edge, the transmission
    zeros in y."""
    e2 = mp.mpf(10) ** (mp.mpf(ap) / 10) - 1
    es2 = mp.mpf(10) ** (mp.mpf(as_) / 10) - 1
    k1 = mp.sqrt(e2 / es2)
    q = mp.qfrom(m=k1 ** 2) ** (mp.mpf(1) / n)
    m = mp.kfrom(q=q) ** 2
    k = mp.sqrt(m)
    big_k = mp.ellipk(m)
    zetas = [mp.ellipfun('cd', (2 * i - 1) * big_k / n, m=m) for i in range(1, n // 2 + 1)]
    scale = mp.mpf(1)
    for z in zetas:
        scale *= (1 - m * z ** 2) / (1 - z ** 2)
    a, b, c = mp.mpf(1), mp.mpf(0), mp.mpf(0)
    if n % 2 == 0:
        p2 = 1 / (m * zetas[-1] ** 2)
        c = zetas[-1] ** 2 if equal else mp.mpf(0)
        b = (1 - c) / (p2 - 1)
        a = p2 * b
    numer = [scale ** 2]
    denom = [mp.mpf(1)]
    zeros = []
    for z in zetas:
        factor = [c - z ** 2, a - b * z ** 2]
        pole = [1 - m * z ** 2 * c, b - m * z ** 2 * a]
        numer = poly_mul(numer, poly_mul(factor, factor))
        denom = poly_mul(denom, poly_mul(pole, pole))
        if abs(pole[1]) > mp.mpf(10) ** -40:
            zeros.append(mp.sqrt(-pole[0] / pole[1]))
    axis = []
    for z in zetas:
        y = mp.sqrt((z ** 2 - c) / (a - b * z ** 2))
        axis += [1j * y, -1j * y]
    if n % 2 == 1:
        numer = poly_mul(numer, [mp.mpf(0), mp.mpf(1)])
        axis.append(mp.mpc(0))
    xs2 = 1 / m
    edge = mp.sqrt((xs2 - c) / (a - b * xs2))
    denom = [d for d in denom]
    while abs(denom[-1]) < mp.mpf(10) ** -40 * max(abs(d) for d in denom):
        denom = denom[:-1]
    return scaled(numer, e2), denom, edge, zeros, axis


def inverse_chebyshev_response(n, as_):
    h2 = mp.mpf(10) ** (mp.mpf(as_) / 10) - 1
    xs = mp.cosh(mp.acosh(mp.sqrt(h2)) / n)
    # R^2 = h^2 x^2n / U(x)^2, U(x) = x^n T_n(xs / x) as a polynomial in x^2
    coeffs = mp.taylor(lambda v: mp.chebyt(n, v), 0, n)  # T_n's coefficients, constant first
    u = [mp.mpf(0)] * (n // 2 + 1)  # in w = x^2: term c_j xs^j x^(n - j), n - j even
    for j, cj in enumerate(coeffs):
        if (n - j) % 2 == 0 and abs(cj) > 0:
            u[(n - j) // 2] += cj * xs ** j
    a, b, c = mp.mpf(1), mp.mpf(0), mp.mpf(0)
    highest = xs / mp.cos((n - 1) * mp.pi / (2 * n))
    if n % 2 == 0:
        b = 1 / (highest ** 2 - 1)
        a = highest ** 2 * b
    # substitute x^2 = a w / (1 + b w): U has degree n/2 (even) or (n-1)/2 (odd) in x^2
    deg = n // 2
    numer = scaled(poly_pow([mp.mpf(0), a], n), h2)  # (a w)^n, times (1 + b w)^0
    denom = [mp.mpf(0)]
    for k, uk in enumerate(u):
        term = poly_mul(poly_pow([mp.mpf(0), a], k), poly_pow([mp.mpf(1), b], deg - k))
        denom = poly_add(denom, scaled(term, uk))
    # R^2 = h^2 x^2n / U^2: x^2n = (a w)^n / (1 + b w)^n and U^2 = (...)^2 / (1 + b w)^(2 deg)
    if n % 2 == 1:
        numer = scaled(poly_pow([mp.mpf(0), mp.mpf(1)], n), h2)
    denom = poly_mul(denom, denom)
    while abs(denom[-1]) < mp.mpf(10) ** -40 * max(abs(d) for d in denom):
        denom = denom[:-1]
    zeros = []
    for i in range(1, n // 2 + 1):
        if n % 2 == 0 and 2 * i == n:
            continue
        x2 = (xs / mp.cos((2 * i - 1) * mp.pi / (2 * n))) ** 2
        zeros.append(mp.sqrt(x2 / (a - b * x2)))
    edge = mp.sqrt(xs ** 2 / (a - b * xs ** 2))
    return numer, denom, edge, zeros, [mp.mpc(0)] * n


def poly_pow(p, k):
    out = [mp.mpf(1)]
    for _ in range(k):
        out = poly_mul(out, p)
    return out


def design(numer, denom, zeros, one_less_k, axis_zeros, load=1):
    """E from the roots in w of Q + P, F from those of (1 - K) Q + P (on the left for a load above the
    source's, on the right below it, before the pairs are tried on either side), or at K = 1 R's own
    zeros."""
    e_roots = s_roots_left(roots_of(poly_add(denom, numer)))
    if one_less_k == 0:
        f_roots = axis_zeros
    else:
        f_roots = []
        for r in s_roots_left(roots_of(poly_add(scaled(denom, one_less_k), numer))):
            if abs(mp.im(r)) < mp.mpf(10) ** -40 * abs(r):
                r = mp.mpc(mp.re(r), 0)
            f_roots.append(r if load >= 1 else -r)
    return synthesis(e_roots, f_roots, zeros)


def nstr(x):
    return mp.nstr(x, 17, min_fixed=-1, max_fixed=-1)


def rows():
    for approximation in ("elliptic", "elliptic-c", "inverse-chebyshev"):
        for ripple, stop in ((("0.1", "40"), ("0.5", "60"), ("1", "100")) if approximation != "inverse-chebyshev"
                             else ((0, "40"), (0, "60"), (0, "100"))):
            for n in range(2, 21):
                if approximation == "elliptic-c" and n % 2 == 1:
                    continue
                if approximation == "elliptic":
                    numer, denom, edge, zeros, axis = elliptic_response(n, ripple, stop, False)
                    e2 = mp.mpf(10) ** (mp.mpf(ripple) / 10) - 1
                    load = (mp.sqrt(1 + e2) + mp.sqrt(e2)) ** 2 if n % 2 == 0 else mp.mpf(1)
                elif approximation == "elliptic-c":
                    numer, denom, edge, zeros, axis = elliptic_response(n, ripple, stop, True)
                    load = mp.mpf(1)
                else:
                    numer, denom, edge, zeros, axis = inverse_chebyshev_response(n, stop)
                    load = mp.mpf(1)
                values = design(numer, denom, zeros, 0, axis)
                if values is None:
                    continue
                yield approximation, n, ripple, stop, load, edge, values
    # Between unequal resistances, where the reflection zeros leave the axis.
    for stop in ("60", "100"):
        for n in range(3, 21):
            for load in (mp.mpf(3), mp.mpf(1) / 3) if n % 2 == 1 else (mp.mpf(3),):
                numer, denom, edge, zeros, axis = inverse_chebyshev_response(n, stop)
                one_less_k = ((load - 1) / (load + 1)) ** 2
                values = design(numer, denom, zeros, one_less_k, axis, load)
                if values is not None:
                    yield "inverse-chebyshev", n, 0, stop, load, edge, values


def c03_attenuation():
    """Order 3, reflection 20 %: Ap = -10 log10(1 - 0.04); k = sin 21 degrees; k1 from q1 = q^3."""
    ap = -10 * mp.log10(1 - mp.mpf("0.04"))
    k = mp.sin(21 * mp.pi / 180)
    q1 = mp.qfrom(m=k ** 2) ** 3
    k1 = mp.kfrom(q=q1)
    e2 = mp.mpf(10) ** (ap / 10) - 1
    es2 = e2 / k1 ** 2
    return ap, 10 * mp.log10(1 + es2)


def main():
    print("// Made by tests/synthesis/reference_finite_zeros.py (mpmath, 60 digits); not to be edited.")
    print("// approximation, order, ripple dB, stop-band dB, load / source, stop-band edge, elements from the source")
    for approximation, n, ripple, stop, load, edge, values in rows():
        print(f'{{"{approximation}", {n}, {ripple}, {stop}, {nstr(load)}, {nstr(edge)}, '
              f'{{{", ".join(nstr(v) for v in values)}}}}},')
    ap, as_ = c03_attenuation()
    print(f'{{"c03", 3, {nstr(ap)}, {nstr(as_)}, 1.0, 0, {{}}}},')


if __name__ == "__main__":
    main()
