#!/usr/bin/env python3
"""Runs Debian's nginx with web/nginx.conf beside web/serve.py, both serving
one site on the loopback, and compares their answers to the same requests:
every file of the site in every encoding a browser asks for, HEAD, a
revalidation, a query string, a missing file.

    nginx_check.py NGINX SERVE_PY NGINX_CONF SITE_DIR

Nothing here says what the answers must be: serve.py's are the reference, so
a change to serve.py that web/nginx.conf does not follow fails loudly. nginx
runs as an ordinary process of this user with a prefix in a temporary folder
and a free port; the system's nginx service is never touched.
"""
import http.client
import os
import pwd
import re
import socket
import subprocess
import sys
import tempfile
import time

# Headers a host adds or words in its own way without changing what the page
# gets: transport, the server's name, and validators of its own.
TRANSPORT = {"date", "server", "connection", "keep-alive", "accept-ranges", "etag"}
# An error page's wording is the server's own: its body and what describes
# the body are not compared, every other header is.
ERROR_BODY = {"content-type", "content-length"}
# "Not modified" may repeat the validator or leave it out.
NOT_MODIFIED = {"last-modified"}
# What browsers send: Chromium and Firefox, WebKit, none at all.
BROWSER_ENCODINGS = "gzip, deflate, br, zstd"
ENCODINGS = [BROWSER_ENCODINGS, "gzip, deflate, br", "gzip, deflate", "gzip", "br", "identity", None]
NGINX_MODULES = "/usr/lib/nginx/modules"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def wait_for_port(port, process, what):
    for _ in range(200):
        if process.poll() is not None:
            raise SystemExit(f"{what} ended with status {process.returncode} before serving")
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return
        except OSError:
            time.sleep(0.05)
    raise SystemExit(f"{what} does not answer on port {port}")


def site_config(nginx_conf, site_dir, port):
    """The server block, listening on the loopback port and serving site_dir."""
    with open(nginx_conf) as config:
        text = config.read()
    text, listens = re.subn(r"^(\s*)listen\s[^;]*;\n", "", text, flags=re.M)
    text, roots = re.subn(r"^(\s*)root\s[^;]*;", rf"\1root {site_dir};\n\1listen 127.0.0.1:{port};", text,
                          flags=re.M)
    if listens < 1 or roots != 1:
        raise SystemExit(f"{nginx_conf}: expected listen lines and one root line, found {listens} and {roots}")
    return text


def main_config(prefix, site):
    """The http { } around the site's server block, all of it inside prefix."""
    modules = "".join(f"load_module {os.path.join(NGINX_MODULES, name)};\n"
                      for name in sorted(os.listdir(NGINX_MODULES)) if "brotli" in name)
    # A master started by root hands requests to workers of another user
    # unless told otherwise; this user can read the site, that one may not.
    user = f"user {pwd.getpwuid(os.geteuid()).pw_name};\n" if os.geteuid() == 0 else ""
    temp = "".join(f"{kind}_temp_path {prefix}/{kind};\n" for kind in
                   ("client_body", "proxy", "fastcgi", "uwsgi", "scgi"))
    return (f"{modules}{user}daemon off;\nmaster_process on;\nworker_processes 1;\n"
            f"pid {prefix}/nginx.pid;\nerror_log {prefix}/error.log;\n"
            f"events {{ worker_connections 64; }}\n"
            f"http {{\naccess_log off;\n{temp}{site}\n}}\n")


def start_nginx(nginx, nginx_conf, site_dir, prefix):
    port = free_port()
    config = os.path.join(prefix, "nginx.conf")
    with open(config, "w") as out:
        out.write(main_config(prefix, site_config(nginx_conf, site_dir, port)))
    tested = subprocess.run([nginx, "-t", "-p", prefix, "-c", config, "-e", f"{prefix}/error.log"],
                            capture_output=True, text=True)
    if tested.returncode != 0:
        raise SystemExit(f"nginx -t:\n{tested.stderr}")
    process = subprocess.Popen([nginx, "-p", prefix, "-c", config, "-e", f"{prefix}/error.log"])
    wait_for_port(port, process, "nginx")
    return process, port


