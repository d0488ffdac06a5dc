#!/bin/sh
# Builds the Debian package of Tandoro in a build folder of its own, with the build flags Debian
# gives its packages, and prints the package's path: build-package/tandoro_<version>_<arch>.deb.
# BUILD_DIR picks the build folder (default build-package); arguments go to CMake.
set -eu
cd "$(dirname "$0")/.."

scripts/deps.sh dpkg-dev file
build=${BUILD_DIR:-build-package}

# Fortified functions, stack protector, read-only relocations and immediate binding. Warnings
# stay warnings, as in any packager's build.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTANDORO_TESTS=OFF -DTANDORO_BENCH=OFF \
    -DTANDORO_WERROR=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" "$@"
cmake --build "$build"
rm -f "$build"/tandoro_*.deb
(cd "$build" && cpack -G DEB)
ls "$build"/tandoro_*.deb
