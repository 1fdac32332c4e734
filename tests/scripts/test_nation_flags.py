#!/usr/bin/env python3
"""Every nation of the shipped world data has its flag picture, 30 by 20, and each picture is its vector
flag (tools/world_data/flag_svgs) as rsvg-convert rasterises it. Exits 77 (skipped) without rsvg-convert."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FLAGS = os.path.join(ROOT, "data", "database", "nation_flags")
SVGS = os.path.join(ROOT, "tools", "world_data", "flag_svgs")
TOLERANCE = 24  # per channel: another librsvg may smooth an edge a little differently


def decode_png(path):
    """Width, height and rows of RGB triples of an 8-bit RGB or RGBA PNG (alpha dropped)."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    at, idat, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and colour in (2, 6) and interlace == 0, path
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def nation_abbreviations():
    with open(os.path.join(ROOT, "data", "database", "nations.txt"), encoding="cp1252") as f:
        lines = f.read().splitlines()[1:]
    return [line.split(",")[3].lower() for line in lines if line.strip()]


def main():
    faults = []
    abbreviations = nation_abbreviations()
    for abbreviation in abbreviations:
        path = os.path.join(FLAGS, abbreviation + ".png")
        if not os.path.exists(path):
            faults.append(abbreviation + ": no flag picture")
            continue
        width, height, _ = decode_png(path)
        if (width, height) != (30, 20):
            faults.append("%s: %d x %d" % (abbreviation, width, height))
    tool = shutil.which("rsvg-convert")
    if tool is None:
        print("rsvg-convert is missing: the pictures were not compared with their sources")
        return 77 if not faults else 1
    with tempfile.TemporaryDirectory() as scratch:
        for abbreviation in abbreviations:
            shipped = os.path.join(FLAGS, abbreviation + ".png")
            source = os.path.join(SVGS, abbreviation + ".svg")
            if not os.path.exists(shipped) or not os.path.exists(source):
                faults.append(abbreviation + ": no vector flag")
                continue
            made = os.path.join(scratch, abbreviation + ".png")
            subprocess.run([tool, "--width", "30", "--height", "20", "--format", "png", "--output", made,
                            source], check=True)
            _, _, want = decode_png(made)
            _, _, have = decode_png(shipped)
            worst = max(abs(a - b) for row_a, row_b in zip(want, have) for pa, pb in zip(row_a, row_b)
                        for a, b in zip(pa, pb))
            if worst > TOLERANCE:
                faults.append("%s: differs from its vector flag by %d" % (abbreviation, worst))
    for fault in faults:
        print(fault)
    print("%d passed, %d failed" % (len(abbreviations) - len(faults), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
