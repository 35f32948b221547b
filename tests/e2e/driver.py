"""Drives the real program on the X server that with_xvfb.sh started.

Every end-to-end test runs its program through Program, which finds the
main window, sends keys and clicks with xdotool, answers alerts and the
file chooser, chooses menu entries, reads back pixels and reads texts on
the screen with OCR (tesseract).

Reading texts: alerts and menus are read by OCR of an enlarged grey
screenshot. OCR confuses a few glyphs of the toolkit's font, so texts are
compared after normalise(): lower case, the look-alikes i l 1 | ! j taken
as one letter, 0 as o, and everything that is not a letter or digit
dropped. text_matches() then allows one edit (Levenshtein) per 25
characters of the normalised expected text (one for texts of 6 to 49),
and words that a test must see exactly (a number, a plural ending) are
passed as `exact`.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

BIN = os.environ.get("QUILMARK_BIN", "quilmark")
FIXTURES = os.environ.get("QUILMARK_FIXTURES", "")
KEY_DELAY_MS = "20"
TYPE_DELAY_MS = "40"   # the file chooser completes names while typing
MENU_BAR = (0, 0, 310, 25)  # x, y, w, h of the menu bar in the main window
CONVERT = "/usr/bin/convert"
IMPORT = "/usr/bin/import"


def xdotool(*args, check=True):
    """Runs xdotool; returns its output, raises when it fails and check."""
    r = subprocess.run(["xdotool", *map(str, args)], capture_output=True,
                       text=True)
    if check and r.returncode != 0:
        raise RuntimeError("xdotool %s: %s" % (args, r.stderr.strip()))
    return r.stdout.strip()


def wait_until(pred, timeout=10.0, what="condition", interval=0.05):
    """Polls pred until it gives a true value, which it returns."""
    end = time.time() + timeout
    while True:
        v = pred()
        if v:
            return v
        if time.time() >= end:
            raise TimeoutError("timed out waiting for " + what)
        time.sleep(interval)


_root_id = None


def root_window():
    """The id of the X server's root window."""
    global _root_id
    if _root_id is None:
        out = subprocess.run(["xwininfo", "-root"], capture_output=True,
                             text=True, check=True).stdout
        _root_id = int(re.search(r"Window id: (0x[0-9a-f]+)", out).group(1),
                       16)
    return _root_id


class WindowInfo:
    """A visible top-level window: id, title, place, size, whether it is
    a popup (override-redirect, like menus)."""

    def __init__(self, wid, name, x, y, w, h, popup):
        self.wid, self.name = wid, name
        self.x, self.y, self.w, self.h = x, y, w, h
        self.popup = popup

    def __repr__(self):
        return "WindowInfo(%d %r %dx%d+%d+%d%s)" % (
            self.wid, self.name, self.w, self.h, self.x, self.y,
            " popup" if self.popup else "")


def window_info(wid):
    """WindowInfo of wid, or None when it is gone or not viewable."""
    r = subprocess.run(["xwininfo", "-id", str(wid)], capture_output=True,
                       text=True)
    if r.returncode != 0 or "IsViewable" not in r.stdout:
        return None
    out = r.stdout

    def num(label):
        return int(re.search(label + r":\s+(-?\d+)", out).group(1))
    m = re.search(r'Window id: 0x[0-9a-f]+ (?:"(.*)"|\(has no name\))', out)
    name = m.group(1) if m and m.group(1) is not None else ""
    popup = re.search(r"Override Redirect State: yes", out) is not None
    return WindowInfo(wid, name, num("Absolute upper-left X"),
                      num("Absolute upper-left Y"), num("Width"),
                      num("Height"), popup)


def visible_windows(name_regex="."):
    """Ids of the visible windows whose title matches (not the root)."""
    out = xdotool("search", "--onlyvisible", "--maxdepth", "1", "--name",
                  name_regex, check=False)
    root = root_window()
    return [int(w) for w in out.split() if int(w) != root]


def top_windows():
    """WindowInfo of every visible top-level window."""
    infos = [window_info(w) for w in visible_windows(".*")]
    return [i for i in infos if i is not None]


def window_geometry(wid):
    """(x, y, width, height) of a window on the screen."""
    i = window_info(wid)
    if i is None:
        raise RuntimeError("window %d is not visible" % wid)
    return i.x, i.y, i.w, i.h


