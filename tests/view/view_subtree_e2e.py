"""The middle-button drag moves the line of descent: of an individual
(its nodes and descendants, not its spouse) and of a marriage node (its
children's lines, neither spouse), each by the drag's offset."""
import sys

import driver

import view_e2e as v

W = v.world_to_window


def check(ind, name, x, y):
    got = (ind[name]["x"], ind[name]["y"])
    if abs(got[0] - x) > 2e-4 or abs(got[1] - y) > 2e-4:
        sys.exit("%s at %r, expected (%.4f, %.4f)" % (name, got, x, y))


def main():
    p, path = v.start("view_family.qlmc")
    try:
        p.move(*W(0.9, 0.1))
        arrow = v.cursor_image()
        p.key("alt+z")  # the middle button moves in an edit mode too
        start = W(0.3, 0.8333)
        end = (start[0] + 61, start[1] + 59)
        p.move(*start)
        driver.xdotool("mousedown", 2)
        p.move(start[0] + 30, start[1] + 30)
        moving = v.cursor_image()
        if moving == arrow or v.shows_no_entry_cursor():
            sys.exit("the middle-button drag shows no move cursor")
        p.move(*end)
        driver.xdotool("mouseup", 2)
        mars, inds = v.read_qlmc(v.save(p, path))
        ind = v.by_id(inds)
        dx = end[0] / 610.0 - 0.3
        dy = 1 - (end[1] - 20) / 590.0 - 0.8333
        check(ind, "F1", 0.3 + dx, 0.8333 + dy)
        for name, (x, y) in {"C1": (0.3, 0.5), "C2": (0.5, 0.5),
                             "G1": (0.5, 0.1666)}.items():
            check(ind, name, x + dx, y + dy)
        for name, (x, y) in {"M1": (0.7, 0.8333), "S1": (0.7, 0.5),
                             "L1": (0.1, 0.8333)}.items():
            check(ind, name, x, y)
        m = {"m1": mars[0], "m2": mars[1]}
        check({"m1": {"x": m["m1"][2], "y": m["m1"][3]}}, "m1",
              0.5 + dx, 0.6667 + dy)
        check({"m2": {"x": m["m2"][2], "y": m["m2"][3]}}, "m2",
              0.5 + dx, 0.3333 + dy)

        # The node m2 alone: G1 follows, C1 and S1 stay.
        start = W(m["m2"][2], m["m2"][3])
        end = (start[0] - 61, start[1])
        p.drag([start, (start[0] - 30, start[1]), end], button=2)
        mars2, inds2 = v.read_qlmc(v.save(p, path))
        ind2 = v.by_id(inds2)
        moved = (end[0] - start[0]) / 610.0
        check(ind2, "G1", ind["G1"]["x"] + moved, ind["G1"]["y"])
        for name in ("C1", "S1", "F1", "C2"):
            check(ind2, name, ind[name]["x"], ind[name]["y"])
        v.keep_shot(p, "subtree.png")
    finally:
        p.kill()


main()
