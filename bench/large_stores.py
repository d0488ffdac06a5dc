#!/usr/bin/env python3
"""Times the game's first window over a player's store of the largest size read, of each kind.

Each file is just under 16 MiB, the most the store reads, and made of one kind of line a file
could be full of: keys of the game's own or of others, values the game reads or not, comments,
one long name. For each: the milliseconds from the start until the first complete frame (the
600 x 450 window mapped, then painted with no further damage for a quiet spell), as
measure_program.py times them with bench_first_frame, and the same for an empty store. Every
run copies the file into a fresh config folder. Each figure is the median of its runs; with
--check the exit status is 1 when one passes a second.

usage: large_stores.py GAME [--first-frame TOOL] [--runs N]
TOOL defaults to bench_first_frame beside GAME's build folder's bench/. Needs Xvfb.
"""

import argparse
import os
import statistics
import sys
import tempfile

import measure_program

LARGEST = 16 * 1024 * 1024
HEADER = "Windows Registry Editor Version 5.00\n"
LIMIT_MS = 1000.0


def filled(head, line):
    """HEADER and head, then line(n) for n = 0, 1, ... as long as the file stays within LARGEST."""
    parts = [HEADER, head]
    size = len(HEADER) + len(head)
    n = 0
    while True:
        next_line = line(n)
        if size + len(next_line) > LARGEST:
            return "".join(parts)
        parts.append(next_line)
        size += len(next_line)
        n += 1


def kinds():
    scores = "[HKEY_CURRENT_USER\\Tandoro\\Scores]\n"
    export = "[HKEY_CURRENT_USER\\Tandoro\\Export]\n"
    return [
        ("tiny keys ([kN])", filled("", lambda n: f"[k{n}]\n")),
        ("sections of the game's key", filled("", lambda n: f"[HKEY_CURRENT_USER\\Tandoro\\k{n}]\n")),
        ("the game's Scores key repeated", filled("", lambda n: f"{scores}\"Score4\"=\"{n}\"\n")),
        ("one 15 MB name", HEADER + scores + "\"Score4\"=\"5\"\n\"Name4\"=\"" + "a" * 15000000 + "\"\n"),
        ("values in a key of the game's key", filled(export, lambda n: f"\"Value{n}\"=\"{n * 7}\"\n")),
        ("values the game does not read in Scores", filled(scores, lambda n: f"\"Value{n}\"=\"{n * 7}\"\n")),
        ("a value the game reads, repeated", filled(scores, lambda n: f"\"Score4\"=\"{n}\"\n")),
        ("values, each deleted again", filled(scores, lambda n: f"\"Name4\"=\"{n}\"\n\"Name4\"=-\n")),
        ("comment lines (;)", filled(scores, lambda n: ";\n")),
        ("values of empty text", filled(export, lambda n: f"\"{n}\"=\"\"\n")),
        ("keys of one value each", filled("", lambda n: f"[k{n}]\n@=\"\"\n")),
        ("a byte list of 5 million bytes", HEADER + scores + "\"Name5\"=hex(1):"
         + ",\\\n  ".join(",".join(["41,00"] * 12) for _ in range(5000000 // 24)) + "\n"),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("game")
    parser.add_argument("--first-frame", help="the timing tool")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--check", action="store_true", help="exit with status 1 when a file passes a second")
    args = parser.parse_args()
    game = os.path.abspath(args.game)
    tool = os.path.abspath(args.first_frame or os.path.join(os.path.dirname(game), "..", "bench", "bench_first_frame"))
    program = (game, (), f"{measure_program.WIDTH}x{measure_program.HEIGHT}")
    measure_program.adopt_orphans()
    xvfb, display = measure_program.start_xvfb()
    missed = False
    try:
        with tempfile.TemporaryDirectory(prefix="tandoro-large-") as folder:
            rows = [("an empty store", None)]
            for name, text in kinds():
                path = os.path.join(folder, f"{len(rows)}.reg")
                with open(path, "w", encoding="utf-8") as out:
                    out.write(text)
                rows.append((name, path))
            print(f"first complete frame, median of {args.runs} runs (ms); limit {LIMIT_MS:g} ms")
            for name, path in rows:
                frames = [measure_program.run_once(tool, program, display, 300, 0, store=path)[0]
                          for _ in range(args.runs)]
                frame = statistics.median(frames)
                size = os.path.getsize(path) if path else 0
                # The first frame waits out a quiet spell of 300 ms, the same for every file.
                verdict = "met" if frame <= LIMIT_MS else "MISSED"
                missed = missed or frame > LIMIT_MS
                print(f"{name:<42}{size:>10} bytes{frame:>9.0f}   {verdict}")
    finally:
        xvfb.terminate()
        xvfb.wait()
    if args.check and missed:
        sys.exit(1)


if __name__ == "__main__":
    main()
