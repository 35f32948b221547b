"""Each fatal failure of a text import ends with its alert and exit
status 1, with nothing written and an existing output file untouched."""
import os

from driver import normalise

from text_e2e import (OK, confirm_alert, open_dialog, read, start,
                      window_ids)

FATAL = [
    ("K K 0 1 1 x\n", "k cannot be its own parent"),
    ("A 0 0 1 1 a\nA 0 0 1 1 b\n", "a is not unique"),
    ("A B 0 1 1 a\nB A 0 1 1 b\n", "b cannot be its own ancestor"),
    ("F 0 0 1 1 f\nK F 0 1 1 k\n", "pedigree indexing error"),
    ("A 0 0 1 1 " + "x" * 1100 + "\n", "line 1 of input txt is longer than 1023"),
    ("A 0 0 1\n", "line 1 of input txt has no whole number in its affection"),
    (None, "cannot open input txt"),
    # A folder opens for reading, but it is no list.
    ("folder", "cannot open input txt"),
    # No entry: no empty pedigree over the output file.
    ("", "input txt holds no individuals"),
    ("\n  \n\t\n", "input txt holds no individuals"),
]

# Entries refused by the store: the first ten named with their lines and
# reasons, the rest counted.
REFUSED = ("Bob 0 0 1 1 b\nEve 0 0 2 1 e\nAnn Bob 0 1 1 a\nDan Bob Eve 3 1 d\n"
           "Carl Eve Bob 1 1 c\nRose Dan Eve 2 1 r\n" +
           "".join("%s Bob 0 1 1 x\n" % n for n in
                   ["Amy", "Tom", "Sam", "Ken", "Lou", "Max", "Ned", "Roy"]))
REFUSED_ALERT = [
    "pedigree indexing error", "line 3 ann names only one parent",
    "line 4 dan has sex 3 not 0 to 2",
    "line 5 eve is listed as father of carl but is female",
    "line 6 rose s father dan was rejected before",
    "line 7 amy names only one parent", "line 12 max names only one parent",
    "and 2 more"]
REFUSED_STDERR = (
    "\nERROR: cannot have one founder parent 3 1 0"
    "\nERROR: 3 not a possible sex"
    "\nERROR: Eve, father of Carl already listed as female"
    "\nERROR: index 4, father of Rose not in pedigree" +
    "".join("\nERROR: cannot have one founder parent %d 1 0" % k
            for k in range(7, 15)))


def fatal(text, words, old_output):
    """The import of text ends with an alert holding every one of words."""
    p = start(list_text=None if text == "folder" else text)
    try:
        out = os.path.join(p.cwd, "output.qlmc")
        if text == "folder":
            os.mkdir(os.path.join(p.cwd, "input.txt"))
        if old_output:
            with open(out, "wb") as f:
                f.write(old_output)
        w = open_dialog(p)
        before = window_ids(p)
        p.click(*OK, wid=w)
        seen = confirm_alert(p, before, words[0])
        for line in words[1:]:
            assert normalise(line) in normalise(seen), (line, seen)
        assert p.wait_exit() == 1, words
        if old_output:
            assert read(out) == old_output, words
        else:
            assert not os.path.exists(out), words
        return p
    finally:
        p.kill()


for text, words in FATAL:
    p = fatal(text, [words], b"old" if text == "" else None)
    if text and "indexing" in words:
        with open(os.path.join(p.cwd, "stderr.log")) as f:
            assert "cannot have one founder parent 2 1 0" in f.read()

p = fatal(REFUSED, REFUSED_ALERT, b"old")
with open(os.path.join(p.cwd, "stderr.log")) as f:
    assert REFUSED_STDERR in f.read()

print("ok")
