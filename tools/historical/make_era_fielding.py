#!/usr/bin/env python3
"""Writes data/database/era_fielding.txt, the fielding percentages of every season's positions.

Usage: make_era_fielding.py <folder with Teams.csv, and Fielding.csv where there is one> [output file]

One line per season from 1871 to the last season of Teams.csv, 22 comma-separated fields:
  0        the season
  15 to 19 the American and National leagues' fielding percentage (putouts and assists over chances) of the
           catchers, first basemen, second basemen, third basemen and shortstops
  20       of the outfielders, 21 of the pitchers
(before 1876 the leagues of the season). The percentages come from Fielding.csv; a season, or a whole file,
without it keeps those fields empty, and the yearly adjustment of a historical league's position error
modifiers passes over an empty field. Fields 1 to 14 are not used. The source tables are the Baseball
Databank's (CC BY-SA 3.0); the written file shares their licence.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_era_stats import arguments, number, read, season_rows  # noqa: E402

FIELDS = 22
# The field of each position of Fielding.csv.
POSITION_FIELDS = {"C": 15, "1B": 16, "2B": 17, "3B": 18, "SS": 19, "OF": 20, "LF": 20, "CF": 20, "RF": 20, "P": 21}


def percentages(lines):
    """{field: fielding percentage} of the season's lines, for the fields whose lines give chances."""
    sums = {}
    for row in lines:
        field = POSITION_FIELDS.get(row.get("POS"))
        counts = [number(row.get(column)) for column in ("PO", "A", "E")]
        if field is None or any(c is None for c in counts):
            continue
        made, chances = sums.get(field, (0, 0))
        sums[field] = (made + counts[0] + counts[1], chances + sum(counts))
    return {field: made / chances for field, (made, chances) in sums.items() if chances > 0}


def main():
    folder, output = arguments("era_fielding.txt")
    teams = read(os.path.join(folder, "Teams.csv"))
    fielding_path = os.path.join(folder, "Fielding.csv")
    fielding = read(fielding_path) if os.path.exists(fielding_path) else []
    last = max(number(row["yearID"]) for row in teams)
    lines = []
    for year in range(1871, last + 1):
        fields = [""] * FIELDS
        fields[0] = str(year)
        for field, pct in percentages(season_rows(fielding, year)).items():
            fields[field] = "%.6f" % pct
        lines.append(",".join(fields))
    with open(output, "w", newline="\n", encoding="ascii") as stream:
        stream.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
