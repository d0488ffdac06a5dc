#!/usr/bin/env python3
"""The game's sound against a real sound server: run by CTest, and by hand as

    scripts/sound-check.py build/shell/tandoro [SCENARIO]

SCENARIO is one of heard, mute, switched-off, no-server, silent-server and screen-reader; without
one, all run.

It starts PulseAudio with a null sink on a private socket (never the user's own server), an Xvfb
of its own, and the game in a fresh config folder on a 2 x 2 board, and plays whole games with
xdotool while parec records the sink's monitor:

- sound on, in English and in German: a phrase is heard after the start; the find's sound
  starts within 150 ms of the click that uncovers it for 95 % of the finds, and the phrase
  after it follows it rather than covering it; a wrong pick stays silent; and a press on the
  Find box says the phrase again, a second press cutting off the first;
- --mute, and the Sounds and Voice settings both off: the recording holds silence;
- a screen reader flagged on an AT-SPI bus of the script's own: the first game is silent, and
  the listener hears its "New game" announcement;
- PULSE_SERVER pointing at nothing, and at a socket whose server never answers: the game plays
  a whole game, and SIGTERM ends it within a second; without QT_LOGGING_RULES it prints nothing,
  and it never loads the sound module.

The game logs its cues with the monotonic clock (QT_LOGGING_RULES tandoro.sound.debug), which
this script reads too; the recording's samples are put on the same clock by the times its
chunks arrive. Needs pulseaudio, pulseaudio-utils, xvfb and xdotool (Debian packages), and for
the screen reader dbus-daemon, at-spi2-core and python3-pyatspi.
"""

import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

RATE = 22050
# A sample this far from zero is sound: -40 dB of full scale. The null sink's silence is 0.
SOUND_LEVEL = 328
LATENCY_LIMIT = 0.150
# The board's four squares, in the window's coordinates: the board fills the window's left part.
SQUARES = [(120, 110), (120, 315), (330, 110), (330, 315)]
# The Find box, in the window's coordinates.
FIND_BOX = (516, 44)

EVENT = re.compile(r"tandoro\.sound: event (\w+): effect (\w+), (.*) at (\d+)")
SAY = re.compile(r"tandoro\.sound: say at (\d+)")
PLAY = re.compile(r"tandoro\.sound: play (\w+) at (\d+)")
# The effects' recipe, which the build renders: each effect's notes as frequency, start, length.
EFFECTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sound", "effects", "effects.txt")
# Runs with sound on: the language, the games played, and whether the board has a best that
# cannot be beaten (each game ends "All done!") or none (the one game ends with a new best); the
# finds of all of them are timed together.
HEARD_GAMES = [("en", 3, True), ("de", 2, True), ("fr", 1, False)]
# The share of finds whose sound may start later than LATENCY_LIMIT after the click.
LATE_SHARE = 0.05
# How much of an effect's end a phrase may come before, for the server's and the log's jitter.
FOLLOW_TOLERANCE = 0.05


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def need(*programs):
    missing = [p for p in programs if shutil.which(p) is None]
    if missing:
        fail("missing " + ", ".join(missing) + " (Debian packages pulseaudio, pulseaudio-utils, xvfb, xdotool)")


def wait_for(test, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if test():
            return
        time.sleep(0.05)
    fail("timed out waiting for " + what)


class Pulse:
    """A PulseAudio of this script's own: a null sink, a socket in a private folder."""

    def __init__(self, folder):
        self.folder = folder
        self.socket = os.path.join(folder, "native")
        env = dict(os.environ, HOME=folder, XDG_RUNTIME_DIR=folder, XDG_CONFIG_HOME=folder)
        env.pop("PULSE_SERVER", None)
        self.process = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--load=module-null-sink sink_name=null",
             "--load=module-native-protocol-unix socket=%s auth-anonymous=1" % self.socket],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.server = "unix:" + self.socket
        wait_for(lambda: subprocess.run(["pactl", "--server", self.server, "info"], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL).returncode == 0, 10, "PulseAudio")

    def stop(self):
        self.process.terminate()
        self.process.wait(5)


