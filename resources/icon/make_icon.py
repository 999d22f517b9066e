#!/usr/bin/env python3
"""Builds the application icon from its pixel map: zvenar-icon.txt holds 32 rows of 32 characters,
one per pixel, each a colour of the classic 16-colour palette below ("." is transparent).

    make_icon.py   writes zvenar.ico (32 x 32, 4 bits per pixel), zvenar.png and zvenar.xpm beside
                   this file

zvenar.xpm is the window icon: Qt reads XPM, which is C source, straight from the program's memory,
where a PNG would first have Qt look through every image plug-in installed, the costliest part of
showing the icon.
"""
import struct
import zlib
from pathlib import Path

HERE = Path(__file__).resolve().parent

# The 16 colours, in palette order, and the letters the pixel map uses for them.
PALETTE = [
    ("K", (0x00, 0x00, 0x00)), ("R", (0x80, 0x00, 0x00)), ("g", (0x00, 0x80, 0x00)), ("o", (0x80, 0x80, 0x00)),
    ("N", (0x00, 0x00, 0x80)), ("p", (0x80, 0x00, 0x80)), ("T", (0x00, 0x80, 0x80)), ("S", (0xC0, 0xC0, 0xC0)),
    ("G", (0x80, 0x80, 0x80)), ("r", (0xFF, 0x00, 0x00)), ("l", (0x00, 0xFF, 0x00)), ("y", (0xFF, 0xFF, 0x00)),
    ("B", (0x00, 0x00, 0xFF)), ("f", (0xFF, 0x00, 0xFF)), ("a", (0x00, 0xFF, 0xFF)), ("W", (0xFF, 0xFF, 0xFF)),
]
INDEX = {letter: k for k, (letter, _) in enumerate(PALETTE)}
SIZE = 32


def read_map():
    rows = (HERE / "zvenar-icon.txt").read_text().splitlines()
    assert len(rows) == SIZE and all(len(row) == SIZE for row in rows), "the map must be 32 x 32"
    return rows


def ico(rows):
    # Pixels bottom row first: 4-bit colour indices, then the 1-bit transparency mask, rows padded to 4 bytes.
    colour = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        for x in range(0, SIZE, 2):
            colour.append(INDEX.get(row[x], 0) << 4 | INDEX.get(row[x + 1], 0))
        bits = 0
        for ch in row:
            bits = bits << 1 | (1 if ch == "." else 0)
        mask += bits.to_bytes(4, "big")
    palette = b"".join(bytes((b, g, r, 0)) for _, (r, g, b) in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, len(colour) + len(mask), 0, 0, 16, 0)
    image = header + palette + bytes(colour) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + image


def png(rows):
    raw = b"".join(b"\x00" + b"".join(bytes((*PALETTE[INDEX[ch]][1], 255)) if ch != "." else b"\x00" * 4
                                      for ch in row) for row in rows)
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def xpm(rows):
    colours = [f'"{letter} c #{r:02X}{g:02X}{b:02X}",' for letter, (r, g, b) in PALETTE]
    lines = [f'"{SIZE} {SIZE} {len(PALETTE) + 1} 1",', '". c None",', *colours]
    lines += [f'"{row}",' for row in rows]
    lines[-1] = lines[-1].rstrip(",")
    return ("/* XPM */\n/* Made by make_icon.py from zvenar-icon.txt. */\n"
            "static const char* const zvenar_xpm[] = {\n" + "\n".join(lines) + "\n};\n").encode()


if __name__ == "__main__":
    rows = read_map()
    (HERE / "zvenar.ico").write_bytes(ico(rows))
    (HERE / "zvenar.png").write_bytes(png(rows))
    (HERE / "zvenar.xpm").write_bytes(xpm(rows))
