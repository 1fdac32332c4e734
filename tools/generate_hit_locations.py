#!/usr/bin/env python3
"""Writes core/code/simulation/game/hit_location_tables.cpp: the tables that place a batted ball.

There is one table per outcome (ground-ball out, air out, single, double,
triple, home run), batter side and ball kind: 36 in all. Eleven of them are
fixed figures kept below as they are. The other 25 are made here:

1. Each zone of the field gets a weight from a simple model of where balls of
   that kind and outcome land: a direction weight that pulls ground balls
   strongly, line drives less and fly balls little toward the batter's pull
   side (sector 0 is the left-field line, 6 the right-field line), times a
   depth weight that depends on the outcome (outs at the fielders' normal
   depth, singles through the holes and in front of the outfielders, extra-
   base hits deep, in the gaps and down the lines).
2. For the out tables the zones that the fielder tables split between
   fielders carry a tally: the draw range of their entry (the number of balls
   of that kind and side seen in the zone, 601 fly balls of left-side batters
   to "78D" for example). Within those zones the tallies replace the model's
   weights, scaled so that together they keep the model's share.
3. The table keeps the heaviest eligible zones, as many as it has entries,
   always with the first and the last code of its range; hit tables use no
   foul-ground zone and ground-ball tables infield zones only.
4. The ground-ball-out tables are then fitted to the fielders who make those
   outs in real baseball, by batter side (GROUND_OUT_FIELDERS): each zone's
   weight is scaled by the shortfall of the fielders who take balls there (its
   fielder-table split, or the zone's own fielder), repeatedly, until the
   fielders' shares match. The model still decides how a fielder's share is
   spread over his zones.
5. The weights become cumulative bounds on 100000, each zone at least one
   draw, in falling code order.

Usage: tools/generate_hit_locations.py [source root]
"""
import math
import os
import re
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
GAME = os.path.join(ROOT, "core/code/simulation/game")

GROUND, LINE, FLY, POPUP = 0, 1, 2, 3

# The tables kept as they are: (outcome, left side, kind) -> [(code, bound)].
FIXED = {
    (7, 1, GROUND): [(32, 2213), (35, 29428), (28, 31010), (16, 39554), (19, 100000)],
    (7, 1, POPUP): [(74, 2128), (63, 10639), (56, 19150), (53, 44682), (51, 46810), (46, 48938), (41, 51066),
                    (32, 89364), (30, 93619), (23, 97874), (16, 100000)],
    (7, 0, GROUND): [(32, 3578), (35, 88026), (16, 92071), (19, 100000)],
    (8, 1, GROUND): [(35, 1724), (16, 20689), (19, 100000)],
    (8, 1, POPUP): [(74, 33333), (53, 66666), (32, 100000)],
    (8, 0, GROUND): [(32, 5556), (35, 38889), (19, 100000)],
    (8, 0, POPUP): [(77, 25000), (74, 50000), (16, 100000)],
    (9, 1, LINE): [(70, 20812), (69, 59391), (68, 62437), (64, 64468), (61, 64976), (60, 93402), (53, 94418),
                   (49, 96956), (48, 98479), (47, 99494), (44, 100000)],
    (9, 1, FLY): [(70, 16936), (69, 51240), (68, 59115), (64, 62675), (60, 92233), (57, 92449), (49, 93420),
                  (48, 95685), (47, 99676), (44, 100000)],
    (9, 0, LINE): [(70, 997), (69, 3323), (68, 4320), (64, 9636), (60, 13290), (57, 13622), (49, 37210),
                   (48, 76745), (47, 100000)],
    (9, 0, FLY): [(70, 869), (69, 3104), (68, 5959), (64, 13718), (61, 13780), (60, 18187), (57, 18311),
                  (49, 34698), (48, 73308), (47, 99627), (44, 100000)],
}

# The tables made here: (outcome, left side, kind) -> (entries, first code, last code).
MADE = {
    (4, 1, GROUND): (36, 0, 43),
    (4, 0, GROUND): (34, 0, 43),
    (5, 1, LINE): (58, 0, 77),
    (5, 1, FLY): (47, 13, 77),
    (5, 1, POPUP): (61, 0, 77),
    (5, 0, LINE): (59, 0, 77),
    (5, 0, FLY): (50, 2, 77),
    (5, 0, POPUP): (62, 0, 77),
    (6, 1, GROUND): (34, 0, 43),
    (6, 1, LINE): (34, 13, 77),
    (6, 1, FLY): (24, 16, 77),
    (6, 1, POPUP): (22, 0, 77),
    (6, 0, GROUND): (34, 0, 43),
    (6, 0, LINE): (34, 12, 77),
    (6, 0, FLY): (26, 2, 77),
    (6, 0, POPUP): (21, 0, 77),
    (7, 1, LINE): (46, 12, 77),
    (7, 1, FLY): (28, 44, 77),
    (7, 0, LINE): (46, 12, 77),
    (7, 0, FLY): (28, 44, 77),
    (7, 0, POPUP): (19, 14, 77),
    (8, 1, LINE): (37, 12, 77),
    (8, 1, FLY): (20, 44, 72),
    (8, 0, LINE): (35, 14, 77),
    (8, 0, FLY): (20, 44, 76),
}

