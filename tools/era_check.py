#!/usr/bin/env python3
"""The era check: one seeded season of season_bench for each real season's league totals, beside the real one.

    era_check.py [--bench PROGRAM] [--years 1950-2019] [--seed N | --seeds FIRST-LAST] [--jobs N] [--out DIR]
                 [--runs-within P] [--hr-within P] [--teams CSV] [--pitching CSV] [season_bench arguments]

For every year of --years (a span FIRST-LAST, or years and spans joined by commas), the major leagues' batting
totals of that year with its errors and steals (tools/league_totals.py) are given to season_bench
(--league-totals) with the year's designated-hitter rule (--designated-hitter: the American League's from
1973, both leagues' in 2020 and from 2022), which plays one season of its world with them (--seed, default 7).
Each season's runs per team game and home runs per at bat are printed beside the real league's, with the other
rates of the chain (average, walks, strikeouts, doubles and triples per at bat, average on balls in play) and
the errors per game, then the seasons whose runs or home runs lie furthest from the real ones, and how many
lie outside --runs-within (2%) and --hr-within (5%). The lines of each season stay in DIR/YEAR.jsonl (default
build/era_check). Exits 1 when a season is outside either bound. Arguments it does not know go to season_bench
(e.g. --preset).

With --seeds, every seed of the span plays the seasons (its lines in DIR/seedN/), each seed's list is printed
as above, and then each season's runs and home runs off on average over the seeds: one seed plays one world,
whose draw moves all its seasons together, so a season's miss read over several worlds tells the era's part
from the world's.
"""
import argparse
import csv
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import league_totals  # noqa: E402

TOP = os.path.normpath(os.path.join(HERE, ".."))


def parse_years(text):
    years = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        years.extend(range(int(first), int(last or first) + 1))
    return sorted(set(years))


def designated_hitter_leagues(year):
    """How many of the two major leagues played with the designated hitter that year."""
    if year < 1973:
        return 0
    return 2 if year == 2020 or year >= 2022 else 1


def real_season(teams, year):
    """The real league's rates of the year beside its runs: the clubs of Teams.csv summed."""
    clubs = [r for r in teams if r["yearID"] == str(year) and r["lgID"] in ("AL", "NL")]
    games = sum(int(r["G"]) for r in clubs)
    errors = sum(int(r["E"]) for r in clubs if r["E"])
    return {"errors_per_game": errors / games if games else 0.0}


