#!/usr/bin/env python3
"""Presses a key on the page that a headless Chromium shows, as the front-end's own script sends one.

Usage: cdp_key.py <devtools port> <key code> <seconds>
The page's script sends a key that is not a character as "/index.html?key=<code>" and then fetches the
screen picture again; this does the same through the page, asking again when the front-end closed the
request (it serves one connection at a time). Exits non-zero when the time runs out first.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp_click import DevTools, evaluate, page_path, wait_for_picture  # noqa: E402

SEND = (
    "window.__key = 0; fetch('/index.html?key=%d', {cache: 'no-store'})"
    ".then(r => r.text()).then(() => { document.images[0].src = '/screen.jpg?' + Date.now(); window.__key = 1; })"
    ".catch(() => { window.__key = -1; }); 'sent'"
)


def main():
    port, code, seconds = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3])
    deadline = time.time() + seconds
    devtools = DevTools(port, page_path(port, deadline))
    wait_for_picture(devtools, deadline)
    while time.time() < deadline:
        evaluate(devtools, SEND % code)
        while time.time() < deadline:
            state = evaluate(devtools, "window.__key")
            if state == 1:
                wait_for_picture(devtools, deadline)
                print("pressed", flush=True)
                return
            if state == -1:
                print("the key was not taken; sending it again", file=sys.stderr, flush=True)
                break
            time.sleep(0.2)
    raise SystemExit("the key was never taken")


if __name__ == "__main__":
    main()
