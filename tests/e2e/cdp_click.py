#!/usr/bin/env python3
"""Clicks a point of the first picture of the page that a headless Chromium shows, through its DevTools protocol.

Usage: cdp_click.py <devtools port> <x> <y> <seconds> [<probe x> <probe y>]
(x, y) is relative to the picture's top left corner. Prints the picture's
size once it has loaded, clicks, waits for the page that the click opens and
its new picture, and with a probe point prints that pixel of the new picture
as "probe R,G,B". Exits non-zero when the time runs out first.

The web front-end serves one connection at a time and closes one that
arrives while the browser still holds another open, so a picture that the
browser fetched on a second connection fails to load. Such a picture is
asked for again (the browser then uses its open connection), and a page
that failed the same way - the first one, or the one a click opens - is
loaded again (the server never saw the request).
"""
import base64
import json
import os
import socket
import struct
import sys
import time
import urllib.request

# The picture's place and size once it has loaded; "retry" after it failed to
# load (it is asked for again); "error" when the page itself failed; "" while
# it is still loading.
PICTURE_PLACE = (
    "(() => { if (document.URL.startsWith('chrome-error:')) return 'error';"
    " const p = document.images[0];"
    " if (!p) return '';"
    " if (p.complete && p.naturalWidth === 0) {"
    "   p.src = '/screen.jpg?retry=' + Date.now(); return 'retry'; }"
    " if (!p.complete) return '';"
    " const r = p.getBoundingClientRect();"
    " return [Math.round(r.left), Math.round(r.top), p.naturalWidth, p.naturalHeight].join(','); })()"
)

# The colour of one pixel of the loaded picture, as "R,G,B".
PIXEL_AT = (
    "(() => { const p = document.images[0];"
    " const c = document.createElement('canvas'); c.width = p.naturalWidth; c.height = p.naturalHeight;"
    " const g = c.getContext('2d'); g.drawImage(p, 0, 0);"
    " const d = g.getImageData(%d, %d, 1, 1).data; return d[0] + ',' + d[1] + ',' + d[2]; })()"
)


class DevTools:
    def __init__(self, port, path):
        self.sock = socket.create_connection(("127.0.0.1", port), timeout=10)
        key = base64.b64encode(os.urandom(16)).decode()
        request = (
            f"GET {path} HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nUpgrade: websocket\r\n"
            f"Connection: Upgrade\r\nSec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n"
        )
        self.sock.sendall(request.encode())
        reply = b""
        while b"\r\n\r\n" not in reply:
            chunk = self.sock.recv(4096)
            if not chunk:
                raise OSError("DevTools closed the connection")
            reply += chunk
        if b" 101 " not in reply.split(b"\r\n", 1)[0]:
            raise OSError("DevTools refused the connection: " + reply.split(b"\r\n", 1)[0].decode())
        self.buffer = reply.split(b"\r\n\r\n", 1)[1]
        self.next_id = 0

    def _read(self, count):
        while len(self.buffer) < count:
            chunk = self.sock.recv(65536)
            if not chunk:
                raise OSError("DevTools closed the connection")
            self.buffer += chunk
        data, self.buffer = self.buffer[:count], self.buffer[count:]
        return data

    def _send(self, message):
        payload = json.dumps(message).encode()
        mask = os.urandom(4)
        header = bytes([0x81])
        if len(payload) < 126:
            header += bytes([0x80 | len(payload)])
        elif len(payload) < 65536:
            header += bytes([0x80 | 126]) + struct.pack(">H", len(payload))
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", len(payload))
        masked = bytes(b ^ mask[i % 4] for i, b in enumerate(payload))
        self.sock.sendall(header + mask + masked)

    def _receive(self):
        message = b""
        while True:
            first, second = self._read(2)
            length = second & 0x7F
            if length == 126:
                length = struct.unpack(">H", self._read(2))[0]
            elif length == 127:
                length = struct.unpack(">Q", self._read(8))[0]
            payload = self._read(length)
            if first & 0x0F in (0x8, 0x9, 0xA):  # close, ping, pong
                if first & 0x0F == 0x8:
                    raise OSError("DevTools closed the page")
                continue
            message += payload
            if first & 0x80:
                return json.loads(message)

    def call(self, method, params):
        self.next_id += 1
        self._send({"id": self.next_id, "method": method, "params": params})
        while True:
            answer = self._receive()
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise OSError(f"{method}: {answer['error']}")
                return answer.get("result", {})


def page_path(port, deadline):
    while time.time() < deadline:
        try:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=5) as reply:
                targets = json.load(reply)
            for target in targets:
                if target.get("type") == "page" and "/index.html" in target.get("url", ""):
                    return target["webSocketDebuggerUrl"].split(f":{port}", 1)[1]
        except (OSError, ValueError):
            pass
        time.sleep(0.2)
    raise SystemExit("the page never showed in DevTools")


def evaluate(devtools, expression):
    """The expression's value; "" while the page navigates (the click opened the next one) and has no context
    to evaluate in yet: the callers ask again until their deadline."""
    try:
        result = devtools.call("Runtime.evaluate", {"expression": expression, "returnByValue": True})
    except OSError as error:
        if "navigated or closed" in str(error) or "Cannot find context" in str(error):
            return ""
        raise
    return result.get("result", {}).get("value", "")


def wait_for_picture(devtools, deadline):
    """The loaded picture's place (left, top, width, height), asking again for a failed one."""
    while time.time() < deadline:
        place = evaluate(devtools, PICTURE_PLACE)
        if place == "retry":
            print("the picture failed to load; asked for it again", file=sys.stderr, flush=True)
        elif place == "error":
            print("the page failed to load; loading it again", file=sys.stderr, flush=True)
            devtools.call("Page.reload", {})
        elif place:
            return tuple(int(v) for v in place.split(","))
        time.sleep(0.2)
    raise SystemExit("the picture never loaded")


def main():
    port, x, y, seconds = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
    probe = (int(sys.argv[5]), int(sys.argv[6])) if len(sys.argv) > 6 else None
    deadline = time.time() + seconds
    devtools = DevTools(port, page_path(port, deadline))
    left, top, width, height = wait_for_picture(devtools, deadline)
    print(f"picture {width}x{height} at {left},{top}", flush=True)
    for kind in ("mousePressed", "mouseReleased"):
        devtools.call(
            "Input.dispatchMouseEvent",
            {"type": kind, "x": left + x, "y": top + y, "button": "left", "buttons": 1, "clickCount": 1},
        )
    # The image map opens "/index.html?x,y"; a page that failed to load is loaded again.
    clicked = f"?{x},{y}"
    while time.time() < deadline:
        url = evaluate(devtools, "document.URL")
        if url.endswith(clicked) and evaluate(devtools, "document.images.length") == 1:
            break
        if url.startswith("chrome-error:"):
            print("the clicked page failed to load; loading it again", file=sys.stderr, flush=True)
            devtools.call("Page.reload", {})
        time.sleep(0.2)
    else:
        raise SystemExit("the clicked page never opened")
    print("clicked", flush=True)
    if probe is None:
        return
    wait_for_picture(devtools, deadline)
    print("probe " + evaluate(devtools, PIXEL_AT % probe), flush=True)


if __name__ == "__main__":
    main()
