#!/usr/bin/env bash
# Builds the program and opens the bundled example pedigree in it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build
exec build/quilmark "${1:-examples/family.qlmc}"
