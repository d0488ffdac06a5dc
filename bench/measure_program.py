#!/usr/bin/env python3
"""Measures a Qt program as a user meets it, against the floor of a bare Qt window.

For each program: milliseconds from start until its first complete frame (its 600 x 450 window
mapped, then painted with no further damage for a quiet spell), and until the mapping alone; the
resident memory three seconds after the start, once the game has loaded its sound module if it
is to; and the CPU time it uses over the following idle seconds with the window open. The game
is measured with no sound server (PULSE_SERVER pointing at nothing), and once more, for its
memory, with a private PulseAudio null sink (Debian pulseaudio), on which it loads the module. The first two are timed by bench_first_frame over the X DAMAGE
extension. Every run has a fresh, empty config folder; all runs share one Xvfb of the script's
own, and alternate between the two programs so that a slow stretch of the machine hits both
alike. Each figure is the median of its runs; the table gives it with its ratio to the floor's,
the spread of the middle half of the game's runs, and the limit the game is held to.

usage: measure_program.py GAME FLOOR [--first-frame TOOL] [--runs N] [--idle-runs N]
                          [--idle-seconds S] [--quiet-ms MS] [--fullscreen] [--check]
TOOL defaults to bench_first_frame beside FLOOR. Needs Xvfb (Debian xvfb). With --check the exit
status is 1 when the game misses a limit. With --fullscreen the game's start in full screen is
measured after that, held to no limit: on a second Xvfb with a window manager (Debian openbox),
which full screen needs, the game started in its window and with --fullscreen taking turns.
"""

import argparse
import ctypes
import glob
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
PAGE_SIZE = os.sysconf("SC_PAGE_SIZE")
WIDTH, HEIGHT = 600, 450
# The screen of the script's Xvfb: a window in full screen is this large.
SCREEN_WIDTH, SCREEN_HEIGHT = 1024, 768
FRAME_TIMEOUT_MS = 30000
# The resident memory is read this long after the start, once the window has settled and the
# game has loaded its sound module, a second after the first frame, where a server answers.
MEMORY_AFTER_SECONDS = 3.0

# What the game is held to: its first complete frame as a ratio to the floor's, memory as MB
# above the floor's, idle CPU in % of one core. The mapping is reported, not held to a limit.
FIRST_FRAME_RATIO_LIMIT = 1.1
MEMORY_EXTRA_MB_LIMIT = 5.0
# With a sound server the game holds its sound module too.
MEMORY_WITH_SERVER_EXTRA_MB_LIMIT = 10.0
IDLE_PERCENT_LIMIT = 0.2
# Fewer runs than this make a median too easily swayed by one slow stretch to check against.
MIN_CHECKED_RUNS = 9


def start_xvfb():
    """An Xvfb of the script's own on a display number the server picks itself, so that no
    other server on the machine can take it in between."""
    read_end, write_end = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{SCREEN_WIDTH}x{SCREEN_HEIGHT}x24",
                             "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as chosen:
        display = chosen.readline().strip()
    if not display.isdigit() or proc.poll() is not None:
        proc.kill()
        proc.wait()
        sys.exit("Xvfb did not start")
    return proc, f":{display}"


def start_pulse(folder):
    """A PulseAudio of the script's own with a null sink, on a socket in folder; (process,
    PULSE_SERVER value)."""
    socket = os.path.join(folder, "native")
    env = dict(os.environ, HOME=folder, XDG_RUNTIME_DIR=folder, XDG_CONFIG_HOME=folder)
    env.pop("PULSE_SERVER", None)
    proc = subprocess.Popen(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                             "--load=module-null-sink sink_name=null",
                             f"--load=module-native-protocol-unix socket={socket} auth-anonymous=1"],
                            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    server = "unix:" + socket
    deadline = time.monotonic() + 10
    while subprocess.run(["pactl", "--server", server, "info"], stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL).returncode != 0:
        if time.monotonic() > deadline or proc.poll() is not None:
            proc.kill()
            proc.wait()
            sys.exit("PulseAudio did not start")
        time.sleep(0.1)
    return proc, server