ORDER = [(4, 1, GROUND), (4, 0, GROUND), (5, 1, LINE), (5, 1, FLY), (5, 1, POPUP), (5, 0, LINE), (5, 0, FLY),
         (5, 0, POPUP), (6, 1, GROUND), (6, 1, LINE), (6, 1, FLY), (6, 1, POPUP), (6, 0, GROUND), (6, 0, LINE),
         (6, 0, FLY), (6, 0, POPUP), (7, 1, GROUND), (7, 1, LINE), (7, 1, FLY), (7, 1, POPUP), (7, 0, GROUND),
         (7, 0, LINE), (7, 0, FLY), (7, 0, POPUP), (8, 1, GROUND), (8, 1, LINE), (8, 1, FLY), (8, 1, POPUP),
         (8, 0, GROUND), (8, 0, LINE), (8, 0, FLY), (8, 0, POPUP), (9, 1, LINE), (9, 1, FLY), (9, 0, LINE),
         (9, 0, FLY)]

# Who fields the ground-ball outs that are not bunts, in percent by batter side (1 left, 0 right): the pull
# side takes the most, the middle infielders more than the corners (about a third of all ground outs at the
# corners together), the pitcher about 7 in 100 and the catcher a few dribblers.
GROUND_OUT_FIELDERS = {
    1: {1: 7.0, 2: 1.0, 3: 24.0, 4: 37.0, 5: 9.0, 6: 22.0},
    0: {1: 7.0, 2: 1.0, 3: 6.0, 4: 19.0, 5: 29.0, 6: 38.0},
}

KIND_NAMES = {GROUND: "ground ball", LINE: "line drive", FLY: "fly ball", POPUP: "popup"}
OUTCOME_NAMES = {4: "Ground-ball out", 5: "Air out", 6: "Single", 7: "Double", 8: "Triple", 9: "Home run"}


def read_zones():
    """The zone properties from hit_locations.cpp: code -> dict."""
    text = open(os.path.join(GAME, "hit_locations.cpp")).read()
    zones = {}
    for m in re.finditer(r'\{"([^"]+)", (\d+), (\d+), (-?\d+), (\d+), (\d+), (\d+), (\d+)\},\s*// (\d+)', text):
        code = int(m.group(9))
        zones[code] = dict(text=m.group(1), fielder=int(m.group(2)), sector=int(m.group(3)),
                           depth=int(m.group(4)), lane=int(m.group(5)), infield_depth=int(m.group(6)),
                           foul=m.group(7) == "1", soft=m.group(8) == "1")
    return zones


def read_fielder_splits():
    """The normal fielder entry of each ground-ball zone: (left side, code) -> {position: share}."""
    text = open(os.path.join(GAME, "hit_locations.cpp")).read()
    splits = {}
    for m in re.finditer(r"\{0, (\d+), (\d+), 0, (\d+), \d+, \{((?:\{\d+, \d+\},? ?)+)\}\}", text):
        left, code, span = int(m.group(1)), int(m.group(2)), int(m.group(3))
        shares = [tuple(int(x) for x in pair) for pair in re.findall(r"\{(\d+), (\d+)\}", m.group(4))]
        split = {}
        taken = 0
        for i, (position, draws) in enumerate(shares):
            # A draw of 1..span + 1: the last share also takes the draws above the others.
            n = draws if i < len(shares) - 1 else span + 1 - taken
            split[position] = split.get(position, 0.0) + n / (span + 1)
            taken += draws
        splits[(left, code)] = split
    return splits


def fit_to_fielders(weights, left, zones, splits):
    """Scales the weights of a ground-ball-out table until its fielders take their real shares."""
    target = GROUND_OUT_FIELDERS[left]
    total_target = sum(target.values())
    split_of = {c: splits.get((left, c), {zones[c]["fielder"]: 1.0}) for c in weights}
    for _ in range(500):
        total = sum(weights.values())
        share = {f: 0.0 for f in target}
        for c, w in weights.items():
            for f, part in split_of[c].items():
                share[f] += w * part / total
        for c in weights:
            weights[c] *= sum(part * (target[f] / total_target) / share[f] for f, part in split_of[c].items())
    return weights