class Recording:
    """The null sink's monitor, read as it comes, each sample on the monotonic clock."""

    def __init__(self, server):
        self.samples = bytearray()
        # The earliest (arrival - duration so far) over the chunks: when sample 0 was played.
        self.origin = None
        self.process = subprocess.Popen(
            ["parec", "--server", server, "-d", "null.monitor", "--format=s16le", "--rate=%d" % RATE,
             "--channels=1", "--raw", "--latency-msec=10"], stdout=subprocess.PIPE)
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()
        wait_for(lambda: self.origin is not None, 5, "parec")

    def read(self):
        while True:
            chunk = self.process.stdout.read1(4096)
            if not chunk:
                return
            now = time.monotonic()
            with self.lock:
                self.samples += chunk
                origin = now - len(self.samples) / 2 / RATE
                self.origin = origin if self.origin is None else min(self.origin, origin)

    def stop(self):
        self.process.terminate()
        self.process.wait(5)
        self.reader.join(5)

    def levels(self):
        with self.lock:
            data = bytes(self.samples)
            origin = self.origin
        count = len(data) // 2
        values = memoryview(data)[: count * 2].cast("h")
        return origin, values

    def sound_between(self, start, end):
        """Seconds of sound (in 10 ms stretches with a loud sample) between two clock times."""
        origin, values = self.levels()
        first = max(0, int((start - origin) * RATE))
        last = min(len(values), int((end - origin) * RATE))
        window = RATE // 100
        loud = 0
        for i in range(first, last, window):
            if any(abs(v) > SOUND_LEVEL for v in values[i:min(i + window, last)]):
                loud += 1
        return loud / 100

    def onset_after(self, start, within):
        """Seconds from start to the first loud sample, or None within the time."""
        origin, values = self.levels()
        first = max(0, int((start - origin) * RATE))
        last = min(len(values), int((start + within - origin) * RATE))
        for i in range(first, last):
            if abs(values[i]) > SOUND_LEVEL:
                return (i / RATE + origin) - start
        return None

    def energy_between(self, start, end):
        """The sum of the squared samples between two clock times, in full scales squared."""
        origin, values = self.levels()
        first = max(0, int((start - origin) * RATE))
        last = min(len(values), int((end - origin) * RATE))
        return sum((v / 32768) ** 2 for v in values[first:last])

    def span_after(self, start):
        """Seconds from the first loud sample after start to the last one before 400 ms of
        silence, or None when nothing sounds after it."""
        origin, values = self.levels()
        first = max(0, int((start - origin) * RATE))
        gap = int(0.4 * RATE)
        onset = last = None
        for i in range(first, len(values)):
            if abs(values[i]) > SOUND_LEVEL:
                onset = i if onset is None else onset
                last = i
            elif last is not None and i - last > gap:
                break
        return None if onset is None else (last - onset) / RATE

    def quiet_since(self, seconds):
        origin, values = self.levels()
        end = origin + len(values) / RATE
        return self.sound_between(end - seconds, end) == 0


class Game:
    def __init__(self, program, display, folder, pulse_server, store, arguments=(), logging=True, language="en",
                 environment=None):
        config = os.path.join(folder, "config")
        os.makedirs(os.path.join(config, "Tandoro"), exist_ok=True)
        # The runtime folder as a session has it: private, or Qt warns of it.
        os.chmod(folder, 0o700)
        with open(os.path.join(config, "Tandoro", "Tandoro.reg"), "w") as f:
            f.write(store)
        env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=config, HOME=folder, XDG_RUNTIME_DIR=folder,
                   QT_LOGGING_RULES="tandoro.sound.debug=true", QT_QPA_PLATFORM="xcb", LANGUAGE=language)
        env.pop("WAYLAND_DISPLAY", None)
        if not logging:
            env.pop("QT_LOGGING_RULES")
        env["PULSE_SERVER"] = pulse_server
        env.update(environment or {})
        self.log_path = os.path.join(folder, "game.log")
        self.log = open(self.log_path, "w")
        self.env = env
        self.process = subprocess.Popen([program, *arguments], env=env, stdout=self.log, stderr=self.log)
        self.window = None
        wait_for(self.find_window, 30, "the game window")

    def find_window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tandoro$"], env=self.env,
                               capture_output=True, text=True)
        if found.returncode == 0 and found.stdout.split():
            self.window = found.stdout.split()[0]
            return True
        return False

    def output(self):
        self.log.flush()
        with open(self.log_path) as f:
            return f.read()

    def has_loaded_sound_module(self):
        with open("/proc/%d/maps" % self.process.pid) as f:
            return "tandoro-sound.so" in f.read()

    def events(self):
        self.log.flush()
        with open(self.log_path) as f:
            return [(m.group(1), m.group(2), m.group(3) != "nothing said", int(m.group(4)) / 1000)
                    for m in map(EVENT.search, f) if m]

    def plays(self):
        """(effect, clock time) of each effect handed to the sound server."""
        self.log.flush()
        with open(self.log_path) as f:
            return [(m.group(1), int(m.group(2)) / 1000) for m in map(PLAY.search, f) if m]

    def says(self):
        """The clock time of each phrase handed to the sound server."""
        self.log.flush()
        with open(self.log_path) as f:
            return [int(m.group(1)) / 1000 for m in map(SAY.search, f) if m]

    def click(self, square):
        self.click_at(*SQUARES[square])

    def click_at(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y), "click", "1"],
                       env=self.env, check=True)

    def terminate_within(self, seconds):
        self.process.send_signal(signal.SIGTERM)
        try:
            self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return False
        return True


