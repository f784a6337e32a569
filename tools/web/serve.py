#!/usr/bin/env python3
"""Serves the browser build (build/web/site) on this machine only, as a static web server
should: the right types, the brotli or gzip copies to browsers that take them, files whose
address names their content hash kept by the browser for good, and the rest revalidated by
their time of change."""

import argparse
import email.utils
import functools
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".jpg": "image/jpeg",
    ".ogg": "audio/ogg",
    ".otf": "font/otf",
    ".ttf": "font/ttf",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        kind = TYPES.get(os.path.splitext(path)[1], "application/octet-stream")
        accepted = self.headers.get("Accept-Encoding", "")
        copies = [(name, path + suffix) for name, suffix in (("br", ".br"), ("gzip", ".gz"))]
        encoding, sent = next(((name, copy) for name, copy in copies
                               if name in accepted and os.path.isfile(copy)), (None, path))
        # The page and the other files without a hash are asked for again on every visit:
        # unchanged, they are answered in a few bytes.
        hashed = "?v=" in self.path
        changed = email.utils.formatdate(int(os.stat(path).st_mtime), usegmt=True)
        if not hashed and self.headers.get("If-Modified-Since") == changed:
            self.send_response(304)
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            return None
        body = open(sent, "rb")
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if any(os.path.isfile(copy) for _, copy in copies):
            self.send_header("Vary", "Accept-Encoding")
        # A file asked for by its hash never changes.
        if hashed:
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")
            self.send_header("Last-Modified", changed)
        self.end_headers()
        return body

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", default=os.path.join(os.path.dirname(__file__), "../../build/web/site"))
    parser.add_argument("--port", type=int, default=8080, help="0 picks a free port")
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    args = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=os.path.abspath(args.site))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    server.verbose = not args.quiet
    print(f"serving http://localhost:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
