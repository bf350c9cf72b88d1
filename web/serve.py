#!/usr/bin/env python3
"""Serves the built web game to this machine only (127.0.0.1), with the
headers a real host should send (docs/HOSTING.md says the same for nginx).

    web/serve.py [SITE] [--port N]

SITE defaults to build/web; --port 0 takes any free port. The first line
printed is the address, "http://127.0.0.1:PORT/". Each answer is logged on
standard error as "GET PATH HTTP/1.1" STATUS BYTES, BYTES being the body sent.

- Only regular files inside SITE are served; a path with a ".." segment, a
  backslash or a NUL is refused (400), as is anything that resolves outside
  SITE through a link (404). "/" is index.html; there are no listings.
- tools/web-build.sh leaves FILE.br and FILE.gz beside each text and wasm
  file; the smallest that the request's Accept-Encoding allows is sent.
- Files named with a content hash (name.0123456789ab.ext) never change, so
  browsers may keep them for a year; the page and the service worker are
  asked again every time ("no-cache"), so an update is seen at once.
"""
import argparse
import email.utils
import http.server
import os
import re
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/x-icon",
    ".txt": "text/plain; charset=utf-8",
}

# The page's own policy (only the game's own files; tools/web-site.py fills
# in its scripts' hashes) and what only a header can say: in no frame of
# another site.
PAGE_POLICY = re.compile(r'<meta http-equiv="Content-Security-Policy" content="([^"]*)">')


def site_policy(site):
    with open(os.path.join(site, "index.html"), encoding="utf-8") as page:
        found = PAGE_POLICY.search(page.read())
    own = found.group(1) if found else "default-src 'self'"
    return f"{own}; frame-ancestors 'none'"


HASHED_NAME = re.compile(r"\.[0-9a-f]{12}\.[a-z0-9]+$")
# Best first: brotli is the smaller where both are there.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_encodings(header):
    """The content codings that an Accept-Encoding value allows (q > 0)."""
    accepted = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        quality = 1.0
        match = re.search(r"q\s*=\s*([0-9.]+)", params)
        if match:
            try:
                quality = float(match.group(1))
            except ValueError:
                quality = 0.0
        if name and quality > 0:
            accepted.add(name.strip().lower())
    if "*" in accepted:
        accepted.update(name for name, _ in ENCODINGS)
    return accepted


class GameFiles(http.server.BaseHTTPRequestHandler):
    server_version = "velquor-serve"
    sys_version = ""
    protocol_version = "HTTP/1.1"
    # The headers and the body go out in separate writes; with Nagle's
    # algorithm the body of every answer after the first on a kept-alive
    # connection waits for the browser's delayed ACK (40 ms here).
    disable_nagle_algorithm = True
    site = "."
    policy = ""  # site_policy(site)

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def answer(self, send_body):
        path = self.site_path()
        if path is None:
            return self.refuse(400, "Bad request")
        if not os.path.isfile(path):
            return self.refuse(404, "Not found")
        name = os.path.basename(path)
        encoding, served = self.best_encoding(path)
        stat = os.stat(served)
        tag = f'"{stat.st_mtime_ns:x}-{stat.st_size:x}-{encoding or "identity"}"'
        headers = {
            "Content-Type": TYPES.get(os.path.splitext(name)[1], "application/octet-stream"),
            "Cache-Control": "public, max-age=31536000, immutable" if HASHED_NAME.search(name) else "no-cache",
            "ETag": tag,
            "Last-Modified": email.utils.formatdate(stat.st_mtime, usegmt=True),
        }
        if encoding:
            headers["Content-Encoding"] = encoding
        if any(os.path.isfile(path + suffix) for _, suffix in ENCODINGS):
            headers["Vary"] = "Accept-Encoding"
        if self.not_modified(tag, stat.st_mtime):
            # It describes no body: neither its type nor its coding.
            headers.pop("Content-Type")
            headers.pop("Content-Encoding", None)
            return self.send(304, headers, None, send_body)
        with open(served, "rb") as file:
            body = file.read()
        self.send(200, headers, body, send_body)

    def not_modified(self, tag, mtime):
        """Whether the request's validators match: the tag, else the date."""
        tags = self.headers.get("If-None-Match")
        if tags is not None:
            return tag in [t.strip() for t in tags.split(",")]
        since = self.headers.get("If-Modified-Since")
        if since is None:
            return False
        try:
            return int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
        except (TypeError, ValueError):
            return False

    def site_path(self):
        """The file a request names inside the site, or None when refused."""
        raw = urllib.parse.urlsplit(self.path).path
        decoded = urllib.parse.unquote(raw)
        if not decoded.startswith("/") or "\\" in decoded or "\0" in decoded:
            return None
        parts = decoded.split("/")
        if ".." in parts:
            return None
        relative = "/".join(part for part in parts if part not in ("", "."))
        root = os.path.realpath(self.site)
        path = os.path.realpath(os.path.join(root, relative or "index.html"))
        if path != root and not path.startswith(root + os.sep):
            return ""  # a link out of the site: not found
        return path

    def best_encoding(self, path):
        accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix):
                return encoding, path + suffix
        return None, path

    def refuse(self, status, text):
        self.send(status, {"Content-Type": "text/plain; charset=utf-8", "Cache-Control": "no-cache"},
                  f"{text}\n".encode(), self.command != "HEAD")

    def send(self, status, headers, body, send_body):
        self.send_response_only(status)
        self.send_header("Date", self.date_time_string())
        for name, value in headers.items():
            self.send_header(name, value)
        if body is not None:  # "not modified" describes no body
            self.send_header("Content-Length", str(len(body)))
        self.send_header("X-Content-Type-Options", "nosniff")
        self.send_header("Content-Security-Policy", self.policy)
        self.send_header("Referrer-Policy", "no-referrer")
        self.end_headers()
        if send_body and body:
            self.wfile.write(body)
        self.log_request(status, len(body) if send_body and body else 0)


def main():
    parser = argparse.ArgumentParser(description="Serve the web game on 127.0.0.1.")
    parser.add_argument("site", nargs="?", default="build/web")
    parser.add_argument("--port", type=int, default=8000)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        print(f"serve: {args.site} holds no index.html (make web builds it)", file=sys.stderr)
        return 1
    handler = type("SiteFiles", (GameFiles,), {"site": args.site, "policy": site_policy(args.site)})
    with http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
