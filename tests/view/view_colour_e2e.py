"""The colour modes by shortcut and click, Hide color and Unhide all from
the menu, the right button's colour chooser (OK and Cancel) and Set all,
checked in the saved file and on the screen."""
import sys
import time

import driver
import view_e2e as v

W = v.world_to_window
RED, BLACK, WHITE = (255, 0, 0), (0, 0, 0), (255, 255, 255)
GREY = (192, 192, 192)


def colours(p, path):
    return {k: i["rgb"] for k, i in v.by_id(v.read_qlmc(v.save(p, path))[1]).items()}


def expect(got, want, what):
    for k, c in want.items():
        if got[k] != c:
            sys.exit("%s: %s is %r, expected %r" % (what, k, got[k], c))


def chooser(p, click=None, key="Return"):
    """Answers the colour chooser: a click into its colour field, then a key."""
    wid = p.wait_dialog("^Select color$")
    p.focus(wid)
    if click:
        p.click(*click, wid=wid)
    p.answer(wid, key)


def main():
    p, path = v.start("view_family.qlmc")
    try:
        p.key("alt+d")
        p.click(*W(0.3, 0.8333))   # drop F1's red downward
        p.key("alt+a")
        p.click(*W(0.5, 0.1666))   # and G1's red upward
        p.key("alt+r")
        p.click(*W(0.5, 0.5))      # or C2's red upward
        p.key("alt+w")
        p.click(*W(0.7, 0.5))      # and S1's black downward
        expect(colours(p, path), {"F1": RED, "M1": RED, "C1": RED, "C2": RED,
                                  "G1": BLACK, "S1": BLACK, "L1": WHITE},
               "walks")

        p.choose_menu("Edit", "Colours", "Hide color")
        p.click(*W(0.3, 0.8333))   # hides every red one
        p.move(*W(0.95, 0.05))
        time.sleep(0.2)
        shot = driver.read_ppm(v.keep_shot(p, "hidden.png"))
        # Inside the symbols, on the side away from their edges.
        inside = {"F1": (-2, -2), "M1": (2, -2), "C1": (-2, 2), "C2": (2, 2)}
        for name, (dx, dy) in inside.items():
            x, y = W(*{"F1": (0.3, 0.8333), "M1": (0.7, 0.8333),
                       "C1": (0.3, 0.5), "C2": (0.5, 0.5)}[name])
            if v.pixel_of(shot, x + dx, y + dy) != GREY:
                sys.exit("%s is not hidden" % name)
        if v.pixel_of(shot, *W(0.1, 0.8333)) != WHITE:
            sys.exit("L1 was hidden too")
        x, y = W(0.5, 0.6667)
        if v.pixel_of(shot, x, y) != BLACK:
            sys.exit("the hidden ones lost their edges")

        p.choose_menu("Edit", "Colours", "Unhide all")
        p.move(*W(0.95, 0.06))
        p.click(*W(0.95, 0.05))    # a press redraws
        time.sleep(0.2)
        shot = driver.read_ppm(v.keep_shot(p, "unhidden.png"))
        x, y = W(0.3, 0.8333)
        if v.pixel_of(shot, x - 2, y - 2) != RED:
            sys.exit("F1 is still hidden after Unhide all")

        p.click(*W(0.1, 0.8333), button=3)
        chooser(p, click=(40, 40))
        p.click(*W(0.7, 0.5), button=3)
        chooser(p, click=(40, 40), key="Escape")
        got = colours(p, path)
        if got["L1"] == WHITE:
            sys.exit("the colour chooser did not recolour L1")
        expect(got, {"S1": BLACK, "F1": RED}, "chooser")

        p.key("alt+t")
        chooser(p)                 # Set all, white
        expect(colours(p, path), {k: WHITE for k in
                                  ("F1", "M1", "C1", "C2", "G1", "S1", "L1")},
               "set all")
    finally:
        p.kill()


main()
