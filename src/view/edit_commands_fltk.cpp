// Menu commands of the Edit and Motion menus: edit modes, colours, Align.
#include "view/edit_commands.h"

#include <FL/Enumerations.H>
#include <FL/Fl_Color_Chooser.H>

#include "view/cursor_fltk.h"
#include "view/drawing.h"
#include "view/edits.h"
#include "view/moves.h"

// The int code a menu entry carries as user data; 0 when it has none.
static int edit_commands_code(void *data) {
  return data ? *static_cast<const int *>(data) : 0;
}

void remove_mode_cb(Fl_Widget *, void *data) {
  edit_mode = edit_commands_code(data);
  set_view_cursor(CURSOR_NO_ENTRY);
}

void colors_cb(Fl_Widget *, void *data) {
  edit_mode = edit_commands_code(data);
  if (edit_mode == COLORS_SET_ALL) {
    unsigned char r = 255, g = 255, b = 255;
    if (fl_color_chooser("Select color", r, g, b)) set_all_colors(r, g, b);
  } else if (edit_mode == COLORS_UNHIDE_ALL) {
    edit_mode = EDIT_NONE;
    unhide_all();
  }
  if (edit_mode != EDIT_NONE) set_view_cursor(FL_CURSOR_CROSS);
}

void align_cb(Fl_Widget *, void *) {
  align_rows();
  if (drawing) full_repaint();
}

void motion_cb(Fl_Widget *, void *data) {
  motion_mode = edit_commands_code(data);
}
