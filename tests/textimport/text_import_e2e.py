"""Import > Text with each column option writes the expected file, shows
the pedigree and switches the menus."""
import os
import time

from text_e2e import (AFFECTION, LABELS, OK, SEX, colour_count, fixture,
                      open_dialog, read, start, wait_file, window_gone,
                      window_ids)

CASES = [("text_all", ()), ("text_none", (SEX, AFFECTION, LABELS)),
         ("text_sex", (AFFECTION, LABELS)), ("text_affection", (SEX, LABELS)),
         ("text_labels", (SEX, AFFECTION))]

for name, toggles in CASES:
    p = start(list_fixture=name + ".txt")
    try:
        out = os.path.join(p.cwd, "output.qlmc")
        # Save is inactive before the import: its shortcut does nothing.
        p.key("alt+s")
        time.sleep(0.3)
        assert not os.path.exists(out)
        w = open_dialog(p)
        for t in toggles:
            p.click(*t, wid=w)
        if name == "text_all":
            p.key("Return")  # the return button takes Enter
        else:
            p.click(*OK, wid=w)
        window_gone(p, w)
        wait_file(out)
        assert read(out) == read(fixture(name + ".qlmc")), name
        # The pedigree is drawn: the unknown colour fills some symbols.
        p.focus()
        time.sleep(0.3)
        colour = (25, 25, 112) if name == "text_all" else (255, 222, 173)
        if name == "text_affection":
            colour = (25, 25, 112)
        assert colour_count(p, colour) > 20, name
        # Save is active now and writes the same file again.
        os.remove(out)
        p.key("alt+s")
        wait_file(out)
        assert read(out) == read(fixture(name + ".qlmc")), name
        # Open and Import are inactive: no chooser, no dialog.
        before = window_ids(p)
        p.key("alt+o")
        time.sleep(0.5)
        assert window_ids(p) <= before
        assert p.proc.poll() is None
    finally:
        p.kill()
print("ok")
