"""Tidy and Annealing run through the real program: open a pedigree from
the command line, lay it out, answer "do you like it?", save, read the
file back."""
import tempfile

import driver

NAME = "layout_family.qlmc"


def start():
    cwd = tempfile.mkdtemp(prefix="quilmark-e2e-")
    path = driver.copy_fixture(NAME, cwd)
    return driver.Program(NAME, cwd=cwd), path


def read(path):
    with open(path) as f:
        return f.read()


def save(p, path):
    before = driver.file_state(path)
    p.key("alt+s")
    return driver.wait_file(path, before).decode()


def answer_question(p, key):
    wid, _ = p.wait_alert("do you like it?")
    p.answer(wid, key)


def records(text):
    """(marriage lines, individual lines) as lists of number fields."""
    lines = [l for l in text.splitlines() if l and not l.startswith(".")]
    n_ind, n_mar = int(lines[1].split()[0]), int(lines[2].split()[0])
    mars = [l.split() for l in lines[12:12 + n_mar]]
    inds = [l.split() for l in lines[12 + n_mar:12 + n_mar + n_ind]]
    return mars, inds


def test_tidy_yes_saves_the_tidy_layout():
    p, path = start()
    try:
        p.key("alt+y")
        answer_question(p, "Return")
        assert save(p, path) == read(driver.fixture("layout_family.tidy.qlmc"))
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()


def test_tidy_no_keeps_the_layout_but_sets_coordinates():
    p, path = start()
    try:
        original = read(path)
        p.key("alt+y")
        answer_question(p, "Escape")
        expected = original.replace("    0 = coordinates set",
                                    "    1 = coordinates set")
        assert save(p, path) == expected
    finally:
        p.kill()


def open_dialog(p):
    p.key("alt+shift+n")
    wid = p.wait_dialog("^$")
    p.focus(wid)
    return wid


def test_annealing_cancel_escape_and_no_change_nothing():
    p, path = start()
    try:
        original = read(path)
        for key in ("Escape", None):
            wid = open_dialog(p)
            if key:
                p.key(key)  # the dialog's Escape acts as Cancel
            else:
                p.click(120, 332, wid=wid)  # Cancel
            p.wait_gone(wid)
            p.focus()
        assert not p.dialogs()
        wid = open_dialog(p)
        p.key("Return")  # OK
        p.wait_gone(wid)
        answer_question(p, "Escape")
        assert save(p, path) == original
    finally:
        p.kill()


def test_annealing_yes_keeps_rows_and_nodes_on_boundaries():
    p, path = start()
    try:
        original = read(path)
        wid = open_dialog(p)
        p.key("Return")
        p.wait_gone(wid)
        answer_question(p, "Return")
        text = save(p, path)
        assert text != original
        mars, inds = records(text)
        # Rows on the four-decimal grid with h = 0.1666: the founders at
        # the top clamp 1 - h, the others on the centres 3h and h; the
        # first node at the clamp 1 - s of the boundaries.
        assert [i[6] for i in inds] == ["0.8334", "0.8334", "0.4998",
                                        "0.4998", "0.4998", "0.1666"], inds
        assert [m[3] for m in mars] == ["0.6667", "0.3333", "0.3333"], mars
        for i in inds:
            assert 0.0 < float(i[5]) < 1.0, i
        row2 = [i[5] for i in inds[2:5]]
        assert len(set(row2)) == 3, row2
    finally:
        p.kill()


if __name__ == "__main__":
    driver.run_tests(globals())
