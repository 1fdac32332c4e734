#!/usr/bin/env python3
"""Writes the world text database of a new world into data/database.

The nations, cities, names and nicknames are the tables of this folder,
written for this program; schools and weather are derived from the cities
with seeded draws and a seasonal approximation (below). The flags are made
by make_nation_flags.py. Run from anywhere: python3 make_world_data.py
"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "data", "database")

exec(open(os.path.join(HERE, "nations.py"), encoding="utf-8").read())
exec(open(os.path.join(HERE, "cities.py"), encoding="utf-8").read())
exec(open(os.path.join(HERE, "names.py"), encoding="utf-8").read())
exec(open(os.path.join(HERE, "nicknames.py"), encoding="utf-8").read())

MAX_SET_TOTAL = 32767


def write_lines(name, lines):
    text = "\n".join(lines) + "\n"
    text.encode("cp1252")  # every text fits code page 1252
    with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def clean(text):
    return text.replace(",", "")


def nations_file():
    lines = ["id,name,short name,abbreviation,nationality,continent,quality,"
             "language 1,percent 1,language 2,percent 2,language 3,percent 3,language 4,percent 4,"
             "African,Asian,East Indian,Caucasian,Hispanic"]
    for n in NATIONS:
        nid, name, short, abbr, nationality, continent, quality, langs, shares, _ = n
        pairs = list(langs) + [(0, 0)] * (4 - len(langs))
        fields = [nid, name, short, abbr, nationality, continent, quality]
        for lang, pct in pairs:
            fields += [lang, pct]
        fields += list(shares)
        lines.append(",".join(clean(str(f)) for f in fields))
    write_lines("nations.txt", lines)


def all_cities():
    out = []
    for name, pop, region, lat, lon in US:
        out.append((name, pop, 1, region, lat, lon))
    for name, pop, region, lat, lon in CA:
        out.append((name, pop, 2, region, lat, lon))
    for nid in sorted(OTHER):
        for name, pop, lat, lon in OTHER[nid]:
            out.append((name, pop, nid, "", lat, lon))
    for nid in sorted(PRESET_PLACES):
        for name, pop, region, lat, lon in PRESET_PLACES[nid]:
            out.append((name, pop, nid, region, lat, lon))
    return out


def cities_file(cities):
    write_lines("cities.txt", ["%s,%d,%d,%s,%.2f,%.2f" % (clean(c[0]), c[1], c[2], c[3], c[4], c[5]) for c in cities])


def weights_for(count):
    # Rank weights: the first name about 40 times the last, the set total
    # held to 32767 so that one 15-bit draw can reach every name.
    raw = [max(1, round(400.0 / (1 + rank * 0.25))) for rank in range(count)]
    total = sum(raw)
    if total > MAX_SET_TOTAL:
        raw = [max(1, w * MAX_SET_TOTAL // total) for w in raw]
    return raw


def name_list(table, name_set):
    text = table[name_set]
    names = []
    for phrase in MULTI_WORD.get(name_set, []) if table is LAST else []:
        if phrase in text:
            text = text.replace(phrase, " ")
            names.append(phrase)
    words = names + text.split()
    seen = []
    for w in words:
        if w not in seen:
            seen.append(w)
    return seen


def names_files():
    for table, file_name in ((FIRST, "first_names.txt"), (LAST, "names.txt")):
        lines = []
        for name_set in sorted(table):
            names = name_list(table, name_set)
            for name, weight in zip(names, weights_for(len(names))):
                lines.append("%s,%d,%d" % (clean(name), weight, name_set))
        write_lines(file_name, lines)
    write_lines("nick_names.txt", [clean(n) for n in PLAYER_NICK_NAMES])
    for n in TEAM_NICK_NAMES:
        assert n and not any(f in n for f in FORBIDDEN), n
    write_lines("team_nick_names.txt", [clean(n) for n in TEAM_NICK_NAMES])


ETHNICITY_ROWS = {
    0: ("U.S. (Modern)", (150, 40, 20, 650, 140)), 1: ("Hispanic", (150, 0, 0, 150, 700)),
    2: ("Japanese", (0, 1000, 0, 0, 0)), 3: ("Korean", (0, 1000, 0, 0, 0)), 4: ("Chinese", (0, 1000, 0, 0, 0)),
    5: ("Portugese", (100, 0, 0, 700, 200)), 6: ("Dutch", (200, 0, 0, 700, 100)), 7: ("German", (10, 10, 0, 980, 0)),
    8: ("French", (60, 10, 10, 910, 10)), 9: ("Italian", (10, 0, 0, 990, 0)), 10: ("Scandinavien", (0, 0, 0, 1000, 0)),
    11: ("Taiwanese", (0, 1000, 0, 0, 0)), 12: ("South African", (800, 0, 30, 170, 0)),
    19: ("African", (1000, 0, 0, 0, 0)), 20: ("UK", (40, 20, 60, 880, 0)), 39: ("U.S. (Historical)", (20, 0, 0, 960, 20)),
}


def ethnicities_file():
    lines = ["// set,label,African,Asian,East Indian,Caucasian,Hispanic (per mille)"]
    for name_set in sorted(ETHNICITY_ROWS):
        label, shares = ETHNICITY_ROWS[name_set]
        lines.append("%d,%s,%s" % (name_set, label, ",".join(str(s) for s in shares)))
    write_lines("ethnicities.txt", lines)


BASEBALL_NATIONS = {n[0] for n in NATIONS if n[6] >= 3}


def schools_file(cities, rng):
    lines = ["college,name,city,region,nation,latitude,longitude,strength,quality,text 5,text 6,text 4"]
    for name, pop, nid, region, lat, lon in cities:
        base = clean(name)
        if nid == 1:
            kinds = []
            if pop >= 50000:
                kinds.append(1)
            kinds.append(0)
        elif nid in BASEBALL_NATIONS:
            kinds = [1, 0]
        else:
            continue
        for college in kinds:
            school = "%s %s" % (base, "University" if college else "High School")
            strength = rng.randint(1, 5)
            quality = rng.randint(1, 10)
            lines.append("%d,%s,%s,%s,%d,%.2f,%.2f,%d,%d,,," % (college, school, base, region, nid, lat, lon,
                                                             strength, quality))
    write_lines("schools.txt", lines)


# Hours of a day in which a game overlaps a spell of rain: the game's three
# hours plus the average spell's three.
RAIN_HOURS_PER_GAME_OVERLAP = 3.0 + 3.0


def monthly_climate(lat):
    # Seasonal approximation from latitude alone (no climate normals are at
    # hand): the yearly mean falls from 80 F at the equator by 0.55 F a degree,
    # the swing grows by 0.55 F a degree; the warmest month is July north of
    # the equator and January south of it.
    # Rain: the share of a month's days with rain is wetter near the equator
    # and a little wetter in each hemisphere's summer (about 30% in a US
    # summer). The file gives the chance of rain during one game, which the
    # game's weather draw reads: a game of about three hours sees rain on a
    # rainy day when a spell of rain (a few hours, about three on average)
    # overlaps it, that is on (3 + 3) / 24 = a quarter of the rainy days.
    # So the chance of rain during a game is a quarter of the rainy days'
    # share: 2-11%, about 7-8% in a US summer.
    a = abs(lat)
    mean = 80.0 - 0.55 * a
    swing = 0.55 * a
    temps, rains = [], []
    for m in range(12):
        phase = math.cos(2 * math.pi * (m - 6) / 12.0)  # +1 in July
        if lat < 0:
            phase = -phase
        temps.append(int(round(mean + swing * phase)))
        rainy_days = max(5.0, min(60.0, 40.0 - 0.4 * a + 6.0 * phase))
        rains.append(int(round(rainy_days * RAIN_HOURS_PER_GAME_OVERLAP / 24.0)))
    return temps, rains


def weather_file(cities):
    lines = ["// nation,city,region,wind,temperature Jan..Dec (F),chance of rain during a game Jan..Dec (%)",
             "// derived from latitude: see make_world_data.py"]
    regions = {}
    nation_lat = {}
    for name, pop, nid, region, lat, lon in cities:
        nation_lat.setdefault(nid, []).append((pop, lat))
        if region:
            regions.setdefault((nid, region), []).append((pop, lat))

    def row(nid, city, region, lat, wind):
        temps, rains = monthly_climate(lat)
        return ",".join([str(nid), city, region, str(wind)] + [str(t) for t in temps] + [str(r) for r in rains])

    for nid in sorted(nation_lat):
        biggest = max(nation_lat[nid])
        lines.append(row(nid, "", "", biggest[1], 8))
    for (nid, region) in sorted(regions):
        biggest = max(regions[(nid, region)])
        lines.append(row(nid, "", region, biggest[1], 8))
    write_lines("weather.txt", lines)


def main():
    os.makedirs(OUT, exist_ok=True)
    rng = random.Random(2010)
    cities = all_cities()
    nations_file()
    cities_file(cities)
    names_files()
    ethnicities_file()
    schools_file(cities, rng)
    weather_file(cities)


if __name__ == "__main__":
    main()
