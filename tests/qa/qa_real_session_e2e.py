"""A geneticist's session on a real pedigree, end to end: Import > Text of
the list, Tidy, Annealing, Save, Quit; then the saved file opened from the
command line, Make Eps with labels, and the EPS rendered by Ghostscript.
Each step is checked in the files the program writes."""
import os
import re
import subprocess
import sys
import tempfile
import time

import driver

REAL = os.path.normpath(os.path.join(driver.FIXTURES, "..", "..", "..",
                                     "shared", "data", "real"))
PEDIGREE = "ggpedigree_ASOIAF.tsv"
INPUT_NAME = (185, 37)    # fields of the text import dialog
OUTPUT_NAME = (185, 67)
EPS_LABELS = (82, 167)    # the "labels" toggle of the Make Eps dialog


def real_as_list(path):
    """The tab-separated pedigree (famid, name, father, mother, sex,
    affected, label) as an import list: names made unique by their family,
    "NA" as not given, 0/1 statuses as normal/affected, and a made-up
    partner for a parent named alone (the list format needs both).
    Returns the list text and name -> (father, mother, sex, label)."""
    rows, people = [], {}
    with open(path, newline="") as f:
        for line in f.read().split("\n")[1:]:
            c = line.split("\t")
            if len(c) < 7:
                continue
            fam, name, fa, mo, sex, aff, label = c[:7]
            rows.append((fam, name, fa, mo, sex, aff, label))
    out = []
    for fam, name, fa, mo, sex, aff, label in rows:
        n = fam + ":" + name
        fa = fam + ":" + fa if fa != "0" else "0"
        mo = fam + ":" + mo if mo != "0" else "0"
        if (fa == "0") != (mo == "0"):
            fa = fa if fa != "0" else n + ".f"
            mo = mo if mo != "0" else n + ".m"
        status = {"NA": "0", "0": "1", "1": "2"}.get(aff, aff)
        out.append("%s %s %s %s %s %s" % (n, fa, mo, sex, status, label))
        people[n] = (fa, mo, int(sex), label.strip())
    return "\n".join(out) + "\n", people


def individuals(path):
    """idx -> (parent position, sex, generation, x, y, id, label) and the
    marriage positions -> (father idx, mother idx) of an own-format file."""
    text = open(path, newline="").read().split("\n")
    g = int(re.match(r"\s*(\d+)", text[10]).group(1))
    mar_at = text.index(".Marriages") + 2
    ind_at = text.index(".Individuals")
    mars = [tuple(int(v) for v in l.split()[:2])
            for l in text[mar_at:ind_at] if l.strip()]
    pos_to_idx, inds = {}, {}
    for k, l in enumerate(l for l in text[ind_at + 2:] if l.strip()):
        f = l.split(None, 11)
        idx = int(f[0])
        pos_to_idx[k + 1] = idx
        inds[idx] = (int(f[1]), int(f[2]), int(f[3]), float(f[5]),
                     float(f[6]), f[10] if len(f) > 10 else "",
                     f[11] if len(f) > 11 else "")
    couples = [(pos_to_idx.get(a, 0), pos_to_idx.get(b, 0)) for a, b in mars]
    return g, inds, couples


def check_import(path, people):
    """Every listed individual is in the file with its sex, label and
    parents; the added partners are founders."""
    g, inds, couples = individuals(path)
    by_id = {v[5]: (idx, v) for idx, v in inds.items()}
    assert set(people) <= set(by_id), set(people) - set(by_id)
    for name, (fa, mo, sex, label) in people.items():
        idx, (par, s, gen, x, y, ident, lab) = by_id[name]
        if fa == "0":
            assert par == 0, name
            continue
        father, mother = couples[par - 1]
        assert inds[father][5] == fa and inds[mother][5] == mo, name
        assert inds[father][1] == 1 and inds[mother][1] == 2, name
        assert gen > max(inds[father][2], inds[mother][2]), name
        if sex in (1, 2):
            assert s == sex, name
        assert lab.strip() == label, (name, lab, label)
    return g, inds