# ---------------------------------------------------------------- images

def read_ppm(path):
    """Reads an image file into (width, height, bytes of r g b)."""
    data = subprocess.run([CONVERT, path, "-depth", "8", "ppm:-"],
                          capture_output=True, check=True).stdout
    m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    w, h = int(m.group(1)), int(m.group(2))
    return w, h, data[m.end():]


def darkest(image, box):
    """The lowest r+g+b/3 of the pixels in box (x, y, w, h) of image."""
    w, h, px = image
    x0, y0, bw, bh = box
    low = 255
    for y in range(max(0, y0), min(h, y0 + bh)):
        row = y * w * 3
        for x in range(max(0, x0), min(w, x0 + bw)):
            i = row + x * 3
            low = min(low, (px[i] + px[i + 1] + px[i + 2]) // 3)
    return low


# One thread per OCR run: small images, and a machine shared by many.
_OCR_ENV = dict(os.environ, OMP_THREAD_LIMIT="1")


def _ocr_prepare(png, crop, scale):
    out = png[:-4] + "-ocr.png"
    cmd = [CONVERT, png]
    if crop:
        cmd += ["-crop", "%dx%d+%d+%d" % (crop[2], crop[3], crop[0],
                                          crop[1]), "+repage"]
    # Grey text of inactive entries turns black like the rest; the
    # background grey (192) turns white.
    cmd += ["-colorspace", "Gray", "-resize", "%d%%" % (scale * 100),
            "-threshold", "62%", out]
    subprocess.run(cmd, check=True)
    return out


def ocr(png, crop=None, scale=3):
    """The text that tesseract reads in png (or in its crop x, y, w, h)."""
    img = _ocr_prepare(png, crop, scale)
    r = subprocess.run(["tesseract", img, "-", "--psm", "6"],
                       capture_output=True, text=True, check=True,
                       env=_OCR_ENV)
    return r.stdout.strip()


def ocr_lines(png, crop=None, scale=3):
    """Lines of text read in png: a list of (text, (x, y, w, h)), boxes in
    the coordinates of png, top to bottom."""
    img = _ocr_prepare(png, crop, scale)
    r = subprocess.run(["tesseract", img, "-", "--psm", "6", "tsv"],
                       capture_output=True, text=True, check=True,
                       env=_OCR_ENV)
    ox, oy = (crop[0], crop[1]) if crop else (0, 0)
    lines = {}
    for row in r.stdout.splitlines()[1:]:
        f = row.split("\t")
        if len(f) < 12 or f[0] != "5" or not f[11].strip():
            continue
        key = (int(f[2]), int(f[3]), int(f[4]))
        x, y, w, h = (int(v) for v in f[6:10])
        lines.setdefault(key, []).append((f[11], x, y, w, h))
    result = []
    for words in lines.values():
        x0 = min(w[1] for w in words)
        y0 = min(w[2] for w in words)
        x1 = max(w[1] + w[3] for w in words)
        y1 = max(w[2] + w[4] for w in words)
        box = (ox + x0 // scale, oy + y0 // scale,
               (x1 - x0) // scale + 1, (y1 - y0) // scale + 1)
        result.append((" ".join(w[0] for w in words), box, words))
    result.sort(key=lambda r: r[1][1])
    return [(t, b) for t, b, _ in result]


def ocr_words(png, crop=None, scale=3):
    """Words read in png: a list of (word, (x, y, w, h)) in png's
    coordinates."""
    img = _ocr_prepare(png, crop, scale)
    r = subprocess.run(["tesseract", img, "-", "--psm", "6", "tsv"],
                       capture_output=True, text=True, check=True,
                       env=_OCR_ENV)
    ox, oy = (crop[0], crop[1]) if crop else (0, 0)
    words = []
    for row in r.stdout.splitlines()[1:]:
        f = row.split("\t")
        if len(f) < 12 or f[0] != "5" or not f[11].strip():
            continue
        x, y, w, h = (int(v) for v in f[6:10])
        words.append((f[11], (ox + x // scale, oy + y // scale,
                              w // scale + 1, h // scale + 1)))
    return words


# ----------------------------------------------------------- comparison

_LOOK_ALIKES = str.maketrans({"i": "l", "1": "l", "|": "l", "!": "l",
                              "j": "l", "0": "o"})


def normalise(text):
    """text reduced for comparison with OCR output (see the module doc)."""
    t = text.lower().translate(_LOOK_ALIKES)
    return re.sub(r"[^a-z0-9]", "", t)


def edit_distance(a, b):
    """Levenshtein distance of two strings."""
    prev = list(range(len(b) + 1))
    for i, ca in enumerate(a, 1):
        cur = [i]
        for j, cb in enumerate(b, 1):
            cur.append(min(prev[j] + 1, cur[j - 1] + 1,
                           prev[j - 1] + (ca != cb)))
        prev = cur
    return prev[-1]


def text_matches(seen, expected, exact=(), prefix=False):
    """True when OCR text seen reads as expected: normalised, at most one
    edit per 25 characters (at least one from 6 on), every string of exact found (normalised) in
    seen. With prefix, seen may stop early: expected only has to begin
    with it (for texts that run past the edge of a window)."""
    s, e = normalise(seen), normalise(expected)
    if prefix:  # the part that shows: at least 20 characters of it
        if len(s) < min(20, len(e)):
            return False
        e = e[:len(s)]
        allowed = len(e) // 25 or 1
        # The best cut of seen: OCR may have added or lost a character.
        dist = min(edit_distance(s[:j], e)
                   for j in range(max(0, len(e) - 3), len(e) + 4))
    else:
        allowed = len(e) // 25 or (1 if len(e) >= 6 else 0)
        dist = edit_distance(s, e)
    if dist > allowed:
        return False
    return all(normalise(x) in normalise(seen) for x in exact)


# -------------------------------------------------------------- program

_display_ok = False


def wait_display(timeout=10.0):
    """Waits until the X server answers (once per process)."""
    global _display_ok
    if not _display_ok:
        wait_until(lambda: subprocess.run(
            ["xdotool", "getdisplaygeometry"], capture_output=True
        ).returncode == 0, timeout, "the X server")
        _display_ok = True


class Program:
    """The program started in its own working directory (a fresh temporary
    one unless cwd is given); stdout and stderr go to files there."""

    def __init__(self, *args, cwd=None, wait_window=True, preexec_fn=None):
        wait_display()
        self.cwd = cwd or tempfile.mkdtemp(prefix="quilmark-e2e-")
        self.out = open(os.path.join(self.cwd, "stdout.log"), "w")
        self.err = open(os.path.join(self.cwd, "stderr.log"), "w")
        self.proc = subprocess.Popen([BIN, *map(str, args)], cwd=self.cwd,
                                     stdout=self.out, stderr=self.err,
                                     preexec_fn=preexec_fn)
        self.wid = None
        self.shots = 0
        self._titles = None
        self._chooser_value = self.cwd + "/"  # the chooser's name field
        if wait_window:
            self.wid = self.wait_main_window()
            self.wait_painted()
            self.focus()

    def path(self, name):
        """name inside the program's working directory."""
        return os.path.join(self.cwd, name)

    def _ended(self):
        raise RuntimeError("program ended with %d; its stderr: %s" %
                           (self.proc.returncode, self.stderr_text()[-2000:]))

    # ---- windows

    def wait_main_window(self, timeout=10.0):
        """Waits for the main window (title "quilmark"); returns its id.
        Raises when the program ends first."""
        def found():
            if self.proc.poll() is not None:
                self._ended()
            w = visible_windows("^quilmark$")
            return w[0] if w else None
        return wait_until(found, timeout, "the main window")

    def focus(self, wid=None):
        """Gives the keyboard focus to wid (default: the main window)."""
        xdotool("windowfocus", "--sync", wid or self.wid)
        time.sleep(0.05)

    def other_windows(self):
        """WindowInfo of the visible windows besides the main one:
        dialogs, alerts, the file chooser and menu popups."""
        return [i for i in top_windows() if i.wid != self.wid]

    def dialogs(self):
        """The other windows that are not popups (alerts, dialogs)."""
        return [i for i in self.other_windows() if not i.popup]

    def popups(self):
        """The menu popups that are open, in the order of their x."""
        return sorted((i for i in self.other_windows() if i.popup),
                      key=lambda i: i.x)

    def wait_dialog(self, name_regex=None, timeout=10.0):
        """The id of the first dialog window to appear (whose title
        matches name_regex if given); alerts have an empty title."""
        def found():
            if self.proc.poll() is not None:
                self._ended()
            for i in self.dialogs():
                if name_regex is None or re.search(name_regex, i.name):
                    return i.wid
            return None
        return wait_until(found, timeout, "a dialog %s" % (name_regex or ""))

    def wait_no_dialog(self, timeout=10.0):
        """Waits until no dialog or popup is left open."""
        wait_until(lambda: not self.other_windows(), timeout,
                   "the dialogs to close")

    def wait_gone(self, wid, timeout=10.0):
        """Waits until window wid is no longer visible."""
        wait_until(lambda: window_info(wid) is None or
                   self.proc.poll() is not None, timeout,
                   "window %d to close" % wid)

    def wait_painted(self, wid=None, timeout=5.0):
        """Waits until wid (default: the main window) shows more than the
        black of a window not yet drawn; returns its screenshot's path."""
        def painted():
            shot = self.screenshot(os.path.join(self.cwd, "painted.png"),
                                   wid)
            w, h, px = read_ppm(shot)
            return shot if max(px[::97] or b"\0") > 60 else None
        return wait_until(painted, timeout, "the window to be drawn")

    # ---- input

    def key(self, *keys):
        """Sends key presses (xdotool names: "alt+o", "Return", ...)."""
        xdotool("key", "--delay", KEY_DELAY_MS, *keys)
        time.sleep(0.1)

    def type(self, text, delay_ms=KEY_DELAY_MS):
        """Types text."""
        xdotool("type", "--delay", delay_ms, text)
        time.sleep(0.1)

    def move(self, x, y, wid=None):
        """Moves the pointer to (x, y) of wid (default: the main window)."""
        xdotool("mousemove", "--window", wid or self.wid, x, y)
        time.sleep(0.05)

    def click(self, x, y, button=1, wid=None):
        """Clicks at (x, y) of wid (default: the main window)."""
        self.move(x, y, wid)
        xdotool("click", button)
        time.sleep(0.1)

    def drag(self, points, button=1, wid=None):
        """Presses at the first point, moves through the rest, releases."""
        self.move(*points[0], wid=wid)
        xdotool("mousedown", button)
        time.sleep(0.05)
        for p in points[1:]:
            self.move(*p, wid=wid)
        xdotool("mouseup", button)
        time.sleep(0.1)

    # ---- screen

    def screenshot(self, path=None, wid=None):
        """Saves a PNG of wid (default: the main window); returns its path."""
        if path is None:
            self.shots += 1
            path = os.path.join(self.cwd, "shot%d.png" % self.shots)
        subprocess.run([IMPORT, "-window", str(wid or self.wid), path],
                       check=True)
        return path

    def pixel(self, x, y, wid=None):
        """The (r, g, b) that the window shows at (x, y)."""
        shot = self.screenshot(os.path.join(self.cwd, "pixel.png"), wid)
        out = subprocess.run([CONVERT, shot, "-format",
                              "%%[pixel:p{%d,%d}]" % (x, y), "info:"],
                             capture_output=True, text=True, check=True)
        return parse_colour(out.stdout.strip())

    # ---- alerts and questions

    def alert_text(self, wid):
        """The message of an alert or question window, read by OCR (the
        icon at the left and the buttons at the bottom left out)."""
        shot = self.screenshot(wid=wid)
        _, _, w, h = window_geometry(wid)
        return ocr(shot, crop=(60, 0, w - 60, h - 35))

    def wait_alert(self, expected=None, exact=(), prefix=False,
                   timeout=10.0):
        """Waits for an alert (a dialog without title) and returns
        (id, text). With expected, waits until its text matches (see
        text_matches) and raises AssertionError with the text read when
        it never does."""
        wid = self.wait_dialog("^$", timeout)
        text = ""
        end = time.time() + 5.0
        while True:
            time.sleep(0.1)  # let it draw
            text = self.alert_text(wid)
            if expected is None or text_matches(text, expected, exact,
                                                prefix):
                return wid, text
            if time.time() > end:
                raise AssertionError("alert reads %r, expected %r" %
                                     (text, expected))

    def answer(self, wid, key="Return"):
        """Answers the alert or question wid with a key (Return: the
        default button, Escape: cancel), waits until it closes and gives
        the focus back to the main window."""
        self.focus(wid)
        self.key(key)
        self.wait_gone(wid)
        if self.proc.poll() is None and window_info(self.wid):
            self.focus()

    def expect_alert(self, expected, exact=(), prefix=False, key="Return"):
        """Waits for the alert with this text, closes it; returns the text
        read."""
        wid, text = self.wait_alert(expected, exact, prefix)
        self.answer(wid, key)
        return text

    # ---- file chooser

    def choose_file(self, name, title="^File name$", timeout=10.0,
                    delay_ms=TYPE_DELAY_MS):
        """Answers the file chooser with name (absolute, or relative to the
        program's working directory) and waits until it closes.

        The chooser's name field opens holding the folder it shows (the
        working directory at first) or the last name chosen, and it
        completes names while typing, which spoils a whole path typed
        afresh. So the field is edited: End, BackSpace back to the part
        it shares with the new name, the rest typed slowly (delay_ms per
        key; a long name that matches no file may go faster), Delete for
        a completion left selected, Return."""
        target = os.path.join(self.cwd, name)
        old = self._chooser_value
        keep = len(os.path.commonprefix([old, target]))
        keep = old.rfind("/", 0, keep + 1) + 1  # edit whole path parts
        wid = self.wait_dialog(title, timeout)
        self.focus(wid)
        time.sleep(0.1)
        self.key("End")
        if len(old) > keep:
            xdotool("key", "--delay", "2", "--repeat", len(old) - keep,
                    "BackSpace")
        self.type(target[keep:], delay_ms)
        time.sleep(0.1)
        self.key("Delete", "Return")
        self._chooser_value = target
        self.wait_gone(wid)
        if self.proc.poll() is None:
            self.focus()

    def cancel_file_chooser(self, title="^File name$", timeout=10.0):
        """Closes the file chooser with Escape."""
        wid = self.wait_dialog(title, timeout)
        self.focus(wid)
        self.key("Escape")
        self.wait_gone(wid)
        self.focus()

    # ---- menus

    def menu_titles(self):
        """The titles on the menu bar: a list of (text, (x, y, w, h)) in
        main-window coordinates, read by OCR once (they never move)."""
        if not self._titles:
            shot = self.wait_painted()
            self._titles = ocr_words(shot, crop=MENU_BAR)
        return self._titles

    def _click_text(self, words, label, wid, what, hover=False):
        for text, (x, y, w, h) in words:
            if text_matches(text, label):
                if hover:  # a second motion: the first may only enter
                    self.move(x + w // 2 - 2, y + h // 2, wid=wid)
                    self.move(x + w // 2, y + h // 2, wid=wid)
                else:
                    self.click(x + w // 2, y + h // 2, wid=wid)
                return
        raise AssertionError("no %s %r among %r" %
                             (what, label, [t for t, _ in words]))

    def open_menu(self, title):
        """Clicks a title of the menu bar ("File", "Edit", "Motion");
        returns the popup's WindowInfo, or None when none opens."""
        self._click_text(self.menu_titles(), title, self.wid, "menu title")
        try:
            return wait_until(lambda: (self.popups() or [None])[-1], 1.0,
                              "the menu popup")
        except TimeoutError:
            pass
        # A click on an inactive title leaves the bar holding the pointer:
        # Escape lets go (and opens "&File" when nothing was held).
        self.key("Escape")
        time.sleep(0.2)
        self.close_menus()
        return None

    def menu_rows(self, popup):
        """The rows of an open menu popup: a list of (text, active, box),
        text as OCR reads it (label and shortcut), active when its text is
        drawn in black rather than the grey of inactive entries."""
        self.wait_painted(popup.wid)
        shot = self.screenshot(wid=popup.wid)
        image = read_ppm(shot)
        rows = []
        for text, box in ocr_lines(shot):
            rows.append((text, darkest(image, box) < 60, box))
        return rows

    def choose_menu(self, *path):
        """Chooses a menu entry by clicking: the bar's title, then each
        label in turn (the pointer rests on a submenu title until its
        popup opens), e.g.
        choose_menu("File", "Import", "Trabeck")."""
        popup = self.open_menu(path[0])
        if popup is None:
            raise AssertionError("menu %r does not open" % path[0])
        for depth, label in enumerate(path[1:]):
            rows = self.menu_rows(popup)
            words = [(t, b) for t, _, b in rows]
            # A row holds the label and the shortcut: match the label.
            cands = [(t.split("  ")[0], b) for t, b in words]
            cands += [(" ".join(t.split()[:len(label.split())]), b)
                      for t, b in words]
            n = len(self.popups())
            # A submenu title opens its popup under the pointer; a click
            # there would close the menu.
            last = depth == len(path) - 2
            self._click_text(cands, label, popup.wid, "menu entry",
                             hover=not last)
            if not last:
                popup = wait_until(
                    lambda: len(self.popups()) > n and self.popups()[-1],
                    2.0, "the submenu")
        time.sleep(0.1)

    def menu_state(self, title):
        """Opens a menu of the bar by clicking its title and reads it:
        a list of (text, active) per row, or None when it does not open.
        The menu is closed again."""
        popup = self.open_menu(title)
        if popup is None:
            return None
        rows = [(t, a) for t, a, _ in self.menu_rows(popup)]
        self.close_menus()
        return rows

    def expect_menu(self, title, expected):
        """Asserts that menu title opens with exactly these rows, each
        (text as shown, label and shortcut, active); None: it must not
        open."""
        rows = self.menu_state(title)
        if expected is None:
            assert rows is None, "menu %r opens: %r" % (title, rows)
            return
        assert rows is not None, "menu %r does not open" % title
        ok = len(rows) == len(expected) and all(
            text_matches(t, et) and a == ea
            for (t, a), (et, ea) in zip(rows, expected))
        assert ok, "menu %r reads %r, expected %r" % (title, rows, expected)

    def close_menus(self):
        """Closes open menu popups with Escape."""
        while self.popups():
            self.key("Escape")
        self.focus()

    # ---- process and files

    def running(self):
        """True while the program runs."""
        return self.proc.poll() is None

    def wait_exit(self, timeout=10.0):
        """Waits for the program to end; returns its exit status."""
        try:
            return self.proc.wait(timeout)
        finally:
            self.out.close()
            self.err.close()

    def stderr_text(self):
        """What the program wrote to its standard error so far."""
        if not self.err.closed:
            self.err.flush()
        with open(os.path.join(self.cwd, "stderr.log")) as f:
            return f.read()

    def kill(self):
        """Ends the program if it still runs."""
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


def file_state(path):
    """(inode, size, mtime in ns, contents) of a file, or None when it is
    missing; a file replaced with the same contents still changes."""
    try:
        st = os.stat(path)
        with open(path, "rb") as f:
            return st.st_ino, st.st_size, st.st_mtime_ns, f.read()
    except (FileNotFoundError, IsADirectoryError):
        return None


def wait_file(path, old_state=None, timeout=10.0):
    """Waits until path exists and, when old_state (of file_state) is
    given, differs from it; returns its contents. A file that is replaced
    appears whole (written beside it, then renamed)."""
    def changed():
        s = file_state(path)
        if s is None or (old_state is not None and s == old_state):
            return None
        return s
    return wait_until(changed, timeout, "file " + path)[3]


def parse_colour(text):
    """Parses ImageMagick's srgb(r,g,b) or a colour name it prints."""
    names = {"black": (0, 0, 0), "white": (255, 255, 255),
             "red": (255, 0, 0), "blue": (0, 0, 255), "lime": (0, 255, 0)}
    if text in names:
        return names[text]
    inner = text[text.index("(") + 1:text.index(")")]
    parts = [p.strip() for p in inner.split(",")][:3]
    vals = []
    for p in parts:
        if p.endswith("%"):
            vals.append(round(float(p[:-1]) * 255 / 100))
        else:
            vals.append(int(float(p)))
    return tuple(vals)


def fixture(name):
    """The path of a file in tests/fixtures."""
    return os.path.join(FIXTURES, name)


def copy_fixture(name, cwd, as_name=None):
    """Copies a fixture into cwd (under as_name); returns the new path."""
    dst = os.path.join(cwd, as_name or os.path.basename(name))
    with open(fixture(name), "rb") as src, open(dst, "wb") as out:
        out.write(src.read())
    return dst


def run_tests(namespace):
    """Runs the test_* functions of a script's namespace (globals()), or
    only those named on the command line; exits 0 when all pass."""
    names = sys.argv[1:] or sorted(n for n in namespace
                                   if n.startswith("test_"))
    for name in names:
        print(name, flush=True)
        start = time.time()
        namespace[name]()
        print("  passed in %.1f s" % (time.time() - start), flush=True)
    sys.exit(0)
