"""Cancel, Escape and an overlong output name write and change nothing;
an output that cannot be written is reported and leaves the menus."""
import os
import time

from text_e2e import (CANCEL, OK, OUTPUT_NAME, confirm_alert, files,
                      open_dialog, start, wait_file, window_gone, window_ids)

# Cancel and Escape: nothing written, and the next dialog starts afresh.
p = start(list_text="A 0 0 1 1 a\n")
try:
    out = os.path.join(p.cwd, "output.qlmc")
    w = open_dialog(p)
    p.click(*CANCEL, wid=w)
    window_gone(p, w)
    w = open_dialog(p)
    p.key("Escape")
    window_gone(p, w)
    time.sleep(0.3)
    assert not os.path.exists(out)
    assert files(p) == ["input.txt", "stderr.log", "stdout.log"]
    # Still unloaded: Save does nothing, the import can be made now.
    p.key("alt+s")
    time.sleep(0.3)
    assert not os.path.exists(out)
    w = open_dialog(p)
    p.key("Return")
    wait_file(out)
    assert p.proc.poll() is None
finally:
    p.kill()

# An output name longer than 511 characters: an alert, then as cancelled.
p = start(list_text="A 0 0 1 1 a\n")
try:
    w = open_dialog(p)
    p.click(*OUTPUT_NAME, wid=w)
    p.key("ctrl+a", "BackSpace")
    p.type("o" * 520)
    before = window_ids(p)
    p.click(*OK, wid=w)
    confirm_alert(p, before, "output name is longer than 511 characters")
    time.sleep(0.3)
    assert p.proc.poll() is None
    assert files(p) == ["input.txt", "stderr.log", "stdout.log"]
    w = open_dialog(p)  # nothing changed: the import is still offered
    p.key("Escape")
    window_gone(p, w)
finally:
    p.kill()

# An output that cannot be written: the alert, the pedigree stays loaded
# but the menus stay as they were.
p = start(list_text="A 0 0 1 1 a\n")
try:
    os.mkdir(os.path.join(p.cwd, "output.qlmc"))
    w = open_dialog(p)
    before = window_ids(p)
    p.click(*OK, wid=w)
    confirm_alert(p, before, "unable to open output")
    time.sleep(0.3)
    assert p.proc.poll() is None
    p.focus()
    before = window_ids(p)
    p.key("alt+t")  # does nothing now
    time.sleep(0.5)
    assert window_ids(p) <= before
    assert os.path.isdir(os.path.join(p.cwd, "output.qlmc"))
finally:
    p.kill()
print("ok")
