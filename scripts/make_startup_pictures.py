#!/usr/bin/env python3
"""Draws the start-up pictures of the program's data folder from simple shapes.

data/background.png  1024 x 768: the picture behind the start-up (a night sky over a ball field)
data/loading.png     a strip of 30 frames of 32 x 32 side by side: a turning ring of dots

Plain Python (zlib and struct): run it again after changing a shape; the output is the same every time.
"""
import math
import os
import struct
import sys
import zlib


def write_png(path, width, height, rows):
    """rows: a list of height bytearrays of width * 4 bytes (RGBA)."""
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def background():
    width, height = 1024, 768
    sky_top, sky_low = (8, 14, 38), (28, 52, 96)
    grass_far, grass_near = (22, 78, 40), (34, 112, 52)
    dirt = (150, 104, 62)
    horizon = 430
    home = (width / 2, height + 60)
    rows = []
    for y in range(height):
        row = bytearray(width * 4)
        for x in range(width):
            if y < horizon:
                colour = mix(sky_top, sky_low, y / horizon)
            else:
                t = (y - horizon) / (height - horizon)
                colour = mix(grass_far, grass_near, t)
                # mowing stripes
                if (int((x - width / 2) / (40 + t * 80)) % 2) == 0:
                    colour = tuple(min(255, c + 6) for c in colour)
                # the infield: a diamond seen from behind home plate
                dx = abs(x - home[0])
                dy = home[1] - y
                if dy > 0 and dx < dy * 1.6 and dy < 330 - dx * 0.35:
                    colour = dirt if dy > 230 - dx * 0.3 or dx > dy * 1.45 else colour
            row[x * 4:x * 4 + 4] = bytes((*colour, 255))
        rows.append(row)
    # a few floodlights along the horizon
    for lx in (140, 330, 694, 884):
        for y in range(horizon - 150, horizon - 120):
            for x in range(lx - 14, lx + 15):
                d = math.hypot((x - lx) / 14, (y - (horizon - 135)) / 15)
                if d <= 1:
                    rows[y][x * 4:x * 4 + 4] = bytes((250, 246, 214, 255))
    return width, height, rows


def loading():
    frames, size = 30, 32
    width = frames * size
    rows = [bytearray(width * 4) for _ in range(size)]
    for frame in range(frames):
        for dot in range(10):
            angle = 2 * math.pi * dot / 10
            lead = (frame / frames) * 10
            age = (lead - dot) % 10
            alpha = int(255 * (1 - age / 10))
            cx = frame * size + size / 2 + math.cos(angle) * 11
            cy = size / 2 + math.sin(angle) * 11
            for y in range(size):
                for x in range(frame * size, frame * size + size):
                    if math.hypot(x + 0.5 - cx, y + 0.5 - cy) <= 2.6:
                        rows[y][x * 4:x * 4 + 4] = bytes((255, 255, 255, alpha))
    return width, size, rows


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    data = os.path.join(top, "data")
    for name, make in (("background.png", background), ("loading.png", loading)):
        width, height, rows = make()
        write_png(os.path.join(data, name), width, height, rows)
        print(f"{name}: {width} x {height}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
