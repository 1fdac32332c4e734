#!/usr/bin/env python3
"""A small HTTP server on 127.0.0.1 for tests of the program's downloads.

Usage: local_http_server.py <root folder> <port file> <request log> <seconds to live>
Serves the files below the root folder. "/tools/fe.php?p=NAME" answers with the file pages/NAME of the root
(NAME percent-decoded), or with the marker "[PAGENAMENOTFOUNDINCMS]" when there is none. "/slow" answers after
three seconds. "/trickle/PATH" sends the file PATH in twenty pieces a twentieth of a second apart ("?gap=SECONDS": that far apart). Every request's path (as sent) goes to the request log, one a line. The port chosen is written
to the port file once the server listens; it ends by itself after the given seconds.
"""
import http.server
import os
import sys
import threading
import time
import urllib.parse

ROOT, PORT_FILE, LOG, LIFETIME = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4])


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def answer(self, body, status=200):
        self.send_response(status)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def do_GET(self):
        with open(LOG, "a") as log:
            log.write(self.path + "\n")
        parts = urllib.parse.urlsplit(self.path)
        if parts.path == "/slow":
            time.sleep(3)
            return self.answer(b"late")
        if parts.path.startswith("/trickle/"):
            path = os.path.normpath(os.path.join(ROOT, parts.path[len("/trickle/"):]))
            if not path.startswith(os.path.abspath(ROOT)) or not os.path.isfile(path):
                return self.answer(b"missing", 404)
            with open(path, "rb") as f:
                body = f.read()
            self.send_response(200)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            if self.command == "HEAD":
                return
            step = max(1, len(body) // 20)
            gap = float(urllib.parse.parse_qs(parts.query).get("gap", ["0.05"])[0])
            try:
                for at in range(0, len(body), step):
                    self.wfile.write(body[at:at + step])
                    self.wfile.flush()
                    time.sleep(gap)
            except (BrokenPipeError, ConnectionResetError):
                pass
            return
        if parts.path == "/tools/fe.php":
            name = urllib.parse.parse_qs(parts.query).get("p", [""])[0]
            page = os.path.join(ROOT, "pages", name)
            if "/" not in name and os.path.isfile(page):
                with open(page, "rb") as f:
                    return self.answer(f.read())
            return self.answer(b"<p>[PAGENAMENOTFOUNDINCMS]</p>")
        path = os.path.normpath(os.path.join(ROOT, urllib.parse.unquote(parts.path).lstrip("/")))
        if path.startswith(os.path.abspath(ROOT)) and os.path.isfile(path):
            with open(path, "rb") as f:
                return self.answer(f.read())
        return self.answer(b"missing", 404)

    do_HEAD = do_GET


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
threading.Timer(LIFETIME, server.shutdown).start()
with open(PORT_FILE + ".part", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(PORT_FILE + ".part", PORT_FILE)
server.serve_forever()
