#!/usr/bin/env python3
"""Draws the four ladder circuits shown on the main window's pages, as SVG.

Each circuit is a list of parts placed along two wires: the input port at the left, series coils
in the upper wire, shunt capacitors between the wires, the load resistor at the right-hand end.
tools/render-schematics turns the SVGs into the pictures the program carries.

    draw_schematics.py OUTPUT_DIR      writes page1.svg ... page4.svg
"""
import sys
from pathlib import Path

WIRE = "#0000c0"      # wires and symbols
NAME = "#008080"      # element names
DOT = "#8b0000"       # junctions of a shunt element with a wire
FONT = "DejaVu Sans, Liberation Sans, sans-serif"


class Page:
    def __init__(self, name, width, height, top, bottom, font_size, coil_bump, parts):
        self.name, self.width, self.height = name, width, height
        self.top, self.bottom = top, bottom          # y of the upper and the lower wire
        self.font_size, self.coil_bump = font_size, coil_bump
        self.parts = parts                           # (kind, x, label) from left to right


# Sizes are those of the stored pictures; everything is drawn inside the part the window shows
# (245 pixels wide; 168, 134, 104 and 101 high).
PAGES = [
    Page("page1", 248, 177, top=46, bottom=128, font_size=14, coil_bump=12,
         parts=[("port", 12, None), ("coil", 70, "L1"), ("load", 205, None)]),
    Page("page2", 261, 134, top=38, bottom=106, font_size=13, coil_bump=9,
         parts=[("port", 10, None), ("coil", 50, "L1"), ("capacitor", 140, "C1"), ("load", 208, None)]),
    Page("page3", 262, 106, top=30, bottom=88, font_size=12, coil_bump=8,
         parts=[("port", 8, None), ("coil", 34, "L1"), ("capacitor", 100, "C1"), ("coil", 124, "L2"),
                ("load", 212, None)]),
    Page("page4", 263, 101, top=28, bottom=86, font_size=12, coil_bump=7,
         parts=[("port", 8, None), ("coil", 30, "L1"), ("capacitor", 88, "C1"), ("coil", 108, "L2"),
                ("capacitor", 166, "C2"), ("load", 218, None)]),
]

COIL_TURNS = 4


def line(x1, y1, x2, y2, width=1.4):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{WIRE}" stroke-width="{width}" '
            f'stroke-linecap="round"/>')


def text(x, y, content, size, anchor="middle"):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" fill="{NAME}" '
            f'text-anchor="{anchor}">{content}</text>')


def dot(x, y):
    return f'<circle cx="{x}" cy="{y}" r="2.6" fill="{DOT}"/>'


def draw(page):
    top, bottom, size = page.top, page.bottom, page.font_size
    middle = (top + bottom) / 2
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{page.width}" height="{page.height}" '
           f'viewBox="0 0 {page.width} {page.height}">',
           f'<rect width="{page.width}" height="{page.height}" fill="#ffffff"/>']
    upper_gaps = []  # stretches of the upper wire taken by coils
    port_x = load_x = None
    for kind, x, label in page.parts:
        if kind == "port":
            port_x = x
            for y in (top, bottom):  # open arrowheads pointing left, into the circuit's input
                out += [line(x, y, x + 8, y - 4.5), line(x, y, x + 8, y + 4.5)]
        elif kind == "coil":
            bump = page.coil_bump
            length = COIL_TURNS * bump
            arcs = " ".join(f"a {bump / 2} {bump / 2} 0 0 1 {bump} 0" for _ in range(COIL_TURNS))
            out.append(f'<path d="M {x} {top} {arcs}" fill="none" stroke="{WIRE}" stroke-width="1.6"/>')
            out.append(text(x + length / 2, top - bump / 2 - 5, label, size))
            upper_gaps.append((x, x + length))
        elif kind == "capacitor":
            gap, plate = 3.5, 9
            out += [line(x, top, x, middle - gap), line(x, middle + gap, x, bottom),
                    line(x - plate, middle - gap, x + plate, middle - gap, 2.2),
                    line(x - plate, middle + gap, x + plate, middle + gap, 2.2),
                    dot(x, top), dot(x, bottom),
                    text(x - plate - 4, middle + size / 3, label, size, "end")]
        elif kind == "load":
            load_x = x
            zig_top, zig_bottom, amplitude, steps = middle - 15, middle + 15, 5, 6
            points = [(x, zig_top)]
            for k in range(steps):
                y = zig_top + (k + 0.5) * (zig_bottom - zig_top) / steps
                points.append((x + (amplitude if k % 2 == 0 else -amplitude), y))
            points.append((x, zig_bottom))
            path = " ".join(f"{px:g},{py:g}" for px, py in points)
            out += [line(x, top, x, zig_top), line(x, zig_bottom, x, bottom),
                    f'<polyline points="{path}" fill="none" stroke="{WIRE}" stroke-width="1.4" '
                    f'stroke-linejoin="round"/>',
                    text(x - amplitude - 5, middle + size / 3,
                         f'R<tspan font-size="{size * 0.7:g}" dy="{size * 0.25:g}">н</tspan>', size, "end")]
    # The wires: the lower one whole, the upper one broken where the coils stand.
    out.append(line(port_x, bottom, load_x, bottom))
    start = port_x
    for begin, end in upper_gaps:
        out.append(line(start, top, begin, top))
        start = end
    out.append(line(start, top, load_x, top))
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    target = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    target.mkdir(parents=True, exist_ok=True)
    for page in PAGES:
        (target / f"{page.name}.svg").write_text(draw(page), encoding="utf-8")


if __name__ == "__main__":
    main()
