"""An SVG with {{formulas}} of the time `t` becomes an MP4. docs/content.md describes it."""

import math
import re
import tempfile
from concurrent.futures import ThreadPoolExecutor
from functools import partial
from pathlib import Path

from job import BakeError, Job, prepared, run

RATE = 20
SIZE = (960, 540)
PICTURE_WIDTH = 1200  # Every frame decodes every picture, which is most of the cost.
PICTURE = re.compile(r'href="art/([^"]+)\.png"')


def frame_text(text, t):
    def ramp(start, end):
        part = min(max((t - start) / (end - start), 0), 1)
        return part * part * (3 - 2 * part)

    names = {"__builtins__": {}, "t": t, "ramp": ramp, "sin": math.sin, "int": int, "abs": abs}
    try:
        return re.sub(r"\{\{(.*?)\}\}", lambda formula: f"{eval(formula[1], names):.4f}", text)
    except (SyntaxError, NameError, TypeError, ZeroDivisionError) as error:
        raise BakeError(f"a formula is broken: {error}") from None


def make(content, source, out):
    text = source.read_text()
    seconds = re.search(r'data-seconds="([\d.]+)"', text)
    if not seconds:
        raise BakeError("expected data-seconds on the root")
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        for name in set(PICTURE.findall(text)):
            run("rsvg-convert", "-w", PICTURE_WIDTH, "-o", prepared(folder / f"art/{name}.png"), content / f"art/{name}.svg")

        def draw(frame):
            drawing = folder / f"{frame}.svg"
            drawing.write_text(frame_text(text, frame / RATE))
            run("rsvg-convert", "-w", SIZE[0], "-h", SIZE[1], "-o", folder / f"{frame}.png", drawing)

        with ThreadPoolExecutor(3) as pool:
            list(pool.map(draw, range(round(float(seconds[1]) * RATE))))
        run("ffmpeg", "-r", RATE, "-i", folder / "%d.png", "-pix_fmt", "yuv420p", "-preset", "fast", "-crf", 24,
            prepared(out / f"movies/{source.stem}.mp4"))


def jobs(content):
    for source in sorted((content / "movies").glob("*.svg")):
        pictures = [content / f"art/{name}.svg" for name in sorted(set(PICTURE.findall(source.read_text())))]
        yield Job(f"movies/{source.name}", [source, *pictures], partial(make, content, source))
