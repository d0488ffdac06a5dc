#!/bin/sh
# Installs what is missing, builds Tandoro and runs its whole test suite.
# BUILD_DIR picks the build folder (default build); arguments go to CMake. Warnings are errors.
set -eu
cd "$(dirname "$0")/.."

# The store's system-call test runs under strace; the sound's smoke test plays the program against a
# private PulseAudio on an Xvfb of its own.
scripts/deps.sh strace python3 pulseaudio pulseaudio-utils xvfb xdotool
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANDORO_WERROR=ON "$@"
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
