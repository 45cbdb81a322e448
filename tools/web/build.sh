#!/usr/bin/env bash
# make web: the libraries once (setup.sh), then the game into build-web/site (index.html, tinytrek.js,
# tinytrek.wasm, tinytrek.data, and the last two gzipped; the manifest, its icons and the offline worker).
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/web/setup.sh
export NODE_PATH=/usr/share/nodejs
JOBS=${JOBS:-$(nproc)}
emcmake cmake -S tools/web -B build-web/game -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$PWD/build-web/site" >build-web/game.log 2>&1 || { tail -30 build-web/game.log >&2; exit 1; }
cmake --build build-web/game -j "$JOBS" 2>&1 | { grep -v -e '^\[ *[0-9]*%\]' -e '^g*make\[[0-9]*\]: ' || true; }
cp tools/web/index.html tools/web/manifest.webmanifest build-web/site/
mkdir -p build-web/site/icons && cp tools/web/icons/*.png build-web/site/icons/
# the page fetches these gzipped, whatever the host does; the plain files stay for a browser that cannot
# unpack. gzip gives the .gz its source's time: newer means relinked.
for f in build-web/site/tinytrek.data build-web/site/tinytrek.wasm build-web/site/tinytrek.js; do
  [ -f "$f.gz" ] && [ ! "$f" -nt "$f.gz" ] || gzip -9 -n -k -f "$f"
done
# last: the offline worker names the build by a hash of every file above
node tools/web/offline.mjs build-web/site
ls -l build-web/site | awk 'NR>1 {print "  " $5 "\t" $9}'
