"""The colour buttons (the "Icon color" chooser) and the two browse
buttons (file choosers) of the text import dialog."""
import os
import shutil
import time

from driver import window_info

from text_e2e import (INPUT_BROWSE, NORMAL, OK, OUTPUT_BROWSE, fixture,
                      new_window, open_dialog, read, start, wait_file,
                      wait_until, window_gone, window_ids)

AFFECTED = (237, 227)
# The chooser's red, green and blue fields, its OK and Cancel buttons.
CHOOSER_FIELDS = [(175, 52), (175, 82), (175, 112)]
CHOOSER_OK, CHOOSER_CANCEL = (55, 177), (160, 177)


def choose_colour(p, dialog, button, values, confirm):
    before = window_ids(p)
    p.click(*button, wid=dialog)
    c = new_window(p, before, (215, 200))
    assert window_info(c).name == "Icon color"
    time.sleep(0.3)
    p.focus(c)
    for field, v in zip(CHOOSER_FIELDS, values):
        p.click(*field, wid=c)
        p.key("ctrl+a", "BackSpace")
        p.type(v)
        p.key("Tab")
    p.click(*(CHOOSER_OK if confirm else CHOOSER_CANCEL), wid=c)
    window_gone(p, c)
    p.focus(dialog)


# Normal made black, a change of Affected cancelled.
p = start(list_fixture="text_all.txt")
try:
    w = open_dialog(p)
    choose_colour(p, w, NORMAL, ["0", "0", "0"], True)
    choose_colour(p, w, AFFECTED, ["1", "0", "0"], False)
    time.sleep(0.3)
    assert p.pixel(205, 175, wid=w) == (0, 0, 0)
    assert p.pixel(205, 215, wid=w) == (25, 25, 112)
    p.click(*OK, wid=w)
    out = os.path.join(p.cwd, "output.qlmc")
    wait_file(out)
    expected = read(fixture("text_all.qlmc")).replace(
        b"0.7500 255 255 255 F father", b"0.7500   0   0   0 F father")
    assert read(out) == expected
finally:
    p.kill()


def choose_file(p, dialog, button):
    """Picks the one file that the chooser lists below "../"."""
    before = window_ids(p)
    p.click(*button, wid=dialog)
    c = new_window(p, before, (490, 380))
    time.sleep(0.5)
    p.click(80, 80, wid=c)
    p.click(365, 357, wid=c)
    window_gone(p, c)
    p.focus(dialog)


# Both names chosen with the browse buttons.
p = start()
try:
    shutil.copy(fixture("text_sex.txt"), os.path.join(p.cwd, "chosen.txt"))
    w = open_dialog(p)
    # An existing output is replaced without a question.
    with open(os.path.join(p.cwd, "picked.qlmc"), "w") as f:
        f.write("old")
    choose_file(p, w, INPUT_BROWSE)
    choose_file(p, w, OUTPUT_BROWSE)
    for t in [(101, 139), (245, 137)]:  # the list has a sex column only
        p.click(*t, wid=w)
    p.click(*OK, wid=w)
    out = os.path.join(p.cwd, "picked.qlmc")
    wait_until(lambda: read(out) != b"old", 10, "the output")
    lines = read(out).split(b"\n")
    assert lines[0] == b"]qlmc[ " + os.path.realpath(out).encode(), lines[0]
    assert lines[1:] == read(fixture("text_sex.qlmc")).split(b"\n")[1:]
    assert not os.path.exists(os.path.join(p.cwd, "output.qlmc"))
finally:
    p.kill()
print("ok")
