#!/bin/sh
# Installs what is missing, builds Tandoro and runs its whole test suite.
# BUILD_DIR picks the build folder (default build); arguments go to CMake. Warnings are errors.
set -eu
cd "$(dirname "$0")/.."

# The placement tests run the game on an X server of their own under a real window manager;
# strace is for the store's tests; the validators check the desktop entry and the metainfo; the
# sound's smoke test plays the game against a private PulseAudio with xdotool, and with a screen
# reader on an accessibility bus of its own, heard through pyatspi; the Flatpak manifest's check
# reads YAML.
scripts/deps.sh xvfb openbox strace appstream desktop-file-utils python3 python3-yaml pulseaudio \
    pulseaudio-utils xdotool dbus at-spi2-core python3-pyatspi
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANDORO_WERROR=ON "$@"
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
