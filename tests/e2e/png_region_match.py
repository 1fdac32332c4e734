#!/usr/bin/env python3
"""Whether a picture shows in a screen picture: png_region_match.py <screen.png> <picture.png> <x> <y> [search].

Both are 8-bit PNG files (RGB or RGBA, not interlaced). The picture's pixels are compared with the screen's
from (x, y), and from every place up to `search` pixels (default 4) away; the best place's mean difference of
a channel is printed. Exit status 0 when it is at most 12 (the screen travels as a JPEG), 1 otherwise."""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG")
    at, idat, width, height, kind = 8, b"", 0, 0, 0
    while at < len(data):
        length, chunk = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if chunk == b"IHDR":
            width, height, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or kind not in (2, 6) or interlace != 0:
                raise SystemExit(f"{path}: only 8-bit RGB or RGBA without interlacing")
        elif chunk == b"IDAT":
            idat += body
        at += 12 + length
    step = 3 if kind == 2 else 4
    raw = zlib.decompress(idat)
    rows, previous, stride = [], bytearray(width * step), width * step
    for y in range(height):
        kind_of_filter = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b = previous[i]
            c = previous[i - step] if i >= step else 0
            if kind_of_filter == 1:
                line[i] = (line[i] + a) & 255
            elif kind_of_filter == 2:
                line[i] = (line[i] + b) & 255
            elif kind_of_filter == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind_of_filter == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * step:x * step + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def main(argv):
    if len(argv) < 5:
        raise SystemExit(__doc__)
    sw, sh, screen = read_png(argv[1])
    pw, ph, picture = read_png(argv[2])
    x0, y0 = int(argv[3]), int(argv[4])
    search = int(argv[5]) if len(argv) > 5 else 4
    best = None
    for dy in range(-search, search + 1):
        for dx in range(-search, search + 1):
            x, y = x0 + dx, y0 + dy
            if x < 0 or y < 0 or x + pw > sw or y + ph > sh:
                continue
            total = 0
            for row in range(0, ph, 3):
                for column in range(0, pw, 3):
                    s, p = screen[y + row][x + column], picture[row][column]
                    total += abs(s[0] - p[0]) + abs(s[1] - p[1]) + abs(s[2] - p[2])
            mean = total / (3 * ((ph + 2) // 3) * ((pw + 2) // 3))
            if best is None or mean < best[0]:
                best = (mean, x, y)
    if best is None:
        print("the picture does not fit the screen there")
        return 1
    print(f"best place {best[1]},{best[2]}: mean difference {best[0]:.1f}")
    return 0 if best[0] <= 12 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
