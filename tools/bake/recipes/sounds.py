"""One-line sox recipes to WAV, all equally loud. docs/content.md describes a line."""

import re
import tempfile
from functools import partial
from pathlib import Path

from job import BakeError, Job, prepared, run

LINE = re.compile(r"(?P<name>\w[\w ]*?)(?: (?P<trim>[+-]\d+)dB)?(?P<loop> loop)?:\s+(?P<recipe>.+)")
RATE = 44100
OVERSAMPLING = 4  # sox's square and saw waves alias badly at the plain rate.
HEADROOM = ["gain", -24]  # Layers and echoes add up, and sox clips between effects.
LOUDNESS = -17  # dB RMS of a sound's loudest moment.
CEILING = -3  # dB; two sounds at once are the rule.


def struck(seconds, wave):
    return ["synth", seconds, *wave, "fade", "t", 0.002, seconds, seconds - 0.003,
            "fade", "h", 0, seconds, seconds / 2]


def voices_of(layer):
    """The sox effects of each voice of a layer, with the shorthands spelt out."""
    source, _, effects = layer.partition(",")
    # sox's `/` sweep gives no tone when it falls, unless it is a sine; its `-` sweep is as good and always works.
    kind, seconds, *wave = source.replace("/", "-").split()
    seconds = float(seconds)
    if kind == "hit":
        voices = [struck(seconds, wave)]
    elif kind == "swell":
        voices = [["synth", seconds, *wave, "fade", "h", seconds * 0.4, seconds, seconds * 0.59]]
    elif kind == "hold":
        voices = [["synth", seconds, *wave]]
    elif kind == "notes":
        ring, shape, *notes = wave
        voices = [[*struck(float(ring), [shape, note]), "pad", seconds * i]
                  for i, note in enumerate(notes) if note != "-"]
    else:
        raise BakeError(f"a layer starts with hit, swell, hold or notes, not '{kind}'")
    return [[*voice, *HEADROOM, *effects.replace(",", " ").split()] for voice in voices]


def loudness(file):
    report = run("sox", file, "-n", "pad", 0.3, "stats", "-w", 0.05)  # The meter ignores the first 0.25 s.
    return float(re.search(r"RMS Pk dB +(\S+)", report)[1])


def make(line, out):
    layers, _, effects = line["recipe"].partition("|")
    try:
        voices = [voice for layer in layers.split("&") for voice in voices_of(layer)]
    except ValueError:
        raise BakeError("a layer is `hit|swell|hold SECONDS WAVE` or `notes STEP RING WAVE NOTES`") from None

    with tempfile.TemporaryDirectory() as scratch:
        files = [Path(scratch) / f"{i}.sox" for i in range(len(voices))]
        for file, voice in zip(files, voices):
            complaint = run("sox", "-R", "-V1", "-r", RATE * OVERSAMPLING, "-n", file, *voice)
            if complaint:  # Some effects fail without a failing exit status.
                raise BakeError(complaint.strip())
        mix = Path(scratch) / "mix.sox"
        inputs = [word for file in files for word in ("-v", 1, file)]
        # A loop is played three times through its effects and the middle kept, so that its ends meet.
        before = ["repeat", 2] if line["loop"] else ["pad", 0, 1.5]
        run("sox", *(["-m"] if len(files) > 1 else []), *inputs, mix,
            *before, "rate", RATE, *effects.split(), "highpass", 35, "lowpass", 10000, "norm", CEILING)
        if line["loop"]:
            third = int(run("sox", "--info", "-s", mix)) // 3
            cut = ["trim", f"{third}s", f"{third}s"]
        else:
            cut = ["reverse", "silence", 1, 0.002, "-54d", "fade", "t", 0.005, "reverse"]

        gain = min(LOUDNESS + int(line["trim"] or 0) - loudness(mix), 0)
        target = prepared(out / f"sounds/{line['name']}.wav")
        run("sox", "-D", mix, "-b", 16, target, *cut, "gain", gain)
        if line["loop"]:
            target.with_suffix(".loop").touch()


def jobs(content):
    places = {}
    for source in sorted((content / "sounds").glob("*.txt")):
        for number, text in enumerate(source.read_text().splitlines(), 1):
            if not text.strip() or text.startswith("#"):
                continue
            place = f"sounds/{source.name}:{number}"
            line = LINE.fullmatch(text)
            if not line:
                raise BakeError(f"{place}: expected `Name: recipe`")
            if places.setdefault(line["name"], place) != place:
                raise BakeError(f"{place}: '{line['name']}' is already made at {places[line['name']]}")
            yield Job(place, [text], partial(make, line))
