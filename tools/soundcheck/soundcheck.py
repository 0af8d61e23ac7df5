#!/usr/bin/env python3
"""Plays the game aloud into files and measures them as a player would hear them:
soundcheck.py BUILD_FOLDER OUT_FOLDER [SCRIPT... | --again]

The speakers are OpenAL's wave writer, and playtest logs each call to them. The scripts play twice at once: as
they are (mix.wav), and with the sounds at volume 0 (music.wav), so that the music's cuts are heard alone. Around
every cut of the music that recording is checked for a click (sound above 16.5 kHz louder than the music's own
band there) and for a gap (silence between two tunes). Then the loudness of each sound that played over music is
set against the music's, the sounds in the mix against the music alone, and each pick-up's take against the key
of the tune under it.
"""

import math
import re
import shutil
import subprocess
import sys
from array import array
from pathlib import Path

RATE = 44100
HERE = Path(__file__).parent
# The menu and its screens, level 1 with a pause and deaths, and level 14, whose tune is in C minor.
SCRIPTS = [HERE.parent.parent / "tests/runs/screens.play", HERE / "level.play", HERE.parent.parent / "tests/runs/14.play"]
KEYED = ["Coin", "Gold Coin", "Collect Item", "Level End"]
SILENCE = -60  # dBFS, over 1 ms.
NOTES = "C C# D Eb E F F# G Ab A Bb B".split()
MAJOR = [0, 2, 4, 5, 7, 9, 11]


def silenced(script, out):
    """A copy of the script with the sounds at volume 0, also after entering a level, which starts a new save."""
    copy = out / f"silent-{script.name}"
    silence = ["pref AudioMixerVolume 0.0", "pref FXVolume 0.0"]  # The second is what the settings restore.
    lines = list(silence)
    for line in script.read_text().splitlines():
        lines += [line, *silence] if line.startswith("level ") else [line]
    copy.write_text("\n".join(lines) + "\n")
    return copy


