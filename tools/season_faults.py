#!/usr/bin/env python3
"""Sums up runs of season_bench: how many seasons had a leader or a tail outside a real season's spread, by
kind, and how far the league's rates lay from the totals they aim at.

    season_faults.py [--late N] [--runs-target R] FILE...

Each FILE holds the JSON lines of one run (one object a season). A season is faulty when its
"outside_real_spread" list is not empty. The rates are the mean relative distances of AVG, HR/AB, K/AB and
BB/PA from the run's own targets, and of runs per game from --runs-target (4.61, the default totals' rate).
With --talent-each-season runs, the talent figures of the seasons from --late on (default 6) are averaged
too, with the hitters' expected and played home runs per at bat.
"""
import argparse
import collections
import json
import os
import sys

RATES = ("avg", "hr_per_ab", "k_per_ab", "bb_per_pa")
TALENT = ("hr_p50", "hr_best5", "hr_best", "era_p50", "era_best5", "era_best")


def read_seasons(path):
    seasons = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("{"):
                season = json.loads(line)
                if "leaders" in season:
                    seasons.append(season)
    return seasons


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--late", type=int, default=6, help="first season of the talent averages")
    parser.add_argument("--runs-target", type=float, default=4.61, help="runs per team game aimed at")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args(argv)

    kinds = collections.Counter()
    rates = collections.defaultdict(list)
    late = collections.defaultdict(list)
    seasons = faulty = 0
    per_file = []
    for path in args.files:
        own = 0
        for season in read_seasons(path):
            seasons += 1
            faults = season["leaders"]["outside_real_spread"]
            if faults:
                faulty += 1
                own += 1
            kinds.update(faults)
            for key in RATES:
                rates[key].append(season[key] / season["target"][key] - 1.0)
            rates["runs_per_game"].append(season["runs_per_game"] / args.runs_target - 1.0)
            if season["season"] >= args.late and "talent" in season:
                for key in TALENT:
                    late[key].append(season["talent"][key])
                for key in ("hitters_expected_hr_per_ab", "hitters_hr_per_ab"):
                    late[key].append(season["leaders"][key])
        per_file.append(f"{os.path.basename(path)} {own}")
    if seasons == 0:
        print("no seasons read", file=sys.stderr)
        return 1

    print(f"seasons {seasons}, faulty {faulty} ({', '.join(per_file)})")
    for kind, count in sorted(kinds.items(), key=lambda item: (-item[1], item[0])):
        print(f"  {kind} {count}")
    print("rates against their targets: " +
          ", ".join(f"{key} {100 * sum(v) / len(v):+.2f}%" for key, v in rates.items()))
    if late:
        print(f"talent from season {args.late} on: " +
              ", ".join(f"{key} {sum(v) / len(v):.4g}" for key, v in late.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
