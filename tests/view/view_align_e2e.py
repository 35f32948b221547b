"""Align (Alt+l) makes nearly equal heights equal, individuals and nodes
apart, and repaints the whole view: no trace of the old heights."""
import sys
import time

import driver
import view_e2e as v

W = v.world_to_window


def main():
    p, path = v.start("view_align.qlmc")
    try:
        p.key("alt+l")
        time.sleep(0.3)
        mars, inds = v.read_qlmc(v.save(p, path))
        ys = [i["y"] for i in inds]
        if ys != [0.75, 0.75, 0.79, 0.3, 0.3, 0.3, 0.3]:
            sys.exit("individuals aligned to %r" % ys)
        if [m[3] for m in mars] != [0.26, 0.26]:
            sys.exit("nodes aligned to %r" % [m[3] for m in mars])
        if any(i["x"] != x for i, x in
               zip(inds, (0.2, 0.4, 0.6, 0.2, 0.4, 0.6, 0.8))):
            sys.exit("Align changed an x")
        shot = driver.read_ppm(v.keep_shot(p, "align.png"))
        old, new = W(0.4, 0.77), W(0.4, 0.75)
        if v.pixel_of(shot, *old) != (192, 192, 192):
            sys.exit("B's old symbol is still shown")
        if v.pixel_of(shot, *new) != (255, 255, 255):
            sys.exit("B is not shown at its new height")
        # F's edge ran to the node's old height: at column 397 it passed
        # row 439, it now passes row 445.
        if any(v.pixel_of(shot, 397, y) != (192, 192, 192)
               for y in (438, 439, 440)):
            sys.exit("an edge to the node's old place is still shown")
        if all(v.pixel_of(shot, 397, y) == (192, 192, 192)
               for y in (444, 445, 446)):
            sys.exit("no edge to the node's new place")
    finally:
        p.kill()


main()
