#!/usr/bin/env python3
"""Writes the major leagues' batting totals of a year as a league-totals file for season_bench.

    league_totals.py [--teams CSV] [--out DIR] YEAR...

The totals are the sums over the AL and NL clubs of Teams.csv of that year, in the one line
"ab,h,d,t,hr,bb,hp,k" that season_bench --league-totals reads; each year goes to DIR/YEAR.txt. The year's
runs per team game, which the file cannot hold, are printed beside it (season_faults.py --runs-target).
A year whose clubs lack a hit-by-pitch figure is refused: its plate appearances would be short.
"""
import argparse
import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_TEAMS = os.path.normpath(os.path.join(HERE, "..", "..", "shared", "data", "baseballdatabank", "Teams.csv"))
FIELDS = ("AB", "H", "2B", "3B", "HR", "BB", "HBP", "SO")


def year_totals(rows, year):
    clubs = [r for r in rows if r["yearID"] == str(year) and r["lgID"] in ("AL", "NL")]
    if not clubs:
        raise ValueError(f"{year}: no AL or NL clubs")
    missing = [r["teamID"] for r in clubs if any(r[f] == "" for f in FIELDS + ("R", "G"))]
    if missing:
        raise ValueError(f"{year}: clubs without a figure: {' '.join(missing)}")
    sums = [sum(int(r[f]) for r in clubs) for f in FIELDS]
    runs_per_game = sum(int(r["R"]) for r in clubs) / sum(int(r["G"]) for r in clubs)
    return sums, runs_per_game


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--teams", default=DEFAULT_TEAMS, help="Teams.csv of the Baseball Databank")
    parser.add_argument("--out", default=os.path.join(HERE, "..", "benchmarks", "league_totals"))
    parser.add_argument("years", nargs="+", type=int)
    args = parser.parse_args(argv)
    with open(args.teams, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    os.makedirs(args.out, exist_ok=True)
    for year in args.years:
        try:
            sums, runs_per_game = year_totals(rows, year)
        except ValueError as e:
            print(f"league_totals.py: {e}", file=sys.stderr)
            return 1
        path = os.path.join(args.out, f"{year}.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(",".join(str(v) for v in sums) + "\n")
        print(f"{path}: runs per team game {runs_per_game:.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
