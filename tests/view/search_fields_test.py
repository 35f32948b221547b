"""End to end: searching by index and by identity highlights the
individual found, or tells that there is none."""
import time

import driver
from search_common import (EMPTY_SPACE, IDENTITY_FIELD, INDEX_FIELD, PINK,
                           replace_text, screen, start)


def expect_highlight(p, found, not_found=()):
    """The pink fill shows at found's centre and not at the others'."""
    def shown():
        return p.pixel(*screen(found)) == PINK
    driver.wait_until(shown, 3, "the highlight of %d" % found)
    for i in not_found:
        assert p.pixel(*screen(i)) != PINK, i


def test_search_by_index():
    p = start()
    try:
        p.click(*EMPTY_SPACE)  # empties and activates the search fields
        replace_text(p, INDEX_FIELD, "4")
        expect_highlight(p, 4, (3,))
        replace_text(p, INDEX_FIELD, "3abc")  # the leading number counts
        expect_highlight(p, 3, (4,))
        replace_text(p, INDEX_FIELD, "12")
        p.expect_alert("Sorry. Index does not exist.", exact=("Index",))
        replace_text(p, INDEX_FIELD, "99999999999")
        p.expect_alert("Sorry. Index does not exist.", exact=("Index",))
        replace_text(p, INDEX_FIELD, "x7")
        p.expect_alert("Sorry. Index does not exist.", exact=("Index",))
        # Enter on unchanged text does not search again.
        p.click(*INDEX_FIELD)
        p.key("End", "Return")
        time.sleep(0.5)
        assert not p.dialogs(), p.dialogs()
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()


def test_search_by_identity():
    p = start()
    try:
        p.click(*EMPTY_SPACE)
        # Two individuals are called C1: the later one is found.
        replace_text(p, IDENTITY_FIELD, "C1")
        expect_highlight(p, 4, (3,))
        replace_text(p, IDENTITY_FIELD, "D1")
        expect_highlight(p, 5, (4,))
        replace_text(p, IDENTITY_FIELD, "c1")  # case counts
        p.expect_alert("Sorry. Identity does not exist.",
                       exact=("Identity",))
        p.key("alt+q")
        assert p.wait_exit() == 0
    finally:
        p.kill()


if __name__ == "__main__":
    driver.run_tests(globals())
