#!/usr/bin/env python3
"""Loads the web front-end's page afresh in a headless Chromium and prints pixels of its picture.

Usage: cdp_pixels.py <devtools port> <seconds> <x> <y> [<x> <y> ...]
Prints "probe R,G,B" for each point (relative to the picture's top left corner) of a newly served picture.
The DevTools steps are those of cdp_click.py.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp_click import PIXEL_AT, DevTools, evaluate, page_path, wait_for_picture  # noqa: E402


def main():
    port, seconds = int(sys.argv[1]), float(sys.argv[2])
    points = [(int(sys.argv[i]), int(sys.argv[i + 1])) for i in range(3, len(sys.argv) - 1, 2)]
    deadline = time.time() + seconds
    devtools = DevTools(port, page_path(port, deadline))
    # A new picture: the page of the front-end without a click.
    url = evaluate(devtools, "document.URL").split("?", 1)[0]
    devtools.call("Page.navigate", {"url": url + "?probe=" + str(int(time.time() * 1000))})
    time.sleep(0.5)
    wait_for_picture(devtools, deadline)
    for point in points:
        print("probe " + evaluate(devtools, PIXEL_AT % point), flush=True)


if __name__ == "__main__":
    main()
