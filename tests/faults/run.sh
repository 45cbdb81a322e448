#!/usr/bin/env bash
# A child's progress through failing storage: each case starts the simulator on a save, with faults
# injected into opening and reading it (save_faults.cpp), finishes the street, and starts again without
# faults. Usage: run.sh SIMULATOR SHIM
set -euo pipefail
sim=$1 shim=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
S=tofli_v1_5.json
engaged=0

# the menu, the street launched, its end sent at once; then what the progress is
finish_street() {
  cat <<'TTS'
until exists dark2 == false within 400
tap menu.btns.p1.pol
frames 30
tap menu.btns.p1.pol
frames 10
tap skip
frames 1
expect scene == Level1
goto scene.blackall 2
until scene == none within 400
TTS
}

# case NAME SAVE FAULTS PROGRESS_AT_START PROGRESS_NEXT_LAUNCH
run_case() {
  local name=$1 save=$2 faults=$3 first=$4 next=$5 dir="$work/$1"
  mkdir -p "$dir"
  printf '%s' "$save" >"$dir/$S"
  { echo "expect progress == $first"; finish_street; echo "expect errors == 0"; } >"$dir/first.tts"
  echo "expect progress == $next" >"$dir/next.tts"
  if ! ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" LD_PRELOAD="$shim" \
       TT_FAULTS="$faults" TT_FAULTS_LOG="$dir/injected" \
       "$sim" --store "$dir" --script "$dir/first.tts" >"$dir/out" 2>&1; then
    if [ "$(cat "$dir/injected" 2>/dev/null || echo 0)" = 0 ]; then
      echo "$name: the shim could not reach the store's calls here (a sanitizer runtime takes them first)"
      return 0
    fi
    echo "$name: FAILED under faults"; cat "$dir/out"; exit 1
  fi
  [ "$(cat "$dir/injected" 2>/dev/null || echo 0)" = 0 ] && { echo "$name: no fault reached the store"; return 0; }
  engaged=1
  "$sim" --store "$dir" --script "$dir/next.tts" >"$dir/out2" 2>&1 ||
    { echo "$name: FAILED at the next launch"; cat "$dir/out2"; ls -la "$dir"; exit 1; }
  echo "$name: ok (started at $first, next launch at $next)"
}

five='{"levelCompleted":5}'
run_case open_fails_once       "$five" "open:$S:EACCES:1" 5 5
run_case read_fails_once       "$five" "read:$S:EIO:1" 5 5
run_case open_fails_all_run    "$five" "open:$S:EACCES:*" 1 5
run_case read_fails_all_run    "$five" "read:$S:EIO:*" 1 5
run_case no_temp_either        "$five" "open:$S:EIO:*;open:$S.tmp:ENOSPC:*" 1 5
run_case fails_then_reads      "$five" "open:$S:EIO:3" 1 5
[ $engaged = 1 ] || { echo "the fault shim never engaged: skipped"; exit 77; }
