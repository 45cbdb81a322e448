#!/usr/bin/env bash
# make web-test: the pinned driver into build-web/driver (again only when the lock changes), then the test.
set -euo pipefail
cd "$(dirname "$0")/../.."
d=build-web/driver
mkdir -p "$d"
if ! cmp -s tools/web/package-lock.json "$d/package-lock.json" || [ ! -d "$d/node_modules/playwright-core" ]; then
  cp tools/web/package.json tools/web/package-lock.json "$d/"
  (cd "$d" && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
fi
node tools/web/slow-phone.mjs  # the street on a CPU slowed 6x: its frame costs and dropped frames
exec node tools/web/touch-test.mjs