def store(sounds=None, voice=None, best=True):
    lines = ["Windows Registry Editor Version 5.00", "", r"[HKEY_CURRENT_USER\Tandoro\Settings]",
             '"Cols"="1"', '"Rows"="1"']
    if sounds is not None:
        lines.append('"Sounds"="%d"' % sounds)
    if voice is not None:
        lines.append('"Voice"="%d"' % voice)
    # A best of 1 on four squares cannot be beaten: every game ends with "All done!".
    if best:
        lines += ["", r"[HKEY_CURRENT_USER\Tandoro\Scores]", '"Score4"="1"', '"Name4"="Sam"']
    lines.append("")
    return "\r\n".join(lines)


def play_game(game, recording=None, on_click=None):
    """Uncovers squares until the last is found; returns the clock time of each click that
    uncovered a find, in order."""
    cleared = set()
    clicks = []
    ended = len([e for e in game.events() if e[0] in ("allfound", "newbest")])
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        if len([e for e in game.events() if e[0] in ("allfound", "newbest")]) > ended:
            return clicks
        for square in range(4):
            if square in cleared:
                continue
            if recording is not None:
                # Each pick starts in half a second of silence, longer than the pauses within a
                # phrase, so that a sound after it is its own.
                wait_for(lambda: recording.quiet_since(0.5), 8, "the phrase to end")
            before = len([e for e in game.events() if e[0] in ("found", "allfound", "newbest")])
            clicked = time.monotonic()
            game.click(square)
            # Judged at the next tick of the game's 250 ms timer.
            time.sleep(0.45)
            finds = [e for e in game.events() if e[0] in ("found", "allfound", "newbest")]
            if len(finds) > before:
                cleared.add(square)
                clicks.append(clicked)
            elif on_click is not None:
                on_click(clicked)
            if len(cleared) == 4:
                break
    fail("the game did not end within a minute")


def play_heard_games(game, recording, games, silent_picks):
    """Plays the games with sound on; (find event, click time) of each find, in order."""
    found = []

    def wrong_pick(clicked):
        # Nothing was found: the pick stays silent.
        silent_picks.append(recording.sound_between(clicked, clicked + 0.4))

    for number in range(games):
        if number > 0:
            # "All done!" closes with Enter, and the next game starts.
            started = len([e for e in game.events() if e[0] == "started"])
            time.sleep(1.0)
            subprocess.run(["xdotool", "key", "Return"], env=game.env, check=True)
            wait_for(lambda: len([e for e in game.events() if e[0] == "started"]) > started, 10, "the next game")
            # Its phrase is under way before the first pick waits for silence.
            dealt = [e for e in game.events() if e[0] == "started"][-1][3]
            wait_for(lambda: recording.sound_between(dealt, dealt + 5) > 0.3, 5, "the next game's phrase")
        before = len([e for e in game.events() if e[0] in ("found", "allfound", "newbest")])
        clicks = play_game(game, recording, wrong_pick)
        time.sleep(1.5)
        finds = [e for e in game.events() if e[0] in ("found", "allfound", "newbest")][before:]
        if len(finds) != 4 or len(clicks) != 4:
            fail("expected four finds on a 2 x 2 board, the log shows %d, the clicks %d" % (len(finds), len(clicks)))
        found += list(zip(finds, clicks))
    return found


