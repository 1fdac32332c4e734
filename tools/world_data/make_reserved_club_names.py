#!/usr/bin/env python3
"""Writes data/database/reserved_club_names.txt: one line per club of the major North American
professional leagues (real_clubs.py), the 64-bit FNV-1a hash of its lower-cased place and nickname
joined by one blank, as 16 hexadecimal digits. World creation refuses a club whose name and nickname hash
to one of them, so no real club is named while the program ships none of their names.

Run from the repository's root: python3 tools/world_data/make_reserved_club_names.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from real_clubs import ALL_CLUBS  # noqa: E402

FNV_OFFSET = 0xCBF29CE484222325
FNV_PRIME = 0x100000001B3


def club_key(place, nickname):
    text = (place.strip() + " " + nickname.strip()).lower()
    value = FNV_OFFSET
    for byte in text.encode("cp1252"):
        value ^= byte
        value = (value * FNV_PRIME) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % value


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    keys = sorted({club_key(place, nickname) for place, nickname in ALL_CLUBS})
    path = os.path.join(root, "data", "database", "reserved_club_names.txt")
    with open(path, "w", encoding="ascii", newline="\n") as out:
        for key in keys:
            out.write(key + "\n")
    print("%d keys written to %s" % (len(keys), path))


if __name__ == "__main__":
    main()
