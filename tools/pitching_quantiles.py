#!/usr/bin/env python3
"""The spread of the qualified pitchers of real major-league seasons, from the Baseball Databank.

Usage: tools/pitching_quantiles.py [Pitching.csv] [--year 2009] [--from 1995 --to 2014]

Reads the databank's pitching lines (the file's default place is ../shared/data/baseballdatabank/ beside
the source tree), sums each pitcher's stints of a year in the two major leagues, and keeps the qualified
pitchers (an inning per team game: 486 outs in a 162-game season). Prints, for the year, the 10th, 50th and
90th percentiles of their ERA, strikeouts per nine innings and innings per start (starters only), and for
each season of the span its ERA leader and its counts of qualified ERAs under 2.00 and 2.50.

The percentiles are interpolated between neighbours, as the season benchmark computes its own
(benchmarks/season_measures.cpp), which holds the 2009 figures this prints as its reference constants.
"""

import argparse
import csv
import os
import sys
from collections import defaultdict

QUALIFYING_OUTS = 486  # 162 innings


def quantile(sorted_values, q):
    if not sorted_values:
        return float("nan")
    at = q * (len(sorted_values) - 1)
    low = int(at)
    high = min(low + 1, len(sorted_values) - 1)
    return sorted_values[low] + (sorted_values[high] - sorted_values[low]) * (at - low)


def qualified_lines(path):
    """{year: [(outs, er, so, gs), ...]} of the qualified pitchers of the AL and NL."""
    totals = defaultdict(lambda: [0, 0, 0, 0])
    with open(path, newline="", encoding="utf-8") as file:
        for row in csv.DictReader(file):
            if row["lgID"] not in ("AL", "NL"):
                continue
            line = totals[(int(row["yearID"]), row["playerID"])]
            line[0] += int(row["IPouts"] or 0)
            line[1] += int(row["ER"] or 0)
            line[2] += int(row["SO"] or 0)
            line[3] += int(row["GS"] or 0)
    years = defaultdict(list)
    for (year, _), line in totals.items():
        if line[0] >= QUALIFYING_OUTS:
            years[year].append(tuple(line))
    return years


def main():
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "shared", "data", "baseballdatabank",
                           "Pitching.csv")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("pitching", nargs="?", default=default)
    parser.add_argument("--year", type=int, default=2009)
    parser.add_argument("--from", dest="first", type=int, default=1995)
    parser.add_argument("--to", dest="last", type=int, default=2014)
    args = parser.parse_args()
    if not os.path.exists(args.pitching):
        sys.exit(f"pitching_quantiles: no file {args.pitching}")
    years = qualified_lines(args.pitching)

    lines = years.get(args.year, [])
    era = sorted(27.0 * er / outs for outs, er, _, _ in lines)
    k9 = sorted(27.0 * so / outs for outs, _, so, _ in lines)
    ip_gs = sorted(outs / 3.0 / gs for outs, _, _, gs in lines if gs > 0)
    print(f"{args.year}: {len(lines)} qualified pitchers")
    for name, values in (("era", era), ("k9", k9), ("ip_per_gs", ip_gs)):
        print(f"  {name:10s} p10 {quantile(values, 0.1):.2f}  median {quantile(values, 0.5):.2f}  "
              f"p90 {quantile(values, 0.9):.2f}")
    print(f"{args.first}-{args.last}: year, qualified, ERA leader, ERAs under 2.00, under 2.50")
    for year in range(args.first, args.last + 1):
        eras = sorted(27.0 * er / outs for outs, er, _, _ in years.get(year, []))
        if not eras:
            continue
        print(f"  {year} {len(eras):3d} {eras[0]:.2f} {sum(e < 2.0 for e in eras)} {sum(e < 2.5 for e in eras)}")


if __name__ == "__main__":
    main()
