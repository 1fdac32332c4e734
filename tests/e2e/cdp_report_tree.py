#!/usr/bin/env python3
"""Walks written report pages in a headless Chromium and reports, through DevTools, what each one loaded.

Usage: cdp_report_tree.py <chromium> <profile folder> <seconds> <step> [<step> ...]
A step is "open=<page file>" (the page is loaded from the file system) or "choose=<select's CSS>=<value>"
(the list on the page shown gets that value and its change event, as a user's choice gives; the step waits
for the page the choice opens). Optional after a step: "count=<CSS>" counts the elements the selector finds,
"links=<CSS>" lists their "href" attributes.
Prints one JSON object per step and line: the page's address and title, the number of rules of each style
sheet, the pictures that did not load, the resources (style sheets, scripts, pictures) whose loading failed,
the console errors and uncaught exceptions, and the count and links asked for.
Exits non-zero when a page never finished loading in time.
"""
import json
import os
import subprocess
import sys
import time
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp_click import DevTools  # noqa: E402

PAGE_STATE = (
    "(() => JSON.stringify({"
    " ready: document.readyState,"
    " url: document.URL,"
    " title: document.title,"
    " styles: Array.from(document.styleSheets).map(s => { try { return s.cssRules.length; } catch (e) { return -1; } }),"
    " failed_pictures: Array.from(document.images).filter(i => !i.complete || i.naturalWidth === 0).map(i => i.src)"
    "}))()"
)


class Recorder(DevTools):
    """DevTools that keeps the events arriving between answers: failed loads and console errors."""

    def __init__(self, port, path):
        super().__init__(port, path)
        self.requests = {}
        self.failed = []
        self.errors = []

    def _receive(self):
        while True:
            message = super()._receive()
            if "id" in message:
                return message
            method, params = message.get("method", ""), message.get("params", {})
            if method == "Network.loadingFailed" and not params.get("canceled"):
                self.failed.append(self.requests.get(params.get("requestId"), "?") + " " + params.get("errorText", ""))
            elif method == "Network.requestWillBeSent":
                self.requests[params.get("requestId")] = params.get("request", {}).get("url", "")
            elif method == "Runtime.consoleAPICalled" and params.get("type") == "error":
                self.errors.append(" ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", [])))
            elif method == "Runtime.exceptionThrown":
                details = params.get("exceptionDetails", {})
                self.errors.append(details.get("exception", {}).get("description", details.get("text", "exception")))
            elif method == "Log.entryAdded" and params.get("entry", {}).get("level") == "error":
                self.errors.append(params["entry"].get("text", ""))

    def value(self, expression):
        result = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        return result.get("result", {}).get("value", "")


def page_target(port, deadline):
    while time.time() < deadline:
        try:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=5) as reply:
                for target in json.load(reply):
                    if target.get("type") == "page":
                        return target["webSocketDebuggerUrl"].split(f":{port}", 1)[1]
        except (OSError, ValueError):
            pass
        time.sleep(0.2)
    raise SystemExit("no page showed in DevTools")


def wait_loaded(devtools, before, deadline):
    """The state of the page once a document other than `before` has finished loading."""
    state = {}
    while True:
        try:
            state = json.loads(devtools.value(PAGE_STATE) or "{}")
            if state.get("ready") == "complete" and state.get("url") != before and not state["url"].startswith("about:"):
                # Pictures and late scripts report their failures a moment after the load event.
                time.sleep(0.5)
                return json.loads(devtools.value(PAGE_STATE))
        except OSError:
            # The document went away while it was asked (the next one is loading): ask again.
            pass
        if time.time() > deadline:
            raise SystemExit("the page never finished loading: " + json.dumps(state))
        time.sleep(0.2)


def main():
    chromium, profile, seconds, steps = sys.argv[1], sys.argv[2], float(sys.argv[3]), sys.argv[4:]
    os.makedirs(profile, exist_ok=True)
    browser = subprocess.Popen(
        [chromium, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--allow-file-access-from-files",
         "--user-data-dir=" + profile, "--remote-debugging-port=0", "about:blank"],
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
        devtools = Recorder(port, page_target(port, deadline))
        for domain in ("Page", "Runtime", "Log", "Network"):
            devtools.call(domain + ".enable", {})
        report = None
        for step in steps:
            kind, _, rest = step.partition("=")
            if kind in ("open", "choose"):
                if report is not None:
                    print(json.dumps(report), flush=True)
                devtools.failed, devtools.errors = [], []
                before = json.loads(devtools.value(PAGE_STATE) or "{}").get("url", "")
                if kind == "open":
                    devtools.call("Page.navigate", {"url": "file://" + os.path.abspath(rest)})
                else:
                    selector, _, choice = rest.rpartition("=")
                    devtools.value("(() => { const s = document.querySelector(%s); s.value = %s;"
                                   " s.dispatchEvent(new Event('change')); })()" % (json.dumps(selector), json.dumps(choice)))
                report = wait_loaded(devtools, before, time.time() + seconds)
                report["failed"] = devtools.failed
                report["errors"] = devtools.errors
            elif kind == "count":
                report["count"] = devtools.value("document.querySelectorAll(%s).length" % json.dumps(rest))
            elif kind == "links":
                report["links"] = devtools.value(
                    "Array.from(document.querySelectorAll(%s)).map(a => a.getAttribute('href'))" % json.dumps(rest))
        if report is not None:
            print(json.dumps(report), flush=True)
    finally:
        browser.terminate()
        try:
            browser.wait(timeout=10)
        except subprocess.TimeoutExpired:
            browser.kill()


if __name__ == "__main__":
    main()
