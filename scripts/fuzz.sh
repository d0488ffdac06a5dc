#!/bin/sh
# Builds the registry file fuzzer with clang 14 and runs it from the seed corpus kept in the
# repository; a crash or a read-write-read mismatch fails. FUZZ_SECONDS sets how long it runs
# (default 60), BUILD_DIR the build folder (default build-fuzz).
set -eu
cd "$(dirname "$0")/.."

scripts/deps.sh clang libclang-rt-14-dev
build=${BUILD_DIR:-build-fuzz}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DTANDORO_FUZZ=ON -DTANDORO_WERROR=ON
cmake --build "$build" --target regfile_fuzzer

# New inputs go to a corpus in the build folder; the seeds in the repository stay as they are.
mkdir -p "$build/fuzz-corpus"
"$build/tests/store/regfile_fuzzer" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/" -print_final_stats=1 \
    "$build/fuzz-corpus" tests/store/fuzz_corpus tests/store/fixtures
