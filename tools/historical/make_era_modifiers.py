#!/usr/bin/env python3
"""Writes data/database/era_modifiers.txt, the player creation modifiers of every season of the record.

Usage: make_era_modifiers.py <folder with Teams.csv> [output file]

One line per season from 1871 to the last season of Teams.csv, 11 comma-separated fields: 0 the season,
1 to 10 the creation modifiers of contact, gap, power, eye, strikeouts, stuff, movement, control, speed and
fielding. The modifiers scale the ratings of the players a historical league makes (its draft classes and
the players that fill its rosters) against those of the players it imports, and the importer rates each of
those against the totals of his own season, so no table of the record gives them: every modifier field stays
empty, and a historical league keeps its own modifiers (a user may fill in a season's). The source table is
the Baseball Databank's (CC BY-SA 3.0); only its seasons are kept.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_era_stats import arguments, number, read  # noqa: E402

FIELDS = 11


def main():
    folder, output = arguments("era_modifiers.txt")
    teams = read(os.path.join(folder, "Teams.csv"))
    last = max(number(row["yearID"]) for row in teams)
    lines = [",".join([str(year)] + [""] * (FIELDS - 1)) for year in range(1871, last + 1)]
    with open(output, "w", newline="\n", encoding="ascii") as stream:
        stream.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
