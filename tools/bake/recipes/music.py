"""Lead sheets in ABC, played by the bands of music/bands.txt, to Ogg loops. docs/content.md describes both."""

import re
import tempfile
from dataclasses import dataclass
from functools import partial
from pathlib import Path

from job import BakeError, Job, major_key, prepared, run

SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = 44100
LOUDNESS = -19  # dB RMS.
CEILING = -1.5  # dB; Vorbis overshoots a little.
MASTERING = "highpass 32 bass +1.5 90 treble +3 6000 compand 0.002,0.12 6:-80,-80,-20,-20,0,-12 0 -30 0.003".split()
SECTIONS = "ABC"  # Verse, chorus and break: the pattern columns of a band.
STEPS = 16
LOWEST_ROOT = {"bass": 31, "power": 40, "chord": 55, "arp": 57}
CHORDS = {"": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "m7": [0, 3, 7, 10], "maj7": [0, 4, 7, 11],
          "sus": [0, 5, 7], "dim": [0, 3, 6]}
NOTE_NAMES = "=c ^c =d ^d =e =f ^f =g ^g =a ^a =b".split()


@dataclass
class Player:
    role: str
    sound: int  # A General MIDI program, or for a drum its key.
    volume: int
    pan: int
    patterns: list[str]


@dataclass
class Bar:
    section: str
    melody: str
    chords: list[tuple[int, list[int]]]  # Root and intervals; they share the bar evenly.
    opens: bool
    closes: bool


def read_bands(text):
    bands = {}
    for number, line in enumerate(text.splitlines(), 1):
        if line.startswith("["):
            band = bands.setdefault(line[1:line.index("]")], [])
        elif line.strip() and not line.startswith("#"):
            role, sound, volume, pan, *patterns = line.split()
            if any(len(pattern) != STEPS for pattern in patterns):
                raise BakeError(f"music/bands.txt:{number}: a pattern has {STEPS} steps")
            band.append(Player(role, int(sound), int(volume), int(pan), patterns))
    return bands


def read_chord(symbol):
    match = re.fullmatch(r"([A-G])([#b]?)(.*)", symbol)
    if not match or match[3] not in CHORDS:
        raise BakeError(f"unknown chord '{symbol}'")
    return NOTE_NAMES.index(f"={match[1].lower()}") + {"#": 1, "b": -1, "": 0}[match[2]], CHORDS[match[3]]


def field(score, name):
    match = re.search(rf"^{name}(.+)$", score, re.MULTILINE)
    if not match:
        raise BakeError(f"expected a line that starts with '{name}'")
    return match[1].strip()


def read_bars(score):
    """The bars of the tune, in the order that its form (the first P: line) plays them."""
    _, *pieces = re.split(r"^P:(\w)$", score, flags=re.MULTILINE)
    sections = dict(zip(pieces[::2], pieces[1::2]))
    bars = []
    for section in field(score, "P:"):
        if section not in sections or section not in SECTIONS:
            raise BakeError(f"there is no section {section}")
        texts = [text.strip() for text in sections[section].split("|") if text.strip()]
        for i, text in enumerate(texts):
            chords = [read_chord(symbol) for symbol in re.findall(r'"(.*?)"', text)]
            if not chords:
                raise BakeError(f"bar {i + 1} of section {section} has no chord")
            bars.append(Bar(section, re.sub(r'".*?"', "", text), chords, i == 0, i == len(texts) - 1))
    return bars


def keys_of(player, step, chord):
    """The MIDI keys that one step of a pattern strikes."""
    if player.role not in LOWEST_ROOT:
        return [player.sound]
    root, intervals = chord
    lowest = LOWEST_ROOT[player.role]
    if player.role == "chord":  # All within one octave, so that each chord lies close to the last.
        return [lowest + (root + interval - lowest) % 12 for interval in intervals]
    root = lowest + (root - lowest) % 12
    if player.role == "power":
        return [root, root + intervals[2], root + 12]
    octave, tone = divmod(int(step) - 1, 3)
    return [root + 12 * octave + intervals[tone]]


def note_name(key):
    octave, name = key // 12, NOTE_NAMES[key % 12]
    return name + "'" * (octave - 6) if octave >= 6 else name.upper() + "," * (5 - octave)


def accompany(player, bar):
    if player.role == "crash":
        pattern = "x---------------" if bar.opens else "." * STEPS
    elif player.role == "fill":
        pattern = player.patterns[0] if bar.closes else "." * STEPS
    else:
        pattern = player.patterns[SECTIONS.index(bar.section)]
    notes = []
    share = STEPS // len(bar.chords)
    for i, chord in enumerate(bar.chords):
        steps = re.sub(r"^-", "1", pattern[i * share:][:share])  # A held note follows a change of chord.
        for step in re.findall(r"[^-]-*", steps):
            keys = [] if step[0] == "." else keys_of(player, step[0], chord)
            names = [note_name(key) for key in keys]
            notes.append(f"[{''.join(names)}]{len(step)}" if len(names) > 1 else f"{(names or 'z')[0]}{len(step)}")
    return " ".join(notes)


