#!/usr/bin/env bash
# Runs a command on an X server of its own, with a fresh HOME and TMPDIR,
# and takes the server down however the command ends. The scratch folders
# the command made go with it, unless it failed: then they are kept for a
# look and their place is printed.
set -u
outer_tmp=${TMPDIR:-/tmp}
work=$(mktemp -d "$outer_tmp/quilmark-gui.XXXXXX")
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb=$!
status=1
cleanup() {
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  if [ "$status" -ne 0 ] && [ -d "$work/tmp" ] && [ -n "$(ls -A "$work/tmp")" ]; then
    kept=$(mktemp -d "$outer_tmp/quilmark-failed.XXXXXX")
    mv "$work/tmp" "$kept/" && echo "scratch folders kept in $kept/tmp" >&2
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 129' HUP INT TERM
for _ in $(seq 1 200); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
export HOME="$work/home"
mkdir -p "$HOME"
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"
unset FLTK_SCHEME
# X libraries keep allocations until exit; leaks are checked in unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
"$@"
status=$?
exit "$status"
