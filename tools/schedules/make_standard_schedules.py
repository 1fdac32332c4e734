#!/usr/bin/env python3
"""Writes the default schedule files of the standard leagues into data/schedules.

The schedule generator plans each sub-league alone and gives every opponent
the same number of games, so it cannot give a season with inter-league play
or with more games against the division's rivals. This script composes such a
season for every shape of standard league whose rules ask for one, and writes
two files per shape (two seasons from other seeds), which a league takes in
turn from season to season. The shapes are read from
data/database/standard_leagues.txt; the season values below are those the
league builders set (core/code/creation/standard_leagues.cpp).

A season is made of rounds: in each round every team plays one series
(three games, the last round fewer when the games per team are no multiple of
three) against the opponent that falls furthest behind its share of games, so
that every team plays exactly its games per team. With inter-league play the
opponents come from the whole league, else from the team's own sub-league. A
balanced season with inter-league play meets every team in turn (the circle
method over the whole league). An
unbalanced season gives the division's rivals the largest share; the home
side of a series is the team with fewer home games so far. After every second
round all teams rest a day. The files are written as the program's schedule
writer writes them (CR LF line ends, games by day).

Run from anywhere: python3 make_standard_schedules.py
"""
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
TABLE = os.path.join(ROOT, "data", "database", "standard_leagues.txt")
OUT = os.path.join(ROOT, "data", "schedules")

# league id: (games per team, inter-league, balanced, preferred weekday 1 Sunday .. 7 Saturday)
SEASONS = {
    1: (162, 1, 0, 1), 10: (144, 1, 0, 5), 11: (144, 0, 0, 5), 20: (142, 0, 0, 5), 21: (140, 0, 0, 5),
    22: (140, 0, 0, 5), 30: (140, 0, 0, 5), 31: (140, 0, 1, 5), 32: (140, 0, 0, 5), 33: (140, 0, 0, 5),
    34: (140, 0, 0, 5), 40: (76, 0, 0, 3), 41: (76, 0, 0, 3), 50: (68, 0, 0, 3), 51: (56, 0, 1, 6),
    52: (54, 0, 0, 3), 53: (76, 0, 0, 3), 2: (144, 1, 0, 7), 12: (96, 1, 0, 7), 4: (126, 0, 1, 7),
    5: (100, 0, 1, 7), 6: (110, 0, 0, 3), 7: (90, 1, 1, 6), 60: (30, 0, 1, 2), 61: (50, 0, 1, 6),
    62: (40, 0, 1, 3), 63: (62, 0, 0, 5), 64: (68, 0, 0, 2),
}

SERIES = 3
# An unbalanced season: a division's rival counts three times as much as another team of the sub-league,
# and with inter-league play the other sub-leagues take this share of the games.
RIVAL_WEIGHT = 3
INTER_LEAGUE_SHARE = 0.12
SIBLINGS = 2
SUNDAY_TIME = 1335
OTHER_TIME = 1905


def read_shapes():
    """league id -> list of sub-leagues, each a list of division team counts."""
    shapes = {}
    current = None
    with open(TABLE, encoding="utf-8") as table:
        for line in table:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "league":
                current = shapes.setdefault(int(fields[1]), [])
            elif fields[0] == "sub":
                current.append([])
            elif fields[0] == "division":
                current[-1].append(0)
            elif fields[0] == "club":
                current[-1][-1] += 1
    return shapes


def schedule_key(shape, games, inter_league, balanced):
    """The key the league gives its whole schedule (LEAGUE::get_schedule_key(-1))."""
    key = ("ILY_" if inter_league else "ILN_") + ("BGY_" if balanced else "BGN_") + "G%d_" % games
    if len(shape) >= 2 or not balanced:
        for s, divisions in enumerate(shape):
            key += "SL%d_" % (s + 1)
            for d, count in enumerate(divisions):
                key += "D%d_T%d_" % (d + 1, count)
    else:
        key += "T%d_" % sum(shape[0])
    return key + "C_"


def teams_of(shape):
    """(sub-league, division) of the teams numbered 1, 2, ... in the file's order."""
    return [(s, d) for s, divisions in enumerate(shape) for d, count in enumerate(divisions) for _ in range(count)]


def targets(teams, inter_league, balanced):
    """The share of the season that each pair of teams should meet (symmetric)."""
    n = len(teams)
    sub_leagues = len({s for s, _ in teams})
    share = [[0.0] * n for _ in range(n)]
    for i in range(n):
        scope = [j for j in range(n) if j != i and (inter_league or teams[j][0] == teams[i][0])]
        if balanced:
            for j in scope:
                share[i][j] = 1.0 / len(scope)
            continue
        others = [j for j in scope if teams[j][0] != teams[i][0]]
        inter = INTER_LEAGUE_SHARE if others and sub_leagues > 1 else 0.0
        own = [j for j in scope if teams[j][0] == teams[i][0]]
        weights = {j: RIVAL_WEIGHT if teams[j] == teams[i] else 1 for j in own}
        for j in own:
            share[i][j] = (1.0 - inter) * weights[j] / sum(weights.values())
        for j in others:
            share[i][j] = inter / len(others)
    return [[(share[i][j] + share[j][i]) / 2 for j in range(n)] for i in range(n)]


