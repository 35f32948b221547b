"""Shared steps of the text import's end-to-end tests."""
import atexit
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from driver import Program, fixture, wait_until  # noqa: E402

# Centres of the dialog's widgets, in dialog coordinates.
OK = (250, 312)
CANCEL = (125, 312)
SEX = (35, 137)
AFFECTION = (101, 139)
LABELS = (245, 137)
NORMAL = (237, 187)
INPUT_NAME = (185, 37)
OUTPUT_NAME = (185, 67)
INPUT_BROWSE = (287, 37)
OUTPUT_BROWSE = (287, 67)


FOLDERS = []  # the programs' folders, removed at the end


def start(list_text=None, list_fixture=None, preexec_fn=None):
    """The program in a fresh folder holding the list as input.txt
    (preexec_fn runs in the program's process before it starts)."""
    d = tempfile.mkdtemp(prefix="quilmark-text-")
    FOLDERS.append(d)
    if list_fixture:
        shutil.copy(fixture(list_fixture), os.path.join(d, "input.txt"))
    elif list_text is not None:
        with open(os.path.join(d, "input.txt"), "wb") as f:
            f.write(list_text.encode() if isinstance(list_text, str) else list_text)
    return Program(cwd=d, preexec_fn=preexec_fn)


def window_ids(p):
    """Ids of the visible windows besides the main one."""
    return set(i.wid for i in p.other_windows())


def new_window(p, before, size=None, timeout=10.0):
    """A visible window that was not in before (of the given size)."""
    def found():
        if p.proc.poll() is not None:
            raise RuntimeError("program ended with %d" % p.proc.returncode)
        for i in p.other_windows():
            if i.wid in before or i.popup:
                continue
            if size and (i.w, i.h) != size:
                continue
            return i.wid
        return None
    return wait_until(found, timeout, "a new window")


def open_dialog(p):
    """Import > Text by its shortcut; returns the dialog's window."""
    p.focus()
    before = window_ids(p)
    p.key("alt+t")
    w = new_window(p, before, (325, 350))
    time.sleep(0.2)
    p.focus(w)
    return w


def window_gone(p, w, timeout=10.0):
    wait_until(lambda: w not in window_ids(p), timeout, "the window to close")


SHOTS = tempfile.mkdtemp(prefix="quilmark-shots-")
FOLDERS.append(SHOTS)
atexit.register(lambda: [shutil.rmtree(d, ignore_errors=True) for d in FOLDERS])


def alert_text(p, w):
    """The text of an alert box, read with OCR (lower case, words only)."""
    shot = p.screenshot(os.path.join(SHOTS, "alert.png"), w)
    big = os.path.join(SHOTS, "alert-big.png")
    subprocess.run(["/usr/bin/convert", shot, "-resize", "300%", big], check=True)
    out = subprocess.run(["tesseract", big, "-", "--psm", "6"],
                         capture_output=True, text=True).stdout
    return " ".join("".join(c if c.isalnum() else " " for c in out.lower()).split())


def confirm_alert(p, before, expected_words):
    """Waits for an alert, checks its words, closes it with Return."""
    w = new_window(p, before)
    time.sleep(0.3)
    text = alert_text(p, w)
    assert expected_words in text, "alert %r lacks %r" % (text, expected_words)
    p.focus(w)
    p.key("Return")
    return text


def read(path):
    with open(path, "rb") as f:
        return f.read()


def colour_count(p, rgb):
    """Pixels of the main window that show exactly this colour."""
    shot = p.screenshot(os.path.join(SHOTS, "main.png"))
    out = subprocess.run(["/usr/bin/convert", shot, "-fill", "black", "+opaque",
                          "rgb(%d,%d,%d)" % rgb, "-fill", "white", "-opaque",
                          "rgb(%d,%d,%d)" % rgb, "-format", "%[fx:mean*w*h]",
                          "info:"], capture_output=True, text=True, check=True)
    return round(float(out.stdout))


def wait_file(path, timeout=10.0):
    wait_until(lambda: os.path.exists(path), timeout, path)


def files(p):
    """The files in the program's folder, screenshots left out."""
    return sorted(f for f in os.listdir(p.cwd)
                  if not f.endswith((".png", ".ppm", ".xwd")))
