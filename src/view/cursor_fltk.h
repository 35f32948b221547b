// Cursors of the pedigree view, by the numbers the commands use: the
// toolkit's named cursors and the two it has no shape for.
#ifndef QUILMARK_VIEW_CURSOR_FLTK_H
#define QUILMARK_VIEW_CURSOR_FLTK_H

const int CURSOR_SUBTREE_DRAG = 19;  // middle-button drag of a line of descent
const int CURSOR_NO_ENTRY = 45;      // the three removal modes

// Sets the main window's cursor: a toolkit cursor number (Fl_Cursor), or
// one of the two numbers above: 19 shows the move cursor, 45 a slashed
// circle of our own.
void set_view_cursor(int cursor);

#endif
