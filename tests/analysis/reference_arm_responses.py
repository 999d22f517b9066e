#!/usr/bin/env python3
"""The response of ladders of every arm kind the analysis takes, at 60 digits with mpmath, by a
method of its own: each arm's immittance written out from its parts (not grouped by branch
numbers), the chain matrices multiplied at each frequency, and the phase followed continuously
from far below the band, where H ~ k (jx)^n gives it as n 90 degrees (n from the slope of |H| in
decades), by steps halved until the phase moves by less than 20 degrees; a step across which it
still jumps by 180 degrees when narrower than 10^-40 of x is a zero on the jw axis, taken as +180
degrees. The group delay is -d(arg H)/dw = -Im(H'/H) / w0, H' by mpmath's numerical derivative.

    tests/analysis/reference_arm_responses.py > tests/analysis/reference_arm_responses.inc

Each circuit: its load, source, reference frequency, Q of its inductors and capacitors (0: ideal),
its arms (kind, place, part values in henries and farads as the doubles the test builds); then rows
of x = f / f0, |H| in dB, the phase in degrees and the group delay in seconds, 17 digits each."""

import mpmath as mp

mp.mp.dps = 60

LOAD, F0 = 50.0, 1000.0


def henries(g):
    return float(mp.mpf(g) * LOAD / (2 * mp.pi * F0))


def farads(g):
    return float(mp.mpf(g) / (2 * mp.pi * F0 * LOAD))


# Arm kinds: L, C (one part), LCs (L and C in series), LCp (in parallel), E1 ({Lb-Cb in series, L, C}
# in parallel), E2 ({Lb || Cb, L, C} in series). Values: for LCs/LCp (L, C); for E1/E2 (Lb, Cb, L, C).
def butterworth_bandpass(order, fraction):
    arms = []
    for k in range(1, order + 1):
        g = 2 * mp.sin((2 * k - 1) * mp.pi / (2 * order))
        if k % 2:  # a series resonator from a series inductor
            arms.append(("LCs", "Series", [henries(g / fraction), farads(fraction / g)]))
        else:  # a shunt tank from a shunt capacitor
            arms.append(("LCp", "Shunt", [henries(fraction / g), farads(g / fraction)]))
    return arms


CIRCUITS = [
    # name, source, inductor Q, capacitor Q, arms
    ("highpass", 50.0, 0, 0,
     [("C", "Series", [farads(1)]), ("L", "Shunt", [henries(0.5)]), ("C", "Series", [farads(1)])]),
    ("bandpass", 50.0, 0, 0,
     [("LCs", "Series", [henries(2.5), farads(0.4)]), ("LCp", "Shunt", [henries(0.4), farads(2.5)])]),
    ("bandstop lossy inductors", 0.0, 80, 0,
     [("LCp", "Series", [henries(0.7), farads(1 / 0.7)]), ("LCs", "Shunt", [henries(1 / 1.3), farads(1.3)])]),
    ("elliptic-like low-pass", 100.0, 0, 0,
     [("C", "Shunt", [farads(1.1)]), ("LCp", "Series", [henries(1.2), farads(0.15)]), ("C", "Shunt", [farads(1.1)])]),
    ("elliptic band arms lossy", 25.0, 60, 300,
     [("E1", "Series", [henries(0.3), farads(3), henries(2), farads(0.6)]),
      ("E2", "Shunt", [henries(0.25), farads(3.2), henries(0.9), farads(1.2)]), ("L", "Series", [henries(0.8)])]),
    ("elliptic band arms ideal", 50.0, 0, 0,
     [("E2", "Series", [henries(0.3), farads(3), henries(2), farads(0.6)]),
      ("E1", "Shunt", [henries(0.25), farads(3.2), henries(0.9), farads(1.2)]), ("C", "Series", [farads(0.8)])]),
    ("bandpass of order 6", 50.0, 0, 0, butterworth_bandpass(6, 0.3)),
]

POINTS = [0.05, 0.3, 0.8, 0.97, 1.0, 1.04, 1.5, 3.0, 20.0]


PART_KINDS = {"L": "L", "C": "C", "LCs": "LC", "LCp": "LC", "E1": "LCLC", "E2": "LCLC"}


