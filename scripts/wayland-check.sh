#!/bin/sh
# Starts the game once under a headless Wayland compositor (weston) on Qt's Wayland platform and
# checks, from the client's own protocol log, that its window comes up under the app id of its
# desktop entry, with a picture committed after the compositor's configure, and that the program
# ends cleanly (status 0) when sent SIGTERM. A screenshot of the compositor goes to
# $SHOT when that is set. Then the game started with --fullscreen asks the compositor for full
# screen, and the full-screen tests run on Wayland: the scale, the squares' sizes, clicks and
# taps, a dialog at the scale and the window given back as it was.
# BUILD_DIR picks the build folder (default build); arguments go to CMake.
set -eu
cd "$(dirname "$0")/.."

scripts/deps.sh weston qt6-wayland
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" --target tandoro fullscreen_test
app_id=org.tandoro.Tandoro

. scripts/lib/watched.sh
scratch=$(mktemp -d)
cleanup() {
    [ ! -d "$scratch/game" ] || watched_signal "$scratch/game" KILL
    [ ! -d "$scratch/full" ] || watched_signal "$scratch/full" KILL
    if [ -d "$scratch/weston" ]; then
        watched_end "$scratch/weston" || true
    fi
    wait
    rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
fail() {
    echo "wayland-check: $*" >&2
    failures=$((failures + 1))
}

# A runtime folder of this run's own (the user's alone, as Wayland asks), so that neither the
# socket nor the settings touch the real ones.
runtime=$scratch/runtime
home=$scratch/home
mkdir -p "$runtime" "$home"
chmod 0700 "$runtime"
socket=tandoro-check
# Drawn with pixman, so that a screenshot has pixels; --debug lets the screenshooter in.
watched_start "$scratch/weston" env XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman \
    --socket=$socket --width=1024 --height=768 --idle-time=0 --debug
if ! watched_wait "$scratch/weston" '[ -S "$runtime/$socket" ]'; then
    cat "$scratch/weston/log" >&2
    echo "wayland-check: weston did not start" >&2
    exit 1
fi

echo "== the game on Wayland"
game=$scratch/game
watched_start "$game" env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
    WAYLAND_DEBUG=client HOME="$home" XDG_CONFIG_HOME="$home/config" "$build/shell/tandoro"
# Up: the toplevel has its app id, the compositor has configured it, and a picture followed.
mapped() {
    grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")" "$game/log" &&
        grep -q 'xdg_surface@[0-9]*\.ack_configure(' "$game/log" &&
        grep -A1000000 'xdg_surface@[0-9]*\.ack_configure(' "$game/log" |
        grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@'
}
if watched_wait "$game" mapped && ! watched_ended "$game"; then
    grep -q 'xdg_toplevel@[0-9]*\.set_title("Tandoro")' "$game/log" ||
        fail "the window is not titled Tandoro"
    sleep 1
    if [ -n "${SHOT:-}" ]; then
        (cd "$scratch" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket timeout 20 weston-screenshooter) \
            >/dev/null 2>&1 &&
            cp "$(ls "$scratch"/wayland-screenshot-*.png | head -n 1)" "$SHOT" ||
            echo "wayland-check: no screenshot taken" >&2
    fi
    if watched_ended "$game"; then
        fail "the program ended by itself before SIGTERM, with status $(watched_status "$game")"
    elif ! watched_end "$game"; then
        fail "the program still ran 20 seconds after SIGTERM and was killed"
    elif [ "$(watched_status "$game")" -ne 0 ]; then
        fail "the program ended with status $(watched_status "$game") after SIGTERM"
    fi
elif watched_ended "$game"; then
    fail "the program ended by itself, with status $(watched_status "$game"), before its window came up"
else
    fail "the game's window never came up under the app id $app_id"
fi

echo "== the game in full screen on Wayland"
full=$scratch/full
watched_start "$full" env XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
    WAYLAND_DEBUG=client HOME="$home" XDG_CONFIG_HOME="$home/config" "$build/shell/tandoro" --fullscreen
# The compositor's configure of the whole output, acknowledged, and a picture after it.
full_screen() {
    grep -q 'xdg_toplevel@[0-9]*\.set_fullscreen(' "$full/log" &&
        grep -q 'xdg_toplevel@[0-9]*\.configure(1024, 768' "$full/log" &&
        grep -A1000000 'xdg_toplevel@[0-9]*\.configure(1024, 768' "$full/log" |
        grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@'
}
watched_wait "$full" full_screen && ! watched_ended "$full" ||
    fail "the game started with --fullscreen did not come up in full screen"
watched_end "$full" || true
# The tests make their own runtime folder, so they are given the socket by its path.
WAYLAND_DISPLAY=$runtime/$socket QT_QPA_PLATFORM=wayland "$build/tests/windows/fullscreen_test" \
    >"$scratch/tests.log" 2>&1 || {
    cat "$scratch/tests.log" >&2
    fail "the full-screen tests failed on Wayland"
}

if [ $failures -ne 0 ]; then
    grep -v '^\[' "$game/log" | tail -n 20 >&2 || true
    echo "wayland-check: $failures check(s) failed" >&2
    exit 1
fi
echo "wayland-check: the game runs on Wayland as $app_id, in a window and in full screen, and ends cleanly on SIGTERM"
