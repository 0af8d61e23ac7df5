#!/usr/bin/env python3
"""Bakes the text under content/ into what the game loads: bake.py CONTENT_FOLDER OUTPUT_FOLDER

Each module in recipes/ offers jobs(content). Results are kept by the hash of their inputs in the user's cache
folder, so that every build folder shares them and a job runs only when something it reads has changed.
"""

import hashlib
import importlib
import json
import os
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
from job import BakeError, prepared

CACHE = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "glorvane-bake"


def all_jobs(content):
    """Yields each job with the hash of everything that decides its results."""
    for recipe in sorted((Path(__file__).parent / "recipes").glob("*.py")):
        recipe_hash = hashlib.sha1(recipe.read_bytes())
        for job in importlib.import_module(f"recipes.{recipe.stem}").jobs(content):
            digest = recipe_hash.copy()
            for source in [job.name, *job.inputs]:
                digest.update(source.read_bytes() if isinstance(source, Path) else source.encode())
            yield job, digest.hexdigest()


def results_of(job, digest):
    """Returns the cached folder of a job's results, making it first if need be."""
    folder = CACHE / digest
    if not folder.exists():
        with tempfile.TemporaryDirectory(dir=CACHE) as scratch:
            work = Path(scratch) / "results"
            work.mkdir()
            try:
                job.make(work)
            except BakeError as error:
                raise BakeError(f"{job.name}: {error}") from None
            try:
                work.rename(folder)
            except OSError:
                if not folder.exists():  # Otherwise another build got there first.
                    raise
    return folder


def bake(content, output):
    CACHE.mkdir(parents=True, exist_ok=True)
    record = prepared(output.with_suffix(".json"))
    baked = json.loads(record.read_text()) if record.exists() and output.exists() else {}
    jobs = {digest: job for job, digest in all_jobs(content)}
    fresh = [digest for digest in jobs if digest not in baked]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        folders = list(pool.map(lambda digest: results_of(jobs[digest], digest), fresh))

    for digest in set(baked) - set(jobs):
        for name in baked.pop(digest):
            (output / name).unlink(missing_ok=True)
    for digest, folder in zip(fresh, folders):
        baked[digest] = [str(file.relative_to(folder)) for file in folder.rglob("*") if file.is_file()]
        for name in baked[digest]:
            shutil.copyfile(folder / name, prepared(output / name))
    record.write_text(json.dumps(baked))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        bake(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve())
    except BakeError as error:
        sys.exit(str(error))
