#!/usr/bin/env python3
"""Puts real major-league seasons through the season benchmark's checks of a league's spread.

Usage: tools/real_season_faults.py [--teams Teams.csv] [--pitching Pitching.csv] [--from 1995 --to 2014]

season_bench marks a season "outside_real_spread" when its ERA leader, its qualified ERAs under 2.00, its
best and worst clubs, the deviation of its clubs' winning percentages or its qualified ERAs' 10th and 90th
percentiles lie outside the bounds of benchmarks/season_measures.cpp (`spread_faults`). This applies the
same bounds to each real season of the span, from the Baseball Databank's Teams.csv and Pitching.csv (by
default in ../shared/data/baseballdatabank/ beside the source tree), and prints each season's figures, the
checks it fails and how many seasons fail each: how often a real league's own seasons leave the bounds.

A season shorter than 162 games has its wins scaled to 162. The percentiles are compared as in the
benchmark, with 2009's; a season of another scoring level first has its ERAs scaled by 2009's league ERA
over its own, so that only the spread is compared. The hitting checks (batting champion, home-run leader,
hitters at 48 or more) need Batting.csv, which the databank copy here does not hold.
"""

import argparse
import csv
import os
import statistics
import sys
from collections import Counter, defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pitching_quantiles import qualified_lines, quantile  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "shared", "data",
                    "baseballdatabank")
REAL_2009_ERA_P10 = 2.85
REAL_2009_ERA_P90 = 4.73


def club_seasons(path):
    """{year: [(wins, losses, earned runs, outs pitched), ...]} of the AL and NL clubs."""
    years = defaultdict(list)
    with open(path, newline="", encoding="utf-8") as file:
        for row in csv.DictReader(file):
            if row["lgID"] in ("AL", "NL"):
                years[int(row["yearID"])].append(
                    (int(row["W"]), int(row["L"]), int(row["ER"] or 0), int(row["IPouts"] or 0)))
    return years


def season_faults(clubs, pitchers, league_era_2009):
    # The schedule's length (a club that played a tie-breaking game has one more).
    games = statistics.mode(w + l for w, l, _, _ in clubs)
    scale = 162.0 / games
    best = round(max(w for w, _, _, _ in clubs) * scale)
    worst = round(min(w for w, _, _, _ in clubs) * scale)
    sd = statistics.pstdev(w / (w + l) for w, l, _, _ in clubs)
    league_era = 27.0 * sum(er for _, _, er, _ in clubs) / sum(outs for _, _, _, outs in clubs)
    # A qualified pitcher pitches an inning a team game.
    eras = sorted(27.0 * er / outs for outs, er, _, _ in pitchers if outs >= 3 * games)
    level = league_era_2009 / league_era
    p10 = quantile(eras, 0.1) * level
    p90 = quantile(eras, 0.9) * level
    figures = {"era_leader": eras[0], "under_200": sum(e < 2.0 for e in eras), "best": best, "worst": worst,
               "sd": sd, "p10": p10, "p90": p90}
    faults = []
    if not 1.60 <= eras[0] <= 2.90:
        faults.append("era_leader")
    if figures["under_200"] > 1:
        faults.append("qualified_era_under_200")
    if best > 110:
        faults.append("best_team_wins")
    if worst < 50:
        faults.append("worst_team_wins")
    if not 0.055 <= sd <= 0.085:
        faults.append("team_win_pct_sd")
    if abs(p10 / REAL_2009_ERA_P10 - 1.0) > 0.1:
        faults.append("qualified_era_p10")
    if abs(p90 / REAL_2009_ERA_P90 - 1.0) > 0.1:
        faults.append("qualified_era_p90")
    return figures, faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--teams", default=os.path.join(DATA, "Teams.csv"))
    parser.add_argument("--pitching", default=os.path.join(DATA, "Pitching.csv"))
    parser.add_argument("--from", dest="first", type=int, default=1995)
    parser.add_argument("--to", dest="last", type=int, default=2014)
    args = parser.parse_args()
    for path in (args.teams, args.pitching):
        if not os.path.exists(path):
            sys.exit(f"real_season_faults: no file {path}")
    clubs = club_seasons(args.teams)
    pitchers = qualified_lines(args.pitching)
    if 2009 not in clubs:
        sys.exit("real_season_faults: the clubs' file has no 2009")
    c2009 = clubs[2009]
    league_era_2009 = 27.0 * sum(er for _, _, er, _ in c2009) / sum(outs for _, _, _, outs in c2009)

    kinds = Counter()
    seasons = faulty = 0
    for year in range(args.first, args.last + 1):
        if year not in clubs or not pitchers.get(year):
            continue
        figures, faults = season_faults(clubs[year], pitchers[year], league_era_2009)
        seasons += 1
        faulty += 1 if faults else 0
        kinds.update(faults)
        print(f"{year}: ERA leader {figures['era_leader']:.2f}, under 2.00 {figures['under_200']}, "
              f"wins {figures['best']}/{figures['worst']}, sd {figures['sd']:.4f}, "
              f"ERA p10 {figures['p10']:.2f} p90 {figures['p90']:.2f}  {' '.join(faults)}")
    print(f"seasons {seasons}, outside the bounds {faulty}")
    for kind, count in kinds.most_common():
        print(f"  {kind} {count}")


if __name__ == "__main__":
    main()
