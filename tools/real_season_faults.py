#!/usr/bin/env python3
"""Puts real major-league seasons through the season benchmark's checks of a league's spread.

Usage: tools/real_season_faults.py [--teams Teams.csv] [--pitching Pitching.csv] [--batting Batting.csv]
                                   [--from 1995 --to 2014]

season_bench marks a season "outside_real_spread" when its ERA leader, its qualified ERAs under 2.00, its
batting champion, its home-run leader, its hitters at 48 home runs or more, its best and worst clubs, the
deviation of its clubs' winning percentages or its qualified ERAs' 10th and 90th percentiles lie outside the
bounds of benchmarks/season_measures.cpp (`spread_faults`). This applies the same bounds to each real season
of the span, from the Baseball Databank's Teams.csv and Pitching.csv (by default in
../shared/data/baseballdatabank/ beside the source tree), and prints each season's figures, the checks it
fails and how many seasons fail each: how often a real league's own seasons leave the bounds. Beside them it
prints the qualified pitchers (and those of them with 30 starts or more) and how the clubs used their relievers: pitchers per club game, each club's busiest reliever (games less
starts of one pitcher for one club) and the league's most relief games.

A season shorter than 162 games has its wins scaled to 162. The percentiles are compared as in the
benchmark, with 2009's; a season of another scoring level first has its ERAs scaled by 2009's league ERA
over its own, so that only the spread is compared. The hitting checks read Batting.csv when it is given or
lies beside the other files; the databank copy here does not hold it, and then the leaders of
real_hitting_leaders.csv beside this tool (1995-2014, from the public record) are used.
"""

import argparse
import csv
import os
import statistics
import sys
from collections import Counter, defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from pitching_quantiles import qualified_lines, quantile  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, "..", "..", "shared", "data", "baseballdatabank"))
HITTING_LEADERS = os.path.join(HERE, "real_hitting_leaders.csv")
REAL_2009_ERA_P10 = 2.85
REAL_2009_ERA_P90 = 4.73
MAJOR_LEAGUES = ("AL", "NL")


def club_seasons(path):
    """{year: [(wins, losses, earned runs, outs pitched, games), ...]} of the AL and NL clubs."""
    years = defaultdict(list)
    with open(path, newline="", encoding="utf-8") as file:
        for row in csv.DictReader(file):
            if row["lgID"] in MAJOR_LEAGUES:
                years[int(row["yearID"])].append(
                    (int(row["W"]), int(row["L"]), int(row["ER"] or 0), int(row["IPouts"] or 0), int(row["G"])))
    return years


def relief_seasons(path):
    """{year: (pitcher games, {club: busiest reliever's relief games}, most relief games, starts)} of the AL
    and NL; starts: {club: the starts of each of its starters}.

    A pitcher's stint with one club is one line, as the benchmark counts one line per club."""
    games = Counter()
    busiest = defaultdict(dict)
    starts = defaultdict(lambda: defaultdict(list))
    with open(path, newline="", encoding="utf-8") as file:
        for row in csv.DictReader(file):
            if row["lgID"] not in MAJOR_LEAGUES:
                continue
            year = int(row["yearID"])
            g, gs = int(row["G"] or 0), int(row["GS"] or 0)
            games[year] += g
            clubs = busiest[year]
            clubs[row["teamID"]] = max(clubs.get(row["teamID"], 0), g - gs)
            if gs > 0:
                starts[year][row["teamID"]].append(gs)
    return {year: (games[year], clubs, max(clubs.values()), starts[year]) for year, clubs in busiest.items()}


def starts_by_rank(starts, places=8):
    """The mean over the clubs of the starts of each club's starters in the order of their starts, and the
    mean count of its starters."""
    ranks = [0.0] * places
    for club_starts in starts.values():
        ordered = sorted(club_starts, reverse=True)
        for rank in range(min(places, len(ordered))):
            ranks[rank] += ordered[rank]
    clubs = len(starts)
    return [r / clubs for r in ranks], sum(len(v) for v in starts.values()) / clubs


def hitting_seasons(batting, club_games):
    """{year: (batting champion, most home runs, hitters at 48 or more)} from Batting.csv.

    A hitter's stints of a year in the two leagues are summed, as the benchmark sums a player's lines of its
    one league; a qualified hitter has 3.1 plate appearances per team game."""
    lines = defaultdict(lambda: [0, 0, 0, 0])  # ab, h, hr, pa
    with open(batting, newline="", encoding="utf-8") as file:
        for row in csv.DictReader(file):
            if row["lgID"] not in MAJOR_LEAGUES:
                continue
            line = lines[(int(row["yearID"]), row["playerID"])]
            ab = int(row["AB"] or 0)
            line[0] += ab
            line[1] += int(row["H"] or 0)
            line[2] += int(row["HR"] or 0)
            line[3] += ab + sum(int(row[k] or 0) for k in ("BB", "HBP", "SH", "SF"))
    years = defaultdict(list)
    for (year, _), line in lines.items():
        years[year].append(line)
    seasons = {}
    for year, hitters in years.items():
        if year not in club_games:
            continue
        qualified = [h / ab for ab, h, _, pa in hitters if ab > 0 and pa >= 3.1 * club_games[year]]
        homers = [hr for _, _, hr, _ in hitters]
        seasons[year] = (max(qualified, default=0.0), max(homers, default=0), sum(hr >= 48 for hr in homers))
    return seasons


def table_hitting_seasons(path):
    """The same figures from real_hitting_leaders.csv."""
    seasons = {}
    with open(path, newline="", encoding="utf-8") as file:
        for row in csv.DictReader(file):
            seasons[int(row["year"])] = (float(row["batting_champion"]), int(row["max_hr"]),
                                         int(row["hitters_48_hr"]))
    return seasons


