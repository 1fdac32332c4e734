#!/usr/bin/env python3
"""Fails when a source file includes a header against the layer order.

The order (lowest first) is the one docs/architecture.md gives. A file may
include headers of its own layer and of the layers below it. The game itself
(core/code/simulation/game/) is stricter: it sees only the records, the game
utilities and the engine, and never the loaded database. The known back-edges
of older code are listed below, each with its reason; new code adds none.

Usage: check_layers.py [source root]   (exit status 1 on a violation)
"""
import os
import re
import sys

# folder prefix under the source root -> (rank, name)
LAYERS = [
    ("zirk_libs/platform/", 0, "engine"),
    ("zirk_libs/platform/sdl/", 10, "platform SDL side"),
    ("zirk_libs/platform/entry/", 12, "program"),
    ("core/code/mytools/", 1, "game utilities"),
    ("core/code/model/", 2, "records"),
    ("core/code/database/", 3, "database"),
    ("core/code/news/", 4, "news"),
    ("core/code/development/", 5, "development"),
    ("core/code/simulation/game/", 6, "game"),
    ("core/code/simulation/day/", 7, "day driver"),
    ("core/code/creation/", 8, "creation"),
    ("core/code/reports/", 9, "reports"),
    ("core/code/online/", 9, "online exchange"),
    ("zirk_libs/wm/", 10, "window manager"),
    ("core/code/framework/", 11, "user interface"),
    ("core/code/pages/", 11, "user interface"),
    ("core/code/dialogs/", 11, "user interface"),
    ("core/code/browser/", 11, "user interface"),
]

# How an include text names the file it includes.
INCLUDE_PREFIXES = [
    ("zirk/", "zirk_libs/platform/"),
    ("mytools/", "core/code/mytools/"),
    ("model/", "core/code/model/"),
    ("database/", "core/code/database/"),
    ("news/", "core/code/news/"),
    ("development/", "core/code/development/"),
    ("simulation/game/", "core/code/simulation/game/"),
    ("simulation/day/", "core/code/simulation/day/"),
    ("creation/", "core/code/creation/"),
    ("reports/", "core/code/reports/"),
    ("online/", "core/code/online/"),
    ("framework/", "core/code/framework/"),
    ("pages/", "core/code/pages/"),
    ("dialogs/", "core/code/dialogs/"),
    ("browser/", "core/code/browser/"),
    ("wm_", "zirk_libs/wm/"),
    ("sdl_", "zirk_libs/platform/sdl/"),
]

# The game may see only these besides itself.
GAME_MAY_INCLUDE = ("zirk_libs/platform/", "core/code/mytools/", "core/code/model/")

