#!/usr/bin/env python3
"""Opens a report page from the file system in a headless Chromium and reports, through DevTools, what loaded.

Usage: cdp_report_page.py <chromium> <page file> <profile folder> <seconds>
Prints one JSON object: the document's title, whether the style sheet loaded with rules, the images that
failed to load (their addresses), and the number of cells of each row of the table of class "scoreboard".
Exits non-zero when the page never finished loading in time.
"""
import json
import os
import subprocess
import sys
import time
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp_click import DevTools, evaluate  # noqa: E402

REPORT = (
    "(() => JSON.stringify({"
    " ready: document.readyState,"
    " url: document.URL,"
    " title: document.title,"
    " styles: Array.from(document.styleSheets).map(s => { try { return s.cssRules.length; } catch (e) { return -1; } }),"
    " failed: Array.from(document.images).filter(i => !i.complete || i.naturalWidth === 0).map(i => i.src),"
    " images: document.images.length,"
    " scoreboard: Array.from(document.querySelectorAll('table.scoreboard tr')).map(r => r.cells.length)"
    "}))()"
)


def page_path(port, page, deadline):
    """The DevTools address of the browser's tab that shows the page."""
    while time.time() < deadline:
        try:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=5) as reply:
                targets = json.load(reply)
            for target in targets:
                if target.get("type") == "page" and target.get("url", "").endswith(os.path.basename(page)):
                    return target["webSocketDebuggerUrl"].split(f":{port}", 1)[1]
        except (OSError, ValueError):
            pass
        time.sleep(0.2)
    raise SystemExit("the page never showed in DevTools")


def main():
    chromium, page, profile, seconds = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3], float(sys.argv[4])
    os.makedirs(profile, exist_ok=True)
    browser = subprocess.Popen(
        [chromium, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--allow-file-access-from-files",
         "--user-data-dir=" + profile, "--remote-debugging-port=0", "file://" + page],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.time() + seconds
        active = os.path.join(profile, "DevToolsActivePort")
        while not (os.path.exists(active) and os.path.getsize(active) > 0):
            if time.time() > deadline:
                raise SystemExit("Chromium never opened DevTools")
            time.sleep(0.1)
        with open(active) as f:
            port = int(f.readline())
        devtools = DevTools(port, page_path(port, page, deadline))
        while True:
            report = json.loads(evaluate(devtools, REPORT))
            if report["ready"] == "complete" and report["url"].endswith(os.path.basename(page)):
                break
            if time.time() > deadline:
                raise SystemExit("the page never finished loading")
            time.sleep(0.2)
        print(json.dumps(report), flush=True)
    finally:
        browser.terminate()
        try:
            browser.wait(timeout=10)
        except subprocess.TimeoutExpired:
            browser.kill()


if __name__ == "__main__":
    main()
