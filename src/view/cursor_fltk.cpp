// Cursors of the pedigree view.
#include "view/cursor_fltk.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <cmath>

#include "view/drawing.h"

const int CURSOR_SIZE = 32;  // side of the no-entry image, pixels

static unsigned char cursor_no_entry_bits[CURSOR_SIZE * CURSOR_SIZE * 4];

// 0 clear, 1 white rim, 2 black: a ring with a bar from upper left to
// lower right, rimmed in white so that it shows on any background.
static int cursor_no_entry_ink(double dx, double dy) {
  double r = std::sqrt(dx * dx + dy * dy);
  double bar = std::fabs(dx - dy) / std::sqrt(2.0);
  if (r >= 8.5 && r <= 12.0) return 2;
  if (r < 8.5 && bar <= 1.8) return 2;
  if (r > 12.0 && r <= 13.5) return 1;
  if (r < 8.5 && (r >= 7.3 || bar <= 3.0)) return 1;
  return 0;
}

static Fl_RGB_Image *cursor_no_entry_image() {
  static Fl_RGB_Image *image = nullptr;
  if (image) return image;
  for (int y = 0; y < CURSOR_SIZE; y++)
    for (int x = 0; x < CURSOR_SIZE; x++) {
      int ink = cursor_no_entry_ink(x - 15.5, y - 15.5);
      unsigned char *p = &cursor_no_entry_bits[(y * CURSOR_SIZE + x) * 4];
      p[0] = p[1] = p[2] = ink == 1 ? 255 : 0;
      p[3] = ink ? 255 : 0;
    }
  image = new Fl_RGB_Image(cursor_no_entry_bits, CURSOR_SIZE, CURSOR_SIZE, 4);
  return image;
}

static Fl_Window *cursor_window() {
  if (drawing && drawing->window()) return drawing->window();
  return Fl::first_window();
}

void set_view_cursor(int cursor) {
  Fl_Window *w = cursor_window();
  if (w == nullptr) return;
  if (cursor == CURSOR_NO_ENTRY) {
    w->cursor(cursor_no_entry_image(), 15, 15);
    return;
  }
  // FLTK 1.3 on X11 shows an arrow for unnamed numbers.
  if (cursor == CURSOR_SUBTREE_DRAG) cursor = FL_CURSOR_MOVE;
  w->cursor(static_cast<Fl_Cursor>(cursor));
}
