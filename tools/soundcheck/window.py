#!/usr/bin/env python3
"""Plays the window build under Xvfb, with keys from xdotool, and measures its music as a player hears it:
window.py BUILD_FOLDER OUT_FOLDER

playtest first makes a save that has seen the opening, with the sounds at volume 0 so that only the music is
heard. Then the game opens on the menu; the keys go to the collection and back, to the profile and back, into a
level, pause and resume it, and let the runner die there. The whole recording is checked for clicks (sound above
17 kHz, where the music has none) and for gaps (silence inside the music), and the menu tune for starting over:
after each screen it must still be the same tune going on, not its start again.
"""

import math
import os
import signal
import subprocess
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True
from soundcheck import RATE, SILENCE, levels, samples

HERE = Path(__file__).parent
# Seconds after the start, and the key then.
KEYS = [(6, "c"), (10, "Escape"), (14, "p"), (18, "Escape"), (22, "Return"), (30, "Escape"), (33, "Escape")]
LENGTH = 60


def record(build, out):
    save = out / "home/glorvane"
    save.mkdir(parents=True, exist_ok=True)
    setup = out / "setup.play"
    setup.write_text((HERE.parent.parent / "tests/runs/screens.play").read_text()
                     + "pref AudioMixerVolume 0.0\npref FXVolume 0.0\n")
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
        time.sleep(max(LENGTH - (time.monotonic() - started), 0))
    finally:
        game.send_signal(signal.SIGTERM)
        game.wait(10)
        screen.terminate()


def follows(signal_, tune, start, offset, seconds=0.1):
    """How closely the recording from `start` follows the tune from `start - offset`, from -1 to 1."""
    a = signal_[int(start * RATE):int((start + seconds) * RATE)]
    first = int((start - offset) * RATE) % len(tune)
    b = [tune[(first + i) % len(tune)] for i in range(len(a))]
    top = sum(x * y for x, y in zip(a, b))
    return top / math.sqrt(sum(x * x for x in a) * sum(y * y for y in b) + 1e-15)


def measure(build, out):
    music = samples(out / "window.wav")
    high = samples(out / "window.wav", "sinc", "17000")
    steps = levels(high, 0, len(high) / RATE, 0.005)
    loudest = max(range(len(steps)), key=steps.__getitem__)
    print(f"above 17 kHz: at most {steps[loudest]:.1f} dB (at {loudest * 0.005:.2f} s) in 5 ms")
    ms = levels(music, 0, len(music) / RATE, 0.001)
    heard = [i for i, level in enumerate(ms) if level > SILENCE]
    runs, run = [], 0
    for level in ms[heard[0]:heard[-1]]:
        run = run + 1 if level <= SILENCE else 0
        runs.append(run)
    print(f"music heard from {heard[0] / 1000:.2f} s to {heard[-1] / 1000:.2f} s, longest silence inside: "
          f"{max(runs)} ms")

    # Where the menu tune lines up with the recording when the menu opens, then whether it still does.
    tune = samples(build / "content/music/menu/1.ogg")
    start = heard[0] / 1000 + 1
    offsets = [heard[0] / 1000 + i / RATE for i in range(-RATE // 10, RATE // 10)]
    coarse = max(offsets[::8], key=lambda offset: follows(music, tune, start, offset, 0.02))
    fine = [coarse + i / RATE for i in range(-8, 9)]
    offset = max(fine, key=lambda offset: follows(music, tune, start, offset, 0.05))
    print(f"the menu tune starts at {offset:.3f} s of the recording")
    for at in [start, *[at + 1.5 for at, _ in KEYS[:5]]]:
        print(f"  {at:5.1f} s: follows the tune begun then by {follows(music, tune, at, offset):.3f}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    build, out = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    out.mkdir(parents=True, exist_ok=True)
    record(build, out)
    measure(build, out)
