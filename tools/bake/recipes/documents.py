"""Scenes, levels, templates and animations are loaded as they are written."""

import shutil

from job import Job, prepared


def jobs(content):
    for source in sorted(content.rglob("*.yaml")):
        name = source.relative_to(content)
        yield Job(str(name), [source], lambda out, s=source, n=name: shutil.copyfile(s, prepared(out / n)))
