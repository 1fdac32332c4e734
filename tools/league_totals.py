#!/usr/bin/env python3
"""Writes the major leagues' batting totals of a year as a league-totals file for season_bench.

    league_totals.py [--teams CSV] [--pitching CSV] [--out DIR] YEAR...

The totals are the sums over the AL and NL clubs of Teams.csv of that year, in the one line
"ab,h,d,t,hr,bb,hp,k,e,sb,cs" that season_bench --league-totals reads (the errors set the league's error
modifiers, the stolen bases and caught stealing its steal modifiers; a year some club lacks the steals of
ends at the errors); each year goes to DIR/YEAR.txt. The year's
runs per team game, which the file cannot hold, are printed beside it (season_faults.py --runs-target).
Teams.csv has no hit batsmen before 1970: for a year whose clubs lack them, the batters the AL and NL
pitchers of Pitching.csv hit stand in (the two agree for every year both have). A year that neither gives
is refused: its plate appearances would be short.
"""
import argparse
import csv
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.normpath(os.path.join(HERE, "..", "..", "shared", "data", "baseballdatabank"))
DEFAULT_TEAMS = os.path.join(DATA, "Teams.csv")
DEFAULT_PITCHING = os.path.join(DATA, "Pitching.csv")
FIELDS = ("AB", "H", "2B", "3B", "HR", "BB", "HBP", "SO")
STEALS = ("SB", "CS")


def pitchers_hit_batsmen(pitching, year):
    """The batters the AL and NL pitchers of the year hit, or None when a line lacks the figure."""
    lines = [r for r in pitching if r["yearID"] == str(year) and r["lgID"] in ("AL", "NL")]
    if not lines or any(r["HBP"] == "" for r in lines):
        return None
    return sum(int(r["HBP"]) for r in lines)


def year_totals(rows, year, pitching=None):
    """The year's sums of FIELDS, its errors and, when every club has them, its STEALS, and its runs per team
    game; pitching: Pitching.csv's rows, for the hit batsmen of a year whose clubs lack them."""
    clubs = [r for r in rows if r["yearID"] == str(year) and r["lgID"] in ("AL", "NL")]
    if not clubs:
        raise ValueError(f"{year}: no AL or NL clubs")
    hit_batsmen = None
    if any(r["HBP"] == "" for r in clubs) and pitching is not None:
        hit_batsmen = pitchers_hit_batsmen(pitching, year)
    needed = (FIELDS if hit_batsmen is None else tuple(f for f in FIELDS if f != "HBP")) + ("E", "R", "G")
    missing = [r["teamID"] for r in clubs if any(r[f] == "" for f in needed)]
    if missing:
        raise ValueError(f"{year}: clubs without a figure: {' '.join(missing)}")
    sums = [hit_batsmen if f == "HBP" and hit_batsmen is not None else sum(int(r[f]) for r in clubs)
            for f in FIELDS] + [sum(int(r["E"]) for r in clubs)]
    if all(r[f] != "" for r in clubs for f in STEALS):
        sums += [sum(int(r[f]) for r in clubs) for f in STEALS]
    runs_per_game = sum(int(r["R"]) for r in clubs) / sum(int(r["G"]) for r in clubs)
    return sums, runs_per_game


def read_rows(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--teams", default=DEFAULT_TEAMS, help="Teams.csv of the Baseball Databank")
    parser.add_argument("--pitching", default=DEFAULT_PITCHING,
                        help="Pitching.csv of the Baseball Databank (the hit batsmen before 1970)")
    parser.add_argument("--out", default=os.path.join(HERE, "..", "benchmarks", "league_totals"))
    parser.add_argument("years", nargs="+", type=int)
    args = parser.parse_args(argv)
    rows = read_rows(args.teams)
    pitching = read_rows(args.pitching) if os.path.exists(args.pitching) else None
    os.makedirs(args.out, exist_ok=True)
    for year in args.years:
        try:
            sums, runs_per_game = year_totals(rows, year, pitching)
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
