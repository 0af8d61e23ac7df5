"""One-line sox recipes to WAV, all equally loud. docs/content.md describes a line."""

import re
import tempfile
from functools import partial
from pathlib import Path

from job import NOTE_NAMES, BakeError, Job, major_key, prepared, run, semitone

LINE = re.compile(r"(?P<name>\w[\w ]*?)(?: (?P<trim>[+-]\d+)dB)?(?: in (?P<key>[A-G][#b]?))?"
                  r"(?: takes (?P<takes>-?\d+(?: -?\d+)*))?(?P<duck> ducks)?(?P<loop> loop)?:\s+(?P<recipe>.+)")
RATE = 44100
OVERSAMPLING = 4  # sox's square and saw waves alias badly at the plain rate.
HEADROOM = ["gain", -24]  # Layers and echoes add up, and sox clips between effects.
LOUDNESS = -17  # dB RMS of a sound's loudest moment.
CEILING = -3  # dB; two sounds at once are the rule.
NOTE = re.compile(r"([A-G])([#b]?)(-?\d)")
NOISES = ("whitenoise", "pinknoise", "brownnoise")


def struck(seconds, wave):
    return ["synth", seconds, *wave, "fade", "t", 0.002, seconds, seconds - 0.003,
            "fade", "h", 0, seconds, seconds / 2]


def hertz(pitch):
    """Of a note (`C#5`) or a number of hertz."""
    note = NOTE.fullmatch(pitch)
    if not note:
        return float(pitch)
    key = semitone(note[1], note[2]) + 12 * (int(note[3]) + 1)  # As MIDI counts them.
    return 440 * 2 ** ((key - 69) / 12)


def transposed(pitch, shift):
    """A pitch or sweep (`A5`, `290-820`), `shift` semitones away."""
    if shift == 0 or pitch == "-":
        return pitch
    return "-".join(f"{hertz(end) * 2 ** (shift / 12):.2f}" for end in pitch.split("-"))


def voices_of(layer, shift, loop):
    """The sox effects of each voice of a layer, with the shorthands spelt out."""
    source, _, effects = layer.partition(",")
    # sox's `/` sweep gives no tone when it falls, unless it is a sine; its `-` sweep is as good and always works.
    kind, seconds, *wave = source.replace("/", "-").split()
    seconds = float(seconds)
    tuned = wave[0] not in NOISES
    if kind in ("hit", "swell", "hold") and tuned and len(wave) > 1:
        wave = [wave[0], transposed(wave[1], shift), *wave[2:]]
    if kind == "hit":
        voices = [struck(seconds, wave)]
    elif kind == "swell":
        voices = [["synth", seconds, *wave, "fade", "h", seconds * 0.4, seconds, seconds * 0.59]]
    elif kind == "hold":
        voices = [["synth", seconds, *wave]]
    elif kind == "notes":
        ring, shape, *notes = wave
        voices = [[*struck(float(ring), [shape, transposed(note, shift) if tuned else note]), "pad", seconds * i]
                  for i, note in enumerate(notes) if note != "-"]
    else:
        raise BakeError(f"a layer starts with hit, swell, hold or notes, not '{kind}'")
    # A loop is made three times over before its effects, so that a filter or an echo runs on across each seam.
    repeat = ["repeat", 2] if loop else []
    return [[*voice, *repeat, *HEADROOM, *effects.replace(",", " ").split()] for voice in voices]


def loudness(file):
    report = run("sox", file, "-n", "pad", 0.3, "stats", "-w", 0.05)  # The meter ignores the first 0.25 s.
    return float(re.search(r"RMS Pk dB +(\S+)", report)[1])


def render(line, shift, target):
    layers, _, effects = line["recipe"].partition("|")
    loop = bool(line["loop"])
    try:
        voices = [voice for layer in layers.split("&") for voice in voices_of(layer, shift, loop)]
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
        # A loop keeps the middle of its three times through, so that its ends meet.
        run("sox", *(["-m"] if len(files) > 1 else []), *inputs, mix,
            *([] if loop else ["pad", 0, 1.5]), "rate", RATE, *effects.split(), "highpass", 35, "lowpass", 10000,
            "norm", CEILING)
        if loop:
            third = int(run("sox", "--info", "-s", mix)) // 3
            cut = ["trim", f"{third}s", f"{third}s"]
        else:
            cut = ["reverse", "silence", 1, 0.002, "-54d", "fade", "t", 0.005, "reverse"]

        gain = min(LOUDNESS + int(line["trim"] or 0) - loudness(mix), 0)
        run("sox", "-D", mix, "-b", 16, prepared(target), *cut, "gain", gain)


def make(line, out):
    target = out / f"sounds/{line['name']}.wav"
    render(line, 0, target)
    for marker in ("loop", "duck"):
        if line[marker]:
            target.with_suffix(f".{marker}").touch()


def semitones(key, written):
    """From the key a sound is written in to another, the shorter way."""
    return (NOTE_NAMES.index(key) - NOTE_NAMES.index(written) + 6) % 12 - 6


def make_takes(line, key, out):
    """The sound moved into `key`, once for each of its takes."""
    offsets = [int(take) for take in (line["takes"] or "0").split()]
    for number, offset in enumerate(offsets, 1):
        render(line, semitones(key, line["key"]) + offset, out / f"takes/{line['name']}/{key} {number}.wav")


def keys_of_music(content):
    """The keys of all the tunes, as the major keys whose scales they use."""
    keys = set()
    for score in sorted((content / "music").glob("*/*.abc")):
        signature = re.search(r"^K:(.+)$", score.read_text(), re.MULTILINE)
        if signature:
            keys.add(major_key(signature[1]))
    return sorted(keys)


def jobs(content):
    places = {}
    keys = keys_of_music(content)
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
            if line["key"] or line["takes"]:
                if not line["key"]:
                    raise BakeError(f"{place}: takes need the key that the sound is written in")
                for key in keys:
                    yield Job(f"{place} in {key}", [text], partial(make_takes, line, key))
