"""Cancel, Escape and an overlong output name write and change nothing;
an output that cannot be written is reported, and the pedigree is then
loaded as after a good import."""
import os
import resource
import signal
import time

from text_e2e import (CANCEL, OK, OUTPUT_NAME, colour_count, confirm_alert,
                      files, fixture, open_dialog, read, start, wait_file,
                      window_gone, window_ids)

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

# An output that cannot be written: the alert, then the pedigree is loaded
# as after a good import, so that Save As can keep it elsewhere.
p = start(list_fixture="text_all.txt")
try:
    out = os.path.join(p.cwd, "output.qlmc")
    os.mkdir(out)
    w = open_dialog(p)
    p.click(*OK, wid=w)
    window_gone(p, w)
    p.expect_alert(" Unable to open output.qlmc ")
    p.focus()
    time.sleep(0.3)
    assert p.proc.poll() is None
    # The pedigree is drawn: the affected colour fills some symbols.
    assert colour_count(p, (25, 25, 112)) > 20
    # Edit and Motion are active, Open and Import inactive: no chooser,
    # no dialog.
    assert p.menu_state("Edit") is not None
    assert p.menu_state("Motion") is not None
    before = window_ids(p)
    for key in ("alt+o", "alt+k"):
        p.key(key)
        time.sleep(0.5)
        assert window_ids(p) <= before, key
    # Save tries the output name again, and alerts again.
    p.key("alt+s")
    p.expect_alert(" Unable to open output.qlmc ")
    assert os.path.isdir(out)
    # Save As writes the pedigree elsewhere, and Save then goes there.
    p.key("alt+shift+a")
    p.choose_file("kept.qlmc")
    kept = os.path.join(p.cwd, "kept.qlmc")
    wait_file(kept)
    expected = read(fixture("text_all.qlmc")).split(b"\n")[1:]
    assert read(kept).split(b"\n")[1:] == expected
    os.remove(kept)
    p.key("alt+s")
    wait_file(kept)
    assert read(kept).split(b"\n")[1:] == expected
    assert files(p) == ["input.txt", "kept.qlmc", "output.qlmc",
                        "stderr.log", "stdout.log"]
finally:
    p.kill()


def small_file_limit():
    """In the child: writes past 100 bytes fail instead of killing it."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (100, 100))


# A write that fails on the way (as on a full disk): the same, and the
# name is left free of a half-written file.
p = start(list_fixture="text_all.txt", preexec_fn=small_file_limit)
try:
    w = open_dialog(p)
    p.click(*OK, wid=w)
    window_gone(p, w)
    p.expect_alert(" Unable to write output.qlmc ")
    p.focus()
    time.sleep(0.3)
    assert colour_count(p, (25, 25, 112)) > 20
    p.key("alt+s")
    p.expect_alert(" Unable to write output.qlmc ")
    assert files(p) == ["input.txt", "stderr.log", "stdout.log"]
finally:
    p.kill()
print("ok")
