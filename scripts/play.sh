#!/bin/sh
# Installs what is missing, builds Tandoro and starts the game.
# BUILD_DIR picks the build folder (default build); arguments go to CMake.
set -eu
cd "$(dirname "$0")/.."

scripts/deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" --target tandoro
exec "$build/shell/tandoro"
