#!/usr/bin/env python3
"""What the real game says, in each of its languages, checked from a recording: run by hand as

    scripts/speech-check.py build/shell/tandoro [folder]

For each language and for a letters board and a pictures board it starts the game on a 2 x 2
board, against a private PulseAudio with a null sink (as scripts/sound-check.py does), records
the sink's monitor, and takes the first phrase the game says. The game logs the markup of each
phrase it says (QT_LOGGING_RULES tandoro.sound.debug); the recording must be that markup as the
synthesiser renders it with the game's voice (the same length within 3 %, and the same loudness
from one 50 ms stretch to the next), so what was heard is known, and the script prints the
sentence with the phonemes the synthesiser says for it, for a reader of the language to judge.
With a folder, each recording is kept there as <language>-<board>.wav.

Needs pulseaudio, pulseaudio-utils, xvfb, xdotool and espeak-ng (Debian packages).
"""

import importlib.util
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
# Loading sound-check.py would leave its compiled copy in the source tree.
sys.dont_write_bytecode = True
_spec = importlib.util.spec_from_file_location("sound_check", os.path.join(HERE, "sound-check.py"))
sc = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(sc)

LANGUAGES = ["en", "de", "es", "fr", "it", "nl", "pl", "pt_BR"]
# As sound/Speech.cpp's voice table gives them.
VOICE = {"en": "en", "de": "de", "es": "es", "fr": "fr", "it": "it", "nl": "nl", "pl": "pl", "pt_BR": "pt-br"}
VARIANT, PITCH, RATE_WPM, VOLUME = "+klatt3", "85", "140", "60"
SAY = re.compile(r"tandoro\.sound: say at (\d+): (.*)$")


def store(board):
    pictures, letters = {"letters": (0, 1), "pictures": (1, 0)}[board]
    lines = ["Windows Registry Editor Version 5.00", "", r"[HKEY_CURRENT_USER\Tandoro\Settings]",
             '"Cols"="1"', '"Rows"="1"', '"ShowColors"="0"', '"ShowPictures"="%d"' % pictures,
             '"ShowLetters"="%d"' % letters, '"ShowNumbers"="0"', ""]
    return "\r\n".join(lines)


def trimmed(samples):
    """The samples from the first loud one to the last."""
    loud = [i for i, v in enumerate(samples) if abs(v) > sc.SOUND_LEVEL]
    return samples[loud[0]:loud[-1] + 1] if loud else samples[:0]


def envelope(samples, rate):
    # 50 ms stretches: the sound server may drop or add a few milliseconds on the way.
    window = rate // 20
    return [math.sqrt(sum(v * v for v in samples[i:i + window]) / window)
            for i in range(0, len(samples) - window + 1, window)]


def correlation(a, b):
    n = min(len(a), len(b))
    a, b = a[:n], b[:n]
    ma, mb = sum(a) / n, sum(b) / n
    cov = sum((x - ma) * (y - mb) for x, y in zip(a, b))
    va = math.sqrt(sum((x - ma) ** 2 for x in a))
    vb = math.sqrt(sum((y - mb) ** 2 for y in b))
    return cov / (va * vb) if va and vb else 0.0


def first_phrase(game):
    game.log.flush()
    with open(game.log_path) as f:
        found = [m for m in map(SAY.search, f) if m]
    return (int(found[0].group(1)) / 1000, found[0].group(2)) if found else None


def check(program, display, folder, pulse, language, board, keep):
    recording = sc.Recording(pulse.server)
    game = sc.Game(program, display, folder, pulse.server, store(board), ["--language", language])
    try:
        sc.wait_for(lambda: first_phrase(game) is not None, 15, "the first phrase")
        said_at, markup = first_phrase(game)
        sc.wait_for(lambda: recording.sound_between(said_at, said_at + 6) > 0.3, 6, "the phrase to sound")
        sc.wait_for(lambda: recording.quiet_since(0.8), 10, "the phrase to end")
        origin, values = recording.levels()
    finally:
        game.terminate_within(2)
        recording.stop()
    heard = trimmed(list(values[max(0, int((said_at - origin) * sc.RATE)):]))
    voice = VOICE[language] + VARIANT
    rendered = os.path.join(folder, "rendered.wav")
    subprocess.run(["espeak-ng", "-v", voice, "-p", PITCH, "-s", RATE_WPM, "-a", VOLUME, "-m", "-w", rendered,
                    markup], check=True)
    with wave.open(rendered) as w:
        if w.getframerate() != sc.RATE:
            sc.fail("the synthesiser writes %d Hz, the recording is %d Hz" % (w.getframerate(), sc.RATE))
        frames = w.readframes(w.getnframes())
    expected = trimmed(list(memoryview(frames).cast("h")))
    if keep:
        with wave.open(os.path.join(keep, "%s-%s.wav" % (language, board)), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(sc.RATE)
            w.writeframes(b"".join(int(v).to_bytes(2, "little", signed=True) for v in heard))
    phonemes = subprocess.run(["espeak-ng", "-q", "-x", "-m", "-v", voice, markup], capture_output=True,
                              text=True, check=True).stdout.split()
    text = re.sub(r"<[^>]+>", "", markup)
    r = correlation(envelope(heard, sc.RATE), envelope(expected, sc.RATE))
    print("%s, %s board: \"%s\" heard %.2f s, rendered %.2f s, r = %.3f: %s" % (
        language, board, text, len(heard) / sc.RATE, len(expected) / sc.RATE, r, " ".join(phonemes)), flush=True)
    if not expected or abs(len(heard) - len(expected)) > 0.03 * len(expected) or r < 0.9:
        sc.fail("%s, %s board: the recording is not the phrase the game logged" % (language, board))


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__)
        sys.exit(2)
    program = os.path.abspath(sys.argv[1])
    keep = os.path.abspath(sys.argv[2]) if len(sys.argv) == 3 else None
    if keep:
        os.makedirs(keep, exist_ok=True)
    sc.need("pulseaudio", "pactl", "parec", "Xvfb", "xdotool", "espeak-ng")
    top = tempfile.mkdtemp(prefix="tandoro-speech-")
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    display = ":" + xvfb.stdout.readline().decode().strip()
    pulse = None
    try:
        pulse = sc.Pulse(os.path.join(top, "pulse"))
        run = 0
        for language in LANGUAGES:
            for board in ("letters", "pictures"):
                run += 1
                folder = os.path.join(top, "run%d" % run)
                os.makedirs(folder)
                check(program, display, folder, pulse, language, board, keep)
        print("PASS")
    finally:
        if pulse is not None:
            pulse.stop()
        xvfb.terminate()
        xvfb.wait(5)
        shutil.rmtree(top, ignore_errors=True)


if __name__ == "__main__":
    main()
