#!/usr/bin/env bash
# Runs every fuzz target of BUILD_DIR for SECONDS seconds, all at once, each
# over a seed corpus copied from tests/fixtures and examples into a
# temporary folder (the source tree is never written). Exits non-zero when
# a target crashes, a sanitizer or a check of a target reports, an input
# runs out of time or memory, or a target executes nothing; the input is
# kept, its path printed, and the end of the target's log shown.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/quilmark-fuzz.XXXXXX")
shopt -s nullglob
targets=("$build"/fuzz/*_fuzz)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in $build/fuzz" >&2
  exit 1
fi

# The seeds of a target: the files it reads, from tests/fixtures and then
# examples (prefixed, as their names repeat those of fixtures).
seed() {
  local name=$1 corpus=$2 pattern f
  case $name in
    qlmc_read_fuzz) pattern="*.qlmc *.tbk" ;;
    edit_session_fuzz) pattern="*.qlmc" ;;
    text_import_fuzz | labels_fuzz) pattern="*.txt" ;;
    *) pattern="*" ;;
  esac
  for f in $(cd "$root/tests/fixtures" && echo $pattern); do
    cp "$root/tests/fixtures/$f" "$corpus/"
  done
  for f in $(cd "$root/examples" && echo $pattern); do
    cp "$root/examples/$f" "$corpus/examples-$f"
  done
}

# The dictionary of a target: its own, else the one of the reader when it
# reads pedigree files.
dictionary() {
  local name=$1
  if [ -f "$here/$name.dict" ]; then
    echo "-dict=$here/$name.dict"
  elif [ "$name" = edit_session_fuzz ]; then
    echo "-dict=$here/qlmc_read_fuzz.dict"
  fi
}

# One target in the background. -close_fd_mask=3 silences the program's
# own diagnostics; the fuzzer's, the sanitizers' and the checks' reports
# still reach the log.
start() {
  local target=$1 name dir
  name=$(basename "$target")
  dir="$work/$name"
  mkdir -p "$dir/corpus" "$dir/artifacts" "$dir/tmp"
  seed "$name" "$dir/corpus"
  TMPDIR="$dir/tmp" timeout $((seconds + 120)) "$target" $(dictionary "$name") \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -close_fd_mask=3 -print_final_stats=1 \
    -artifact_prefix="$dir/artifacts/" "$dir/corpus" >"$dir/log" 2>&1
}

declare -A pids
for target in "${targets[@]}"; do
  start "$target" &
  pids[$(basename "$target")]=$!
done
echo "== fuzzing ${#targets[@]} targets for ${seconds}s each, at once"
status=0
for target in "${targets[@]}"; do
  name=$(basename "$target")
  log="$work/$name/log"
  result=0
  wait "${pids[$name]}" || result=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  if [ $result -ne 0 ] || [ -z "$runs" ] || [ "$runs" -eq 0 ]; then
    tail -n 60 "$log"
    echo "== $name FAILED (exit $result); inputs kept in $work/$name/artifacts" >&2
    status=1
  else
    echo "== $name: $runs executions"
    grep -E '^(stat::|Done)' "$log" || true
  fi
done
[ $status -eq 0 ] && rm -rf "$work"
exit $status