def effect_seconds():
    """Each effect's length in seconds, to the end of its last note, from its recipe."""
    lengths = {}
    with open(EFFECTS) as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                name, notes = line.split(None, 1)
                lengths[name] = max(float(n.split()[1]) + float(n.split()[2]) for n in notes.split("|")) / 1000
    return lengths


def check_finds(game, recording, found, language, covered):
    """The sound of each find against the click that uncovered it, and the phrase after it
    against the effect, each phrase that sounded over its effect added to covered; returns the
    number of finds whose sound came late."""
    late = 0
    lengths = effect_seconds()
    plays = game.plays()
    says = game.says()
    for (name, effect, spoken, at), clicked in found:
        onset = recording.onset_after(clicked, 1.0)
        if onset is None:
            fail("%s: no sound within a second of the click that found (%s) at %.3f" % (language, name, clicked))
        late += onset > LATENCY_LIMIT
        print("%s: find (%s): sound %.0f ms after the click, %.0f ms after the tick that judged it"
              % (language, name, onset * 1000, (clicked + onset - at) * 1000))
        if not spoken:
            continue
        if recording.sound_between(at, at + 3) < 0.5:
            fail("%s: the phrase after the find at %.3f was not heard" % (language, at))
        # The effect that sounded for this find, and the phrase said after it.
        played = [p for p in plays if p[1] >= clicked]
        said = [t for t in says if t >= clicked]
        if not played or not said:
            fail("%s: the find at %.3f logged no effect or no phrase" % (language, at))
        length = lengths[played[0][0]]
        chime = clicked + onset
        phrase = recording.onset_after(said[0], 3.0)
        if phrase is None:
            fail("%s: the phrase after the find at %.3f was not heard" % (language, at))
        phrase += said[0]
        print("%s:   the phrase starts %.0f ms after the %.0f ms effect's start" % (language, (phrase - chime) * 1000,
                                                                                 length * 1000))
        if phrase < chime + length - FOLLOW_TOLERANCE:
            covered.append("%s: the phrase after the find at %.3f started %.0f ms into the %.0f ms effect"
                           % (language, at, (phrase - chime) * 1000, length * 1000))
    return late


def check_heard(program, display, folder, pulse):
    recording = Recording(pulse.server)
    try:
        late = 0
        finds = 0
        silent_picks = []
        covered = []
        for language, games, best in HEARD_GAMES:
            game = Game(program, display, os.path.join(folder, language), pulse.server, store(best=best),
                        language=language)
            wait_for(lambda: any(e[0] == "started" for e in game.events()), 10, "the first game")
            started = [e for e in game.events() if e[0] == "started"][0][3]
            wait_for(lambda: recording.sound_between(started, started + 5) > 0.3, 5, "the first phrase")
            if language == HEARD_GAMES[0][0]:
                check_find_box(game, recording)
            found = play_heard_games(game, recording, games, silent_picks)
            late += check_finds(game, recording, found, language, covered)
            finds += len(found)
            if not game.terminate_within(1.0):
                fail("the game did not end within a second of SIGTERM")
        print("%d of %d finds sounded later than %d ms after the click" % (late, finds, LATENCY_LIMIT * 1000))
        failures = []
        if late > finds * LATE_SHARE:
            failures.append("%d of %d finds sounded later than %d ms after the click"
                            % (late, finds, LATENCY_LIMIT * 1000))
        if covered:
            failures.append("phrases sounded over the effect before them:\n" + "\n".join(covered))
        if failures:
            fail("\n".join(failures))
        if any(seconds > 0 for seconds in silent_picks):
            fail("a wrong pick was heard: %s" % silent_picks)
        print("%d wrong picks, all silent" % len(silent_picks))
    finally:
        recording.stop()


