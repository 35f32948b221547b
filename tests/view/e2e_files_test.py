"""The file commands end to end: loading from the command line and through
Open, Save, Save As, the trabeck import and export, refused files, names
that cannot be written and writes that fail."""
import os
import resource
import signal
import sys
import tempfile

import driver
import e2e_menus


def workdir(*fixtures):
    """A fresh folder holding copies of the fixtures."""
    cwd = tempfile.mkdtemp(prefix="quilmark-e2e-")
    for name in fixtures:
        driver.copy_fixture(name, cwd)
    return cwd


def read(path):
    with open(path, "rb") as f:
        return f.read()


def fixture_bytes(name):
    return read(driver.fixture(name))


def body(data):
    """A pedigree file without its first line, which carries its path."""
    return data.split(b"\n", 1)[1]


def first_line(data):
    return data.split(b"\n", 1)[0].decode()


def save_and_read(p, path, keys=("alt+s",)):
    """Saves with the keys and returns what the file then holds."""
    before = driver.file_state(path)
    p.key(*keys)
    return driver.wait_file(path, before)


def test_round_trip_from_the_command_line():
    cwd = workdir("family.qlmc", "messy.qlmc")
    p = driver.Program("family.qlmc", cwd=cwd)
    try:
        e2e_menus.expect_after_load(p)
        data = save_and_read(p, p.path("family.qlmc"))
        assert data == fixture_bytes("family.qlmc"), data
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()
    # A file with comments, CRLF line ends, rescaled coordinates and odd
    # colours comes back in canonical form; Save chosen by clicking.
    p = driver.Program("messy.qlmc", cwd=cwd)
    try:
        before = driver.file_state(p.path("messy.qlmc"))
        p.choose_menu("File", "Save")
        data = driver.wait_file(p.path("messy.qlmc"), before)
        assert data == fixture_bytes("messy.expected.qlmc"), data
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()


def test_refusal_through_open_then_a_good_file():
    cwd = workdir("refused-truncated.qlmc", "family.qlmc")
    p = driver.Program(cwd=cwd)
    try:
        p.key("alt+o")
        p.choose_file("refused-truncated.qlmc")
        p.expect_alert("File error: %s is not in correct format" %
                       p.path("refused-truncated.qlmc"))
        # No pedigree is left behind: Open can still be chosen, by clicking.
        p.expect_menu("File", e2e_menus.FILE_BEFORE_LOAD)
        p.choose_menu("File", "Open")
        p.choose_file("family.qlmc")
        p.expect_menu("File", e2e_menus.FILE_AFTER_LOAD)
        path = p.path("family.qlmc")
        data = save_and_read(p, path)
        # The chooser gives the absolute path, which heads the file.
        assert first_line(data) == "]qlmc[ " + path, data
        assert body(data) == body(fixture_bytes("family.qlmc")), data
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()


def test_trabeck_import_export_then_save():
    cwd = workdir("trabeck1.tbk", "trabeck3.tbk")
    p = driver.Program(cwd=cwd)
    try:
        p.key("alt+k")
        p.choose_file("trabeck1.tbk")
        p.expect_alert("Warning: information on 1 trait has been dropped",
                       exact=["on 1 trait has"])
        p.expect_menu("File", e2e_menus.FILE_AFTER_LOAD)
        out = p.path("pedigree.tbk")
        p.key("alt+x")
        p.choose_file("pedigree.tbk")
        data = driver.wait_file(out)
        assert first_line(data) == out + " = name", data
        assert body(data) == body(fixture_bytes("trabeck.expected.tbk")), data
        # Save now writes the own format under the exported name.
        data = save_and_read(p, out)
        assert first_line(data) == "]qlmc[ " + out, data
        assert body(data) == body(fixture_bytes("trabeck.expected.qlmc")), data
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()
    p = driver.Program(cwd=cwd)
    try:
        p.choose_menu("File", "Import", "Trabeck")
        p.choose_file("trabeck3.tbk")
        p.expect_alert("Warning: information on 3 traits has been dropped",
                       exact=["on 3 traits has"])
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()


