"""The three fields follow the pick: hovering over an individual, a
marriage node and empty space; typed search text is cleared by a hover
over empty space; the label field edits the picked individual; before a
load a miss leaves the search fields alone."""
import sys
import time

import driver
import view_e2e as v

W = v.world_to_window
FIELDS = {"index": (312, 0, 48, 25), "identity": (362, 0, 121, 25),
          "label": (485, 0, 123, 25)}


def hover(p, x, y):
    p.move(x - 3, y)
    p.move(x, y)
    time.sleep(0.2)


def fields(p):
    """{field: (text read, active)}; an active field has a white ground."""
    shot = p.screenshot()
    image = driver.read_ppm(shot)
    out = {}
    for name, (x, y, w, h) in FIELDS.items():
        text = driver.ocr(shot, crop=(x + 2, y + 2, w - 4, h - 4))
        text = text.rstrip("|").strip()  # the text cursor of a focused field
        ground = v.pixel_of(image, x + w - 4, y + h - 5)
        out[name] = (text, ground == (255, 255, 255))
    return out


def expect(p, what, want):
    got = fields(p)
    for name, (text, active) in want.items():
        g_text, g_active = got[name]
        if g_active != active:
            sys.exit("%s: the %s field is %sactive" %
                     (what, name, "" if g_active else "in"))
        if not (driver.text_matches(g_text, text) if text else g_text == ""):
            sys.exit("%s: the %s field reads %r, expected %r" %
                     (what, name, g_text, text))


def main():
    p, path = v.start("view_family.qlmc")
    try:
        hover(p, *W(0.3, 0.8333))
        expect(p, "individual", {"index": ("1", False),
                                 "identity": ("F1", False),
                                 "label": ("founder father", True)})
        hover(p, *W(0.5, 0.6667))
        expect(p, "node", {"index": ("node", False),
                           "identity": ("1 x 2", False),
                           "label": ("", False)})
        hover(p, *W(0.9, 0.1))
        expect(p, "empty space", {"index": ("", True), "identity": ("", True),
                                  "label": ("", False)})
        p.click(335, 12)
        p.type("abc")
        hover(p, *W(0.9, 0.15))
        expect(p, "typed text", {"index": ("", True), "identity": ("", True)})

        hover(p, *W(0.3, 0.5))  # C1, then straight to the label field
        p.click(545, 12)
        p.key("ctrl+a", "BackSpace")
        p.type("new label")
        p.key("Return")
        labels = {i["id"]: i["label"] for i in v.read_qlmc(v.save(p, path))[1]}
        if labels["C1"] != "new label" or labels["F1"] != "founder father":
            sys.exit("the label field did not edit C1: %r" % labels)
    finally:
        p.kill()

    p = driver.Program()
    try:
        p.move(300, 300)
        hover(p, 300, 300)
        expect(p, "before a load", {"index": ("", False),
                                    "identity": ("", False),
                                    "label": ("", False)})
    finally:
        p.kill()


main()
