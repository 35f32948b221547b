#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given), after setup;
# further arguments go to CMake. With QUILMARK_RUN_ONLY=1 only what the
# program needs is installed and only the program is built.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
if [ "${QUILMARK_RUN_ONLY:-0}" = 1 ]; then
  scripts/setup.sh run
  cmake -S . -B "$dir" -G Ninja -DQUILMARK_TESTS=OFF -DQUILMARK_BENCH=OFF \
    "$@" >/dev/null
  cmake --build "$dir" --target quilmark
else
  scripts/setup.sh
  cmake -S . -B "$dir" -G Ninja -DQUILMARK_TESTS=ON -DQUILMARK_BENCH=ON \
    "$@" >/dev/null
  cmake --build "$dir"
fi
