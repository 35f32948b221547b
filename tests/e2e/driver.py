"""Drives the real program on the X server that with_xvfb.sh started.

Every end-to-end test runs its program through Program, which finds the
main window, sends keys and clicks with xdotool, and reads back pixels.
"""
import os
import subprocess
import tempfile
import time

BIN = os.environ.get("QUILMARK_BIN", "quilmark")
FIXTURES = os.environ.get("QUILMARK_FIXTURES", "")
KEY_DELAY_MS = "20"


def xdotool(*args, check=True):
    r = subprocess.run(["xdotool", *map(str, args)], capture_output=True,
                       text=True)
    if check and r.returncode != 0:
        raise RuntimeError("xdotool %s: %s" % (args, r.stderr.strip()))
    return r.stdout.strip()


def visible_windows(name_regex="."):
    out = xdotool("search", "--onlyvisible", "--name", name_regex,
                  check=False)
    return [int(w) for w in out.split()]


def wait_until(pred, timeout=10.0, what="condition"):
    end = time.time() + timeout
    while time.time() < end:
        v = pred()
        if v:
            return v
        time.sleep(0.05)
    raise TimeoutError("timed out waiting for " + what)


def window_geometry(wid):
    out = xdotool("getwindowgeometry", "--shell", wid)
    g = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
    return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])


class Program:
    """The program started in its own working directory."""

    def __init__(self, *args, cwd=None, wait_window=True):
        self.cwd = cwd or tempfile.mkdtemp(prefix="quilmark-e2e-")
        self.out = open(os.path.join(self.cwd, "stdout.log"), "w")
        self.err = open(os.path.join(self.cwd, "stderr.log"), "w")
        self.proc = subprocess.Popen([BIN, *map(str, args)], cwd=self.cwd,
                                     stdout=self.out, stderr=self.err)
        self.wid = None
        if wait_window:
            self.wid = self.wait_main_window()
            self.focus()

    def wait_main_window(self, timeout=10.0):
        def found():
            if self.proc.poll() is not None:
                raise RuntimeError("program ended with %d" % self.proc.returncode)
            w = visible_windows("^quilmark$")
            return w[0] if w else None
        return wait_until(found, timeout, "the main window")

    def focus(self, wid=None):
        xdotool("windowfocus", "--sync", wid or self.wid)
        time.sleep(0.1)

    def key(self, *keys):
        xdotool("key", "--delay", KEY_DELAY_MS, *keys)
        time.sleep(0.15)

    def type(self, text):
        xdotool("type", "--delay", KEY_DELAY_MS, text)
        time.sleep(0.15)

    def move(self, x, y, wid=None):
        xdotool("mousemove", "--window", wid or self.wid, x, y)
        time.sleep(0.05)

    def click(self, x, y, button=1, wid=None):
        self.move(x, y, wid)
        xdotool("click", button)
        time.sleep(0.15)

    def drag(self, points, button=1, wid=None):
        """Presses at the first point, moves through the rest, releases."""
        self.move(*points[0], wid=wid)
        xdotool("mousedown", button)
        time.sleep(0.05)
        for p in points[1:]:
            self.move(*p, wid=wid)
        xdotool("mouseup", button)
        time.sleep(0.15)

    def other_windows(self):
        """Visible windows besides the main one: dialogs, alerts, menus."""
        return [w for w in visible_windows(".*") if w != self.wid] + \
            [w for w in visible_windows("^$") if w != self.wid]

    def wait_dialog(self, timeout=10.0):
        """The first window that appears besides the main window."""
        def found():
            ws = [w for w in self.other_windows()
                  if window_geometry(w)[2] > 50]
            return ws[0] if ws else None
        return wait_until(found, timeout, "a dialog")

    def wait_no_dialog(self, timeout=10.0):
        wait_until(lambda: not [w for w in self.other_windows()
                                if window_geometry(w)[2] > 50],
                   timeout, "the dialogs to close")

    def screenshot(self, path=None, wid=None):
        path = path or os.path.join(self.cwd, "shot.png")
        subprocess.run(["/usr/bin/import", "-window", str(wid or self.wid),
                        path], check=True)
        return path

    def pixel(self, x, y, wid=None):
        """The (r, g, b) that the window shows at (x, y)."""
        shot = self.screenshot(os.path.join(self.cwd, "pixel.png"), wid)
        out = subprocess.run(["/usr/bin/convert", shot, "-format",
                              "%%[pixel:p{%d,%d}]" % (x, y), "info:"],
                             capture_output=True, text=True, check=True)
        return parse_colour(out.stdout.strip())

    def wait_exit(self, timeout=10.0):
        try:
            return self.proc.wait(timeout)
        finally:
            self.out.close()
            self.err.close()

    def stderr_text(self):
        self.err.flush()
        with open(os.path.join(self.cwd, "stderr.log")) as f:
            return f.read()

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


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
    return os.path.join(FIXTURES, name)