def arrange(score, bars, band):
    """A full ABC score: the lead sheet's melody, and a voice for every other player of the band."""
    lines = ["X:1", "M:4/4", f"Q:{field(score, 'Q:')}", "K:C"]
    last_section = max(i for i, bar in enumerate(bars) if bar.opens)
    for number, player in enumerate(band, 1):
        lines.append(f"V:{number}")
        if player.role in ("drum", "fill", "crash"):
            lines += ["%%MIDI channel 10", f"%%MIDI beat {player.volume} {player.volume} {player.volume * 7 // 8} 1"]
        else:
            lines += [f"%%MIDI channel {10 if player.role == 'kit' else number}", f"%%MIDI program {player.sound}",
                      "%%MIDI beat 108 104 98 1", f"%%MIDI control 7 {player.volume}",
                      f"%%MIDI control 10 {64 + player.pan}",
                      f"%%MIDI control 91 {dict(bass=0, kit=45).get(player.role, 70)}",
                      f"%%MIDI control 93 {dict(bass=0, kit=0).get(player.role, 35)}"]
        if player.role in ("lead", "echo", "double"):
            lines += [f"K:{field(score, 'K:')} octave={int(player.role == 'double')}", f"L:{field(score, 'L:')}"]
            music = [bar.melody if player.role != "double" or i >= last_section else "Z"
                     for i, bar in enumerate(bars)]
            if player.role == "echo":
                music.insert(0, "z3/2")
        else:
            lines.append("L:1/16")
            # The kit plays only a silent last note, which keeps the synthesiser running while the reverb dies.
            music = ["Z"] * (len(bars) + 2) + ["%%MIDI beat 1 1 1 1\nC16"] if player.role == "kit" else [
                accompany(player, bar) for bar in bars]
        lines += [f"{text} |" for text in music]
    return "\n".join(lines) + "\n"


def synthesise(full_score, folder):
    (folder / "score.abc").write_text(full_score)
    report = run("abc2midi", folder / "score.abc", "-o", folder / "score.mid")
    faults = re.findall(r"^(?:Error|Warning)[^:]*: (.*)", report, re.MULTILINE)
    faults = [fault for fault in faults if not fault.startswith("Track")]  # The echo ends later, on purpose.
    if faults:
        raise BakeError(faults[0])
    run("fluidsynth", "-niq", "-g", 0.4, "-r", RATE, "-O", "float", "-F", folder / "band.wav",
        "-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.width=0.9", "-o", "synth.reverb.level=0.6",
        SOUND_FONT, folder / "score.mid")
    return folder / "band.wav"


def make(score, band, name, out):
    bars = read_bars(score)
    samples = round(len(bars) * 4 * 60 / int(field(score, "Q:1/4=")) * RATE)
    with tempfile.TemporaryDirectory() as scratch:
        take, tail, loop = (Path(scratch) / f"{part}.sox" for part in ("take", "tail", "loop"))
        run("sox", synthesise(arrange(score, bars, band), Path(scratch)), take, *MASTERING)
        # What rings on past the last bar is laid over the first, as it would be on a second time through.
        run("sox", take, tail, "trim", f"{samples}s")
        report = run("sox", "-m", "-v", 1, take, "-v", 1, tail, loop, "trim", 0, f"{samples}s", "stats")
        level, peak = (float(re.search(rf"{label} lev dB +(\S+)", report)[1]) for label in ("RMS", "Pk"))
        run("sox", "-R", loop, "-C", 2, prepared(out / f"music/{name}.ogg"),
            "gain", min(LOUDNESS - level, CEILING - peak))
    # The takes of the sounds that play over it are in this key.
    (out / f"music/{name}.key").write_text(major_key(field(score, "K:")) + "\n")


def jobs(content):
    bands = read_bands((content / "music/bands.txt").read_text())
    for source in sorted((content / "music").glob("*/*.abc")):
        name = f"{source.parent.name}/{source.stem}"
        score = source.read_text()
        match = re.search(r"^%%band (\S+)", score, re.MULTILINE)
        if not match or match[1] not in bands:
            raise BakeError(f"music/{name}.abc: expected `%%band` and one of {', '.join(bands)}")
        yield Job(f"music/{name}.abc", [score, repr(bands[match[1]])], partial(make, score, bands[match[1]], name))
