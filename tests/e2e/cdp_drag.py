#!/usr/bin/env python3
"""Drags with the left button across the first picture of the page that a headless Chromium shows.

Usage: cdp_drag.py <devtools port> <x1> <y1> <x2> <y2> <seconds>
The button goes down at (x1, y1), the mouse moves to (x2, y2) in a few steps and the button comes up there;
points are relative to the picture's top left corner. The page's script sends the press, the moves and the
release as queries of their own (one connection at a time: each step waits before the next). Prints the
picture's size, then "dragged" once the picture was fetched again after the release.
"""
import sys
import time

from cdp_click import DevTools, evaluate, page_path, wait_for_picture

STEPS = 4
PAUSE = 1.0


def main():
    port = int(sys.argv[1])
    x1, y1, x2, y2 = (int(value) for value in sys.argv[2:6])
    deadline = time.time() + float(sys.argv[6])
    devtools = DevTools(port, page_path(port, deadline))
    left, top, width, height = wait_for_picture(devtools, deadline)
    print(f"picture {width}x{height} at {left},{top}", flush=True)

    def mouse(kind, x, y, buttons):
        devtools.call(
            "Input.dispatchMouseEvent",
            {"type": kind, "x": left + x, "y": top + y, "button": "left", "buttons": buttons, "clickCount": 1},
        )

    mouse("mousePressed", x1, y1, 1)
    time.sleep(PAUSE)
    for step in range(1, STEPS + 1):
        mouse("mouseMoved", x1 + (x2 - x1) * step // STEPS, y1 + (y2 - y1) * step // STEPS, 1)
        time.sleep(PAUSE)
    before = evaluate(devtools, "document.images[0].src")
    mouse("mouseReleased", x2, y2, 0)
    while time.time() < deadline:
        if evaluate(devtools, "document.images[0].src") != before:
            break
        time.sleep(0.2)
    else:
        raise SystemExit("the picture was never fetched again after the release")
    wait_for_picture(devtools, deadline)
    print("dragged", flush=True)


if __name__ == "__main__":
    main()
