#!/usr/bin/env python3
"""The double-double elementary functions' values at 200 digits by mpmath, each argument and value
written as a double-double (the double nearest, then the double nearest what is left) in hexadecimal,
so that the test reads exactly the numbers computed here.

    tests/synthesis/reference_double_double_math.py > tests/synthesis/reference_double_double_math.inc

Each row: function, argument {hi, lo}, value {hi, lo}."""

import mpmath as mp

mp.mp.dps = 200


def split(value):
    hi = float(value)
    lo = float(value - mp.mpf(hi))
    return hi, lo


def exact(text):
    """A double-double argument: the decimal's nearest double-double, which the function then takes exactly."""
    hi, lo = split(mp.mpf(text))
    return mp.mpf(hi) + mp.mpf(lo), (hi, lo)


ARGUMENTS = {
    "exp": ["-600", "-50", "-1", "-1e-10", "0.3", "1", "2.5", "10", "100", "709.7"],
    "expm1": ["-40", "-2", "-0.34", "-1e-5", "1e-20", "0.001", "0.34", "0.5", "5"],
    "log": ["1e-300", "1e-10", "0.5", "0.7", "0.999999", "1.000000000000001", "1.5", "2", "10", "1e10", "1e300"],
    "log1p": ["-0.9", "-0.29", "-1e-10", "1e-25", "0.1", "0.41", "1", "100", "1e30"],
    "sin": ["-1e5", "-20", "-3", "-1", "1e-8", "0.5", "0.785", "1", "1.6", "2.4", "3", "6", "30"],
    "cos": ["-20", "1e4", "-3", "-1", "1e-8", "0.5", "0.785", "1", "1.6", "2.4", "3", "6", "30"],
    "atan": ["-1e10", "-3", "-1", "1e-12", "0.049", "0.3", "0.99", "1.01", "7", "1e20"],
    "acos": ["-1", "-0.999999999", "-0.5", "-1e-9", "0", "0.3", "0.7", "0.99999999999", "1"],
    "sinh": ["-30", "-1", "-1e-9", "1e-20", "0.2", "0.5", "1", "3", "39", "41", "300"],
    "cosh": ["-30", "-1", "1e-9", "0.2", "0.5", "1", "3", "39", "41", "300"],
    "asinh": ["-1e200", "-100", "-1", "1e-15", "0.01", "0.5", "1", "4.5", "1e3", "1e10"],
    "acosh": ["1", "1.0000000001", "1.001", "1.5", "2", "10", "1e5", "1e200"],
}

FUNCTIONS = {
    "exp": mp.exp, "expm1": mp.expm1, "log": mp.log, "log1p": mp.log1p, "sin": mp.sin, "cos": mp.cos,
    "atan": mp.atan, "acos": mp.acos, "sinh": mp.sinh, "cosh": mp.cosh, "asinh": mp.asinh, "acosh": mp.acosh,
}


def dd_text(pair):
    return "{" + ", ".join(float.hex(x) for x in pair) + "}"


def main():
    print("// Made by tests/synthesis/reference_double_double_math.py (mpmath, 200 digits); not to be edited.")
    print("// function, argument {hi, lo}, value {hi, lo}")
    for name, arguments in ARGUMENTS.items():
        for text in arguments:
            x, pair = exact(text)
            print(f'{{"{name}", {dd_text(pair)}, {dd_text(split(FUNCTIONS[name](x)))}}},  // {text}')
    # pow of a double-double argument and exponent: (x, y) in the argument's place as two doubles.
    print("// pow: {x, y} as doubles in the argument's place")
    for x_text, y_text in (("2", "0.5"), ("0.5", "0.05"), ("10", "-3.7"), ("1e-3", "0.025"), ("7", "20")):
        x, y = float(x_text), float(y_text)
        value = mp.power(mp.mpf(x), mp.mpf(y))
        print(f'{{"pow", {dd_text((x, y))}, {dd_text(split(value))}}},  // {x_text}^{y_text}')
    # The Chebyshev polynomials by their degree in the name, within [-1, 1] and beyond.
    for n in (1, 5, 20):
        for text in ("-1.2", "-0.9", "0.3", "0.99999", "1", "1.5", "30"):
            x, pair = exact(text)
            print(f'{{"chebyshevT{n}", {dd_text(pair)}, {dd_text(split(mp.chebyt(n, x)))}}},  // {text}')


if __name__ == "__main__":
    main()
