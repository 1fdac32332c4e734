#!/usr/bin/env python3
"""The season check: sums up runs of season_bench beside the real major-league seasons.

    season_faults.py [--late N] [--first N] [--runs-target R] [--from Y --to Y]
                     [--teams CSV --pitching CSV --batting CSV] FILE...

Each FILE holds the JSON lines of one run (one object a season). For each kind of bound of the benchmark's
leaders and tails (`spread_faults` of benchmarks/season_measures.cpp) it prints the share of the seasons
outside it beside the share of the real seasons of --from..--to (1995-2014) outside the same bound
(tools/real_season_faults.py, from the Baseball Databank files in ../shared/data/baseballdatabank/) and, for
the leaders' bounds, the most the simulation may leave them: the real share plus ten points. Then the clubs'
winning-percentage deviation, the qualified pitchers a season (and those of them with 30 starts or more),
how a club's starts are shared among its starters, its pitchers' injuries of 15 days or more that began in
the regular season, the starters' injury proneness season by season, pitchers per club game, each club's
busiest reliever and the league's most
relief games (the share of seasons above 95), each beside the real seasons', and how far the league's rates
lay from the totals they aim at: the mean relative distances of AVG, HR/AB, K/AB and BB/PA from the run's
own targets, and of runs per game from --runs-target (4.613, the default totals' 2009), over the --first
seasons of each run (6) and over all. With --talent-each-season runs, the talent figures of the seasons
from --late on (default 6) are averaged too, with the hitters' expected and played home runs per at bat.
Without the databank files the real columns stay empty.
"""
import argparse
import collections
import json
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import real_season_faults  # noqa: E402

RATES = ("avg", "hr_per_ab", "k_per_ab", "bb_per_pa")
TALENT = ("hr_p50", "hr_best5", "hr_best", "era_p50", "era_best5", "era_best")
# The kinds of bound, their text, and whether the simulation is held to the real share plus ten points.
KINDS = (
    ("era_leader", "ERA leader 1.60-2.90", True),
    ("qualified_era_under_200", "at most one qualified ERA under 2.00", True),
    ("best_team_wins", "best club at most 110 wins", True),
    ("worst_team_wins", "worst club at least 50 wins", True),
    ("batting_champion", "batting champion .320-.385", True),
    ("max_hr", "home-run leader 35-60", True),
    ("hitters_48_hr", "at most two hitters at 48 or more", True),
    ("team_win_pct_sd", "clubs' win% SD .055-.085", False),
    ("qualified_era_p10", "qualified ERA p10 within 10% of 2009's", False),
    ("qualified_era_p90", "qualified ERA p90 within 10% of 2009's", False),
)
ALLOWANCE = 0.10
MOST_RELIEF_GAMES = 95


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


def real_figures(args):
    """The real seasons' (year, figures, faults), or an empty list without the databank files."""
    paths = [args.teams, args.pitching] + ([args.batting] if args.batting else [])
    if not all(os.path.exists(p) for p in paths):
        print(f"(no real seasons: {', '.join(p for p in paths if not os.path.exists(p))} missing)")
        return []
    seasons, _ = real_season_faults.real_seasons(args.first_year, args.last_year, args.teams, args.pitching,
                                                 args.batting)
    return seasons


def share(count, total):
    return f"{100.0 * count / total:5.1f}%" if total else "     -"