def wait_question(p):
    """Waits for "do you like it?" and answers Yes."""
    wid, _ = p.wait_alert("do you like it?", timeout=60)
    p.answer(wid, "Return")


def save(p, path):
    before = driver.file_state(path)
    p.key("alt+s")
    driver.wait_file(path, before, timeout=20)


def import_list(p, list_path, out_name):
    p.key("alt+t")
    wid = p.wait_dialog("^$")
    p.focus(wid)
    for field, text in ((INPUT_NAME, list_path), (OUTPUT_NAME, out_name)):
        p.click(*field, wid=wid)
        p.key("ctrl+a", "BackSpace")
        p.type(text)
    p.focus(wid)
    p.key("Return")
    p.wait_gone(wid, timeout=30)
    p.focus()


def test_session_on_a_real_pedigree():
    source = os.path.join(REAL, PEDIGREE)
    if not os.path.exists(source):
        print("  skipped: no real pedigrees at " + REAL)
        return
    cwd = tempfile.mkdtemp(prefix="quilmark-qa-")
    text, people = real_as_list(source)
    list_path = os.path.join(cwd, "asoiaf.txt")
    with open(list_path, "w") as f:
        f.write(text)
    out = os.path.join(cwd, "asoiaf.qlmc")
    p = driver.Program(cwd=cwd)
    try:
        import_list(p, list_path, "asoiaf.qlmc")
        driver.wait_file(out, timeout=20)
        g, inds = check_import(out, people)
        # Tidy: every individual at the centre of its generation's row.
        p.key("alt+y")
        wait_question(p)
        save(p, out)
        g, tidy = check_import(out, people)[0], individuals(out)[1]
        for idx, v in tidy.items():
            assert abs(v[4] - (1 - (v[2] - 0.5) / g)) < 1e-4, (idx, v)
        # Annealing with its defaults, kept; the file still reads back whole.
        p.key("alt+shift+n")
        wid = p.wait_dialog("^$")
        p.focus(wid)
        p.key("Return")
        wait_question(p)
        save(p, out)
        check_import(out, people)
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()
    # The saved file opens from the command line; Make Eps with labels.
    p = driver.Program("asoiaf.qlmc", cwd=cwd)
    try:
        p.key("alt+shift+e")
        wid = p.wait_dialog("^$")
        p.focus(wid)
        p.click(*EPS_LABELS, wid=wid)
        p.focus(wid)
        p.key("Return")
        p.wait_gone(wid)
        eps = driver.wait_file(os.path.join(cwd, "out.eps"), timeout=20)
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()
    text = eps.decode("latin-1")
    assert text.startswith("%!PS-Adobe-3.0 EPSF-3.0\n"), text[:40]
    # Every label of the list that is not empty stands in the document.
    shown = set(re.findall(r"\(((?:[^()\\]|\\.)*)\) -?\d+ -?\d+ tex", text))
    labels = {l for _, _, _, l in people.values() if l}
    missing = {l for l in labels
               if l.replace("\\", "\\\\").replace("(", "\\(")
               .replace(")", "\\)") not in shown}
    assert not missing, sorted(missing)[:5]
    png = os.path.join(cwd, "out.png")
    r = subprocess.run(["gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER",
                        "-dEPSCrop", "-r40", "-sDEVICE=pnggray",
                        "-sOutputFile=" + png, os.path.join(cwd, "out.eps")],
                       capture_output=True, text=True)
    assert r.returncode == 0 and not r.stdout.strip() and \
        not r.stderr.strip(), r.stdout + r.stderr
    w, h, px = driver.read_ppm(png)
    dark = sum(1 for v in px[::3] if v < 128)
    assert dark > w * h // 50, (w, h, dark)  # a drawing, not a blank page


if __name__ == "__main__":
    driver.run_tests(globals())
