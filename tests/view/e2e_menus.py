"""The menus as they read on the screen before and after a load."""

FILE_BEFORE_LOAD = [
    ("Open Alt+O", True), ("Import >", True), ("Save Alt+S", False),
    ("Save As Alt+Shift+A", False), ("Export trabeck Alt+X", False),
    ("Import Labels Alt+Shift+L", False), ("Make Eps Alt+Shift+E", False),
    ("Quit Alt+Q", True)]

FILE_AFTER_LOAD = [
    ("Open Alt+O", False), ("Import >", False), ("Save Alt+S", True),
    ("Save As Alt+Shift+A", True), ("Export trabeck Alt+X", True),
    ("Import Labels Alt+Shift+L", True), ("Make Eps Alt+Shift+E", True),
    ("Quit Alt+Q", True)]

EDIT_AFTER_LOAD = [
    ("Remove >", True), ("Colours >", True), ("Tidy Alt+Y", True),
    ("Align Alt+L", True), ("Annealing Alt+Shift+N", True),
    ("Wipe labels Alt+Shift+W", True)]

MOTION_AFTER_LOAD = [
    ("Free Alt+Shift+F", True), ("Horizontal Alt+H", True),
    ("Vertical Alt+V", True), ("Rounding Alt+Shift+R", True)]


def expect_before_load(p):
    """Only Open, Import and Quit can be chosen; Edit and Motion stay shut."""
    p.expect_menu("File", FILE_BEFORE_LOAD)
    p.expect_menu("Edit", None)
    p.expect_menu("Motion", None)


def expect_after_load(p):
    """Open and Import shut, the rest open."""
    p.expect_menu("File", FILE_AFTER_LOAD)
    p.expect_menu("Edit", EDIT_AFTER_LOAD)
    p.expect_menu("Motion", MOTION_AFTER_LOAD)
