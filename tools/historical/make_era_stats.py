#!/usr/bin/env python3
"""Writes data/database/era_stats.txt, the league totals of every season of the historical record.

Usage: make_era_stats.py <folder with Teams.csv and Pitching.csv> [output file]

One line per season from 1871 to the last season of Teams.csv, 41 comma-separated fields:
  0        the season
  1 to 8   the American and National leagues' at-bats, hits, doubles, triples, home runs, walks,
           hit by pitch and strikeouts (before 1876 the leagues of the season, which had neither)
  11       sacrifice hits (Pitching.csv)
  15       stolen base attempts per time on first: (SB + CS) / (H + BB + HBP - 2B - 3B - HR)
  16       stolen base success: SB / (SB + CS)
  18       fielding percentage, the clubs' percentages weighted by their outs
  29       outs per start, 33 complete games per start (Pitching.csv)
  37, 38   wild pitches and balks per out (Pitching.csv)
  40       sacrifice flies per out less strikeouts
A field the tables cannot give for a season stays empty. The source tables are the Baseball
Databank's (CC BY-SA 3.0); the written file shares their licence.
"""
import csv
import os
import sys

FIELDS = 41


def number(text):
    try:
        return int(text)
    except (TypeError, ValueError):
        return None


def real(text):
    try:
        return float(text)
    except (TypeError, ValueError):
        return None


def rate(numerator, denominator):
    if numerator is None or denominator is None or denominator == 0:
        return ""
    return "%.6f" % (numerator / denominator)


def total(rows, column):
    values = [number(row.get(column)) for row in rows]
    values = [v for v in values if v is not None]
    return sum(values) if values else None


def season_rows(rows, year):
    of_year = [row for row in rows if number(row.get("yearID")) == year]
    major = [row for row in of_year if row.get("lgID") in ("AL", "NL")]
    return major if major else of_year


def read(path):
    with open(path, newline="", encoding="utf-8") as stream:
        return list(csv.DictReader(stream))


def arguments(file_name):
    """The folder of the tables and the file to write: the second argument, else the shipped file of that name."""
    here = os.path.dirname(os.path.abspath(__file__))
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "..", "..", "data", "database", file_name)
    return sys.argv[1], output


def main():
    folder, output = arguments("era_stats.txt")
    teams = read(os.path.join(folder, "Teams.csv"))
    pitching = read(os.path.join(folder, "Pitching.csv"))
    last = max(number(row["yearID"]) for row in teams)
    lines = []
    for year in range(1871, last + 1):
        clubs = season_rows(teams, year)
        pitchers = season_rows(pitching, year)
        fields = [""] * FIELDS
        fields[0] = str(year)
        counts = {}
        for index, column in enumerate(("AB", "H", "2B", "3B", "HR", "BB", "HBP", "SO"), start=1):
            value = total(clubs, column)
            counts[column] = value or 0
            fields[index] = str(value or 0)
        if pitchers:
            fields[11] = str(total(pitchers, "SH") or 0) if total(pitchers, "SH") is not None else ""
        sb, cs = total(clubs, "SB"), total(clubs, "CS")
        if sb is not None and cs is not None:
            first = counts["H"] + counts["BB"] + counts["HBP"] - counts["2B"] - counts["3B"] - counts["HR"]
            fields[15] = rate(sb + cs, first)
            fields[16] = rate(sb, sb + cs)
        weighted = [(real(row.get("FP")), number(row.get("IPouts"))) for row in clubs]
        weighted = [(fp, outs) for fp, outs in weighted if fp is not None and outs]
        if weighted:
            fields[18] = "%.6f" % (sum(fp * outs for fp, outs in weighted) / sum(outs for _, outs in weighted))
        if pitchers:
            outs, starts = total(pitchers, "IPouts"), total(pitchers, "GS")
            fields[29] = rate(outs, starts)
            fields[33] = rate(total(pitchers, "CG"), starts)
            fields[37] = rate(total(pitchers, "WP"), outs)
            fields[38] = rate(total(pitchers, "BK"), outs)
        sf, club_outs, strikeouts = total(clubs, "SF"), total(clubs, "IPouts"), total(clubs, "SOA")
        if sf is not None and club_outs is not None and strikeouts is not None:
            fields[40] = rate(sf, club_outs - strikeouts)
        lines.append(",".join(fields))
    with open(output, "w", newline="\n", encoding="ascii") as stream:
        stream.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
