"""SVG to PNG, with a list of the sprites in each picture. docs/content.md describes the attributes."""

from functools import partial
from xml.etree import ElementTree

from job import BakeError, Job, prepared, run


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


def make(source, name, out):
    try:
        root = ElementTree.parse(source).getroot()
    except ElementTree.ParseError as error:
        raise BakeError(error) from None
    left, top, width, height = numbers(root, "viewBox", 4)
    (density,) = numbers(root, "data-density", 1, [1.5])
    run("rsvg-convert", "-w", round(width * density), "-h", round(height * density),
        "-o", prepared(out / f"art/{name}.png"), source)

    views = [(f"{name}/{view.get('id')}", view) for view in root.iter("{http://www.w3.org/2000/svg}view")]
    lines = [sprite_line(sprite, element, (left, top)) for sprite, element in views or [(name, root)]]
    (out / f"art/{name}.sprites").write_text("\n".join([f"{width:g} {height:g}", *lines, ""]))


def jobs(content):
    for source in sorted((content / "art").rglob("*.svg")):
        name = source.relative_to(content / "art").with_suffix("").as_posix()
        yield Job(f"art/{name}.svg", [source], partial(make, source, name))