def read_tallies():
    """The draw range of each normal fielder entry: (kind, left side, code) -> tally."""
    text = open(os.path.join(GAME, "hit_locations.cpp")).read()
    tallies = {}
    for m in re.finditer(r"\{(\d+), (\d+), (\d+), (\d+), (\d+), \d+, \{", text):
        kind, left, code, variant, span = (int(g) for g in m.groups())
        if variant == 0 and span >= 10:
            tallies[(kind, left, code)] = span
    return tallies


def direction_weight(sector, left, kind):
    pull = {GROUND: 0.8, LINE: 0.35, FLY: 0.2, POPUP: 0.3}[kind]
    s = 6 - sector if left else sector
    return math.exp(pull * (3 - s) / 3)


def depth_of(zone):
    return 3.5 if zone["depth"] < 0 else zone["depth"]


def is_gap(text):
    return text.startswith("78") or text.startswith("89")


def is_line(text):
    return text.startswith("7L") or text.startswith("9L")


def depth_weight(outcome, kind, code, zone):
    """The outcome's weight of a zone before the direction."""
    infield = code <= 43
    inner = zone["infield_depth"]
    d = depth_of(zone)
    text = zone["text"]
    battery = code <= 11
    if outcome == 4:
        if zone["foul"]:
            return 0.005
        w = {0: 0.25, 1: 0.6, 2: 1.0, 3: 0.55, 4: 0.12}[inner]
        # A grounder down the line is rarely an out: most get past the corner man.
        if text in ("3L", "5L"):
            w *= 0.3
        return w * (0.25 if 4 <= code <= 11 else 1.0)
    if outcome == 5 and kind == LINE:
        if zone["foul"]:
            return 0.02
        if infield:
            return 0.05 if battery else {0: 0.05, 1: 0.3, 2: 0.5, 3: 0.45, 4: 0.3}[inner]
        return {1: 0.4, 2: 1.0, 3: 0.8, 3.5: 0.5, 4: 0.15}[d]
    if outcome == 5 and kind == FLY:
        if zone["foul"]:
            return 0.25 if not infield else 0.08
        if infield:
            return 0.3 if inner >= 3 else 0.08
        return {1: 0.35, 2: 1.0, 3: 1.0, 3.5: 0.8, 4: 0.35}[d]
    if outcome == 5 and kind == POPUP:
        if infield:
            if zone["foul"]:
                return 0.9
            if battery:
                return 0.7
            return {0: 1.0, 1: 1.0, 2: 1.0, 3: 0.8, 4: 0.4}[inner]
        if zone["foul"]:
            return 0.15
        return {1: 0.25, 2: 0.05, 3: 0.01, 3.5: 0.01, 4: 0.01}[d]
    if outcome == 6 and kind == GROUND:
        if battery:
            return 0.05
        return {0: 0.15, 1: 0.35, 2: 0.5, 3: 1.0, 4: 1.0}[inner]
    if outcome == 6 and kind == LINE:
        if infield:
            return 0.35 if inner >= 3 else 0.1
        return {1: 1.0, 2: 0.6, 3: 0.1, 3.5: 0.06, 4: 0.02}[d]
    if outcome == 6 and kind == FLY:
        if infield:
            return 0.4 if inner >= 3 else 0.05
        return {1: 1.0, 2: 0.3, 3: 0.04, 3.5: 0.03, 4: 0.01}[d]
    if outcome == 6 and kind == POPUP:
        if infield:
            return 0.1 if battery else (0.6 if inner >= 2 else 0.2)
        return {1: 1.0, 2: 0.2, 3: 0.02, 3.5: 0.02, 4: 0.01}[d]
    if outcome == 7:
        if infield:
            return 0.25 if inner >= 3 else 0.05
        w = {1: 0.08, 2: 0.5, 3: 1.0, 3.5: 1.0, 4: 1.0}[d] if kind != POPUP else {1: 1.0, 2: 0.4, 3: 0.1,
                                                                                     3.5: 0.1, 4: 0.05}[d]
        if is_gap(text):
            w *= 1.5
        if is_line(text):
            w *= 1.6 if kind == LINE else 1.3
        return w
    if outcome == 8:
        if infield:
            return 0.05
        w = {1: 0.02, 2: 0.15, 3: 0.6, 3.5: 0.8, 4: 1.0}[d]
        if is_gap(text):
            w *= 1.8 if kind == LINE else 2.0
        if text.startswith("9L"):
            w *= 1.5
        return w
    raise ValueError((outcome, kind))