def immittances(kind, values, x, w0, qi, qc):
    """Each part's impedance (an inductor's) or admittance (a capacitor's) in ohms or siemens at x,
    with the loss of its Q: w0 L / Q in series, w0 C / Q in parallel."""
    s = 1j * x * w0
    out = []
    for part, v in zip(PART_KINDS[kind], values):
        v = mp.mpf(v)
        loss = qi if part == "L" else qc
        out.append(v * s + (w0 * v / loss if loss else 0))
    return out


def arm_matrix(kind, place, values, x, w0, qi, qc):
    parts = immittances(kind, values, x, w0, qi, qc)
    if kind == "L":
        z = parts[0] if place == "Series" else None
        y = 1 / parts[0] if place == "Shunt" else None
    elif kind == "C":
        z = 1 / parts[0] if place == "Series" else None
        y = parts[0] if place == "Shunt" else None
    else:
        if kind == "LCs":
            z = parts[0] + 1 / parts[1]
        elif kind == "LCp":
            z = 1 / (1 / parts[0] + parts[1])
        elif kind == "E1":
            z = 1 / (1 / (parts[0] + 1 / parts[1]) + 1 / parts[2] + parts[3])
        else:  # E2
            z = 1 / (1 / parts[0] + parts[1]) + parts[2] + 1 / parts[3]
        y = 1 / z
    if place == "Series":
        return mp.matrix([[1, z], [0, 1]])
    return mp.matrix([[1, 0], [y, 1]])


def transfer(circuit, x):
    _, source, qi, qc, arms = circuit
    w0 = 2 * mp.pi * F0
    m = mp.matrix([[1, source], [0, 1]])
    for kind, place, values in arms:
        m = m * arm_matrix(kind, place, values, mp.mpf(x), w0, qi, qc)
    return 1 / (m[0, 0] + m[0, 1] / LOAD)


def degrees(z):
    return mp.degrees(mp.arg(z))


def step_phase(circuit, x0, x1, h0, h1, depth=0):
    """The change of the continuous phase from x0 to x1, in degrees."""
    change = degrees(h1 / h0)  # within (-180, 180]
    if abs(change) < 20:
        return change
    if x1 - x0 < mp.mpf(10) ** -40 * x1:
        # A zero on the jw axis: the phase steps up by 180 degrees across it.
        if abs(abs(change) - 180) > 1e-6:
            raise RuntimeError(f"a jump of {change} degrees at {x0}")
        return mp.mpf(180)
    middle = (x0 + x1) / 2
    hm = transfer(circuit, middle)
    return step_phase(circuit, x0, middle, h0, hm, depth + 1) + step_phase(circuit, middle, x1, hm, h1, depth + 1)


def rows_of(circuit):
    w0 = 2 * mp.pi * F0
    start = mp.mpf(10) ** -5
    # H ~ k (jx)^n far below: n from the slope of log |H| over a decade.
    slope = mp.log10(abs(transfer(circuit, start * 10))) - mp.log10(abs(transfer(circuit, start)))
    n = int(mp.nint(slope))
    if abs(slope - n) > 1e-3:
        raise RuntimeError(f"{circuit[0]}: slope {slope} far below the band")
    h = transfer(circuit, start)
    phase = degrees(h)
    phase += 360 * mp.nint((n * 90 - phase) / 360)
    x, rows = start, []
    grid = sorted(set([mp.mpf(p) for p in POINTS] + [start * mp.mpf(10) ** (k / mp.mpf(50)) for k in range(400)]))
    for target in grid:
        if target <= x:
            continue
        ht = transfer(circuit, target)
        phase += step_phase(circuit, x, target, h, ht)
        x, h = target, ht
        if target in [mp.mpf(p) for p in POINTS]:
            derivative = mp.diff(lambda t: transfer(circuit, t), target)
            delay = -mp.im(derivative / ht) / w0
            rows.append((float(target), float(20 * mp.log10(abs(ht))), float(phase), float(delay)))
    return rows


def main():
    print("// Written by tests/analysis/reference_arm_responses.py; do not edit.")
    for circuit in CIRCUITS:
        name, source, qi, qc, arms = circuit
        print(f'{{"{name}", {LOAD!r}, {source!r}, {F0!r}, {float(qi)!r}, {float(qc)!r},')
        print("  {" + ", ".join(f"{{ArmKind::{kind}, ArmPlace::{place}, {{{', '.join(repr(v) for v in values)}}}}}"
                               for kind, place, values in arms) + "},")
        print("  {")
        for row in rows_of(circuit):
            print("    {" + ", ".join(repr(v) for v in row) + "},")
        print("  }},")


if __name__ == "__main__":
    main()