def circle_round(n, r):
    """Round r of the circle method over all n teams: each meets every other once in n - 1 rounds."""
    others = list(range(1, n))
    turn = r % (n - 1)
    others = others[turn:] + others[:turn]
    ring = [0] + others
    return [(ring[k], ring[n - 1 - k]) for k in range(n // 2)]


def improve(matched, score):
    """Exchanges the opponents of two series while that brings the teams nearer their shares."""
    better = True
    while better:
        better = False
        for x in range(len(matched)):
            for y in range(x + 1, len(matched)):
                (a, b), (c, d) = matched[x], matched[y]
                now = score(a, b) + score(c, d)
                for first, second in (((a, c), (b, d)), ((a, d), (b, c))):
                    if score(*first) + score(*second) > now + 1e-9:
                        matched[x], matched[y] = first, second
                        better = True
                        break
                if better:
                    break
            if better:
                break


def compose(shape, games, inter_league, balanced, seed):
    """The series of the season as rounds of (home, away, games) with team numbers from 1."""
    rng = random.Random(seed)
    teams = teams_of(shape)
    n = len(teams)
    share = targets(teams, inter_league, balanced)
    played = [[0] * n for _ in range(n)]
    home_games = [0] * n
    last_round = set()
    order = list(range(n))
    rng.shuffle(order)  # the circle's seats, other for every sibling
    rounds = []
    rounds_count = (games + SERIES - 1) // SERIES
    for r in range(rounds_count):
        length = SERIES if r < rounds_count - 1 or games % SERIES == 0 else games % SERIES
        done = (r * SERIES) / games  # the share of the season already played
        pairs = []
        scores = {}
        for i in range(n):
            for j in range(i + 1, n):
                if share[i][j] == 0:
                    continue
                behind = share[i][j] * games * (done + length / games) - played[i][j]
                if (i, j) in last_round:
                    behind -= games  # no opponent twice in a row while another can be found
                pairs.append((-behind, rng.random(), i, j))
                scores[(i, j)] = behind
        if balanced:
            matched = [(order[a], order[b]) for a, b in circle_round(n, r)]
        else:
            pairs.sort()
            free = set(range(n))
            matched = []
            for _, _, i, j in pairs:
                if i in free and j in free:
                    free.discard(i)
                    free.discard(j)
                    matched.append((i, j))
            assert not free, "every team plays in every round"
            improve(matched, lambda i, j: scores.get((min(i, j), max(i, j)), -10 * games))
        series = []
        for i, j in matched:
            balance_i = home_games[i] * 2 - sum(played[i])
            balance_j = home_games[j] * 2 - sum(played[j])
            home, away = (i, j) if (balance_i, rng.random()) < (balance_j, rng.random()) else (j, i)
            home_games[home] += length
            played[i][j] += length
            played[j][i] += length
            series.append((home + 1, away + 1, length))
        rng.shuffle(series)
        rounds.append(series)
        last_round = set(matched)
    for i in range(n):
        assert sum(played[i]) == games
    return rounds


def write_file(path, key, games, inter_league, balanced, weekday, rounds):
    lines = ['<?xml version="1.0" encoding="ISO-8859-1"?>', ""]
    lines.append('<SCHEDULE type="%s" inter_league="%d" balanced_games="%d" games_per_team="%d" '
                 'preferred_start_day="%d">' % (key, inter_league, balanced, games, weekday))
    lines.append("\t<GAMES>")
    day = 1
    for r, series in enumerate(rounds):
        for offset in range(SERIES):
            today = [s for s in series if s[2] > offset]
            if not today:
                continue
            # Day 1 falls on the league's preferred weekday; 1 is Sunday.
            sunday = (weekday - 1 + day - 1) % 7 == 0
            for home, away, _ in today:
                lines.append('\t\t<GAME day="%d" time="%d" away="%d" home="%d" />'
                             % (day, SUNDAY_TIME if sunday else OTHER_TIME, away, home))
            day += 1
        if r % 2 == 1:
            day += 1
    lines.append("\t</GAMES>")
    lines.append("</SCHEDULE>")
    with open(path, "w", encoding="latin-1", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    shapes = read_shapes()
    os.makedirs(OUT, exist_ok=True)
    written = set()
    for league_id in sorted(SEASONS):
        games, inter_league, balanced, weekday = SEASONS[league_id]
        if balanced and not inter_league:
            continue  # the generator makes these
        shape = shapes[league_id]
        key = schedule_key(shape, games, inter_league, balanced)
        if key in written:
            continue
        written.add(key)
        for sibling in range(1, SIBLINGS + 1):
            rounds = compose(shape, games, inter_league, balanced, league_id * 100 + sibling)
            write_file(os.path.join(OUT, "%s%d.lsdl" % (key, sibling)), key, games, inter_league, balanced,
                       weekday, rounds)


if __name__ == "__main__":
    main()
