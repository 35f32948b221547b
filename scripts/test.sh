#!/usr/bin/env bash
# The whole test suite: a normal build, a build under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded fuzzing run (fuzz/run.sh) of
# the two pedigree formats, the text import, the labels file and fields,
# and the edits, layouts and output of an opened file: the targets run side
# by side, each for QUILMARK_FUZZ_SECONDS (60).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
scripts/build.sh build
(cd build && ctest --output-on-failure -j"$jobs")
# The run command's build: the program alone, without the test tools.
QUILMARK_RUN_ONLY=1 scripts/build.sh build-run
scripts/build.sh build-asan -DQUILMARK_SANITIZE=ON -DQUILMARK_BENCH=OFF
# A refused allocation must come back as null, as it does without ASan.
(cd build-asan && ASAN_OPTIONS=allocator_may_return_null=1 \
  ctest --output-on-failure -j"$jobs")
if [ -f fuzz/CMakeLists.txt ]; then
  CXX=clang++ scripts/build.sh build-fuzz -DQUILMARK_FUZZ=ON \
    -DQUILMARK_TESTS=OFF -DQUILMARK_BENCH=OFF
  fuzz/run.sh build-fuzz "${QUILMARK_FUZZ_SECONDS:-60}"
fi
