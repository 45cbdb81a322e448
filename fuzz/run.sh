#!/usr/bin/env bash
# Runs each fuzz target for SECONDS (default 60) on a corpus seeded from the game's own files and the
# bad inputs. Usage: fuzz/run.sh BUILD_DIR [SECONDS]. Fails when a target finds a crash, a leak or a hang.
set -euo pipefail
build=$1
secs=${2:-60}
here=$(cd "$(dirname "$0")/.." && pwd)
corpus=$build/corpus
seed() {  # seed TARGET FILES...
  local t=$1; shift
  mkdir -p "$corpus/$t"
  for f in "$@"; do [ -f "$f" ] && cp -n "$f" "$corpus/$t/" 2>/dev/null || true; done
}
seed symbols "$here"/tests/fixture/fx/*.json "$here"/tests/bad-inputs/*.json "$here"/assets/shell/shell.json
seed svg "$here"/tests/fixture/fx/art/*.svg "$here"/tests/bad-inputs/*.svg "$here"/assets/common/art/baby_head.svg
seed ogg "$here"/tests/fixture/fx/sounds/*.ogg "$here"/tests/bad-inputs/*.ogg "$here"/tests/bad-inputs/*.wav \
  "$here"/assets/story/sounds/intro_music.ogg
seed store "$here"/tests/bad-inputs/json_text_font_number.json
echo '{"levelCompleted":5}' > "$corpus/store/plain.json"
seed script "$here"/tests/scenarios/fixture_*.tts "$here"/tests/bad-inputs/script/*.tts
status=0
for t in symbols svg ogg store script; do
  bin=$build/fuzz/fuzz_$t
  [ -x "$bin" ] || { echo "fuzz_$t is not built"; exit 1; }
  echo "fuzz_$t: $secs s"
  rm -rf "$build/findings/$t"; mkdir -p "$build/findings/$t"
  if ! (cd "$build/findings/$t" && "$bin" -max_total_time="$secs" -timeout=20 -rss_limit_mb=2048 \
          -print_final_stats=1 "$corpus/$t" 2>&1 | grep -E "^(stat::number_of_executed_units|stat::new_units_added|==[0-9]+==|SUMMARY|ALARM)" ); then
    :
  fi
  if ls "$build/findings/$t"/crash-* "$build/findings/$t"/leak-* "$build/findings/$t"/timeout-* >/dev/null 2>&1; then
    echo "fuzz_$t found a fault: $(ls "$build/findings/$t")"
    status=1
  fi
done
exit $status
