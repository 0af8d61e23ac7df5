"""What every recipe hands to the baker."""

import re
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """Broken content. The message names the file, and the line where there is one."""


@dataclass
class Job:
    """One unit of baking, redone only when its inputs or its recipe change."""

    name: str  # Unique among all jobs.
    inputs: list[Path | str]  # Files count by their bytes, texts as they stand.
    make: Callable[[Path], None]  # Writes its results into an empty folder, laid out as the baked content is.


def run(*command, **options):
    """Runs a tool quietly and returns what it printed; its complaints become a BakeError."""
    result = subprocess.run([str(word) for word in command], capture_output=True, text=True, **options)
    if result.returncode != 0:
        raise BakeError(f"{command[0]} failed: {result.stderr.strip() or result.stdout.strip()}")
    return result.stdout + result.stderr


def prepared(path):
    """Returns the path, with its folder made."""
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


NOTE_NAMES = "C C# D Eb E F F# G Ab A Bb B".split()


def semitone(letter, accidental):
    """Of a note name without its octave, counted up from C."""
    return [0, 2, 4, 5, 7, 9, 11]["CDEFGAB".index(letter)] + {"#": 1, "b": -1, "": 0}[accidental]


def major_key(signature):
    """The major key whose scale a tune's key signature (`A`, `F#m`, `Bb`) uses: `Cm` gives `Eb`."""
    match = re.fullmatch(r"([A-G])([#b]?)(m?)", signature.strip())
    if not match:
        raise BakeError(f"expected a major or minor key, not '{signature}'")
    return NOTE_NAMES[(semitone(match[1], match[2]) + (3 if match[3] else 0)) % 12]
