"""Make Eps (Alt+Shift+e) through its dialog: the defaults write out.eps
in the working directory, Cancel and Escape write nothing, typed values
persist, and a file that cannot be written gives the alert."""
import os
import re
import subprocess
import sys
import time

import driver

GOLDEN = driver.fixture("ps_family_e2e.eps")


def start():
    p = driver.Program(driver.fixture("ps_family.qlmc"))
    return p


def open_dialog(p):
    # The toolkit's menu bar tests the titles' Alt letters before the
    # items' shortcuts, so Alt+Shift+e from the main window opens "&Edit".
    # With the File menu open, its item's shortcut comes first.
    p.focus()
    p.key("alt+f")
    driver.wait_until(lambda: p.popups(), 3, "the File menu")
    p.key("alt+shift+e")
    wid = p.wait_dialog("^$")
    x, y, w, h = driver.window_geometry(wid)
    if (w, h) != (400, 410):
        sys.exit("the Make Eps dialog is %dx%d" % (w, h))
    p.focus(wid)
    time.sleep(0.1)
    return wid


def close(p, wid, key=None, click=None):
    if key:
        p.key(key)
    else:
        p.click(*click, wid=wid)
    p.wait_gone(wid)
    p.focus()


def undated(text):
    return re.sub(r"(?m)^%%CreationDate: .*$", "%%CreationDate: (date)", text)


def check_ghostscript(path):
    r = subprocess.run(["gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER",
                        "-sDEVICE=bbox", path], capture_output=True, text=True)
    lines = r.stderr.split("\n")
    if r.returncode != 0 or any(l and not l.startswith("%%") for l in lines):
        sys.exit("gs refused %s: %s" % (path, r.stderr))
    box = [int(v) for v in re.search(r"%%BoundingBox: (.*)",
                                     open(path).read()).group(1).split()]
    seen = [float(v) for v in re.search(r"%%HiResBoundingBox: (.*)",
                                        r.stderr).group(1).split()]
    if seen[0] < box[0] or seen[1] < box[1] or seen[2] > box[2] or \
            seen[3] > box[3]:
        sys.exit("marks %r outside the box %r" % (seen, box))


def test_defaults_write_out_eps():
    p = start()
    try:
        out = p.path("out.eps")
        wid = open_dialog(p)
        p.screenshot(p.path("dialog.png"), wid)
        close(p, wid, key="Return")
        text = driver.wait_file(out).decode()
        with open(GOLDEN) as f:
            golden = f.read()
        if os.environ.get("QUILMARK_UPDATE_GOLDENS") == "1":
            with open(GOLDEN, "w") as f:
                f.write(undated(text))
            golden = undated(text)
        if undated(text) != undated(golden):
            sys.exit("out.eps differs from the golden document")
        for line in ("%!PS-Adobe-3.0 EPSF-3.0", "%%Title: (none)",
                     "%%BoundingBox: 33 33 579 759",
                     "/Helvetica findfont 89 scalefont setfont",
                     "(C\\(1\\)) 3087 870 tex"):
            if line not in text.split("\n"):
                sys.exit("out.eps lacks %r" % line)
        if "founder" in text or "rotate" in text:
            sys.exit("labels or the turn are on by default")
        check_ghostscript(out)
    finally:
        p.kill()


def test_cancel_escape_and_persisting_values():
    p = start()
    try:
        out = p.path("out.eps")
        wid = open_dialog(p)
        p.type("Kept (1)")
        close(p, wid, key="Escape")
        wid = open_dialog(p)
        close(p, wid, click=(120, 382))  # Cancel
        time.sleep(0.3)
        if os.path.exists(out):
            sys.exit("Escape or Cancel wrote out.eps")
        wid = open_dialog(p)
        close(p, wid, key="Return")
        text = driver.wait_file(out).decode()
        if "%%Title: Kept (1)" not in text.split("\n"):
            sys.exit("the typed title did not persist")
        check_ghostscript(out)
        if not p.running():
            sys.exit("the program ended")
    finally:
        p.kill()


def test_unwritable_file_gives_the_alert():
    p = start()
    try:
        wid = open_dialog(p)
        p.click(260, 25, wid=wid)  # the file name field
        p.key("ctrl+a", "BackSpace")
        p.type("missing/out.eps")
        close(p, wid, key="Return")
        p.expect_alert("Unable to open file for writting.")
        if os.path.exists(p.path("missing")):
            sys.exit("a folder was made")
    finally:
        p.kill()


driver.run_tests(globals())
