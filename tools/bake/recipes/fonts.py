"""The game's four faces, copied from the system's font packages."""

import shutil
from pathlib import Path

from job import BakeError, Job, prepared, run

FACES = {
    "bold": "LeagueSpartan-Bold.otf",
    "body": "LeagueSpartan-Medium.otf",
    "script": "KaushanScript-Regular.otf",
    "computer": "Px_IBM_VGA8.ttf",
}


def jobs(content):
    installed = {Path(line).name: Path(line) for line in run("fc-list", "--format", "%{file}\\n").splitlines()}
    for face, file in FACES.items():
        if file not in installed:
            raise BakeError(f"the font {file} is not installed: see packages.txt")
        name = f"fonts/{face}.font"
        yield Job(name, [installed[file]], lambda out, s=installed[file], n=name: shutil.copyfile(s, prepared(out / n)))