def tick_cpu_seconds(pid):
    """CPU time of the whole process, ended threads included, in clock ticks (10 ms each)."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS  # utime + stime


def thread_cpu_seconds(pid):
    """{thread id: CPU seconds} from schedstat, which the kernel keeps in nanoseconds."""
    times = {}
    for path in glob.glob(f"/proc/{pid}/task/*/schedstat"):
        try:
            with open(path) as f:
                times[path.split("/")[4]] = int(f.read().split()[0]) / 1e9
        except (OSError, ValueError, IndexError):
            return None
    return times or None


def idle_cpu_percent(pid, seconds):
    """CPU time used over the seconds, in % of one core. Summed over the threads in
    nanoseconds while the same threads live throughout; else from the coarser process total."""
    ticks_before, threads_before = tick_cpu_seconds(pid), thread_cpu_seconds(pid)
    time.sleep(seconds)
    ticks_after, threads_after = tick_cpu_seconds(pid), thread_cpu_seconds(pid)
    if threads_before and threads_after and threads_before.keys() == threads_after.keys():
        used = sum(threads_after.values()) - sum(threads_before.values())
    else:
        used = ticks_after - ticks_before
    return used / seconds * 100


def resident_mb(pid):
    with open(f"/proc/{pid}/statm") as f:
        return int(f.read().split()[1]) * PAGE_SIZE / 1e6


PR_SET_CHILD_SUBREAPER = 36


def adopt_orphans():
    """The timing tool ends with the program still running; the program then becomes this
    script's child, so that it can be waited for and leaves no zombie behind."""
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def gone(pid):
    try:
        if os.waitpid(pid, os.WNOHANG)[0] == pid:
            return True
    except ChildProcessError:
        pass  # adopted by another process: it is gone once /proc says so
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def end(pid):
    """Ends the program as a session would, and by force if it has not gone in 5 seconds."""
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    deadline = time.monotonic() + 5
    while not gone(pid):
        if time.monotonic() > deadline:
            os.kill(pid, signal.SIGKILL)
            try:
                os.waitpid(pid, 0)
            except ChildProcessError:
                pass
            return
        time.sleep(0.02)


def run_once(tool, program, display, quiet_ms, idle_seconds, store=None):
    """(ms to the first complete frame, ms to the mapping, resident MB, idle CPU % or None).

    program is (path, arguments, window size "WxH" or None for the first window of any size,
    PULSE_SERVER); store, when given, is a file copied in as the player's store before the start."""
    path, arguments, size, pulse_server = program
    env = dict(os.environ, DISPLAY=display, PULSE_SERVER=pulse_server)
    env.pop("QT_QPA_PLATFORM", None)
    config = tempfile.mkdtemp(prefix="tandoro-bench-")
    env["XDG_CONFIG_HOME"] = config
    if store is not None:
        os.makedirs(os.path.join(config, "Tandoro"), mode=0o700)
        shutil.copyfile(store, os.path.join(config, "Tandoro", "Tandoro.reg"))
    pid = None
    try:
        started = time.monotonic()
        sized = ["-s", size] if size else []
        timing = subprocess.run([tool, "-q", str(quiet_ms), "-t", str(FRAME_TIMEOUT_MS)] + sized + [path]
                                + list(arguments), env=env, capture_output=True, text=True)
        if timing.returncode != 0:
            raise RuntimeError(f"{path}: {timing.stderr.strip() or 'no first frame'}")
        mapped, settled, _, pid = timing.stdout.split()
        pid = int(pid)
        time.sleep(max(0.0, started + MEMORY_AFTER_SECONDS - time.monotonic()))
        if not os.path.exists(f"/proc/{pid}"):
            raise RuntimeError(f"{path}: ended while being measured")
        memory = resident_mb(pid)
        idle = idle_cpu_percent(pid, idle_seconds) if idle_seconds else None
        return float(settled), float(mapped), memory, idle
    finally:
        if pid is not None:
            end(pid)
        shutil.rmtree(config, ignore_errors=True)


