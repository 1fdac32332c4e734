#!/usr/bin/env python3
"""Loads the web front-end's page afresh in a headless Chromium and keeps its screen picture as a PNG file.

Usage: cdp_screen.py <devtools port> <seconds> <file>
For writing a road: the points and colours of a screen are read off the kept picture.
The DevTools steps are those of cdp_click.py.
"""
import base64
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp_click import DevTools, evaluate, page_path, wait_for_picture  # noqa: E402

PICTURE_DATA = (
    "(() => { const p = document.images[0];"
    " const c = document.createElement('canvas'); c.width = p.naturalWidth; c.height = p.naturalHeight;"
    " c.getContext('2d').drawImage(p, 0, 0); return c.toDataURL('image/png'); })()"
)


def main():
    port, seconds, target = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3]
    deadline = time.time() + seconds
    devtools = DevTools(port, page_path(port, deadline))
    url = evaluate(devtools, "document.URL").split("?", 1)[0]
    devtools.call("Page.navigate", {"url": url + "?screen=" + str(int(time.time() * 1000))})
    time.sleep(0.5)
    wait_for_picture(devtools, deadline)
    data = evaluate(devtools, PICTURE_DATA)
    with open(target, "wb") as out:
        out.write(base64.b64decode(data.split(",", 1)[1]))
    print("screen " + target, flush=True)


if __name__ == "__main__":
    main()
