"""Drags in the four motion modes, at and past the limits, checked in the
file that Save writes."""
import sys

import view_e2e as v

W = v.world_to_window


def check(got, want, what):
    """Positions as the file writes them, four decimals."""
    if any(abs(g - w) > 1e-9 for g, w in zip(got, want)):
        sys.exit("%s: %r, expected %r" % (what, got, want))


def main():
    p, path = v.start("view_family.qlmc")
    try:
        # Horizontal (the start mode): past the left limit, y kept.
        p.drag([W(0.1, 0.8333), (30, 118), (0, 118)])
        mars, inds = v.read_qlmc(v.save(p, path))
        L1 = v.by_id(inds)["L1"]
        check((L1["x"], L1["y"]), (0.02, 0.8333), "horizontal L1")

        p.key("alt+m", "f")  # Free, from the menu: Alt+Shift+f opens &File
        p.drag([W(0.7, 0.8333), (500, 80), (700, 0)])       # M1 up right
        p.drag([W(0.5, 0.3333), (200, 500), (0, 700)])      # node m2
        p.key("alt+v")  # Vertical
        p.drag([W(0.5, 0.5), (380, 200), (400, 100)])         # C2 up
        p.drag([W(0.5, 0.1666), (305, 600), (305, 700)])      # G1 down
        mars, inds = v.read_qlmc(v.save(p, path))
        check(mars[1][2:], (0.0206, 0.024), "node m2 past the lower left")
        p.key("alt+m", "r")  # Rounding
        p.click(*W(0.3, 0.5))  # a press alone snaps C1 from its own y
        p.drag([(427, 315), (427, 200), (427, 79)])           # S1 to 0.9
        p.drag([(12, 118), (12, 400), (12, 700)])             # L1 down
        p.drag([W(0.0206, 0.024), (200, 400), W(0.5, 0.5)])   # node m2 to 0.5
        mars, inds = v.read_qlmc(v.save(p, path))
        check(mars[1][2:], (0.5, 0.3333), "node m2 at 0.5: the half goes down")
        p.drag([W(0.5, 0.3333), (305, 200), (305, 49)])       # and to 0.95
        mars, inds = v.read_qlmc(v.save(p, path))
        ind = v.by_id(inds)
        want = {"M1": (0.98, 0.91), "C2": (0.5, 0.6667), "G1": (0.5, 0.0233),
                "S1": (0.7, 0.8334), "L1": (0.02, 0.1666),
                "F1": (0.3, 0.8333), "C1": (0.3, 0.4998)}
        for k, (x, y) in want.items():
            check((ind[k]["x"], ind[k]["y"]), (x, y), k)
        check(mars[1][2:], (0.5, 0.6667), "node m2 at 0.95")
        check(mars[0][2:], (0.5, 0.6667), "node m1")
        v.keep_shot(p, "motion.png")
    finally:
        p.kill()


main()