def run_season(bench, year, totals_path, seed, out, extra):
    path = os.path.join(out, f"{year}.jsonl")
    with open(path, "w", encoding="utf-8") as f:
        done = subprocess.run([bench, "--seed", str(seed), "--seasons", "1", "--league-totals", totals_path,
                               "--designated-hitter", str(designated_hitter_leagues(year))] + extra,
                              stdout=f, stderr=subprocess.PIPE, text=True, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"{year}: season_bench stopped ({done.returncode}): {done.stderr.strip()}")
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("{") and '"runs_per_game"' in line:
                return json.loads(line)
    raise RuntimeError(f"{year}: season_bench printed no season")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bench", default=os.path.join(TOP, "build", "bench", "benchmarks", "season_bench"))
    parser.add_argument("--years", default="1950-2019")
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--seeds", help="FIRST-LAST: every seed of the span, and the seasons' mean over them")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--out", default=os.path.join(TOP, "build", "era_check"))
    parser.add_argument("--runs-within", type=float, default=2.0, help="percent")
    parser.add_argument("--hr-within", type=float, default=5.0, help="percent")
    parser.add_argument("--teams", default=league_totals.DEFAULT_TEAMS)
    parser.add_argument("--pitching", default=league_totals.DEFAULT_PITCHING)
    args, extra = parser.parse_known_args(argv)
    if not os.path.exists(args.teams):
        print(f"era_check.py: no real seasons: {args.teams} missing", file=sys.stderr)
        return 2
    teams = league_totals.read_rows(args.teams)
    pitching = league_totals.read_rows(args.pitching) if os.path.exists(args.pitching) else None
    os.makedirs(os.path.join(args.out, "totals"), exist_ok=True)

    real = {}
    for year in parse_years(args.years):
        try:
            sums, runs = league_totals.year_totals(teams, year, pitching)
        except ValueError as e:
            print(f"era_check.py: {e}: left out", file=sys.stderr)
            continue
        path = os.path.join(args.out, "totals", f"{year}.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write(",".join(str(v) for v in sums) + "\n")
        ab, h, d, t, hr, bb, hp, k = sums[:8]
        pa = ab + bb + hp
        real[year] = dict(real_season(teams, year), path=path, runs_per_game=runs, hr_per_ab=hr / ab, avg=h / ab,
                          bb_per_pa=bb / pa, k_per_ab=k / ab, doubles_per_ab=d / ab, triples_per_ab=t / ab,
                          babip=(h - hr) / (ab - hr - k))
    if not real:
        return 2

    if args.seeds is None:
        return check_seed(args, real, args.seed, args.out, extra)[0]
    first, _, last = args.seeds.partition("-")
    seeds = list(range(int(first), int(last or first) + 1))
    status = 0
    offs = {}
    for seed in seeds:
        out = os.path.join(args.out, f"seed{seed}")
        os.makedirs(out, exist_ok=True)
        seed_status, offs[seed] = check_seed(args, real, seed, out, extra)
        status = max(status, seed_status)
        print()
    print(f"seeds {seeds[0]}-{seeds[-1]}: each season's runs per game and home runs per at bat off (%), "
          "each seed's and their mean")
    for year in sorted(real):
        runs = [offs[seed][year][0] for seed in seeds]
        home_runs = [offs[seed][year][1] for seed in seeds]
        print(f"{year} runs " + " ".join(f"{v:+5.1f}" for v in runs) + f"  mean {sum(runs) / len(runs):+5.2f}"
              f"  home runs mean {sum(home_runs) / len(home_runs):+5.2f}")
    for seed in seeds:
        within = sum(1 for year in real if abs(offs[seed][year][0]) <= args.runs_within)
        within_hr = sum(1 for year in real if abs(offs[seed][year][1]) <= args.hr_within)
        mean = sum(offs[seed][year][0] for year in real) / len(real)
        print(f"seed {seed}: within {args.runs_within:g}% runs {within} of {len(real)}, within {args.hr_within:g}% "
              f"home runs {within_hr}, runs off by {mean:+.2f}% on average")
    return status


def check_seed(args, real, seed, out, extra):
    """Plays the seasons with one seed and prints their list; the status and each year's (runs, home runs) off."""
    with ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {year: pool.submit(run_season, args.bench, year, r["path"], seed, out, extra)
                   for year, r in real.items()}
        simulated = {year: f.result() for year, f in futures.items()}

    def off(year, key):
        return 100.0 * (simulated[year][key] / real[year][key] - 1.0)

    columns = ("runs_per_game", "hr_per_ab", "avg", "bb_per_pa", "k_per_ab", "doubles_per_ab", "triples_per_ab",
               "babip", "errors_per_game")
    print(f"seed {seed}, one season a year: the simulated league's rate, the real one's, and how far off (%)")
    print("year " + " ".join(f"{c:>24s}" for c in columns))
    for year in sorted(simulated):
        cells = [f"{simulated[year][c]:7.4f} {real[year][c]:7.4f} {off(year, c):+6.1f}%" for c in columns]
        print(f"{year} " + " ".join(f"{c:>24s}" for c in cells))
    worst_runs = sorted(simulated, key=lambda y: -abs(off(y, "runs_per_game")))[:5]
    worst_hr = sorted(simulated, key=lambda y: -abs(off(y, "hr_per_ab")))[:5]
    print("worst runs per game: " + ", ".join(f"{y} {off(y, 'runs_per_game'):+.1f}%" for y in worst_runs))
    print("worst home runs per at bat: " + ", ".join(f"{y} {off(y, 'hr_per_ab'):+.1f}%" for y in worst_hr))
    highest = max(real, key=lambda y: real[y]["runs_per_game"])
    lowest = min(real, key=lambda y: real[y]["runs_per_game"])
    print(f"highest-scoring {highest}: {off(highest, 'runs_per_game'):+.1f}% runs, "
          f"lowest-scoring {lowest}: {off(lowest, 'runs_per_game'):+.1f}% runs")
    runs_out = [y for y in simulated if abs(off(y, "runs_per_game")) > args.runs_within]
    hr_out = [y for y in simulated if abs(off(y, "hr_per_ab")) > args.hr_within]
    mean_runs = sum(off(y, "runs_per_game") for y in simulated) / len(simulated)
    print(f"seasons {len(simulated)}, runs per game off by {mean_runs:+.2f}% on average; outside "
          f"{args.runs_within:g}% runs {len(runs_out)} ({' '.join(map(str, sorted(runs_out))) or 'none'}), outside "
          f"{args.hr_within:g}% home runs {len(hr_out)} ({' '.join(map(str, sorted(hr_out))) or 'none'})")
    offs = {year: (off(year, "runs_per_game"), off(year, "hr_per_ab")) for year in simulated}
    return (1 if runs_out or hr_out else 0), offs


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
