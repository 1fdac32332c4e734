#!/usr/bin/env python3
"""Draws the program's icon for the desktop's menus from simple shapes.

packaging/icons/fenwold-<n>.png   n x n pixels for n = 16, 24, 32, 48, 64, 128 and 256: a baseball with its red
                                  seams on an evening-blue rounded square, as the start screen shows it

The install puts each into share/icons/hicolor/<n>x<n>/apps/fenwold.png. Plain Python (zlib and struct), every
pixel sampled 4 x 4 times for smooth edges: run it again after changing a shape; the output is the same every
time.

Usage: make_icon.py [output folder]   (default: packaging/icons of this tree)
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_startup_pictures import write_png  # noqa: E402

SIZES = (16, 24, 32, 48, 64, 128, 256)
SAMPLES = 4

SKY_TOP = (28, 52, 110)
SKY_LOW = (52, 86, 150)
BALL = (246, 244, 236)
BALL_SHADE = (206, 202, 190)
SEAM = (200, 28, 36)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def inside_rounded_square(x, y, radius):
    """(x, y) in 0..1: inside the square whose corners are rounded with the radius."""
    cx = min(max(x, radius), 1 - radius)
    cy = min(max(y, radius), 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def seam_distance(x, y):
    """Distance of the point (ball coordinates, centre 0, radius 1) from the nearer of the two seam arcs: each a
    circle's arc that touches the ball's left or right side, as a ball seen from the side shows them."""
    best = 10.0
    for side in (-1, 1):
        centre = side * 1.55
        best = min(best, abs(math.hypot(x - centre, y) - 1.05))
    return best


def colour_at(x, y):
    """The colour (RGBA, floats) of the point (x, y) in 0..1 of the icon."""
    if not inside_rounded_square(x, y, 0.18):
        return (0.0, 0.0, 0.0, 0.0)
    colour = mix(SKY_TOP, SKY_LOW, y)
    bx, by = (x - 0.5) / 0.36, (y - 0.5) / 0.36
    r = math.hypot(bx, by)
    if r <= 1.0:
        # Light from the upper left.
        shade = max(0.0, min(1.0, 0.5 + 0.5 * (bx * 0.55 + by * 0.55)))
        colour = mix(BALL, BALL_SHADE, shade * shade)
        d = seam_distance(bx, by)
        if d < 0.06:
            colour = SEAM
        elif d < 0.16:
            # The stitches across the seam.
            along = math.atan2(by, abs(bx) - 1.55) * 14
            if abs(math.sin(along)) > 0.55 and d < 0.14:
                colour = SEAM
    elif r <= 1.05:
        colour = mix(colour, BALL_SHADE, 0.5)
    return (*colour, 255.0)


def icon(size):
    rows = []
    for py in range(size):
        row = bytearray(size * 4)
        for px in range(size):
            total = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
                    # Colours add up weighted by their cover, so the edges blend into transparency.
                    total[0] += c[0] * c[3]
                    total[1] += c[1] * c[3]
                    total[2] += c[2] * c[3]
                    total[3] += c[3]
            alpha = total[3] / (SAMPLES * SAMPLES)
            if total[3] > 0:
                rgb = [int(round(total[i] / total[3])) for i in range(3)]
            else:
                rgb = [0, 0, 0]
            row[px * 4:px * 4 + 4] = bytes((*rgb, int(round(alpha))))
        rows.append(row)
    return rows


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    target = argv[1] if len(argv) > 1 else os.path.join(here, "..", "packaging", "icons")
    os.makedirs(target, exist_ok=True)
    for size in SIZES:
        write_png(os.path.join(target, f"fenwold-{size}.png"), size, size, icon(size))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