def measure(tool, programs, display, runs, idle_runs, idle_seconds, quiet_ms, idle_programs=2):
    """Every run's figures per program, after one run of each that only warms the caches; the
    idle CPU of the first idle_programs alone."""
    for program in programs:
        run_once(tool, program, display, quiet_ms, 0)
    figures = {p: ([], [], [], []) for p in programs}
    for i in range(runs):
        for program in programs:
            for column, value in zip(figures[program],
                                     run_once(tool, program, display, quiet_ms,
                                              idle_seconds if i < idle_runs and program in programs[:idle_programs]
                                              else 0)):
                if value is not None:
                    column.append(value)
    return figures


def median(values):
    return statistics.median(values) if values else None


def middle_half(values):
    """The range of the middle half of the values, as 'low-high'."""
    if len(values) < 4:
        return ""
    quartiles = statistics.quantiles(values, n=4)
    return f"{quartiles[0]:.1f}-{quartiles[2]:.1f}"


def ratio(game, floor):
    return game / floor if floor else float("inf")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("game")
    parser.add_argument("floor")
    parser.add_argument("--first-frame", help="the timing tool (default: bench_first_frame beside FLOOR)")
    parser.add_argument("--runs", type=int, default=9, help="runs per program")
    parser.add_argument("--idle-runs", type=int, default=3, help="of those, runs that also measure idle CPU")
    parser.add_argument("--idle-seconds", type=float, default=30)
    parser.add_argument("--quiet-ms", type=int, default=300, help="no damage this long ends the first frame")
    parser.add_argument("--fullscreen", action="store_true",
                        help="also measure the game started with --fullscreen, held to no limit")
    parser.add_argument("--check", action="store_true", help="exit with status 1 when a limit is missed")
    args = parser.parse_args()
    if args.runs < 1 or not 0 <= args.idle_runs <= args.runs:
        parser.error("need --runs >= 1 and 0 <= --idle-runs <= --runs")
    if args.check and (args.runs < MIN_CHECKED_RUNS or args.idle_runs < 1):
        parser.error(f"--check needs --runs >= {MIN_CHECKED_RUNS} and --idle-runs >= 1")
    window = f"{WIDTH}x{HEIGHT}"
    if shutil.which("pulseaudio") is None or shutil.which("pactl") is None:
        parser.error("needs pulseaudio and pactl (Debian pulseaudio, pulseaudio-utils)")
    folder = tempfile.mkdtemp(prefix="tandoro-bench-pulse-")
    pulse, server = start_pulse(folder)
    nowhere = "unix:" + os.path.join(folder, "no-server-here")
    programs = [(os.path.abspath(args.floor), (), window, nowhere), (os.path.abspath(args.game), (), window, nowhere),
                (os.path.abspath(args.game), (), window, server)]
    # Of any size: the window manager makes it cover the screen only once it is mapped.
    full_screen = [programs[1], (programs[1][0], ("--fullscreen",), None, nowhere)]
    if args.fullscreen and shutil.which("openbox") is None:
        parser.error("--fullscreen needs openbox")
    tool = os.path.abspath(args.first_frame or os.path.join(os.path.dirname(programs[0][0]), "bench_first_frame"))
    for path in [programs[0][0], programs[1][0], tool]:
        if not os.access(path, os.X_OK):
            pulse.terminate()
            parser.error(f"{path} is not an executable program")

    adopt_orphans()
    xvfb, display = start_xvfb()
    try:
        figures = measure(tool, programs, display, args.runs, args.idle_runs, args.idle_seconds, args.quiet_ms)
    finally:
        xvfb.terminate()
        xvfb.wait()
        pulse.terminate()
        pulse.wait()
        shutil.rmtree(folder, ignore_errors=True)
    full_figures = None
    if args.fullscreen:
        xvfb, display = start_xvfb()
        manager = subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=display),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(1.0)
            full_figures = measure(tool, full_screen, display, args.runs, 0, 0, args.quiet_ms)
        finally:
            manager.terminate()
            manager.wait()
            xvfb.terminate()
            xvfb.wait()
    floor = [median(column) for column in figures[programs[0]]]
    game = [median(column) for column in figures[programs[1]]]
    spread = [middle_half(column) for column in figures[programs[1]]]

    rows = []
    frame_ratio = ratio(game[0], floor[0])
    rows.append(("first complete frame (ms)", f"{game[0]:.1f}", f"{floor[0]:.1f}", f"{frame_ratio:.2f}", spread[0],
                 f"ratio <= {FIRST_FRAME_RATIO_LIMIT}", frame_ratio <= FIRST_FRAME_RATIO_LIMIT))
    rows.append(("mapped (ms)", f"{game[1]:.1f}", f"{floor[1]:.1f}", f"{ratio(game[1], floor[1]):.2f}", spread[1],
                 "", None))
    extra = game[2] - floor[2]
    rows.append(("resident memory (MB)", f"{game[2]:.1f}", f"{floor[2]:.1f}", f"+{extra:.1f}", spread[2],
                 f"<= +{MEMORY_EXTRA_MB_LIMIT:g} MB", extra <= MEMORY_EXTRA_MB_LIMIT))
    sounding = median(figures[programs[2]][2])
    sounding_extra = sounding - floor[2]
    rows.append(("memory, sound server (MB)", f"{sounding:.1f}", f"{floor[2]:.1f}", f"+{sounding_extra:.1f}",
                 middle_half(figures[programs[2]][2]), f"<= +{MEMORY_WITH_SERVER_EXTRA_MB_LIMIT:g} MB",
                 sounding_extra <= MEMORY_WITH_SERVER_EXTRA_MB_LIMIT))
    if game[3] is not None:
        rows.append(("idle CPU (% of one core)", f"{game[3]:.3f}", f"{floor[3]:.3f}", "", "",
                     f"< {IDLE_PERCENT_LIMIT} %", game[3] < IDLE_PERCENT_LIMIT))

    print(f"medians of {args.runs} runs ({args.idle_runs} with {args.idle_seconds:g} idle seconds), "
          f"first frame after {args.quiet_ms} ms without damage")
    print(f"{'figure':<27}{'game':>9}{'floor':>9}{'ratio':>8}{'game middle half':>19}   limit")
    for name, g, f, r, s, limit, ok in rows:
        verdict = "" if ok is None else ("met" if ok else "MISSED")
        print(f"{name:<27}{g:>9}{f:>9}{r:>8}{s:>19}   {limit:<16}{verdict}")
    if full_figures is not None:
        shown = [median(column) for column in full_figures[full_screen[0]]]
        full = [median(column) for column in full_figures[full_screen[1]]]
        full_spread = [middle_half(column) for column in full_figures[full_screen[1]]]
        print(f"\nunder openbox, {SCREEN_WIDTH} x {SCREEN_HEIGHT}: the game in full screen against the game in its window")
        print(f"{'figure':<27}{'full':>9}{'window':>9}{'ratio':>8}{'full middle half':>19}")
        for name, column in (("first complete frame (ms)", 0), ("mapped (ms)", 1)):
            print(f"{name:<27}{full[column]:>9.1f}{shown[column]:>9.1f}{ratio(full[column], shown[column]):>8.2f}"
                  f"{full_spread[column]:>19}")
    if args.check and not all(row[-1] for row in rows if row[-1] is not None):
        sys.exit(1)


if __name__ == "__main__":
    main()
