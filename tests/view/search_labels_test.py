"""End to end: a label typed after a pick, Import Labels and Wipe labels,
each checked in the file that Save writes."""
import os

import driver
from search_common import LABEL_FIELD, replace_text, save, screen, start

ORIGINAL = {1: ("A1", "first founder"), 2: ("B1", "second founder"),
            3: ("C1", "older twin"), 4: ("C1", "younger twin"),
            5: ("D1", "loner"), 6: ('""', "nameless"),
            7: ("E1", "to be emptied")}


def labels_file():
    """Comments, blank lines, CR LF ends, a 200-character label (cut to
    the 127 characters a saved file gives back whole), an
    identity of 300 characters and a line of 600 characters whose tail
    must not be read as a line of its own."""
    long_line = "D1 " + "x" * 508 + " B1 hijacked"
    long_line += "z" * (600 - len(long_line))
    lines = [
        ".labels for the search fixture\r\n",
        "A1 imported founder\r\n",
        "Z9 nobody has this identity\n",
        "C1 " + "y" * 200 + "\n",
        "I" * 300 + " nobody\n",
        long_line + "\n",
        "\r\n",
        ".E1 a comment, not a label\n",
        "E1\r\n",
        "\n",
    ]
    return "".join(lines)


def test_label_typed_after_a_pick_is_saved():
    p = start()
    try:
        p.click(*screen(7))  # picks E1: its label becomes editable
        replace_text(p, LABEL_FIELD, "typed label")
        got = save(p)
        want = dict(ORIGINAL)
        want[7] = ("E1", "typed label")
        assert got == want, got
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()


def test_import_labels_then_wipe_labels():
    p = start()
    try:
        with open(p.path("labels.txt"), "w", newline="") as f:
            f.write(labels_file())
        p.key("alt+shift+l")
        p.choose_file("labels.txt")
        got = save(p)
        want = dict(ORIGINAL)
        want[1] = ("A1", "imported founder")   # no CR in the label
        want[4] = ("C1", "y" * 127)            # the later C1 only, cut
        want[5] = ("D1", "x" * 127)            # B1 keeps its label
        want[6] = ("", "")                     # the blank line
        want[7] = ("E1", "")                   # identity alone
        assert got == want, got
        p.key("alt+shift+w")
        got = save(p)
        empty_id = {i: ("" if v[0] == '""' else v[0], "")
                    for i, v in want.items()}
        assert got == empty_id, got
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()


if __name__ == "__main__":
    driver.run_tests(globals())
