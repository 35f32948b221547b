"""Start-up without a pedigree: the menus before a load, the shortcuts that
act then, Quit, bad options and command-line files that do not load."""
import os
import tempfile

import driver
import e2e_menus


def test_menus_before_a_load():
    p = driver.Program()
    try:
        e2e_menus.expect_before_load(p)
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()


def test_shortcuts_before_a_load():
    p = driver.Program()
    try:
        # Escape opens the File menu instead of closing the window.
        p.key("Escape")
        popup = driver.wait_until(lambda: p.popups(), 2, "the File menu")[-1]
        rows = p.menu_rows(popup)
        assert driver.text_matches(rows[0][0], "Open Alt+O"), rows
        p.close_menus()
        # Edit, Motion and the writing entries do not act before a load.
        p.key("alt+z", "alt+y", "alt+shift+r", "alt+s", "alt+shift+a",
              "alt+x")
        assert not p.other_windows(), p.other_windows()
        # Alt+O and Alt+K reach the file chooser; Escape cancels it.
        for keys in ("alt+o", "alt+k"):
            p.key(keys)
            p.cancel_file_chooser()
        p.choose_menu("File", "Import", "Trabeck")
        p.cancel_file_chooser()
        # A cancelled chooser changes nothing.
        p.expect_menu("File", e2e_menus.FILE_BEFORE_LOAD)
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()


def test_quit_by_clicking():
    p = driver.Program()
    try:
        p.choose_menu("File", "Quit")
        assert p.wait_exit() == 0
    finally:
        p.kill()


def test_unknown_option_ends_through_the_fatal_handler():
    p = driver.Program("-foo", wait_window=False)
    status = p.wait_exit()
    assert status == 1, status
    err = p.stderr_text()
    assert "-di[splay] host:n.n" in err and "-ti[tle] windowtitle" in err, err


def test_files_that_cannot_be_opened_end_with_status_1():
    cwd = tempfile.mkdtemp(prefix="quilmark-e2e-")
    too_long = os.path.join(cwd, "d" * 300, "p" * 300 + ".qlmc")
    cases = [("missing.qlmc", "Cannot open missing.qlmc", False),
             # The alert shows an '@' as it is, and the rest of the name.
             ("user@host.qlmc", "Cannot open user@host.qlmc", False),
             # A folder is no file at all.
             (cwd, "Cannot open " + cwd, False),
             (too_long, "Cannot open " + too_long, True)]
    for arg, message, prefix in cases:
        p = driver.Program(arg, cwd=cwd, wait_window=False)
        try:
            p.expect_alert(message, prefix=prefix)
            status = p.wait_exit()
            assert status == 1, (arg, status)
            assert not driver.visible_windows("^quilmark$")  # never shown
        finally:
            p.kill()


if __name__ == "__main__":
    driver.run_tests(globals())