def rate_line(seasons, runs_target):
    distances = collections.defaultdict(list)
    for season in seasons:
        for key in RATES:
            distances[key].append(season[key] / season["target"][key] - 1.0)
        distances["runs_per_game"].append(season["runs_per_game"] / runs_target - 1.0)
    return ", ".join(f"{key} {100 * statistics.mean(v):+.2f}%" for key, v in distances.items())


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--late", type=int, default=6, help="first season of the talent averages")
    parser.add_argument("--first", type=int, default=6, help="the rates of each run's first N seasons apart")
    parser.add_argument("--runs-target", type=float, default=4.613, help="runs per team game aimed at")
    parser.add_argument("--from", dest="first_year", type=int, default=1995)
    parser.add_argument("--to", dest="last_year", type=int, default=2014)
    parser.add_argument("--teams", default=os.path.join(real_season_faults.DATA, "Teams.csv"))
    parser.add_argument("--pitching", default=os.path.join(real_season_faults.DATA, "Pitching.csv"))
    parser.add_argument("--batting", default=real_season_faults.default_batting(real_season_faults.DATA))
    parser.add_argument("files", nargs="+")
    args = parser.parse_args(argv)

    seasons = []
    per_file = []
    for path in args.files:
        own = read_seasons(path)
        seasons.extend(own)
        per_file.append(f"{os.path.basename(path)} {len(own)}")
    if not seasons:
        print("no seasons read", file=sys.stderr)
        return 1
    real = real_figures(args)

    kinds = collections.Counter()
    for season in seasons:
        kinds.update(season["leaders"]["outside_real_spread"])
    real_kinds = collections.Counter()
    for _, _, faults in real:
        real_kinds.update(faults)
    faulty = sum(1 for s in seasons if s["leaders"]["outside_real_spread"])
    print(f"seasons {len(seasons)} ({', '.join(per_file)}), with a leader or tail outside its bound {faulty}")
    span = f"real {args.first_year}-{args.last_year}"
    print(f"  {'bound':42s} {'outside':>8s} {span:>15s} {'at most':>8s}")
    for kind, text, held in KINDS:
        outside = kinds[kind] / len(seasons)
        limit = real_kinds[kind] / len(real) + ALLOWANCE if real and held else None
        verdict = "" if limit is None else ("  ok" if outside <= limit + 1e-9 else "  too often")
        print(f"  {text:42s} {share(kinds[kind], len(seasons)):>8s} {share(real_kinds[kind], len(real)):>15s} "
              f"{(f'{100 * limit:5.1f}%' if limit is not None else '-'):>8s}{verdict}")

    def real_mean(key):
        return f"{statistics.mean(f[key] for _, f, _ in real):.4g}" if real else "-"

    def real_span(key):
        return (f"{min(f[key] for _, f, _ in real):.4g}-{max(f[key] for _, f, _ in real):.4g}" if real else "-")

    leaders = [s["leaders"] for s in seasons]
    print(f"clubs' win% SD: mean {statistics.mean(x['team_win_pct_sd'] for x in leaders):.4f}"
          f" ({span}: mean {real_mean('sd')}, {real_span('sd')})")
    # Whether the clubs keep their spread as the years go by, or drift together.
    by_season = collections.defaultdict(list)
    for season in seasons:
        by_season[season["season"]].append(season["leaders"]["team_win_pct_sd"])
    print("  by season: " + ", ".join(f"{n} {statistics.mean(v):.3f}" for n, v in sorted(by_season.items())))
    # How many pitchers reach the innings that qualify them (the more, the more draws from the ERAs' tail),
    # and how many of them made (nearly) every turn of a rotation.
    # (Runs from before the count of 30 starts have none.)
    thirty = (f"{statistics.mean(x['qualified_30_starts'] for x in leaders):.1f}"
              if all("qualified_30_starts" in x for x in leaders) else "-")
    print(f"qualified pitchers a season: {statistics.mean(x['qualified_pitchers'] for x in leaders):.1f}, "
          f"{thirty} of them with 30 starts or more"
          f" ({span}: {real_mean('qualified_pitchers')}, {real_mean('qualified_30_starts')})")
    # How a club's starts are shared among its starters, the one with the most first.
    if all("starts_by_rank" in x for x in leaders):
        ranks = [statistics.mean(x["starts_by_rank"][i] for x in leaders) for i in range(8)]
        real_ranks = ([statistics.mean(f["starts_by_rank"][i] for _, f, _ in real) for i in range(8)]
                      if real else [])
        print(f"a club's starts by starter: {', '.join(f'{r:.1f}' for r in ranks)}; starters "
              f"{statistics.mean(x['starters_used'] for x in leaders):.1f}"
              f" ({span}: {', '.join(f'{r:.1f}' for r in real_ranks) or '-'}; starters {real_mean('starters_used')})")
    if all("starter_injuries_15" in s for s in seasons):
        clubs = [s["teams"] for s in seasons]
        print("injuries of 15 days or more a club season: pitchers "
              f"{statistics.mean(s['pitcher_injuries_15'] / c for s, c in zip(seasons, clubs)):.2f}, starters "
              f"{statistics.mean(s['starter_injuries_15'] / c for s, c in zip(seasons, clubs)):.2f} "
              f"({statistics.mean(s['starter_injury_days'] / max(1, s['starter_injuries_15']) for s in seasons):.0f}"
              " days each)")
    # Whether the starters grow more durable as the years go by (the durable, overall proneness 10 or less,
    # are hurt pitching at a quarter of the others' chance or less).
    if all("durable_start_share" in x for x in leaders):
        by_season = collections.defaultdict(list)
        for season in seasons:
            by_season[season["season"]].append(season["leaders"])
        print("starters' proneness, a start weighing its pitcher's: mean "
              f"{statistics.mean(x['starts_proneness'] for x in leaders):.1f}, starts by the durable "
              f"{100 * statistics.mean(x['durable_start_share'] for x in leaders):.1f}%; by season: " +
              ", ".join(f"{n} {statistics.mean(x['starts_proneness'] for x in v):.0f}/"
                        f"{100 * statistics.mean(x['durable_start_share'] for x in v):.0f}%"
                        for n, v in sorted(by_season.items())))
    print(f"pitchers a club game: {statistics.mean(s['pitchers_per_game'] for s in seasons):.2f}"
          f" ({span}: mean {real_mean('pitchers_per_game')}, {real_span('pitchers_per_game')})")
    print(f"each club's busiest reliever: {statistics.mean(x['busiest_reliever_mean'] for x in leaders):.1f} games"
          f" ({span}: mean {real_mean('busiest_reliever_mean')}, {real_span('busiest_reliever_mean')})")
    above = sum(1 for x in leaders if x["most_relief_games"] > MOST_RELIEF_GAMES)
    real_above = sum(1 for _, f, _ in real if f["most_relief_games"] > MOST_RELIEF_GAMES)
    print(f"most relief games: mean {statistics.mean(x['most_relief_games'] for x in leaders):.1f}, above "
          f"{MOST_RELIEF_GAMES} in {share(above, len(seasons)).strip()} of the seasons"
          f" ({span}: mean {real_mean('most_relief_games')}, {real_span('most_relief_games')}, above "
          f"{MOST_RELIEF_GAMES} in {share(real_above, len(real)).strip()})")

    first = [s for s in seasons if s["season"] <= args.first]
    if first:
        print(f"rates against their targets, seasons 1-{args.first}: {rate_line(first, args.runs_target)}")
    print(f"rates against their targets, all seasons: {rate_line(seasons, args.runs_target)}")

    late = collections.defaultdict(list)
    for season in seasons:
        if season["season"] >= args.late and "talent" in season:
            for key in TALENT:
                late[key].append(season["talent"][key])
            for key in ("hitters_expected_hr_per_ab", "hitters_hr_per_ab"):
                late[key].append(season["leaders"][key])
    if late:
        print(f"talent from season {args.late} on: " +
              ", ".join(f"{key} {statistics.mean(v):.4g}" for key, v in late.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
