#!/usr/bin/env python3
"""Writes tests/runs/campaign.play: the levels' recorded runs, joined by the taps that lead from one to the next.

Run it after recording a level anew. Game time and chance start afresh with each scene, so a run plays here
as it does alone.
"""

from pathlib import Path

RUNS = Path(__file__).resolve().parent.parent / "tests" / "runs"
FIRST_YEAR, LAST_YEAR, LEVELS_PER_YEAR, LAST_LEVEL = 1980, 1984, 9, 44
BOSS_PLACE = 8
# Leaving a restored year's minigame this way brings its gold ending back once, and the minigame after it.
LEFT_BY_THE_MENU = 18

# Long enough for a page to finish arriving.
SETTLE = "wait 60"

OPENING = f"""\
# The whole game from a new save, with all its gold. Written by tools/join-campaign.py; do not edit.
until scene intro
until scene Tutorial
until scene MainMenu
{SETTLE}
tap Level 1"""

SUMMARY = f"""\
until scene MainMenu
until shown InventorySummary
{SETTLE}"""

PLAY_ON = """\
tap Next
until shown Play On
tap Play On"""

# From each year's ending to what follows it.
AFTER_THE_YEAR = {
    1980: f"until scene story_3\n{SUMMARY}\nuntil shown Rate Prompt\ntap Postpone\n{SETTLE}\n{PLAY_ON}",
    1981: "until scene story_2",
    1982: f"{SUMMARY}\n{PLAY_ON}",
    1983: f"until scene 1983_to_1984\n{SUMMARY}\n{PLAY_ON}",
    1984: f"""\
until scene story_6
until shown Saved
{SETTLE}
tap Credits
until scene Credits
{SETTLE}
tap Back
{SUMMARY}
tap Menu
until shown MainMenu
expect goldYears 5""",
}


def year_and_place(level):
    years, place = divmod(level - 1, LEVELS_PER_YEAR)
    return FIRST_YEAR + years, place + 1


def recorded_run(level):
    """The level's own script, entered by arriving there. Its score depends on what was collected before."""
    year, place = year_and_place(level)
    for line in (RUNS / f"{level:02}.play").read_text().splitlines():
        if line.startswith("level "):
            yield f"until scene {year}_{place}"
        elif not line.startswith("expect score"):
            yield line


def way_on(level):
    year, place = year_and_place(level)
    yield SETTLE
    if level == LEFT_BY_THE_MENU:
        yield "tap Menu"
        yield f"\n# {year}'s gold ending once more, and its minigame again."
        yield "until scene end_of_world"
        yield "until shown Restored"
        yield AFTER_THE_YEAR[year]
        yield from recorded_run(level)
        yield SETTLE
        yield f"tap Menu\n{SUMMARY}\ntap Play On"
        return
    yield "tap Next"
    if place == BOSS_PLACE:
        yield f"\n# {year} is restored."
        yield "until scene end_of_world"
        yield "until shown Restored"
        yield f"expect goldYears {year - FIRST_YEAR + 1}"
        yield AFTER_THE_YEAR[year]


def campaign():
    yield OPENING
    for level in range(1, LAST_LEVEL + 1):
        yield ""
        yield from recorded_run(level)
        yield from way_on(level)


if __name__ == "__main__":
    (RUNS / "campaign.play").write_text("\n".join(campaign()) + "\n")
