#!/usr/bin/env bash
# Builds the program (nothing else) and opens a pedigree in it: the
# bundled example, or the file given.
set -euo pipefail
file=${1:-}
[ -z "$file" ] || file=$(realpath -- "$file")
cd "$(dirname "$0")/.."
QUILMARK_RUN_ONLY=1 scripts/build.sh build
exec build/quilmark "${file:-examples/family.qlmc}"
