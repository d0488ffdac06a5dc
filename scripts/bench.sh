#!/bin/sh
# Builds the benchmarks in a folder of their own (BUILD_DIR, default build-bench) and runs both:
# the Google Benchmark cases, then the whole program against the floor under Xvfb. Arguments go
# to bench/measure_program.py (--runs, --idle-runs, --idle-seconds, --quiet-ms, --check).
set -eu
cd "$(dirname "$0")/.."

scripts/deps.sh xvfb libx11-dev libxdamage-dev
build=${BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANDORO_TESTS=OFF
cmake --build "$build" --target tandoro_bench tandoro bench_floor bench_first_frame
"$build/bench/tandoro_bench"
bench/measure_program.py "$build/shell/tandoro" "$build/bench/bench_floor" "$@"
