# PostScript tests.
