#!/usr/bin/env python3
"""Types a text on the page that a headless Chromium shows, one character after the other, as the front-end's
own script sends typed characters ("/index.html?char=<code>"), then fetches the screen picture again.

Usage: cdp_type.py <devtools port> <text> <seconds>
Exits non-zero when the time runs out before every character was taken.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp_click import DevTools, evaluate, page_path, wait_for_picture  # noqa: E402

SEND = (
    "window.__char = 0; fetch('/index.html?char=%d', {cache: 'no-store'})"
    ".then(r => r.text()).then(() => { document.images[0].src = '/screen.jpg?' + Date.now(); window.__char = 1; })"
    ".catch(() => { window.__char = -1; }); 'sent'"
)


def send(devtools, code, deadline):
    while time.time() < deadline:
        evaluate(devtools, SEND % code)
        while time.time() < deadline:
            state = evaluate(devtools, "window.__char")
            if state == 1:
                return
            if state == -1:
                print("the character was not taken; sending it again", file=sys.stderr, flush=True)
                break
            time.sleep(0.1)
    raise SystemExit("the character %r was never taken" % chr(code))


def main():
    port, text, seconds = int(sys.argv[1]), sys.argv[2], float(sys.argv[3])
    deadline = time.time() + seconds
    devtools = DevTools(port, page_path(port, deadline))
    wait_for_picture(devtools, deadline)
    for character in text:
        send(devtools, ord(character), deadline)
    wait_for_picture(devtools, deadline)
    print("typed", flush=True)


if __name__ == "__main__":
    main()
