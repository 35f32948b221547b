// Cursors of the pedigree view.
#include "view/cursor_fltk.h"

#include <FL/Enumerations.H>
#include <FL/fl_draw.H>

// TODO: shapes of their own for the two unnamed cursors.
void set_view_cursor(int cursor) {
  Fl_Cursor c = static_cast<Fl_Cursor>(cursor);
  if (cursor == CURSOR_SUBTREE_DRAG) c = FL_CURSOR_MOVE;
  if (cursor == CURSOR_NO_ENTRY) c = FL_CURSOR_DEFAULT;
  fl_cursor(c, FL_BLACK, FL_WHITE);
}
