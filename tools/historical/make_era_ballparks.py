#!/usr/bin/env python3
"""Writes data/database/era_ballparks.txt, the park of every club of every season of the historical record.

Usage: make_era_ballparks.py <folder with Teams.csv, HomeGames.csv and Parks.csv> [output file]

One line per club and season from 1871 to the last season of Teams.csv (the American and National leagues'
clubs; before 1876 the clubs of the season), 31 comma-separated fields:
  0        the season
  1, 2, 3  the club's league, club code and franchise code (Teams.csv), the club code being the one a
           historical league knows the club by
  4        the code of the park where the club played most of its home games that season (HomeGames.csv)
  5        the park's name: the club's park of the season in Teams.csv, else that park's name in Parks.csv
  7 to 10  the batting park factor (Teams.csv BPF) over 100, for the batting average, doubles, triples and
           home runs: a historical league puts its park halfway between that factor and neutral, as it does
           for the park a club starts with
  11, 12   the batting and pitching park factors as Teams.csv gives them
The tables give no capacity, roof, surface, distances or wall heights: fields 14 to 30 stay empty, as does a
field a season's line cannot give, and the park keeps its own value there. Fields 6 and 13 are not used. The
source tables are the Baseball Databank's (CC BY-SA 3.0; Parks.csv and HomeGames.csv are based on
Retrosheet's game logs and park codes); the written file shares their licence.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_era_stats import arguments, number, read, season_rows  # noqa: E402

FIELDS = 31


def main_parks(home_games):
    """{(season, Retrosheet club code): the park where the club played most home games}."""
    games = {}
    for row in home_games:
        year, club, park = number(row.get("year.key")), row.get("team.key"), row.get("park.key")
        played = number(row.get("games"))
        if year is None or not club or not park or played is None:
            continue
        key = (year, club)
        games.setdefault(key, {})
        games[key][park] = games[key].get(park, 0) + played
    # The most games; of equal counts the first park code in name order.
    return {key: sorted(parks.items(), key=lambda item: (-item[1], item[0]))[0][0] for key, parks in games.items()}


def factor(text):
    value = number(text)
    return "" if value is None else "%.2f" % (value / 100.0)


def main():
    folder, output = arguments("era_ballparks.txt")
    teams = read(os.path.join(folder, "Teams.csv"))
    parks = main_parks(read(os.path.join(folder, "HomeGames.csv")))
    park_names = {row["park.key"]: row["park.name"] for row in read(os.path.join(folder, "Parks.csv"))}
    last = max(number(row["yearID"]) for row in teams)
    lines = []
    for year in range(1871, last + 1):
        for club in season_rows(teams, year):
            fields = [""] * FIELDS
            fields[0] = str(year)
            fields[1], fields[2], fields[3] = club["lgID"], club["teamID"], club["franchID"]
            park = parks.get((year, club.get("teamIDretro") or club["teamID"]), "")
            fields[4] = park
            fields[5] = club.get("park") or park_names.get(park, "")
            for index in (7, 8, 9, 10):
                fields[index] = factor(club.get("BPF"))
            fields[11] = str(number(club.get("BPF"))) if number(club.get("BPF")) is not None else ""
            fields[12] = str(number(club.get("PPF"))) if number(club.get("PPF")) is not None else ""
            # A name with a comma is quoted; a double quote has no place in it.
            if "," in fields[5]:
                fields[5] = '"' + fields[5].replace('"', "") + '"'
            lines.append(",".join(fields))
    with open(output, "w", newline="\n", encoding="ascii") as stream:
        stream.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
