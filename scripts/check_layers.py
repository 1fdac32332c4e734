#!/usr/bin/env python3
"""Fails when a source file includes a header against the layer order.

The order (lowest first) is the one docs/architecture.md gives. A file may
include headers of its own layer and of the layers below it. The game itself
(core/code/simulation/game/) is stricter: it sees only the records, the game
utilities and the engine, and never the loaded database. A lower layer that
needs a higher one asks it through a service the higher layer installs. The
folders of the source tree must not include each other in a circle either, so
that no two folders of one layer (or of layers of equal rank) can grow into
one. There are no exceptions.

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
    ("core/code/faces/", 3.5, "face pictures"),
    ("core/code/news/", 4, "news"),
    ("core/code/development/", 5, "development"),
    ("core/code/simulation/game/", 6, "game"),
    ("core/code/simulation/presentation/", 6.5, "game presentation"),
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
    ("faces/", "core/code/faces/"),
    ("news/", "core/code/news/"),
    ("development/", "core/code/development/"),
    ("simulation/game/", "core/code/simulation/game/"),
    ("simulation/presentation/", "core/code/simulation/presentation/"),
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
    edges = {}  # (including folder, included folder) -> the first include of that edge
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
                    if theirs[0] != own[0]:
                        edges.setdefault((own[0], theirs[0]), f"{path}:{number}")
                    if theirs[1] <= own[1]:
                        continue
                    problems.append(f"{path}:{number}: the {own[2]} layer includes \"{include}\" "
                                    f"of the {theirs[2]} layer above it")
    problems.extend(circles(edges))
    return problems


def circles(edges):
    """One problem per set of folders that include each other in a circle."""
    graph = {}
    for source, target in edges:
        graph.setdefault(source, set()).add(target)
        graph.setdefault(target, set())
    # Tarjan's strongly connected components, iteratively.
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = [0]
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    found.append(sorted(component))
    problems = []
    for component in sorted(found):
        path = shortest_circle(component[0], set(component), graph)
        steps = "; ".join(f"{source} -> {target} ({edges[(source, target)]})"
                          for source, target in zip(path, path[1:]))
        problems.append("the folders " + ", ".join(component) + " include each other in a circle: " + steps)
    return problems


def shortest_circle(start, members, graph):
    """The shortest path of includes from start back to start within members."""
    came_from = {}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for child in sorted(graph[node]):
            if child not in members or child in came_from:
                continue
            came_from[child] = node
            if child == start:
                path = [start]
                while True:
                    path.append(came_from[path[-1]])
                    if path[-1] == start:
                        return list(reversed(path))
            queue.append(child)
    return [start]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_layers: {len(problems)} problem(s) with the layer order of docs/architecture.md")
        return 1
    print("check_layers: every include follows the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
