#!/usr/bin/env python3
"""Types on the page that a headless Chromium shows, as the front-end's own script sends keys and characters.

Usage: cdp_type.py <devtools port> <seconds> <input> ...
       cdp_type.py <devtools port> <seconds> --at-once <text>
Each input is "key=<code>" (a key that is not a character, such as 8 for backspace) or "char=<code>" (a
typed character); they are sent one after the other through the page, each asked again when the front-end
closed the request (it serves one connection at a time). With --at-once the text's characters are pressed on
the browser's keyboard as fast as it takes them, the page's own script sending them on, and the tool waits
until the script has sent the last and shown the picture after it. Exits non-zero when the time runs out
first.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp_click import DevTools, evaluate, page_path, wait_for_picture  # noqa: E402

SEND = (
    "window.__typed = 0; fetch('/index.html?%s', {cache: 'no-store'})"
    ".then(r => r.text()).then(() => { document.images[0].src = '/screen.jpg?' + Date.now(); window.__typed = 1; })"
    ".catch(() => { window.__typed = -1; }); 'sent'"
)


def send(devtools, value, deadline):
    while time.time() < deadline:
        evaluate(devtools, SEND % value)
        while time.time() < deadline:
            state = evaluate(devtools, "window.__typed")
            if state == 1:
                return
            if state == -1:
                break
            time.sleep(0.1)
    raise SystemExit("%s was never taken" % value)


# The time in the page's clock of its picture's last request ("/screen.jpg?<ms>" or "?retry=<ms>").
PICTURE_TIME = (
    "(() => { const p = document.images[0]; const q = p ? p.src.split('?')[1] || '' : '';"
    " return Number(q.replace('retry=', '')) || 0; })()"
)


def press_at_once(devtools, text, deadline):
    for character in text:
        for kind in ("keyDown", "keyUp"):
            event = {"type": kind, "key": character}
            if kind == "keyDown":
                event["text"] = character
            devtools.call("Input.dispatchKeyEvent", event)
    # Every key press has queued its character by now: the script asks for the picture again only once the
    # queue is empty, so a picture asked for after this moment follows the last character.
    pressed = evaluate(devtools, "Date.now()")
    while time.time() < deadline:
        asked = evaluate(devtools, PICTURE_TIME)
        if isinstance(asked, (int, float)) and asked > pressed:
            return
        time.sleep(0.1)
    raise SystemExit("the page did not send on what was typed")


def main():
    port, seconds = int(sys.argv[1]), float(sys.argv[2])
    deadline = time.time() + seconds
    devtools = DevTools(port, page_path(port, deadline))
    wait_for_picture(devtools, deadline)
    if sys.argv[3:4] == ["--at-once"]:
        press_at_once(devtools, sys.argv[4], deadline)
    else:
        for value in sys.argv[3:]:
            send(devtools, value, deadline)
    wait_for_picture(devtools, deadline)
    print("typed", flush=True)


if __name__ == "__main__":
    main()
