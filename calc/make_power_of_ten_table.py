#!/usr/bin/env python3
"""Writes the powers-of-ten table of the number conversions as C++ source, at build time.

Each entry is the 80-bit extended value nearest to 10^n (ties to even), found with Python's exact
integers, so that no program carries big-integer arithmetic or builds the table when it starts.
The tests compare the table with the same values found by Boost's cpp_int.
"""
import argparse

EXPONENT_BIAS = 16383


def nearest_extended(value):
    """(exponent field, 64-bit significand) of the extended value nearest to a positive integer."""
    bits = value.bit_length()
    if bits <= 64:
        return EXPONENT_BIAS + bits - 1, value << (64 - bits)
    shift = bits - 64
    significand = value >> shift
    rest = value & ((1 << shift) - 1)
    half = 1 << (shift - 1)
    exponent_field = EXPONENT_BIAS + 63 + shift
    if rest > half or (rest == half and significand & 1):
        significand += 1
        if significand == 1 << 64:
            significand = 1 << 63
            exponent_field += 1
    return exponent_field, significand


def entries(exponents):
    lines = []
    for n in exponents:
        field, significand = nearest_extended(10**n)
        lines.append(f"    ExtendedFloat::fromFields(false, {field}, 0x{significand:016X}u),  // 10^{n}")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output")
    output = parser.parse_args().output
    source = f"""// Written by calc/make_power_of_ten_table.py at build time; not to be edited.
#include "calc/power_of_ten.h"

namespace zvenar {{

constinit const PowerOfTenTable kPowersOfTen = {{
  {{{{
{entries(range(32))}
  }}}},
  {{{{
{entries(range(0, 32 * 16, 32))}
  }}}},
  {{{{
{entries(range(0, 512 * 10, 512))}
  }}}},
}};

}}  // namespace zvenar
"""
    with open(output, "w", encoding="utf-8") as file:
        file.write(source)


if __name__ == "__main__":
    main()