def check_find_box(game, recording):
    # A press on the Find box says the thing to find again; a second press cuts that off
    # and says it anew. The game logs when it hands each phrase to the sound server; a
    # stretch of the second phrase holds the energy of the same stretch of the phrase alone
    # when the first was cut off, and more when the two play over each other.
    wait_for(lambda: recording.quiet_since(0.5), 8, "the phrase to end")
    said = len(game.says())
    game.click_at(*FIND_BOX)
    wait_for(lambda: len(game.says()) > said, 5, "the phrase asked for")
    alone = game.says()[-1]
    time.sleep(0.2)
    wait_for(lambda: recording.quiet_since(0.5), 8, "the phrase to end")
    length = recording.span_after(alone)
    if length is None or length < 0.6:
        fail("a press on the Find box was not answered: %s; the game logged %s" % (length, game.events()))
    said = len(game.says())
    game.click_at(*FIND_BOX)
    time.sleep(0.2)
    game.click_at(*FIND_BOX)
    wait_for(lambda: len(game.says()) >= said + 2, 5, "both phrases asked for")
    second = game.says()[-1]
    time.sleep(0.2)
    wait_for(lambda: recording.quiet_since(0.5), 8, "the phrase to end")
    body = (0.25, length - 0.1)
    ratio = recording.energy_between(second + body[0], second + body[1]) / recording.energy_between(
        alone + body[0], alone + body[1])
    print("the Find box: a phrase of %.2f s; pressed again twice, the second phrase holds %.2f times the "
          "energy of the phrase alone" % (length, ratio))
    # Cut off, the ratio is near 1; two phrases over each other come to nearly 2. The log's
    # times are the game's, not the server's, so a busy machine shifts the two stretches
    # against each other by some tens of milliseconds.
    if ratio > 1.6 or ratio < 0.6:
        fail("the second press did not cut off the first phrase")


def check_silent(program, display, folder, pulse, what, game_store, arguments=()):
    recording = Recording(pulse.server)
    try:
        game = Game(program, display, folder, pulse.server, game_store, arguments)
        play_game(game)
        time.sleep(1.0)
        origin, values = recording.levels()
        loud = sum(1 for v in values if abs(v) > SOUND_LEVEL)
        if loud:
            fail("%s: %d samples of sound in a game that should be silent" % (what, loud))
        print("%s: %.1f s recorded, all silent" % (what, len(values) / RATE))
        if not game.terminate_within(1.0):
            fail("%s: the game did not end within a second of SIGTERM" % what)
    finally:
        recording.stop()


def check_no_server(program, display, folder, server, what):
    game = Game(program, display, folder, server, store())
    time.sleep(1.0)
    # The game says nothing of the missing sound: no box but the game window.
    boxes = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], env=game.env,
                           capture_output=True, text=True).stdout.split()
    if boxes != [game.window]:
        fail("%s: windows besides the game's are open: %s" % (what, boxes))
    play_game(game)
    started = time.monotonic()
    if not game.terminate_within(1.0):
        fail("%s: the game did not end within a second of SIGTERM" % what)
    print("%s: a whole game played, ended %.0f ms after SIGTERM" % (what, (time.monotonic() - started) * 1000))

    # Nor on standard error, unless a developer asks for the sound's messages; and the sound
    # module, which could not sound, is not loaded, though the first game's phrase has been
    # asked for since a second after the first frame.
    quiet = Game(program, display, os.path.join(folder, "quiet"), server, store(), logging=False)
    time.sleep(3.0)
    if quiet.has_loaded_sound_module():
        fail("%s: the sound module was loaded with no server to sound on" % what)
    if not quiet.terminate_within(1.0):
        fail("%s: the game did not end within a second of SIGTERM" % what)
    said = quiet.output()
    if said:
        fail("%s: the game printed, with no QT_LOGGING_RULES:\n%s" % (what, said))
    print("%s: nothing printed, the sound module not loaded" % what)


# Each scenario on a sound server, an X server and folders of its own, so CTest can run them side
# by side: its name, and what it checks given the program, the display, a new folder and the
# private PulseAudio.
def check_silent_server(program, display, folder, pulse):
    """A socket that takes connections and never says a word."""
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        silent_server = os.path.join(folder, "silent")
        listener.bind(silent_server)
        listener.listen(16)
        check_no_server(program, display, folder, "unix:" + silent_server, "a server that never answers")
    finally:
        listener.close()


# A screen reader as the game meets it: a session bus, the accessibility bus it launches, the
# screen-reader flag set on it, and a listener that prints each notification shown.
LISTENER = r"""
import sys
import pyatspi
from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
              GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
              None, Gio.DBusCallFlags.NONE, 5000, None)


def shown(event):
    try:
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            print("notification: " + event.source.name, flush=True)
    except Exception:
        pass


pyatspi.Registry.registerEventListener(shown, "object:state-changed:showing")
print("listening", flush=True)
pyatspi.Registry.start()
"""
AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def python_with_pyatspi():
    """This interpreter, or the system's, which Debian's python3-pyatspi is installed for."""
    for python in (sys.executable, "/usr/bin/python3"):
        if subprocess.run([python, "-c", "import pyatspi"], stderr=subprocess.DEVNULL).returncode == 0:
            return python
    fail("pyatspi cannot be imported (Debian package python3-pyatspi)")