def start_serve(serve_py, site_dir):
    process = subprocess.Popen([sys.executable, serve_py, site_dir, "--port", "0"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    address = process.stdout.readline().strip()
    match = re.fullmatch(r"http://127\.0\.0\.1:(\d+)/", address)
    if not match:
        raise SystemExit(f"web/serve.py printed {address!r} instead of its address")
    return process, int(match.group(1))


# In a request's headers: the validator this server gave for the path.
OWN_ETAG, OWN_LAST_MODIFIED = object(), object()
VALIDATORS = {OWN_ETAG: "etag", OWN_LAST_MODIFIED: "last-modified"}


def ask(port, method, path, headers):
    """(status, {header: [values]}, body); the path goes out exactly as given."""
    if any(value in VALIDATORS for value in headers.values()):
        _, own, _ = ask(port, "HEAD", path, {})
        headers = {name: own.get(VALIDATORS[value], [""])[0] if value in VALIDATORS else value
                   for name, value in headers.items()}
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    try:
        connection.putrequest(method, path, skip_accept_encoding=True)
        for name, value in headers.items():
            connection.putheader(name, value)
        connection.endheaders()
        response = connection.getresponse()
        body = response.read()
        received = {}
        for name, value in response.getheaders():
            received.setdefault(name.lower(), []).append(value)
        return response.status, received, body
    finally:
        connection.close()


def requests(site_dir, reference_port):
    """(method, path, headers) of everything a browser asks the site for."""
    files = sorted(os.path.relpath(os.path.join(folder, name), site_dir)
                   for folder, _, names in os.walk(site_dir) for name in names)
    for path in ["/"] + ["/" + name for name in files]:
        for encoding in ENCODINGS:
            yield "GET", path, {"Accept-Encoding": encoding} if encoding else {}
        yield "HEAD", path, {"Accept-Encoding": BROWSER_ENCODINGS}
        # Revalidations, as a browser or the service worker sends them, with
        # each server's own validator where serve.py gives one.
        _, headers, _ = ask(reference_port, "HEAD", path, {})
        if "etag" in headers:
            yield "GET", path, {"If-None-Match": OWN_ETAG, "Accept-Encoding": BROWSER_ENCODINGS}
        if "last-modified" in headers:
            yield "GET", path, {"If-Modified-Since": OWN_LAST_MODIFIED, "Accept-Encoding": BROWSER_ENCODINGS}
    yield "GET", "/index.html?source=home-screen", {}
    yield "GET", "/no-such-file.js", {}
    yield "HEAD", "/no-such-file.js", {}


def differences(request, reference, candidate):
    (status, headers, body), (other_status, other_headers, other_body) = reference, candidate
    found = []
    if status != other_status:
        found.append(f"status {status} from serve.py, {other_status} from nginx")
    ignored = TRANSPORT | (ERROR_BODY if status >= 400 else set()) | (NOT_MODIFIED if status == 304 else set())
    for name in sorted((headers.keys() | other_headers.keys()) - ignored):
        if headers.get(name) != other_headers.get(name):
            found.append(f"{name}: {headers.get(name)} from serve.py, {other_headers.get(name)} from nginx")
    if status < 400 and body != other_body:
        found.append(f"bodies differ: {len(body)} bytes from serve.py, {len(other_body)} from nginx")
    shown = {name: "(its own)" if value in VALIDATORS else value for name, value in request[2].items()}
    return [f"{request[0]} {request[1]} {shown}: {line}" for line in found]


def main(nginx_program, serve_py, nginx_conf, site_dir):
    site_dir = os.path.abspath(site_dir)
    with tempfile.TemporaryDirectory(prefix="velquor-nginx-") as prefix:
        os.chmod(prefix, 0o755)
        serve, serve_port = start_serve(serve_py, site_dir)
        nginx = None
        try:
            nginx, nginx_port = start_nginx(nginx_program, nginx_conf, site_dir, prefix)
            problems, count = [], 0
            for request in requests(site_dir, serve_port):
                count += 1
                problems += differences(request, ask(serve_port, *request), ask(nginx_port, *request))
        finally:
            for process in (nginx, serve):
                if process:
                    process.terminate()
                    process.wait(timeout=30)
        if problems:
            print("\n".join(problems), file=sys.stderr)
            print(f"{len(problems)} differences in {count} requests", file=sys.stderr)
            return 1
    print(f"nginx answers {count} requests as web/serve.py does")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
