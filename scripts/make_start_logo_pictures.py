#!/usr/bin/env python3
"""Draws the four pictures of the start-up logo's bottom row (300 x 100, 146 x 100, 100 x 100 and 230 x 100:
the program's name, its version, a baseball and a notice) and writes them as run-length coded ARGB pixels into
core/code/framework/start_logo_pictures.cpp. Run from the repository root; the output is committed."""
import os
import sys

# 5 x 7 block letters of the texts drawn here.
GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    " ": ["00000"] * 7,
}

NAVY = (0xFF, 24, 44, 84)
WHITE = (0xFF, 240, 240, 236)
RED = (0xFF, 196, 36, 40)
GOLD = (0xFF, 232, 176, 56)
CLEAR = (0, 0, 0, 0)


def text_cells(text, scale, left, top):
    """The pixels the text covers, its letters scale x scale blocks 6 columns apart."""
    cells = set()
    for index, letter in enumerate(text):
        for row, bits in enumerate(GLYPHS[letter]):
            for column, bit in enumerate(bits):
                if bit != "1":
                    continue
                x0 = left + (index * 6 + column) * scale
                y0 = top + row * scale
                for dx in range(scale):
                    for dy in range(scale):
                        cells.add((x0 + dx, y0 + dy))
    return cells


def centred(text, scale, width, top):
    return text_cells(text, scale, (width - (len(text) * 6 - 1) * scale) // 2, top)


def name_picture():
    width, height = 300, 100
    big = centred("FENWOLD", 6, width, 12)
    small = centred("BASEBALL", 3, width, 66)

    def pixel(x, y):
        if (x, y) in big:
            return WHITE
        if (x, y) in small:
            return GOLD
        if y in (0, height - 1) or x in (0, width - 1):
            return GOLD
        return NAVY
    return width, height, pixel


def version_picture():
    width, height = 146, 100
    digits = centred("11", 8, width, 22)

    def pixel(x, y):
        if (x, y) in digits:
            return WHITE
        if ((x - 73) ** 2 + (y - 50) ** 2) ** 0.5 <= 48:
            return RED
        return CLEAR
    return width, height, pixel


def ball_picture():
    size = 100

    def pixel(x, y):
        distance = ((x - 50) ** 2 + (y - 50) ** 2) ** 0.5
        if distance > 46:
            return CLEAR
        # Two seams bowed towards the middle.
        for centre in (-38, 138):
            seam = ((x - centre) ** 2 + (y - 50) ** 2) ** 0.5
            if 62 <= seam <= 65:
                return RED
        if distance > 44:
            return (0xFF, 150, 150, 150)
        return WHITE
    return size, size, pixel


def notice_picture():
    width, height = 230, 100
    lines = [centred("FICTIONAL PLAYERS", 2, width, 22), centred("AND LEAGUES", 2, width, 44),
             centred("MADE FOR THIS GAME", 2, width, 66)]

    def pixel(x, y):
        for cells in lines:
            if (x, y) in cells:
                return WHITE
        if y in (0, height - 1) or x in (0, width - 1):
            return WHITE
        return NAVY
    return width, height, pixel


def runs(width, height, pixel):
    """(count, ARGB) pairs, row after row."""
    out = []
    for y in range(height):
        for x in range(width):
            a, r, g, b = pixel(x, y)
            value = (a << 24) | (r << 16) | (g << 8) | b
            if out and out[-1][1] == value:
                out[-1][0] += 1
            else:
                out.append([1, value])
    return out


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = os.path.join(root, "core", "code", "framework", "start_logo_pictures.cpp")
    pictures = [name_picture(), version_picture(), ball_picture(), notice_picture()]
    lines = [
        "// The four pictures of the start-up logo's bottom row, run-length coded ARGB pixels. Written by",
        "// scripts/make_start_logo_pictures.py; do not edit.",
        '#include "framework/start_logo_pictures.h"',
        "",
        "namespace {",
        "",
    ]
    for index, (width, height, pixel) in enumerate(pictures):
        pairs = runs(width, height, pixel)
        lines.append("const uint32_t picture_%d[] = {" % index)
        row = []
        for count, value in pairs:
            row.append("%d, 0x%08X," % (count, value))
            if len(row) == 6:
                lines.append("    " + " ".join(row))
                row = []
        if row:
            lines.append("    " + " ".join(row))
        lines.append("};")
        lines.append("")
    lines.append("}  // namespace")
    lines.append("")
    lines.append("const START_LOGO_PICTURE start_logo_pictures[START_LOGO_PICTURE_COUNT] = {")
    for index, (width, height, _) in enumerate(pictures):
        lines.append("    {%d, %d, picture_%d, sizeof(picture_%d) / sizeof(uint32_t) / 2}," % (width, height, index, index))
    lines.append("};")
    with open(target, "w", encoding="ascii") as handle:
        handle.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
