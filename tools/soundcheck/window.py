#!/usr/bin/env python3
"""Plays the window build under Xvfb, with keys from xdotool, and measures its music as a player hears it:
window.py BUILD_FOLDER OUT_FOLDER [--again]

playtest first makes a save with the sounds at volume 0, so that only the music is heard. Then the keys skip the
opening and the tutorial, go to the collection and back, to the profile and back, into a level, pause and resume
it, and let the runner die there. The whole recording is checked for clicks (sound above
17 kHz, where the music has none) and for gaps (silence inside the music), and the menu tune for starting over:
after each screen it must still be the same tune going on, not its start again.
"""

import math
from array import array
import os
import shutil
import signal
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True
from soundcheck import RATE, SILENCE, levels, samples

HERE = Path(__file__).parent
# Seconds after the start, and the key then.
KEYS = [(4, "Escape"), (8, "Escape"), (12, "c"), (16, "Escape"), (20, "p"), (24, "Escape"), (28, "Return"),
        (36, "Escape"), (39, "Escape")]
MENU = 1  # The key that opens the menu; the screens after it must let its tune go on.
LENGTH = 70


def record(build, out):
    save = out / "home/glorvane"
    save.mkdir(parents=True, exist_ok=True)
    setup = out / "setup.play"
    setup.write_text("pref AudioMixerVolume 0.0\npref FXVolume 0.0\n")
    subprocess.run([build / "playtest", "--save", save, setup], check=True, capture_output=True)
    conf = out / "window.conf"
    conf.write_text(f"[general]\ndrivers=wave\n[wave]\nfile={out / 'window.wav'}\n")
    display = ":57"
    screen = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x720x24"], stderr=subprocess.DEVNULL)
    time.sleep(1)
    env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=str(out / "home"), ALSOFT_CONF=str(conf),
               ALSOFT_DRIVERS="wave")
    game = subprocess.Popen([build / "glorvane"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    started = time.monotonic()
    try:
        for at, key in KEYS:
            time.sleep(max(at - (time.monotonic() - started), 0))
            subprocess.run(["xdotool", "search", "--sync", "--name", "Glorvane", "windowfocus", "--sync"],
                           env=env, capture_output=True, timeout=10)
            subprocess.run(["xdotool", "key", key], env=env, check=True)
            print(f"{time.monotonic() - started:6.2f} s: key {key}")
            time.sleep(1.5)
            if shutil.which("import"):  # A picture of each step, for whoever reads the figures.
                subprocess.run(["import", "-window", "root", out / f"after {at} {key}.png"], env=env)
        time.sleep(max(LENGTH - (time.monotonic() - started), 0))
    finally:
        game.send_signal(signal.SIGTERM)
        game.wait(10)
        screen.terminate()


def likeness(a, b):
    """From -1 to 1, how alike two stretches of sound are."""
    top = sum(x * y for x, y in zip(a, b))
    return top / math.sqrt(sum(x * x for x in a) * sum(y * y for y in b) + 1e-15)


def best_match(recording, piece, start, end, rate):
    """Where from `start` to `end` seconds the recording is most like the piece, and how alike."""
    at = max(range(int(start * rate), int(end * rate)),
             key=lambda i: likeness(recording[i:i + len(piece)], piece))
    return at / rate, likeness(recording[at:at + len(piece)], piece)


def measure(build, out):
    music = samples(out / "window.wav")
    high = samples(out / "window.wav", "sinc", "17000")
    end = len(music) / RATE - 0.5  # The game is ended there, and what is cut off then is not a cut of the music.
    steps = levels(high, 0, end, 0.005)
    loudest = max(range(len(steps)), key=steps.__getitem__)
    print(f"above 17 kHz: at most {steps[loudest]:.1f} dB (at {loudest * 0.005:.2f} s) in 5 ms")
    ms = levels(music, 0, end, 0.001)
    heard = [i for i, level in enumerate(ms) if level > SILENCE]
    runs, run = [], 0
    for level in ms[heard[0]:heard[-1]]:
        run = run + 1 if level <= SILENCE else 0
        runs.append(run)
    print(f"music heard from {heard[0] / 1000:.2f} s to {heard[-1] / 1000:.2f} s, longest silence inside: "
          f"{max(runs)} ms (the pause is one)")

    # The menu tune's opening, looked for in the recording: once where it begins, and never again after a
    # screen of the menu, if each one lets it go on.
    rate = 4410
    coarse = array("f", samples(out / "window.wav", "lowpass", 1500)[::10])
    opening = array("f", samples(build / "content/music/menu/1.ogg", "lowpass", 1500)[::10])
    opening = opening[int(0.1 * rate):int(0.4 * rate)]
    menu = KEYS[MENU][0]
    at, alike = best_match(coarse, opening, menu, menu + 1.5, rate)
    print(f"the menu tune's opening, after the key that opens the menu at {menu} s: at {at:.2f} s, alike {alike:.2f}")
    for time_, key in KEYS[MENU + 1:MENU + 5]:
        at, alike = best_match(coarse, opening, time_, time_ + 1.5, rate)
        print(f"  after the key {key:6} at {time_:4.1f} s: most alike at {at:.2f} s, {alike:.2f}")


if __name__ == "__main__":
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    build, out = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    out.mkdir(parents=True, exist_ok=True)
    if sys.argv[3:] != ["--again"]:
        record(build, out)
    measure(build, out)