def make_table(key, zones, tallies, splits):
    outcome, left, kind = key
    entries, first, last = MADE[key]
    hit = outcome >= 6
    eligible = []
    for code in range(first, last + 1):
        zone = zones[code]
        if hit and zone["foul"]:
            continue
        if kind == GROUND and code > 43:
            continue
        eligible.append(code)
    weights = {c: depth_weight(outcome, kind, c, zones[c]) * direction_weight(zones[c]["sector"], left, kind)
               for c in eligible}
    if outcome in (4, 5):
        tallied = [c for c in eligible if (kind, left, c) in tallies]
        model = sum(weights[c] for c in tallied)
        counts = sum(tallies[(kind, left, c)] for c in tallied)
        if tallied and counts > 0:
            for c in tallied:
                weights[c] = tallies[(kind, left, c)] * model / counts
    chosen = sorted(eligible, key=lambda c: (-weights[c], c))[:entries]
    for end in (first, last):
        if end not in chosen:
            lightest = min((c for c in chosen if c not in (first, last)), key=lambda c: (weights[c], -c))
            chosen[chosen.index(lightest)] = end
    assert len(chosen) == entries == len(set(chosen)), key
    if outcome == 4:
        weights = fit_to_fielders({c: weights[c] for c in chosen}, left, zones, splits)
    chosen.sort(reverse=True)
    total = sum(weights[c] for c in chosen)
    bounds = []
    running = 0.0
    previous = 0
    for i, c in enumerate(chosen):
        running += weights[c]
        bound = 100000 if i == len(chosen) - 1 else int(round(running / total * 100000))
        left_for_rest = len(chosen) - 1 - i
        bound = max(bound, previous + 1)
        bound = min(bound, 100000 - left_for_rest)
        bounds.append((c, bound))
        previous = bound
    return bounds


def main():
    zones = read_zones()
    tallies = read_tallies()
    splits = read_fielder_splits()
    tables = dict(FIXED)
    for key in MADE:
        tables[key] = make_table(key, zones, tallies, splits)
    out = []
    out.append("// The 36 tables that place a batted ball: per outcome, batter side and ball kind, code:bound pairs in")
    out.append("// draw order, the bounds rising to 100000.")
    out.append("//")
    out.append("// Written by tools/generate_hit_locations.py; do not edit by hand. Eleven tables are fixed figures;")
    out.append("// the other 25 come from a model of where balls of each kind and outcome land (the pull of the")
    out.append("// batter's side by ball kind, the depth by outcome, the gaps and lines for extra-base hits),")
    out.append("// with the zones of the out tables weighted by the tallies behind the fielder tables; the ground-ball-out")
    out.append("// tables fitted to the fielders who make those outs in real baseball.")
    out.append("// clang-format off")
    out.append('#include "simulation/game/game_codes.h"')
    out.append('#include "simulation/game/hit_locations.h"')
    out.append("")
    out.append("namespace {")
    out.append("")
    names = {}
    for key in ORDER:
        outcome, left, kind = key
        name = "TABLE_%d_%s_%s" % (outcome, "LEFT" if left else "RIGHT", KIND_NAMES[kind].upper().replace(" ", "_"))
        names[key] = name
        side = "left-side" if left else "right-side"
        out.append("// %s, %s batter, %s (%d entries)." % (OUTCOME_NAMES[outcome], side, KIND_NAMES[kind],
                                                           len(tables[key])))
        out.append("constexpr LOCATION_ENTRY %s[] = {" % name)
        line = "   "
        for code, bound in tables[key]:
            item = " {%d, %d}," % (code, bound)
            if len(line) + len(item) > 110:
                out.append(line)
                line = "   "
            line += item
        out.append(line)
        out.append("};")
        out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("#define LOCATION_TABLE_OF(outcome, left, kind, table) \\")
    out.append("    { outcome, left, kind, table, static_cast<int32_t>(sizeof table / sizeof table[0]) }")
    out.append("")
    out.append("const LOCATION_TABLE LOCATION_TABLES[LOCATION_TABLE_COUNT] = {")
    kinds = {GROUND: "BALL_GROUND", LINE: "BALL_LINE_DRIVE", FLY: "BALL_FLY", POPUP: "BALL_POPUP"}
    for key in ORDER:
        outcome, left, kind = key
        out.append("    LOCATION_TABLE_OF(%d, %d, %s, %s)," % (outcome, left, kinds[kind], names[key]))
    out.append("};")
    out.append("")
    out.append("#undef LOCATION_TABLE_OF")
    out.append("// clang-format on")
    open(os.path.join(GAME, "hit_location_tables.cpp"), "w").write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
