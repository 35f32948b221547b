"""Each fatal failure of a text import ends with its alert and exit
status 1, with nothing written."""
import os

from text_e2e import (OK, confirm_alert, open_dialog, start, window_ids)

FATAL = [
    ("K K 0 1 1 x\n", "k cannot be its own parent"),
    ("A 0 0 1 1 a\nA 0 0 1 1 b\n", "a is not unique"),
    ("A B 0 1 1 a\nB A 0 1 1 b\n", "b cannot be its own ancestor"),
    ("F 0 0 1 1 f\nK F 0 1 1 k\n", "pedigree indexing error"),
    ("A 0 0 1 1 " + "x" * 1100 + "\n", "line 1 of input txt is longer than 1023"),
    ("A 0 0 1\n", "line 1 of input txt has no whole number in its affection"),
    (None, "cannot open input txt"),
]

for text, words in FATAL:
    p = start(list_text=text)
    try:
        w = open_dialog(p)
        before = window_ids(p)
        p.click(*OK, wid=w)
        confirm_alert(p, before, words)
        assert p.wait_exit() == 1, words
        assert not os.path.exists(os.path.join(p.cwd, "output.qlmc")), words
        if text and "indexing" in words:
            with open(os.path.join(p.cwd, "stderr.log")) as f:
                assert "cannot have one founder parent 2 1 0" in f.read()
    finally:
        p.kill()

print("ok")