# Known back-edges: (including folder, included folder) -> reason. The files
# of older code that may keep each edge are listed after; a new file may not.
BACK_EDGES = {
    ("core/code/model/", "core/code/database/"):
        "the records resolve ids and reach the loaded world through the database "
        "(new code uses model/world/record_lookups.h)",
    ("core/code/model/", "core/code/news/"):
        "coaches and players post their messages and storyline events",
    ("core/code/model/", "core/code/creation/"):
        "persons take their names from the names database and teams their random logos",
    ("core/code/database/", "core/code/news/"):
        "the database owns the message and storyline collections",
    ("core/code/database/", "core/code/creation/"):
        "the database owns the names database and reads names.dat",
}
ALLOWED_FILES = {
    ('core/code/database/', 'core/code/creation/'): [
        'core/code/database/database.cpp',
        'core/code/database/database_faces.cpp',
        'core/code/database/database_load.cpp',
        'core/code/database/database_save.cpp',
        'core/code/database/database_world.cpp',
        'core/code/database/database_world_template.cpp',
    ],
    ('core/code/database/', 'core/code/news/'): [
        'core/code/database/database_faces.cpp',
        'core/code/database/database_load.cpp',
        'core/code/database/database_messages.cpp',
        'core/code/database/database_storyline_conditions.cpp',
        'core/code/database/database_storylines.cpp',
        'core/code/database/database_world.cpp',
    ],
    ('core/code/model/', 'core/code/creation/'): [
        'core/code/model/person/person_texts.cpp',
        'core/code/model/team/team_logo.cpp',
        'core/code/model/world/world_stored_form.cpp',
    ],
    ('core/code/model/', 'core/code/database/'): [
        'core/code/model/league/draft.cpp',
        'core/code/model/league/league_average_ratings.cpp',
        'core/code/model/league/league_records.cpp',
        'core/code/model/person/face_parameters.cpp',
        'core/code/model/person/person.cpp',
        'core/code/model/person/person_texts.cpp',
        'core/code/model/player/player.cpp',
        'core/code/model/player/projected_stats.cpp',
        'core/code/model/staff/coach_daily_work.cpp',
        'core/code/model/staff/coach_job_market.cpp',
        'core/code/model/staff/coach_ratings.cpp',
        'core/code/model/staff/coach_services.cpp',
        'core/code/model/staff/human_manager.cpp',
        'core/code/model/staff/human_manager_stored_form.cpp',
        'core/code/model/staff/manager_history.cpp',
        'core/code/model/stats/player_stats_lookups.cpp',
        'core/code/model/stats/player_stats_queries.cpp',
        'core/code/model/stats/record_book.cpp',
        'core/code/model/stats/stats_cleanup.cpp',
        'core/code/model/stats/stats_spans.cpp',
        'core/code/model/stats/stats_value.cpp',
        'core/code/model/team/team.cpp',
        'core/code/model/team/team_history.cpp',
        'core/code/model/team/team_identity.cpp',
        'core/code/model/team/team_logo.cpp',
        'core/code/model/world/park.cpp',
        'core/code/model/world/world_stored_form.cpp',
    ],
    ('core/code/model/', 'core/code/news/'): [
        'core/code/model/world/world_stored_form.cpp',
    ],
}


def layer_of(path):
    best = None
    for prefix, rank, name in LAYERS:
        if path.startswith(prefix) and (best is None or len(prefix) > len(best[0])):
            best = (prefix, rank, name)
    return best


def target_of(include):
    for prefix, folder in INCLUDE_PREFIXES:
        if include.startswith(prefix):
            return folder + (include if prefix.endswith("_") else include[len(prefix):])
    return None


INCLUDE = re.compile(r'^\s*#\s*include\s+([<"])([^>"]+)[>"]')
INTERFACE_SYSTEM_HEADERS = re.compile(r"^(SDL2?/|SDL[._])")


def check(root):
    problems = []
    for top in ("core", "zirk_libs"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp", ".c")):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")
                own = layer_of(path)
                if own is None:
                    continue
                with open(os.path.join(root, path), encoding="latin-1") as source:
                    text = source.read()
                in_game = own[0] == "core/code/simulation/game/"
                if in_game and "gs_game_database" in text:
                    problems.append(f"{path}: the game reads the loaded database (gs_game_database); "
                                    "hand it what it plays with")
                for number, line in enumerate(text.splitlines(), 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    kind, include = match.groups()
                    if kind == "<":
                        if own[1] < 10 and INTERFACE_SYSTEM_HEADERS.match(include):
                            problems.append(f"{path}:{number}: the {own[2]} layer includes <{include}>")
                        continue
                    target = target_of(include)
                    if target is None:
                        continue
                    theirs = layer_of(target)
                    if theirs is None:
                        continue
                    if in_game and not target.startswith(GAME_MAY_INCLUDE + ("core/code/simulation/game/",)):
                        problems.append(f"{path}:{number}: the game includes \"{include}\" "
                                        "(it may see only model/, mytools/ and the engine)")
                        continue
                    if theirs[1] <= own[1]:
                        continue
                    edge = (own[0], theirs[0])
                    if path in ALLOWED_FILES.get(edge, ()):
                        continue
                    reason = BACK_EDGES.get(edge)
                    known = f" (a known back-edge of older files: {reason})" if reason else ""
                    problems.append(f"{path}:{number}: the {own[2]} layer includes \"{include}\" "
                                    f"of the {theirs[2]} layer above it{known}")
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_layers: {len(problems)} include(s) against the layer order of docs/architecture.md")
        return 1
    print("check_layers: every include follows the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
