#!/usr/bin/env python3
"""Measures a Qt program as a user meets it, against the floor of a bare Qt window.

For each program: milliseconds from start until its 600 x 450 window is mapped, the resident
memory one second later, and the CPU time it uses over the following idle seconds with the
window open. Every run has a fresh, empty config folder; all runs share one Xvfb of the
script's own, and alternate between the two programs so that a slow stretch of the machine hits
both alike. Each figure is the median of its runs; the table gives it with its ratio to the
floor's and the limit the game is held to.

usage: measure_program.py GAME FLOOR [--runs N] [--idle-runs N] [--idle-seconds S] [--check]
Needs Xvfb (Debian xvfb) and xev (x11-utils). With --check the exit status is 1 when the game
misses a limit.
"""

import argparse
import glob
import os
import re
import select
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
PAGE_SIZE = os.sysconf("SC_PAGE_SIZE")
WIDTH, HEIGHT = 600, 450
MAP_TIMEOUT_SECONDS = 30

# What the game is held to: start-up as a ratio to the floor's, memory as MB above the floor's,
# idle CPU in % of one core.
STARTUP_RATIO_LIMIT = 1.3
MEMORY_EXTRA_MB_LIMIT = 10.0
IDLE_PERCENT_LIMIT = 0.2


def start_xvfb():
    for display in range(140, 200):
        if os.path.exists(f"/tmp/.X11-unix/X{display}") or os.path.exists(f"/tmp/.X{display}-lock"):
            continue
        proc = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            if proc.poll() is not None:
                break  # lost the race for this display to another server
            try:
                with socket.socket(socket.AF_UNIX) as probe:
                    probe.connect(f"/tmp/.X11-unix/X{display}")
                time.sleep(0.2)
                return proc, f":{display}"
            except OSError:
                time.sleep(0.05)
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    sys.exit("no free X display for Xvfb")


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


def lines_until(stream, deadline):
    """The lines of a pipe as they come, until the deadline or the end of the stream."""
    pending = b""
    while True:
        remaining = deadline - time.monotonic()
        if remaining <= 0:
            return
        ready, _, _ = select.select([stream], [], [], remaining)
        if not ready:
            return
        chunk = os.read(stream.fileno(), 65536)
        if not chunk:
            return
        pending += chunk
        *complete, pending = pending.split(b"\n")
        for line in complete:
            yield line.decode(errors="replace")


def wait_for_mapping(xev, started):
    """Milliseconds from start until the program's WIDTH x HEIGHT window is mapped, or None."""
    window = None
    mapping = False
    for line in lines_until(xev.stdout, started + MAP_TIMEOUT_SECONDS):
        now = time.monotonic()
        created = re.search(r"window (0x[0-9a-f]+), \(-?\d+,-?\d+\), width (\d+), height (\d+)", line)
        if created and (int(created.group(2)), int(created.group(3))) == (WIDTH, HEIGHT):
            window = created.group(1)
        # xev prints a MapNotify on one line and the window it maps on the next.
        if line.startswith("MapNotify"):
            mapping = True
        elif mapping:
            mapping = False
            if window and re.search(rf"window {window}\b", line):
                return (now - started) * 1000
    return None


