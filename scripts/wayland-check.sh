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

scratch=$(mktemp -d)
weston_pid=
game_pid=
cleanup() {
    [ -z "$game_pid" ] || kill -KILL "$game_pid" 2>/dev/null || true
    [ -z "$weston_pid" ] || kill -TERM "$weston_pid" 2>/dev/null || true
    [ -z "$weston_pid" ] || wait "$weston_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
fail() {
    echo "wayland-check: $*" >&2
    failures=$((failures + 1))
}
# Alive and not yet a zombie waiting to be reaped.
running() {
    [ -r "/proc/$1/stat" ] && ! grep -q '^[0-9]* ([^)]*) Z' "/proc/$1/stat"
}
# Waits up to 20 seconds for the condition $2 while the process $1 runs.
wait_while_running() {
    tries=0
    while running "$1" && ! eval "$2" && [ $tries -lt 200 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
}

# A runtime folder of this run's own (the user's alone, as Wayland asks), so that neither the
# socket nor the settings touch the real ones.
runtime=$scratch/runtime
home=$scratch/home
mkdir -p "$runtime" "$home"
chmod 0700 "$runtime"
socket=tandoro-check
# Drawn with pixman, so that a screenshot has pixels; --debug lets the screenshooter in.
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --socket=$socket \
    --width=1024 --height=768 --idle-time=0 --debug >"$scratch/weston.log" 2>&1 &
weston_pid=$!
wait_while_running $weston_pid '[ -S "$runtime/$socket" ]'
if ! [ -S "$runtime/$socket" ]; then
    cat "$scratch/weston.log" >&2
    echo "wayland-check: weston did not start" >&2
    exit 1
fi

echo "== the game on Wayland"
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    HOME=$home XDG_CONFIG_HOME=$home/config "$build/shell/tandoro" >"$scratch/game.log" 2>&1 &
game_pid=$!
# Up: the toplevel has its app id, the compositor has configured it, and a picture followed.
mapped() {
    grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")" "$scratch/game.log" &&
        grep -q 'xdg_surface@[0-9]*\.ack_configure(' "$scratch/game.log" &&
        grep -A1000000 'xdg_surface@[0-9]*\.ack_configure(' "$scratch/game.log" |
        grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@'
}
wait_while_running $game_pid mapped
if running $game_pid && mapped; then
    grep -q 'xdg_toplevel@[0-9]*\.set_title("Tandoro")' "$scratch/game.log" ||
        fail "the window is not titled Tandoro"
    sleep 1
    if [ -n "${SHOT:-}" ]; then
        (cd "$scratch" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket timeout 20 weston-screenshooter) \
            >/dev/null 2>&1 &&
            cp "$(ls "$scratch"/wayland-screenshot-*.png | head -n 1)" "$SHOT" ||
            echo "wayland-check: no screenshot taken" >&2
    fi
    kill -TERM $game_pid
    wait_while_running $game_pid false
    if running $game_pid; then
        fail "the program still runs 20 seconds after SIGTERM"
        kill -KILL $game_pid
    fi
    status=0
    wait $game_pid || status=$?
    game_pid=
    [ $status -eq 0 ] || fail "the program ended with status $status after SIGTERM"
else
    fail "the game's window never came up under the app id $app_id"
fi

echo "== the game in full screen on Wayland"
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    HOME=$home XDG_CONFIG_HOME=$home/config "$build/shell/tandoro" --fullscreen >"$scratch/full.log" 2>&1 &
game_pid=$!
# The compositor's configure of the whole output, acknowledged, and a picture after it.
full_screen() {
    grep -q 'xdg_toplevel@[0-9]*\.set_fullscreen(' "$scratch/full.log" &&
        grep -q 'xdg_toplevel@[0-9]*\.configure(1024, 768' "$scratch/full.log" &&
        grep -A1000000 'xdg_toplevel@[0-9]*\.configure(1024, 768' "$scratch/full.log" |
        grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@'
}
wait_while_running $game_pid full_screen
running $game_pid && full_screen || fail "the game started with --fullscreen did not come up in full screen"
kill -TERM $game_pid 2>/dev/null || true
wait $game_pid 2>/dev/null || true
game_pid=
# The tests make their own runtime folder, so they are given the socket by its path.
WAYLAND_DISPLAY=$runtime/$socket QT_QPA_PLATFORM=wayland "$build/tests/windows/fullscreen_test" \
    >"$scratch/tests.log" 2>&1 || {
    cat "$scratch/tests.log" >&2
    fail "the full-screen tests failed on Wayland"
}

if [ $failures -ne 0 ]; then
    grep -v '^\[' "$scratch/game.log" | tail -n 20 >&2 || true
    echo "wayland-check: $failures check(s) failed" >&2
    exit 1
fi
echo "wayland-check: the game runs on Wayland as $app_id, in a window and in full screen, and ends cleanly on SIGTERM"