def record(build, out, scripts):
    runs = []
    for name, played in (("mix", scripts), ("music", [silenced(script, out) for script in scripts])):
        conf = out / f"{name}.conf"
        conf.write_text(f"[general]\ndrivers=wave\n[wave]\nfile={out / name}.wav\n")
        env = {"ALSOFT_CONF": str(conf), "ALSOFT_DRIVERS": "wave", "PATH": "/usr/bin:/bin"}
        shutil.rmtree(out / f"{name}.save", ignore_errors=True)
        command = [build / "playtest", "--save", out / f"{name}.save", "--sound", out / f"{name}.log", *played]
        runs.append(subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    if any(run.wait() for run in runs):
        sys.exit("a script failed")


def samples(wav, *effects):
    raw = subprocess.run([str(word) for word in ["sox", wav, "-t", "f32", "-c", "1", "-r", RATE, "-", *effects]],
                         capture_output=True, check=True).stdout
    return array("f", raw)


def decibels(values):
    power = sum(v * v for v in values) / max(len(values), 1)
    return 10 * math.log10(power + 1e-15)


def levels(signal, start, end, window):
    """The level of each `window` seconds from `start` to `end`."""
    step = int(window * RATE)
    first, last = max(int(start * RATE), 0), min(int(end * RATE), len(signal))
    return [decibels(signal[i:i + step]) for i in range(first, last - step, step)]


def calls(log):
    for line in log.read_text().splitlines():
        time, what, *rest = line.split(" ", 2)
        yield float(time), what, rest[0] if rest else ""


def cuts(log):
    """Each cut of the music: calls that come within 20 ms of one another are one."""
    found, paused = [], False
    for time, what, details in calls(log):
        if what == "mix":
            now = details.split()[-1] == "true"
            if now != paused:
                found.append([time, "pause" if now else "resume"])
            paused = now
        elif what in ("music", "stop-music"):
            kind = f"to {details}" if what == "music" else "stop"
            if found and time - found[-1][0] < 0.02 and found[-1][1] not in ("pause", "resume"):
                found[-1][1] = kind if what == "music" else found[-1][1]
            else:
                found.append([time, kind])
    return found


def check_cuts(out, log):
    full = samples(out / "music.wav")
    # The music is cut off at 16.5 kHz; a steep filter keeps its edge out of the measure.
    high = samples(out / "music.wav", "sinc", "17000")
    print("cut                      at (s)  >17 kHz at cut  music's  over  gap (ms)")
    worst_over, worst_gap = -99, 0
    for time, kind in cuts(log):
        at_cut = max(levels(high, time - 0.03, time + 0.2, 0.005), default=-150)
        band = max(levels(high, time - 2.0, time - 0.05, 0.005) + levels(high, time + 0.3, time + 2.0, 0.005))
        # A gap is silence between the last tune and the next, so only a cut from one tune to another has one.
        ms = levels(full, time - 0.03, time + 0.25, 0.001)
        gap = run = 0
        heard = False
        for level in ms:
            if level > SILENCE:
                gap, run, heard = max(gap, run), 0, True
            elif heard:
                run += 1
        switch = kind.startswith("to") and max(ms[:30], default=-150) > SILENCE
        over = at_cut - band
        worst_over, worst_gap = max(worst_over, over), max(worst_gap, gap if switch else 0)
        print(f"{kind:24} {time:7.2f}  {at_cut:8.1f} dB  {band:6.1f}  {over:+5.1f}  {gap if switch else '-':>4}")
    print(f"worst: {worst_over:+.1f} dB over the music's band above 17 kHz, longest gap {worst_gap} ms")


def meter(file, pad=0.5):
    # Padded, so that a short sound fills the 400 ms of the momentary meter.
    return subprocess.run(["ffmpeg", "-nostats", "-i", file, "-af", f"apad=pad_dur={pad},ebur128", "-f", "null", "-"],
                          capture_output=True, text=True).stderr


def loudness(file):
    """The integrated and the largest momentary loudness, in LUFS."""
    report = meter(file)
    momentary = [float(m) for m in re.findall(r"M:\s*(-?[\d.]+)", report)]
    integrated = float(re.findall(r"I:\s*(-?[\d.]+) LUFS", report)[-1])
    return integrated, max(momentary, default=-70)


def pitch_classes(file):
    """The energy of each of the twelve notes in a sound, from 110 Hz to 3.5 kHz."""
    rate = 11025
    raw = subprocess.run(["sox", str(file), "-t", "f32", "-c", "1", "-r", str(rate), "-"], capture_output=True).stdout
    signal = array("f", raw)
    energy = [0.0] * 12
    for key in range(45, 105):
        coefficient = 2 * math.cos(2 * math.pi * 440 * 2 ** ((key - 69) / 12) / rate)
        s1 = s2 = 0.0
        for x in signal:
            s1, s2 = x + coefficient * s1 - s2, s1
        energy[key % 12] += s1 * s1 + s2 * s2 - coefficient * s1 * s2
    return energy


def check_sounds(build, log):
    content = build / "content"
    tune, key, volume = None, None, 0.65
    heard = {}
    for _, what, details in calls(log):
        if what == "music":
            tune = details
            key = (content / f"music/{tune}.key").read_text().strip()
        elif what == "stop-music":
            tune = None
        elif what == "mix":
            volume = float(details.split()[1])
        elif what == "effect" and tune:
            group, gain, file = details.split("|")
            heard.setdefault((group, tune, key, file), (float(gain), volume))
    music = {}
    print("\nsound over music     tune        take                           LU over the music  off the tune's scale")
    for (group, tune, key, file), (gain, volume) in sorted(heard.items()):
        if tune not in music:
            music[tune] = loudness(content / f"music/{tune}.ogg")[0] + 20 * math.log10(max(volume, 1e-6))
        peak = loudness(file)[1] + 20 * math.log10(gain)
        take = Path(file).relative_to(content)
        off = ""
        if take.parts[0] == "takes":
            energy = pitch_classes(file)
            tonic = NOTES.index(key)
            scale = {(tonic + step) % 12 for step in MAJOR}
            off = f"{100 * sum(e for i, e in enumerate(energy) if i not in scale) / sum(energy):.0f}%"
            off += "" if take.stem.split()[0] == key else " WRONG KEY"
        print(f"{group:20} {tune:11} {str(take.with_suffix('')):30} {peak - music[tune]:+5.1f}              {off}")


def off_scale(file, key):
    energy = pitch_classes(file)
    tonic = NOTES.index(key)
    scale = {(tonic + step) % 12 for step in MAJOR}
    return 100 * sum(e for i, e in enumerate(energy) if i not in scale) / sum(energy)


def check_keys(build):
    """For the key of each tune, how much of a pick-up falls off its scale, as written and as its take."""
    content = build / "content"
    keys = sorted({file.read_text().strip() for file in (content / "music").glob("*/*.key")})
    print("\noff the scale of the tune, as written in A / as the take in its key")
    print("key   " + "".join(f"{group:>20}" for group in KEYED))
    for key in keys:
        row = [f"{off_scale(content / f'sounds/{group}.wav', key):5.0f}% / {off_scale(content / f'takes/{group}/{key} 1.wav', key):3.0f}%"
               for group in KEYED]
        print(f"{key:5} " + "".join(f"{cell:>20}" for cell in row))


def check_balance(out, log):
    """In each level, how loud the sounds are beside the music, every 100 ms."""
    def momentary(name):
        return {round(float(t), 1): float(m) for t, m in re.findall(r"t:\s*([\d.]+).*?M:\s*(-?[\d.]+)", meter(out / name, 0))}
    mix, music = momentary("mix.wav"), momentary("music.wav")
    levels_at = [(t, tune[:1].isdigit()) for t, what, tune in calls(log) if what == "music"]
    print("\nlevel stretch     sounds over the music  sounds louder than the music")
    for (start, level), (end, _) in zip(levels_at, levels_at[1:] + [(max(mix), False)]):
        if not level or end - start < 3:
            continue
        over = []
        for t in (round(start + 0.5 + i / 10, 1) for i in range(int((end - start - 0.5) * 10))):
            if t in mix and t in music and music[t] > -60:
                sounds = 10 ** (mix[t] / 10) - 10 ** (music[t] / 10)
                over.append(10 * math.log10(max(sounds, 1e-9)) - music[t])
        if over:
            louder = sum(o > 0 for o in over) / len(over)
            median = sorted(over)[len(over) // 2]
            print(f"{start:6.1f}-{end:6.1f} s   median {median:+5.1f} LU         {100 * louder:3.0f}% of the time")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    build, out = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    out.mkdir(parents=True, exist_ok=True)
    if sys.argv[3:] != ["--again"]:  # Measures the last recording again.
        record(build, out, [Path(script).resolve() for script in sys.argv[3:]] or SCRIPTS)
    check_cuts(out, out / "music.log")
    check_sounds(build, out / "mix.log")
    check_balance(out, out / "mix.log")
    check_keys(build)


if __name__ == "__main__":
    main()
