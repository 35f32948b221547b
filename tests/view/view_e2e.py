"""Helpers of the view's end-to-end tests: a fixture copied into the
program's own folder, the world-to-window mapping of the start geometry,
Save and the file it writes, and the cursor the X server shows."""
import ctypes
import ctypes.util
import os
import shutil
import tempfile
import time

import driver


def world_to_window(x, y, w=610, h=610):
    """Window pixel of a world point, as the view maps it."""
    return int(x * w + 0.5), int((1 - y) * (h - 20) + 0.5) + 20


def start(fixture_name):
    """Runs the program on a copy of a fixture; returns (program, path)."""
    cwd = tempfile.mkdtemp(prefix="quilmark-view-")
    path = os.path.join(cwd, fixture_name)
    shutil.copy(driver.fixture(fixture_name), path)
    p = driver.Program(path, cwd=cwd)
    time.sleep(0.3)
    # The first motion into the view only enters it.
    p.move(600, 600)
    p.move(601, 601)
    return p, path


def save(p, path):
    """Alt+s, then waits until the file on disk has changed; its text."""
    before = os.stat(path).st_mtime_ns
    p.focus()
    p.key("alt+s")

    def changed():
        try:
            return os.stat(path).st_mtime_ns != before
        except FileNotFoundError:
            return False
    driver.wait_until(changed, 10, "the saved file")
    time.sleep(0.1)
    with open(path) as f:
        return f.read()


def read_qlmc(text):
    """(marriages, individuals) of a saved file: marriages as
    [pa, ma, x, y], individuals as dicts of the columns."""
    mars, inds, section = [], [], None
    for line in text.splitlines():
        if line.startswith(".Marriages"):
            section = "m"
        elif line.startswith(".Individuals"):
            section = "i"
        elif line.startswith(".") or not line.strip():
            continue
        elif section == "m":
            f = line.split()
            mars.append([int(f[0]), int(f[1]), float(f[2]), float(f[3])])
        elif section == "i":
            f = line.split(None, 11)
            inds.append({"idx": int(f[0]), "par": int(f[1]), "sex": int(f[2]),
                         "x": float(f[5]), "y": float(f[6]),
                         "rgb": (int(f[7]), int(f[8]), int(f[9])),
                         "id": f[10] if len(f) > 10 else "",
                         "label": f[11] if len(f) > 11 else ""})
    return mars, inds


def by_id(inds):
    return {i["id"]: i for i in inds}


class _CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong),
                ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def cursor_image():
    """(width, height, xhot, yhot, alpha rows) of the cursor shown now."""
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    xf = ctypes.CDLL(ctypes.util.find_library("Xfixes"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xf.XFixesGetCursorImage.restype = ctypes.POINTER(_CursorImage)
    xf.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    dpy = x11.XOpenDisplay(None)
    try:
        c = xf.XFixesGetCursorImage(dpy).contents
        alpha = [[(c.pixels[y * c.width + x] >> 24) & 255
                  for x in range(c.width)] for y in range(c.height)]
        return c.width, c.height, c.xhot, c.yhot, alpha
    finally:
        x11.XCloseDisplay(dpy)


def shows_no_entry_cursor():
    """True when the cursor is the view's slashed circle (32 x 32, hot
    spot in the middle, clear between the bar and the ring)."""
    w, h, xh, yh, a = cursor_image()
    if (w, h, xh, yh) != (32, 32, 15, 15):
        return False
    return a[15][15] == 255 and a[15][26] == 255 and a[21][21] == 255 and \
        a[10][20] == 0 and a[0][0] == 0


def pixel_of(image, x, y):
    """The (r, g, b) at (x, y) of an image from driver.read_ppm."""
    w, _, px = image
    i = (y * w + x) * 3
    return px[i], px[i + 1], px[i + 2]


def keep_shot(p, name):
    """A screenshot of the main window; copied into $VIEW_E2E_SHOTS when
    that is set, for a person to look at. Returns its path."""
    shot = p.screenshot()
    folder = os.environ.get("VIEW_E2E_SHOTS")
    if folder:
        shutil.copy(shot, os.path.join(folder, name))
    return shot
