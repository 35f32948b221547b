"""Shared parts of the search and labels tests: the fixture's individuals
and where they stand in the main window, and the saved file's labels."""
import re
import tempfile

import driver

FIXTURE = "search.qlmc"
PINK = (255, 105, 180)  # the highlight's fill

# Array index -> world (x, y) in search.qlmc.
WORLD = {1: (0.3, 0.75), 2: (0.7, 0.75), 3: (0.2, 0.25), 4: (0.4, 0.25),
         5: (0.9, 0.75), 6: (0.9, 0.25), 7: (0.7, 0.25)}
EMPTY_SPACE = (50, 300)          # no symbol, node or edge here
INDEX_FIELD = (336, 12)
IDENTITY_FIELD = (420, 12)
LABEL_FIELD = (546, 12)


def screen(i):
    """Window pixel of individual i's centre in the unresized 610 x 610
    window: the view's own mapping (width 610, height 590, top row 20)."""
    x, y = WORLD[i]
    return int(x * 610 + 0.5), int((1 - y) * 590 + 0.5) + 20


def start():
    """The program on a copy of the fixture in its working directory."""
    cwd = tempfile.mkdtemp(prefix="quilmark-search-")
    driver.copy_fixture(FIXTURE, cwd)
    return driver.Program(FIXTURE, cwd=cwd)


def replace_text(p, field, text):
    """Clicks into a field, replaces its text and presses Enter."""
    p.click(*field)
    p.key("ctrl+a", "BackSpace")
    p.type(text)
    p.key("Return")


def saved_labels(path):
    """idx -> (id, label) of the individuals in a saved own-format file."""
    out = {}
    with open(path, newline="") as f:
        lines = f.read().split("\n")
    start = lines.index(".Individuals") + 2
    for line in lines[start:]:
        m = re.match(r"\s*(\d+)(?:\s+\S+){9} (.*)$", line)
        if not m:
            continue
        ident, _, label = m.group(2).partition(" ")
        out[int(m.group(1))] = (ident, label)
    return out


def save(p):
    """Alt+S, then the file's contents once it has been replaced."""
    before = driver.file_state(p.path(FIXTURE))
    p.focus()
    p.key("alt+s")
    driver.wait_file(p.path(FIXTURE), before)
    return saved_labels(p.path(FIXTURE))