def run_once(program, display, idle_seconds):
    """Returns (ms to mapped, resident MB a second later, idle CPU % of one core or None)."""
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    config = tempfile.mkdtemp(prefix="tandoro-bench-")
    env["XDG_CONFIG_HOME"] = config
    # xev reports every top-level window created and mapped on the root window; it has
    # selected its events once it is idle.
    xev = subprocess.Popen(["xev", "-root", "-event", "substructure"], env=env,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    time.sleep(0.3)
    proc = None
    try:
        started = time.monotonic()
        proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        mapped = wait_for_mapping(xev, started)
        if mapped is None:
            raise RuntimeError(f"{program}: no {WIDTH} x {HEIGHT} window was mapped")
        time.sleep(1)
        if proc.poll() is not None:
            raise RuntimeError(f"{program}: ended with status {proc.returncode} while being measured")
        memory = resident_mb(proc.pid)
        idle = idle_cpu_percent(proc.pid, idle_seconds) if idle_seconds else None
        return mapped, memory, idle
    finally:
        if proc is not None:
            proc.send_signal(signal.SIGTERM)
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        xev.kill()
        xev.wait()
        shutil.rmtree(config, ignore_errors=True)


def measure(programs, display, runs, idle_runs, idle_seconds):
    """Median figures per program, after one run of each that only warms the caches."""
    for program in programs:
        run_once(program, display, 0)
    figures = {p: ([], [], []) for p in programs}
    for i in range(runs):
        for program in programs:
            ms, mb, idle = run_once(program, display, idle_seconds if i < idle_runs else 0)
            figures[program][0].append(ms)
            figures[program][1].append(mb)
            if idle is not None:
                figures[program][2].append(idle)
    return {p: tuple(statistics.median(v) if v else None for v in f) for p, f in figures.items()}


def ratio(game, floor):
    return game / floor if floor else float("inf")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("game")
    parser.add_argument("floor")
    parser.add_argument("--runs", type=int, default=9, help="start-up and memory runs per program")
    parser.add_argument("--idle-runs", type=int, default=3, help="of those, runs that also measure idle CPU")
    parser.add_argument("--idle-seconds", type=float, default=30)
    parser.add_argument("--check", action="store_true", help="exit with status 1 when a limit is missed")
    args = parser.parse_args()
    if args.runs < 1 or not 0 <= args.idle_runs <= args.runs:
        parser.error("need --runs >= 1 and 0 <= --idle-runs <= --runs")
    programs = [os.path.abspath(args.floor), os.path.abspath(args.game)]
    for program in programs:
        if not os.access(program, os.X_OK):
            parser.error(f"{program} is not an executable program")

    xvfb, display = start_xvfb()
    try:
        figures = measure(programs, display, args.runs, args.idle_runs, args.idle_seconds)
    finally:
        xvfb.terminate()
        xvfb.wait()
    floor, game = figures[programs[0]], figures[programs[1]]

    rows = []
    startup_ratio = ratio(game[0], floor[0])
    rows.append(("start-up to mapped (ms)", f"{game[0]:.1f}", f"{floor[0]:.1f}", f"{startup_ratio:.2f}",
                 f"ratio <= {STARTUP_RATIO_LIMIT}", startup_ratio <= STARTUP_RATIO_LIMIT))
    extra = game[1] - floor[1]
    rows.append(("resident memory (MB)", f"{game[1]:.1f}", f"{floor[1]:.1f}", f"{ratio(game[1], floor[1]):.2f}",
                 f"+{extra:.1f} MB <= +{MEMORY_EXTRA_MB_LIMIT:.0f}", extra <= MEMORY_EXTRA_MB_LIMIT))
    if game[2] is not None:
        idle_ratio = ratio(game[2], floor[2])
        rows.append(("idle CPU (% of one core)", f"{game[2]:.3f}", f"{floor[2]:.3f}",
                     "inf" if idle_ratio == float("inf") else f"{idle_ratio:.2f}",
                     f"<= {IDLE_PERCENT_LIMIT} %", game[2] <= IDLE_PERCENT_LIMIT))

    print(f"medians of {args.runs} runs ({args.idle_runs} with {args.idle_seconds:g} idle seconds)")
    print(f"{'figure':<27}{'game':>9}{'floor':>9}{'ratio':>8}   {'limit':<22}")
    for name, g, f, r, limit, ok in rows:
        print(f"{name:<27}{g:>9}{f:>9}{r:>8}   {limit:<22}{'met' if ok else 'MISSED'}")
    if args.check and not all(row[-1] for row in rows):
        sys.exit(1)


if __name__ == "__main__":
    main()
