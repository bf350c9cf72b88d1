#!/usr/bin/env bash
# Packs the built web game for a static host.
#
#   tools/web-dist.sh SITE VERSION OUT_DIR
#
# writes OUT_DIR/velquor-web-VERSION.tar.gz, one folder velquor-web-VERSION/:
#   site/        every file of SITE (tools/web-build.sh's output) as it is
#   HOSTING.md   what the host must send, and why
#   nginx.conf   a server block that sends it (web/nginx.conf with the
#                site's Content-Security-Policy filled in)
# `make dist-web` packs build/web into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

if (($# != 3)); then
  echo "usage: $0 SITE VERSION OUT_DIR" >&2
  exit 2
fi
site=$1 version=$2 out=$3
name=velquor-web-$version
[[ -f $site/index.html ]] || { echo "web-dist: $site holds no built site (make web builds one)" >&2; exit 1; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/$name"
# Times kept: a host's Last-Modified is the build's, not the unpacking's.
cp -a "$site" "$stage/$name/site"
cp docs/HOSTING.md "$stage/$name/"
# The server block sends the page's own policy, as web/serve.py does.
python3 - "$site" web/nginx.conf "$stage/$name/nginx.conf" <<'EOF'
import sys
sys.path.insert(0, "web")
import serve
site, template, out = sys.argv[1:]
with open(template) as conf, open(out, "w") as filled:
    filled.write(conf.read().replace("@POLICY@", serve.site_policy(site)))
EOF
mkdir -p "$out"
tar --sort=name --owner=0 --group=0 --numeric-owner -C "$stage" -cf - "$name" | gzip -9n >"$stage/$name.tar.gz"
mv "$stage/$name.tar.gz" "$out/$name.tar.gz"
echo "web game for a static host in $out/$name.tar.gz"