def check_screen_reader(program, display, folder, pulse):
    if not os.access(AT_SPI_BUS_LAUNCHER, os.X_OK):
        fail("missing %s (Debian package at-spi2-core)" % AT_SPI_BUS_LAUNCHER)
    need("dbus-daemon")
    python = python_with_pyatspi()
    home = os.path.join(folder, "bus")
    os.makedirs(home)
    env = dict(os.environ, DISPLAY=display, HOME=home, XDG_RUNTIME_DIR=home)
    session = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    processes = [session]
    recording = None
    try:
        env["DBUS_SESSION_BUS_ADDRESS"] = session.stdout.readline().strip()
        processes.append(subprocess.Popen([AT_SPI_BUS_LAUNCHER, "--launch-immediately"], env=env,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(lambda: subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                         "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0,
                 10, "the accessibility bus")
        listener = subprocess.Popen([python, "-c", LISTENER], env=env, stdout=subprocess.PIPE,
                                    stderr=subprocess.DEVNULL, text=True)
        processes.append(listener)
        if listener.stdout.readline().strip() != "listening":
            fail("the listener did not start on the accessibility bus")
        heard = []
        threading.Thread(target=lambda: heard.extend(line.strip() for line in listener.stdout), daemon=True).start()

        recording = Recording(pulse.server)
        game = Game(program, display, folder, pulse.server, store(),
                    environment={"DBUS_SESSION_BUS_ADDRESS": env["DBUS_SESSION_BUS_ADDRESS"]})
        wait_for(lambda: any(e[0] == "started" for e in game.events()), 10, "the first game")
        wait_for(lambda: any("New game" in line for line in heard), 10, "the reader's \"New game\" announcement")
        # The first game's phrase would be said as soon as the module is loaded.
        wait_for(game.has_loaded_sound_module, 10, "the sound module to load")
        time.sleep(2.0)
        origin, values = recording.levels()
        loud = sum(1 for v in values if abs(v) > SOUND_LEVEL)
        if loud or game.says():
            fail("with a screen reader the game spoke over it: %d samples of sound, phrases said at %s"
                 % (loud, game.says()))
        print("with a screen reader: the reader heard %s; %.1f s recorded, all silent" % (heard, len(values) / RATE))
        if not game.terminate_within(1.0):
            fail("the game did not end within a second of SIGTERM")
    finally:
        if recording is not None:
            recording.stop()
        for process in reversed(processes):
            process.terminate()
            process.wait(5)


SCENARIOS = {
    "heard": check_heard,
    "mute": lambda program, display, folder, pulse: check_silent(program, display, folder, pulse, "--mute",
                                                                 store(), ["--mute"]),
    "switched-off": lambda program, display, folder, pulse: check_silent(
        program, display, folder, pulse, "Sounds and Voice off", store(sounds=0, voice=0)),
    "no-server": lambda program, display, folder, pulse: check_no_server(
        program, display, folder, "unix:" + os.path.join(folder, "nothing-here"), "no sound server"),
    "silent-server": check_silent_server,
    "screen-reader": check_screen_reader,
}


def main():
    if len(sys.argv) not in (2, 3) or (len(sys.argv) == 3 and sys.argv[2] not in SCENARIOS):
        print(__doc__)
        sys.exit(2)
    program = os.path.abspath(sys.argv[1])
    chosen = [sys.argv[2]] if len(sys.argv) == 3 else list(SCENARIOS)
    need("pulseaudio", "pactl", "parec", "Xvfb", "xdotool")
    top = tempfile.mkdtemp(prefix="tandoro-sound-")
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    display = ":" + xvfb.stdout.readline().decode().strip()
    pulse = None
    try:
        pulse = Pulse(os.path.join(top, "pulse"))
        for name in chosen:
            folder = os.path.join(top, name)
            os.makedirs(folder)
            SCENARIOS[name](program, display, folder, pulse)
        print("PASS")
    finally:
        if pulse is not None:
            pulse.stop()
        xvfb.terminate()
        xvfb.wait(5)
        shutil.rmtree(top, ignore_errors=True)


if __name__ == "__main__":
    main()
