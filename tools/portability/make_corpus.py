#!/usr/bin/env python3
"""Writes a deterministic corpus of zvenar-cli batch lines, ORDER<TAB>FREQUENCY<TAB>RESISTANCE, whose
texts reach every corner of the number syntax: 1 to 25 digits, signs, both decimal marks, exponents
from -5000 to 5000, spaces, and junk.

    make_corpus.py LINES SEED > corpus.tsv
"""
import random
import sys


def number_text(rng):
    text = ""
    if rng.random() < 0.1:
        text += " " * rng.randint(1, 3)
    if rng.random() < 0.3:
        text += rng.choice("+-")
    digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(1, 25)))
    if rng.random() < 0.6:
        cut = rng.randint(0, len(digits))
        text += digits[:cut] + rng.choice(".,") + digits[cut:]
    else:
        text += digits
    if rng.random() < 0.5:
        text += rng.choice("eE")
        exponent = rng.randint(-5000, 5000)
        text += (rng.choice(["", "+"]) if exponent >= 0 else "-") + str(abs(exponent)) if rng.random() < 0.95 else ""
    if rng.random() < 0.1:
        text += " " * rng.randint(1, 2)
    if rng.random() < 0.05:
        junk = rng.choice(["x", "\u00e9", "\u0431", "1", ".", ",", "e", " ", "--", "\u066b"])
        at = rng.randint(0, len(text))
        text = text[:at] + junk + text[at:]
    return text


def main():
    lines, seed = int(sys.argv[1]), int(sys.argv[2])
    rng = random.Random(seed)
    out = sys.stdout.buffer
    for _ in range(lines):
        order = rng.choice("1234") if rng.random() < 0.99 else rng.choice(["0", "5", "x", ""])
        out.write(f"{order}\t{number_text(rng)}\t{number_text(rng)}\n".encode("utf-8"))


if __name__ == "__main__":
    main()
