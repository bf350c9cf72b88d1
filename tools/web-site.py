#!/usr/bin/env python3
"""Turns a folder of the web game's plain files into the site to serve.

    tools/web-site.py SITE SW_TEMPLATE

- The start-up script (boot.js) goes into the page itself, so that it runs
  as the page is read, without waiting for a file; the page's policy
  (<meta http-equiv="Content-Security-Policy">, its @INLINE_SCRIPTS@) lets
  exactly the page's own scripts run, by the SHA-256 of each.
- Every file but the page (index.html) is renamed NAME.HASH.EXT, HASH being
  the first 12 hex digits of the SHA-256 of its content after the names it
  mentions have been renamed too; so a file's name changes whenever it or
  anything it loads changes, and browsers and the offline cache may keep it
  for good.
- The set's version is the hash of the page; the page carries it as
  <html data-version>, and the service worker (made from SW_TEMPLATE, its
  @VERSION@ and @FILES@ filled in) caches the set under it.
- Beside each text or wasm file lie FILE.gz and FILE.br, compressed once
  here at the highest levels so that the server only picks one.
"""
import base64
import gzip
import hashlib
import json
import pathlib
import re
import subprocess
import sys

PAGE = "index.html"
WORKER = "sw.js"
INLINED = "boot.js"
INLINE_SCRIPT = re.compile(r"<script>(.*?)</script>", re.S)
TEXT = {".html", ".css", ".js", ".webmanifest", ".json", ".svg"}
COMPRESSED = TEXT | {".wasm"}


def mentions(text, name):
    return re.search(rf"(?<![\w.-]){re.escape(name)}(?![\w-])", text) is not None


def rename_all(text, renamed):
    for plain, hashed in renamed.items():
        text = re.sub(rf"(?<![\w.-]){re.escape(plain)}(?![\w-])", hashed, text)
    return text


def hashed_name(path, content):
    digest = hashlib.sha256(content).hexdigest()[:12]
    return f"{path.stem}.{digest}{path.suffix}"


def name_by_content(site):
    """Renames every file but the page, each after the files it mentions."""
    waiting = {p.name: p for p in site.iterdir() if p.is_file() and p.name != PAGE}
    renamed = {}
    while waiting:
        ready = [
            name
            for name, path in waiting.items()
            if path.suffix not in TEXT
            or not any(mentions(path.read_text(), other) for other in waiting if other != name)
        ]
        if not ready:
            sys.exit(f"web-site: these files mention each other: {', '.join(sorted(waiting))}")
        for name in ready:
            path = waiting.pop(name)
            content = path.read_bytes()
            if path.suffix in TEXT:
                content = rename_all(content.decode(), renamed).encode()
            renamed[name] = hashed_name(path, content)
            (site / renamed[name]).write_bytes(content)
            path.unlink()
    return renamed


def inline_start_up(site):
    """Puts the start-up script into the page, in place of its <script src>."""
    page, script = site / PAGE, site / INLINED
    code = script.read_text()
    if "</script" in code.lower():
        sys.exit(f"web-site: {INLINED} cannot go into the page: it holds </script")
    tag = f'<script src="{INLINED}"></script>'
    text = page.read_text()
    if tag not in text:
        sys.exit(f"web-site: {PAGE} does not load {INLINED} with {tag}")
    page.write_text(text.replace(tag, f"<script>{code}</script>"))
    script.unlink()


def allow_inline_scripts(text):
    """Fills the page's policy with the hash of each script it holds."""
    hashes = [
        "'sha256-" + base64.b64encode(hashlib.sha256(code.encode()).digest()).decode() + "'"
        for code in INLINE_SCRIPT.findall(text)
    ]
    return text.replace("@INLINE_SCRIPTS@", " ".join(hashes))


def compress(path):
    content = path.read_bytes()
    packed = gzip.compress(content, compresslevel=9, mtime=0)
    if len(packed) < len(content):
        path.with_name(path.name + ".gz").write_bytes(packed)
    brotli = path.with_name(path.name + ".br")
    subprocess.run(["brotli", "--best", "--force", f"--output={brotli}", str(path)], check=True)
    if brotli.stat().st_size >= len(content):
        brotli.unlink()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site, template = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    inline_start_up(site)
    renamed = name_by_content(site)
    page = site / PAGE
    text = allow_inline_scripts(rename_all(page.read_text(), renamed))
    version = hashlib.sha256(text.encode()).hexdigest()[:16]
    page.write_text(text.replace("@VERSION@", version))
    files = ", ".join(json.dumps(name) for name in ["./", *sorted(renamed.values())])
    worker = template.read_text().replace("@VERSION@", version).replace("@FILES@", files)
    (site / WORKER).write_text(worker)
    for path in sorted(site.iterdir()):
        if path.suffix in COMPRESSED:
            compress(path)
    print(version)


if __name__ == "__main__":
    main()
