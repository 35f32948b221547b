#!/usr/bin/env bash
# Runs every fuzz target of BUILD_DIR for SECONDS seconds each, over a seed
# corpus copied from tests/fixtures into a temporary folder (the source tree
# is never written). Exits non-zero when a target finds a crash; the
# crashing input is kept and its path printed.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
seconds=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/quilmark-fuzz.XXXXXX")
status=0
shopt -s nullglob
targets=("$build"/fuzz/*_fuzz)
if [ ${#targets[@]} -eq 0 ]; then
  echo "no fuzz targets in $build/fuzz" >&2
  exit 1
fi
for target in "${targets[@]}"; do
  name=$(basename "$target")
  corpus="$work/$name/corpus"
  mkdir -p "$corpus" "$work/$name/artifacts"
  cp "$here"/../tests/fixtures/* "$corpus"/
  dict=()
  [ -f "$here/$name.dict" ] && dict=(-dict="$here/$name.dict")
  echo "== $name for ${seconds}s"
  if ! "$target" "${dict[@]}" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$work/$name/artifacts/" "$corpus" \
      >"$work/$name/log" 2>&1; then
    tail -n 60 "$work/$name/log"
    echo "== $name FAILED; inputs kept in $work/$name/artifacts" >&2
    status=1
  else
    grep -E '^(stat::number_of_executed_units|Done)' "$work/$name/log" || true
  fi
done
[ $status -eq 0 ] && rm -rf "$work"
exit $status
