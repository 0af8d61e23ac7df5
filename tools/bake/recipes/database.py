"""The scripts of database/, run in name order, make the progress database that a new player starts from."""

import sqlite3
from contextlib import closing

from job import BakeError, Job, prepared


def make(scripts, out):
    with closing(sqlite3.connect(":memory:", isolation_level=None)) as database:
        database.execute("PRAGMA foreign_keys = ON")
        for script in scripts:
            statement, first_line = "", 1
            for number, line in enumerate(script.read_text(encoding="utf-8").splitlines(keepends=True), 1):
                if not statement and (line.isspace() or line.startswith("--")):
                    continue
                if not statement:
                    first_line = number
                statement += line
                if sqlite3.complete_statement(statement):
                    try:
                        database.execute(statement)
                    except sqlite3.Error as error:
                        raise BakeError(f"{script.name}:{first_line}: {error}") from None
                    statement = ""
            if statement:
                raise BakeError(f"{script.name}:{first_line}: the statement never ends")
        database.execute("VACUUM INTO ?", [str(prepared(out / "database/progress.db"))])


def jobs(content):
    scripts = sorted((content / "database").glob("*.sql"))
    if scripts:
        yield Job("database", scripts, lambda out: make(scripts, out))
