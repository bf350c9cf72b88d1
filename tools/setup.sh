#!/usr/bin/env bash
# Installs what building, playing and testing Velquor need on Debian 12.
# Quick when everything is present; uses sudo only when not run as root.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  # toolchains and build
  build-essential cmake clang-14 libclang-rt-14-dev clang-format
  # libraries
  libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev libglm-dev nlohmann-json3-dev
  libsdl2-dev libx11-dev libstb-dev libgles-dev libegl-dev fonts-dejavu-core
  # web build
  emscripten fonttools librsvg2-bin brotli
  # end-to-end tests and their tools
  sqlite3 xvfb xauth xdotool openbox imagemagick chromium python3
  # the Debian package and the site's host: checks of what they install and serve
  dpkg-dev desktop-file-utils appstream lintian nginx libnginx-mod-http-brotli-static
  # the web game in the other engines phones use: Gecko and WebKit
  firefox-esr webkit2gtk-driver locales
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# Node.js and npm may come from elsewhere than Debian (with npm bundled); take
# Debian's only when there is none.
command -v npm >/dev/null || missing+=(nodejs npm)

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# npm packages of the browser tests (playwright-core, puppeteer-core and
# selenium-webdriver drive Debian's browsers), of the web figures
# (Lighthouse, with Debian's chromium too) and of the web build (the closure
# compiler, which minifies the game's script); none may fetch a browser of its
# own, and no install script runs.
for dir in tests/web bench tools/closure; do
  if [[ -f $dir/package.json && ( ! -d $dir/node_modules || $dir/package.json -nt $dir/node_modules ) ]]; then
    echo "setup: npm packages for $dir"
    (cd "$dir" && if [[ -f package-lock.json ]]; then npm ci --ignore-scripts --no-audit --no-fund --silent; else npm install --ignore-scripts --no-audit --no-fund --silent; fi)
    touch "$dir/node_modules"
  fi
done
