#!/usr/bin/env python3
"""Measures a Qt program as a user meets it, against the floor of a bare Qt window.

For each program: milliseconds from start until its 600 x 450 window is mapped, the resident
memory one second later, and the CPU time it uses over the following idle seconds. Each figure
is the median of several runs, every run with a fresh, empty config folder, under an Xvfb of
its own. Prints the figures and their ratios to the floor's.

usage: measure_program.py GAME FLOOR [--runs N] [--idle-runs N] [--idle-seconds S]
Needs Xvfb (xvfb) and xev (x11-utils).
"""

import argparse
import os
import re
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


def start_xvfb():
    for display in range(140, 200):
        if os.path.exists(f"/tmp/.X11-unix/X{display}") or os.path.exists(f"/tmp/.X{display}-lock"):
            continue
        proc = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            try:
                with socket.socket(socket.AF_UNIX) as probe:
                    probe.connect(f"/tmp/.X11-unix/X{display}")
                time.sleep(0.2)
                return proc, f":{display}"
            except OSError:
                time.sleep(0.05)
        proc.kill()
    sys.exit("no free X display for Xvfb")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS  # utime + stime


def resident_mb(pid):
    with open(f"/proc/{pid}/statm") as f:
        return int(f.read().split()[1]) * PAGE_SIZE / 1e6


def run_once(program, display, idle_seconds):
    """Returns (ms to mapped, resident MB a second later, idle CPU % of one core or None)."""
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    config = tempfile.mkdtemp(prefix="tandoro-bench-")
    env["XDG_CONFIG_HOME"] = config
    # xev reports every top-level window created and mapped on the root window.
    xev = subprocess.Popen(["xev", "-root", "-event", "substructure"], env=env,
                           stdout=subprocess.PIPE, text=True, bufsize=1)
    time.sleep(0.3)
    started = time.monotonic()
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = None
    mapped = None
    deadline = started + 30
    try:
        while mapped is None and time.monotonic() < deadline:
            line = xev.stdout.readline()
            if not line:
                break
            created = re.search(r"window (0x[0-9a-f]+), \(-?\d+,-?\d+\), width (\d+), height (\d+)", line)
            if created and (created.group(2), created.group(3)) == ("600", "450"):
                window = created.group(1)
            if window and "MapNotify" in line:
                following = xev.stdout.readline()
                if re.search(rf"window {window}\b", following):
                    mapped = (time.monotonic() - started) * 1000
        if mapped is None:
            raise RuntimeError(f"{program}: no 600 x 450 window was mapped")
        time.sleep(1)
        memory = resident_mb(proc.pid)
        idle = None
        if idle_seconds:
            before = cpu_seconds(proc.pid)
            time.sleep(idle_seconds)
            idle = (cpu_seconds(proc.pid) - before) / idle_seconds * 100
        return mapped, memory, idle
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
        xev.kill()
        shutil.rmtree(config, ignore_errors=True)


def measure(programs, display, runs, idle_runs, idle_seconds):
    """Median figures per program; the runs alternate between the programs, so that a slow
    stretch of the machine hits them alike."""
    figures = {p: ([], [], []) for p in programs}
    for i in range(runs):
        for program in programs:
            ms, mb, idle = run_once(program, display, idle_seconds if i < idle_runs else 0)
            figures[program][0].append(ms)
            figures[program][1].append(mb)
            if idle is not None:
                figures[program][2].append(idle)
    return {p: tuple(statistics.median(v) for v in f) for p, f in figures.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("game")
    parser.add_argument("floor")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--idle-runs", type=int, default=3)
    parser.add_argument("--idle-seconds", type=float, default=30)
    args = parser.parse_args()
    xvfb, display = start_xvfb()
    try:
        figures = measure([args.floor, args.game], display, args.runs, args.idle_runs, args.idle_seconds)
        floor, game = figures[args.floor], figures[args.game]
    finally:
        xvfb.terminate()
    print(f"{'figure':<28}{'game':>10}{'floor':>10}{'ratio':>8}")
    print(f"{'start-up to mapped (ms)':<28}{game[0]:>10.1f}{floor[0]:>10.1f}{game[0] / floor[0]:>8.2f}")
    print(f"{'resident memory (MB)':<28}{game[1]:>10.1f}{floor[1]:>10.1f}{game[1] / floor[1]:>8.2f}"
          f"   (+{game[1] - floor[1]:.1f} MB)")
    ratio = game[2] / floor[2] if floor[2] else float("inf")
    print(f"{'idle CPU (% of one core)':<28}{game[2]:>10.3f}{floor[2]:>10.3f}{ratio:>8.2f}")


if __name__ == "__main__":
    main()
