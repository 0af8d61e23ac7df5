"""SVG to PNG, with a list of the sprites in each picture. docs/content.md describes the attributes."""

import struct
import subprocess
import zlib
from functools import partial
from xml.etree import ElementTree

from job import BakeError, Job, prepared, run

SIGNATURE = b"\x89PNG\r\n\x1a\n"
BAND_BYTES = 256 << 10  # Of a band's rows, which each thread that decodes one holds on to: well under a millisecond.
MOST_BAND_ROWS = 64


def numbers(element, attribute, count, default=None):
    text = element.get(attribute)
    if text is None and default is not None:
        return default
    try:
        values = [float(word) for word in (text or "").split()]
    except ValueError:
        values = []
    if len(values) != count:
        raise BakeError(f"{attribute} of '{element.get('id', 'svg')}' must be {count} number(s)")
    return values


def sprite_line(name, element, origin):
    """One sprite: its box in the picture, its pivot from the box's top left, its nine-slice border, its name."""
    x, y, width, height = numbers(element, "viewBox", 4)
    pivot_x, pivot_y = numbers(element, "data-pivot", 2, [x + width / 2, y + height / 2])
    border = numbers(element, "data-border", 4, [0, 0, 0, 0])
    values = [x - origin[0], y - origin[1], width, height, pivot_x - x, pivot_y - y, *border]
    return " ".join(f"{value:g}" for value in values) + f" {name}"


def chunks(png):
    """Yields the kind and the body of each chunk of a PNG file's bytes."""
    at = len(SIGNATURE)
    while at < len(png):
        (length,) = struct.unpack(">I", png[at : at + 4])
        yield png[at + 4 : at + 8], png[at + 8 : at + 8 + length]
        at += length + 12


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def up_filtered(pixels, length):
    """Each row less the one above, byte by byte, eight bits at a time across the whole picture at once."""
    count = len(pixels)
    low, high = int.from_bytes(b"\x7f" * count, "little"), int.from_bytes(b"\x80" * count, "little")
    row = int.from_bytes(pixels, "little")
    above = row << length * 8 & (low | high)
    difference = ((row | high) - (above & low)) ^ ((row ^ ~above) & high)
    return (difference & (low | high)).to_bytes(count, "little")


def banded(path):
    """Rewrites the RGB or RGBA PNG so that it decodes fast, on several cores at once. Every row is filtered by the
    one above, which undoes in wide steps, and every band of rows starts unfiltered and starts afresh in the
    compressed data, byte-aligned and with no words from before, so that each band of rows inflates and decodes
    without the others. A private chunk, "baNd", holds the rows to a band, then where each band starts in the
    image data. Any PNG reader still reads the file as it was."""
    png = path.read_bytes()
    parts = list(chunks(png))
    header = next(body for kind, body in parts if kind == b"IHDR")
    width, height, depth, colour, _, _, interlaced = struct.unpack(">IIBBBBB", header)
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or not channels or interlaced:
        raise BakeError(f"rsvg-convert wrote a PNG of depth {depth} and colour type {colour}")
    length = width * channels
    pixels = subprocess.run(["ffmpeg", "-v", "error", "-i", str(path), "-f", "rawvideo", "-pix_fmt",
                             ["rgb24", "rgba"][channels - 3], "-"], capture_output=True, check=True).stdout
    if len(pixels) != length * height:
        raise BakeError(f"{path.name} does not decode to {width}x{height} pixels")

    filtered = up_filtered(pixels, length)
    band_rows = max(1, min(MOST_BAND_ROWS, BAND_BYTES // (length + 1)))
    compressor = zlib.compressobj(9)
    data, starts = bytearray(), []
    for band_top in range(0, height, band_rows):
        rows = b"".join(b"\0" + pixels[top : top + length] if top == band_top * length else
                        b"\2" + filtered[top : top + length]
                        for top in range(band_top * length, min(band_top + band_rows, height) * length, length))
        starts.append(len(data) if data else 2)  # The first comes after the zlib header.
        data += compressor.compress(rows) + compressor.flush(zlib.Z_FULL_FLUSH)
    data += compressor.flush()
    bands = struct.pack(f">I{len(starts)}I", band_rows, *starts)
    path.write_bytes(SIGNATURE + chunk(b"IHDR", header) + chunk(b"baNd", bands) + chunk(b"IDAT", bytes(data)) +
                     chunk(b"IEND", b""))


def make(source, name, out):
    try:
        root = ElementTree.parse(source).getroot()
    except ElementTree.ParseError as error:
        raise BakeError(error) from None
    left, top, width, height = numbers(root, "viewBox", 4)
    (density,) = numbers(root, "data-density", 1, [1.5])
    run("rsvg-convert", "-w", round(width * density), "-h", round(height * density),
        "-o", prepared(out / f"art/{name}.png"), source)
    banded(out / f"art/{name}.png")

    views = [(f"{name}/{view.get('id')}", view) for view in root.iter("{http://www.w3.org/2000/svg}view")]
    lines = [sprite_line(sprite, element, (left, top)) for sprite, element in views or [(name, root)]]
    (out / f"art/{name}.sprites").write_text("\n".join([f"{width:g} {height:g}", *lines, ""]))


def jobs(content):
    for source in sorted((content / "art").rglob("*.svg")):
        name = source.relative_to(content / "art").with_suffix("").as_posix()
        yield Job(f"art/{name}.svg", [source], partial(make, source, name))
