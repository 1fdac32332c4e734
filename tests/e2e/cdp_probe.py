#!/usr/bin/env python3
"""Waits until the screen picture that a headless Chromium shows has the expected colours at given points.

Usage: cdp_probe.py <devtools port> <seconds> <x,y=R,G,B | x,y!=R,G,B | x,y> ...
Each probe names a point of the picture and the colour it should have there
("=") or should no longer have ("!=", a channel differing by more than 40), or
only reads the point's colour (a point alone); a channel may differ by up to 40
(the picture is a JPEG). The page (without a click)
is loaded again until every probe matches, so a screen that is still changing is given
time. Prints each probe's colour at the end ("probe x,y R,G,B"); exits
non-zero when the time runs out first.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp_click import DevTools, PIXEL_AT, evaluate, page_path, wait_for_picture  # noqa: E402

TOLERANCE = 40


def parse(argument):
    """The point, the colour (None for a point only read) and whether the colour is one to differ from."""
    point, _, colour = argument.partition("=")
    unlike = point.endswith("!")
    x, y = (int(v) for v in point.rstrip("!").split(","))
    return (x, y), tuple(int(v) for v in colour.split(",")) if colour else None, unlike


def main():
    port, seconds = int(sys.argv[1]), float(sys.argv[2])
    probes = [parse(argument) for argument in sys.argv[3:]]
    deadline = time.time() + seconds
    devtools = DevTools(port, page_path(port, deadline))
    seen = {}
    while time.time() < deadline:
        wait_for_picture(devtools, deadline)
        matched = True
        for (x, y), wanted, unlike in probes:
            value = evaluate(devtools, PIXEL_AT % (x, y))
            seen[(x, y)] = value
            colour = tuple(int(v) for v in value.split(","))
            if wanted is not None and any(abs(a - b) > TOLERANCE for a, b in zip(colour, wanted)) != unlike:
                matched = False
        if matched:
            for (x, y), _, _ in probes:
                print(f"probe {x},{y} {seen[(x, y)]}", flush=True)
            return
        time.sleep(0.5)
        # The plain page: loading the clicked address again would click again.
        devtools.call("Page.navigate", {"url": evaluate(devtools, "location.origin") + "/index.html"})
        time.sleep(0.5)
    for (x, y), wanted, unlike in probes:
        if wanted is None:
            print(f"probe {x},{y} {seen.get((x, y), 'none')}", flush=True)
            continue
        wanted_text = ("not " if unlike else "") + ",".join(map(str, wanted))
        print(f"probe {x},{y} {seen.get((x, y), 'none')} (wanted {wanted_text})", flush=True)
    raise SystemExit("the screen never showed the expected colours")


if __name__ == "__main__":
    main()
