"""The three removal modes by their shortcuts and a click: what each
removes, the refusal of a married individual, the no-entry cursor, and
that removed records are still written by Save."""
import sys
import time

import driver
import view_e2e as v

W = v.world_to_window


def main():
    p, path = v.start("view_family.qlmc")
    try:
        p.key("alt+i")  # remove individual
        p.move(*W(0.9, 0.1))
        p.move(*W(0.91, 0.1))
        if not v.shows_no_entry_cursor():
            sys.exit("no no-entry cursor in a removal mode")
        p.click(*W(0.3, 0.8333))  # F1 is married
        p.expect_alert("cannot remove married individuals")
        p.click(*W(0.5, 0.5))     # C2, one of two children
        p.key("alt+g")            # remove marriage
        p.click(*W(0.5, 0.5))     # where C2 was: nothing left to hit
        p.key("alt+g")
        p.click(*W(0.5, 0.3333))  # node m2
        p.key("alt+z")            # remove family
        p.click(*W(0.1, 0.8333))  # L1 has no family: nothing
        p.click(*W(0.5, 0.1666))  # G1: its parents' node is removed
        p.click(*W(0.3, 0.8333))  # F1: the family of m1
        p.move(*W(0.9, 0.1))      # a hover over empty space after the mode
        time.sleep(0.2)
        shot = driver.read_ppm(v.keep_shot(p, "remove.png"))
        text = v.save(p, path)
        mars, inds = v.read_qlmc(text)
        if len(inds) != 7 or len(mars) != 2:
            sys.exit("removed records are not written: %d %d"
                     % (len(inds), len(mars)))
        grey = (192, 192, 192)
        want = {"F1": grey, "M1": grey, "C1": grey, "C2": grey,
                "S1": (0, 255, 0), "G1": (255, 255, 0), "L1": (255, 255, 255)}
        for name, colour in want.items():
            i = v.by_id(inds)[name]
            x, y = W(i["x"], i["y"])
            got = v.pixel_of(shot, x, y + 2)
            if got != colour:
                sys.exit("%s shows %r, expected %r" % (name, got, colour))
        # No edge is left from C1 or S1 to the removed node m2.
        for a, b in (((0.3, 0.5), (0.5, 0.3333)), ((0.7, 0.5), (0.5, 0.3333))):
            mx, my = W((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
            if any(v.pixel_of(shot, mx, my + d) != grey for d in (-1, 0, 1)):
                sys.exit("an edge to the removed node is still shown")
    finally:
        p.kill()


main()