def test_save_as_to_names_that_cannot_be_opened():
    # (The chooser opens a folder whose name is typed, so folders as
    # targets are tried in the unit tests.)
    cwd = workdir("family.qlmc")
    p = driver.Program("family.qlmc", cwd=cwd)
    try:
        p.key("alt+shift+a")
        p.choose_file("missing/p.qlmc")
        p.expect_alert(" Unable to open %s " % p.path("missing/p.qlmc"))
        p.key("alt+x")
        p.choose_file("family.qlmc/p.tbk")  # below a plain file
        p.expect_alert(" Unable to open %s " % p.path("family.qlmc/p.tbk"))
        # The path in hand is still the old one.
        data = save_and_read(p, p.path("family.qlmc"))
        assert data == fixture_bytes("family.qlmc"), data
        assert not os.path.exists(p.path("missing"))
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()


def test_names_too_long_are_refused():
    cwd = workdir("family.qlmc")
    name = "n" * 520 + ".qlmc"
    p = driver.Program(cwd=cwd)
    try:
        p.key("alt+o")
        p.choose_file(name, delay_ms="4")
        # The alert is cut at the screen's edge: its start is read.
        p.expect_alert("Cannot open " + p.path(""), prefix=True)
        p.key("alt+o")
        p.choose_file("family.qlmc")
        p.key("alt+shift+a")
        p.choose_file(name, delay_ms="4")
        p.expect_alert(" Unable to open " + p.path(""), prefix=True)
        data = save_and_read(p, p.path("family.qlmc"))
        assert body(data) == body(fixture_bytes("family.qlmc")), data
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()


def small_file_limit():
    """In the child: writes past 100 bytes fail instead of killing it."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (100, 100))


def test_failed_writes_keep_the_old_file_and_path():
    cwd = workdir("family.qlmc")
    p = driver.Program("family.qlmc", cwd=cwd, preexec_fn=small_file_limit)
    try:
        before = driver.file_state(p.path("family.qlmc"))
        p.key("alt+s")
        p.expect_alert(" Unable to write family.qlmc ")
        assert driver.file_state(p.path("family.qlmc")) == before
        p.key("alt+shift+a")
        p.choose_file("new.qlmc")
        p.expect_alert(" Unable to write %s " % p.path("new.qlmc"))
        assert not os.path.exists(p.path("new.qlmc"))
        # Save still aims at the old path.
        p.key("alt+s")
        p.expect_alert(" Unable to write family.qlmc ")
        left = [f for f in os.listdir(cwd) if f.startswith(("family", "new"))]
        assert left == ["family.qlmc"], left  # no half-written files
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()


def test_text_shortcut_before_and_after_a_load():
    cwd = workdir("family.qlmc")
    p = driver.Program(cwd=cwd)
    try:
        # Alt+T reaches "Text" of the Import menu: the text import dialog.
        p.key("alt+t")
        wid = p.wait_dialog("^$")
        assert driver.window_geometry(wid)[2:] == (325, 350)
        p.answer(wid, "Escape")
        p.key("alt+o")
        p.choose_file("family.qlmc")
        # After a load it reaches "Set all" of the Colours menu.
        p.key("alt+t")
        wid = p.wait_dialog("^Select color$")
        p.answer(wid, "Escape")
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()


def refusal_from_the_command_line(name):
    """A file the reader refuses: the alert, then exit status 1."""
    cwd = workdir(name)
    p = driver.Program(name, cwd=cwd, wait_window=False)
    try:
        p.expect_alert("File error: %s is not in correct format" % name)
        status = p.wait_exit()
        assert status == 1, status
        assert not driver.visible_windows("^quilmark$")
    finally:
        p.kill()


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "refused":
        refusal_from_the_command_line(sys.argv[2])
        sys.exit(0)
    driver.run_tests(globals())
