#!/usr/bin/env bash
# Builds the web game with Emscripten and assembles the site to serve.
#
#   tools/web-build.sh [--build-dir DIR] [--out DIR]
#
# --build-dir  the Emscripten build tree (default build-web)
# --out        the site: page, scripts, wasm, manifest, icons and the offline
#              cache's service worker, each named by its content's hash but
#              the page and the worker, each compressed beside itself (gzip,
#              brotli) (default build/web); replaced whole
# Serve it with web/serve.py. Nothing is downloaded: the font comes from
# fonts-dejavu-core, the icons from assets/velquor-icon.svg via rsvg-convert
# and ImageMagick, brotli from Debian's brotli, the script's minifier from
# tools/closure (npm, which tools/setup.sh installs).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-web
out=build/web
while (($#)); do
  case $1 in
    --build-dir) build=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) echo "usage: $0 [--build-dir DIR] [--out DIR]" >&2; exit 2 ;;
  esac
done

# Emscripten's JavaScript tools find Debian's acorn through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
mkdir -p "$build"
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELQUOR_WERROR=ON >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log" >&2; exit 1; }
cmake --build "$build" --target velquor-web -j "${JOBS:-$(nproc)}"
# The printf family is the largest code a careless call (std::stoi, a float's
# std::to_string, snprintf) brings in; the game has no use for it.
if printf=$(grep -E ':(printf_core|vfprintf|vsnprintf|fprintf|snprintf)$' "$build/web/velquor.js.symbols"); then
  echo "web-build: the web game links the printf family (${printf//$'\n'/, }); write numbers without it" >&2
  exit 1
fi

site=$out.assembling
rm -rf "$site"
mkdir -p "$site"
cp web/index.html web/manifest.webmanifest "$site"/
# The style sheet without its comments and indentation.
python3 -c 'import re, sys
css = re.sub(r"/\*.*?\*/", "", sys.stdin.read(), flags=re.S)
print("\n".join(line.strip() for line in css.splitlines() if line.strip()))' <web/velquor.css >"$site/velquor.css"
# The start-up script, which the page carries, without its comments and with
# short local names; what the page and the game call it by stays.
tools/closure/node_modules/.bin/google-closure-compiler --compilation_level SIMPLE \
  --language_in ECMASCRIPT_2020 --language_out ECMASCRIPT_2020 --emit_use_strict --js web/boot.js \
  --js_output_file "$site/boot.js"
cp "$build"/web/velquor.js "$build"/web/velquor.wasm "$site"/
# The icons: flat colours, so a palette of 64 keeps them as they are at a
# third of the bytes. The maskable icon and the apple-touch-icon fill their
# square with the background (the system rounds or masks it) and keep the
# drawing inside the part every mask shows.
icon() {  # NAME SIZE DRAWING_SIZE
  rsvg-convert --width "$3" --height "$3" assets/velquor-icon.svg --output "$site/$1.drawing.png"
  convert -size "$2x$2" "xc:#1d2230" "$site/$1.drawing.png" -gravity center -composite \
    -strip -colors 64 "PNG8:$site/$1.png"
  rm "$site/$1.drawing.png"
}
# The page's own icon is the small one a tab shows: the browser fetches it as
# the page loads; the manifest's larger ones serve for installing the game.
for size in 32 192 512; do
  rsvg-convert --width "$size" --height "$size" assets/velquor-icon.svg --output "$site/icon-$size.full.png"
  convert "$site/icon-$size.full.png" -strip -colors 64 "PNG8:$site/icon-$size.png"
  rm "$site/icon-$size.full.png"
done
icon icon-maskable-512 512 410
icon apple-touch-icon 180 164

# Every file named by its content, the service worker's list filled in, and
# each text and wasm file compressed beside itself.
version=$(tools/web-site.py "$site" web/sw.js)

rm -rf "$out"
mv "$site" "$out"
echo "web game in $out (version $version)"
