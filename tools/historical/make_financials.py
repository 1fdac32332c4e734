#!/usr/bin/env python3
"""Writes data/database/financials.txt, the money of every season of the historical record.

Usage: make_financials.py <folder with Teams.csv, Salaries.csv and HomeGames.csv> [output file]

One line per season from 1871 to the last season of Teams.csv, 16 comma-separated fields:
  0        the season
  4        the minimum salary: the lowest salary of the season (Salaries.csv, 1985 on)
  5 to 12  the eight salary tiers, highest first: the season's salaries at the shares 97.5, 93, 86, 73, 64,
           56, 50 and 42 per cent of its players (nearest rank), rounded to the thousand; a historical league
           takes them from the row of the season before its own. The shares give, for 2010, the tiers a new
           league starts with (about 750,000 to 16,000,000).
  14       the average attendance of a game: the American and National leagues' clubs' attendance over their
           home games (Teams.csv; before 1876 the clubs of the season), or, for a season whose clubs give
           none, the attendance of the games HomeGames.csv counts over their number
The tables give no cash maximum, coach salary, media contract or ticket price: fields 2, 3, 13 and 15 stay
empty, as does a field a season cannot give (no salaries before 1985, no attendance of a season played
without a crowd), and a historical league keeps its own value there. Field 1 is not used. The source tables
are the Baseball Databank's (CC BY-SA 3.0; HomeGames.csv is based on Retrosheet's game logs); the written
file shares their licence.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_era_stats import arguments, number, read, season_rows  # noqa: E402

FIELDS = 16
# The tiers' shares of the season's players, highest tier first (fields 5 to 12).
TIER_SHARES = (0.975, 0.93, 0.86, 0.73, 0.64, 0.56, 0.50, 0.42)


def at_share(sorted_values, share):
    """The value of the nearest rank of the share."""
    rank = max(1, math.ceil(share * len(sorted_values)))
    return sorted_values[rank - 1]


def to_thousand(value):
    return int(math.floor(value / 1000.0 + 0.5)) * 1000


def club_attendance(clubs):
    """The clubs' attendance over their home games; None when they give none."""
    attendance, games = 0, 0
    for club in clubs:
        crowd = number(club.get("attendance"))
        home = number(club.get("Ghome"))
        if home is None and number(club.get("G")) is not None:
            home = number(club.get("G")) / 2.0
        if crowd is None or not home:
            continue
        attendance += crowd
        games += home
    return attendance / games if attendance > 0 and games > 0 else None


def counted_attendance(home_games, year):
    """The attendance of the season's games HomeGames.csv counts over their number; None without any."""
    of_year = [row for row in home_games if number(row.get("year.key")) == year]
    major = [row for row in of_year if row.get("league.key") in ("AL", "NL")]
    rows = major if major else of_year
    attendance = sum(number(row.get("attendance")) or 0 for row in rows)
    counted = sum(number(row.get("openings")) or 0 for row in rows)
    return attendance / counted if attendance > 0 and counted > 0 else None


def main():
    folder, output = arguments("financials.txt")
    teams = read(os.path.join(folder, "Teams.csv"))
    home_games = read(os.path.join(folder, "HomeGames.csv"))
    salaries = {}
    for row in read(os.path.join(folder, "Salaries.csv")):
        year, salary = number(row.get("yearID")), number(row.get("salary"))
        if year is not None and salary is not None and salary > 0:
            salaries.setdefault(year, []).append(salary)
    last = max(number(row["yearID"]) for row in teams)
    lines = []
    for year in range(1871, last + 1):
        fields = [""] * FIELDS
        fields[0] = str(year)
        paid = sorted(salaries.get(year, []))
        if paid:
            fields[4] = str(paid[0])
            for index, share in enumerate(TIER_SHARES, start=5):
                fields[index] = str(to_thousand(at_share(paid, share)))
        crowd = club_attendance(season_rows(teams, year))
        if crowd is None:
            crowd = counted_attendance(home_games, year)
        if crowd is not None:
            fields[14] = str(int(math.floor(crowd + 0.5)))
        lines.append(",".join(fields))
    with open(output, "w", newline="\n", encoding="ascii") as stream:
        stream.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