def season_faults(clubs, pitchers, league_era_2009, hitting=None):
    # The schedule's length (a club that played a tie-breaking game has one more).
    games = statistics.mode(w + l for w, l, _, _, _ in clubs)
    scale = 162.0 / games
    best = round(max(w for w, _, _, _, _ in clubs) * scale)
    worst = round(min(w for w, _, _, _, _ in clubs) * scale)
    sd = statistics.pstdev(w / (w + l) for w, l, _, _, _ in clubs)
    league_era = 27.0 * sum(er for _, _, er, _, _ in clubs) / sum(outs for _, _, _, outs, _ in clubs)
    # A qualified pitcher pitches an inning a team game.
    qualified = [(outs, er, gs) for outs, er, _, gs in pitchers if outs >= 3 * games]
    eras = sorted(27.0 * er / outs for outs, er, _ in qualified)
    level = league_era_2009 / league_era
    p10 = quantile(eras, 0.1) * level
    p90 = quantile(eras, 0.9) * level
    figures = {"era_leader": eras[0], "under_200": sum(e < 2.0 for e in eras), "best": best, "worst": worst,
               "sd": sd, "p10": p10, "p90": p90, "qualified_pitchers": len(eras),
               "qualified_30_starts": sum(gs >= 30 for _, _, gs in qualified)}
    faults = []
    if not 1.60 <= eras[0] <= 2.90:
        faults.append("era_leader")
    if figures["under_200"] > 1:
        faults.append("qualified_era_under_200")
    if hitting is not None:
        champion, max_hr, at_48 = hitting
        figures.update(batting_champion=champion, max_hr=max_hr, hitters_48_hr=at_48)
        if not 0.320 <= champion <= 0.385:
            faults.append("batting_champion")
        if not 35 <= max_hr <= 60:
            faults.append("max_hr")
        if at_48 > 2:
            faults.append("hitters_48_hr")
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


def real_seasons(first, last, teams, pitching, batting=None):
    """[(year, figures, faults)] of the seasons of the span, and where the hitting figures came from.

    The figures add the bullpen's: pitchers per club game, the mean of the clubs' busiest relievers and the
    most relief games of the league. batting: Batting.csv, or None for the committed leaders' table."""
    clubs = club_seasons(teams)
    pitchers = qualified_lines(pitching)
    relief = relief_seasons(pitching)
    if 2009 not in clubs:
        raise ValueError("the clubs' file has no 2009")
    c2009 = clubs[2009]
    league_era_2009 = 27.0 * sum(er for _, _, er, _, _ in c2009) / sum(outs for _, _, _, outs, _ in c2009)
    if batting is not None:
        hitting = hitting_seasons(batting, {year: statistics.mode(w + l for w, l, _, _, _ in c)
                                            for year, c in clubs.items()})
        source = batting
    else:
        hitting = table_hitting_seasons(HITTING_LEADERS)
        source = HITTING_LEADERS
    seasons = []
    for year in range(first, last + 1):
        if year not in clubs or not pitchers.get(year) or year not in relief:
            continue
        figures, faults = season_faults(clubs[year], pitchers[year], league_era_2009, hitting.get(year))
        pitcher_games, busiest, most, starts = relief[year]
        figures["pitchers_per_game"] = pitcher_games / sum(g for _, _, _, _, g in clubs[year])
        figures["starts_by_rank"], figures["starters_used"] = starts_by_rank(starts)
        figures["busiest_reliever_mean"] = statistics.mean(busiest.values())
        figures["most_relief_games"] = most
        seasons.append((year, figures, faults))
    return seasons, source


def default_batting(folder):
    path = os.path.join(folder, "Batting.csv")
    return path if os.path.exists(path) else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--teams", default=os.path.join(DATA, "Teams.csv"))
    parser.add_argument("--pitching", default=os.path.join(DATA, "Pitching.csv"))
    parser.add_argument("--batting", default=default_batting(DATA))
    parser.add_argument("--from", dest="first", type=int, default=1995)
    parser.add_argument("--to", dest="last", type=int, default=2014)
    args = parser.parse_args()
    for path in (args.teams, args.pitching, args.batting):
        if path is not None and not os.path.exists(path):
            sys.exit(f"real_season_faults: no file {path}")
    try:
        seasons, source = real_seasons(args.first, args.last, args.teams, args.pitching, args.batting)
    except ValueError as e:
        sys.exit(f"real_season_faults: {e}")

    kinds = Counter()
    faulty = 0
    for year, figures, faults in seasons:
        faulty += 1 if faults else 0
        kinds.update(faults)
        hitting = ""
        if "batting_champion" in figures:
            hitting = (f"champion {figures['batting_champion']:.3f}, most HR {figures['max_hr']}, "
                       f"48+ {figures['hitters_48_hr']}, ")
        print(f"{year}: ERA leader {figures['era_leader']:.2f}, under 2.00 {figures['under_200']}, {hitting}"
              f"wins {figures['best']}/{figures['worst']}, sd {figures['sd']:.4f}, "
              f"ERA p10 {figures['p10']:.2f} p90 {figures['p90']:.2f}, "
              f"qualified {figures['qualified_pitchers']} ({figures['qualified_30_starts']} with 30 starts), "
              f"pitchers a club game {figures['pitchers_per_game']:.2f}, "
              f"busiest relievers {figures['busiest_reliever_mean']:.1f}, most relief games "
              f"{figures['most_relief_games']}  {' '.join(faults)}")
    print(f"seasons {len(seasons)}, outside the bounds {faulty} (hitting from {source})")
    for kind, count in kinds.most_common():
        print(f"  {kind} {count}")


if __name__ == "__main__":
    main()
