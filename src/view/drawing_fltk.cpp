// The pedigree view widget: the toolkit's side of drawing and pointer
// handling, and the painter that moves and edits paint through.
#include "view/drawing.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Color_Chooser.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include "view/alert.h"
#include "view/cursor_fltk.h"
#include "view/drawing_core.h"
#include "view/main_window.h"
#include "view/paint.h"
#include "view/picking.h"

// Connects the toolkit-free view logic to FLTK in both directions. Drawing::draw and the painter
// call the functions of drawing_core.h, whose primitives come back through view_surface as fl_
// calls. Pointer events go to the view_ functions, and the PointerAction they return is carried
// out on the fields, cursor and alerts. The constructor installs both static adapters, so nothing
// is painted through them until a Drawing has been built.
Drawing *drawing = nullptr;

// Colour indices reach fl_color through a plain cast in color_index, so a differing value would
// paint the wrong colour.
static_assert(VIEW_GRAY == FL_GRAY && VIEW_BLACK == FL_BLACK &&
                  VIEW_BLUE == FL_BLUE,
              "view colours are the toolkit's indices");
static_assert(int{VIEW_CURSOR_DEFAULT} == int{FL_CURSOR_DEFAULT} &&
                  int{VIEW_CURSOR_MOVE} == int{FL_CURSOR_MOVE} &&
                  int{VIEW_CURSOR_HAND} == int{FL_CURSOR_HAND} &&
                  int{VIEW_CURSOR_CROSS} == int{FL_CURSOR_CROSS},
              "view cursors are the toolkit's numbers");
static_assert(VIEW_CURSOR_SUBTREE == CURSOR_SUBTREE_DRAG &&
                  VIEW_CURSOR_NO_ENTRY == CURSOR_NO_ENTRY,
              "the two unnamed cursors");

// The toolkit's drawing calls, on whatever window is current.
class DrawingSurfaceFltk : public ViewSurface {
 public:
  void color_index(int c) override { fl_color(static_cast<Fl_Color>(c)); }
  void color_rgb(unsigned char r, unsigned char g, unsigned char b) override {
    fl_color(r, g, b);
  }
  void line(int x1, int y1, int x2, int y2) override { fl_line(x1, y1, x2, y2); }
  void rect(int x, int y, int w, int h) override { fl_rect(x, y, w, h); }
  void rectf(int x, int y, int w, int h) override { fl_rectf(x, y, w, h); }
  void pie(int x, int y, int w, int h, double a1, double a2) override {
    fl_pie(x, y, w, h, a1, a2);
  }
  void arc(int x, int y, int w, int h, double a1, double a2) override {
    fl_arc(x, y, w, h, a1, a2);
  }
  void polygon(int x0, int y0, int x1, int y1, int x2, int y2, int x3,
               int y3) override {
    fl_polygon(x0, y0, x1, y1, x2, y2, x3, y3);
  }
  void loop(int x0, int y0, int x1, int y1, int x2, int y2, int x3,
            int y3) override {
    fl_loop(x0, y0, x1, y1, x2, y2, x3, y3);
  }
};

// Painting while an event is handled: under FLTK 1.3 it only shows when
// the view's window is made current first (which also resets the clip).
static bool drawing_paint_target() {
  // A null drawing, a window not yet shown or a hidden parent all mean there is nothing to paint
  // on.
  Fl_Window *w = drawing ? drawing->window() : nullptr;
  if (w == nullptr || !w->shown() || !drawing->visible_r()) return false;
  w->make_current();
  return true;
}

// The target is prepared anew for each call. When it is refused only the paint is skipped: an edit
// such as remove_marriage still changes the status.
class DrawingPainterFltk : public ViewPainter {
 public:
  void draw_individual(Individual *ind, int colour) override {
    if (drawing_paint_target()) view_draw_individual(ind, colour);
  }
  void draw_marriage(Marriage *m, int colour) override {
    if (drawing_paint_target()) view_draw_marriage(m, colour);
  }
  void erase_individual_symbol(Individual *ind, int colour) override {
    if (drawing_paint_target()) view_erase_individual_symbol(ind, colour);
  }
};

static DrawingSurfaceFltk drawing_surface;
static DrawingPainterFltk drawing_painter;

Drawing::Drawing(int x, int y, int w, int h, const char *label)
    : Fl_Widget(x, y, w, h, label) {
  view_surface = &drawing_surface;
  view_painter = &drawing_painter;
}

// FLTK has already made the window current and set the clip when it calls this, so
// drawing_paint_target is not needed.
void Drawing::draw() { view_draw(w(), h()); }

static void drawing_field(Fl_Input *field, const char *text, bool active) {
  if (field == nullptr) return;
  // value() copies the text, so the PickFields it comes from may be a local.
  field->value(text);
  if (active)
    field->activate();
  else
    field->deactivate();
}

static void drawing_show_pick(const PickFields &f) {
  // Without this flag the identity and index fields keep their text and state; the label is
  // updated either way.
  if (f.search_fields_change) {
    drawing_field(identity_input, f.identity_text, f.identity_active);
    drawing_field(index_input, f.index_text, f.index_active);
  }
  drawing_field(label_input, f.label_text, f.label_active);
}

bool pick_at(int px, int py) {
  PickFields f;
  bool hit = view_pick(px, py, &f);
  drawing_show_pick(f);
  return hit;
}

// Applies what the pointer logic decided; returns the handler's result.
static int drawing_apply(const PointerAction &a, const PickFields &f) {
  if (a.picked) drawing_show_pick(f);
  if (a.alert_married) ui_alert("cannot remove married individuals");
  if (a.cursor != VIEW_CURSOR_KEEP) set_view_cursor(a.cursor);
  if (a.choose_colour && picked_individual) {
    // The chooser takes the three bytes by reference and writes them only on OK, so cancelling
    // keeps the colour.
    unsigned char *c = picked_individual->color;
    fl_color_chooser("Select color", c[0], c[1], c[2]);
  }
  return a.result;
}

int Drawing::handle(int event) {
  PickFields f{};
  switch (event) {
    case FL_PUSH:
      // redraw() only marks the widget; the draw comes later and shows what view_press has
      // changed.
      redraw();
      return drawing_apply(
          view_press(Fl::event_button(), Fl::event_x(), Fl::event_y(), &f), f);
    case FL_DRAG: {
      // A drag bypasses drawing_apply, so only its result counts here, and a zero result saves the
      // redraw.
      PointerAction a = view_drag(Fl::event_x(), Fl::event_y());
      if (a.result) redraw();
      return a.result;
    }
    case FL_RELEASE:
      return drawing_apply(view_release(), f);
    case FL_ENTER:
      redraw();
      return drawing_apply(view_enter(), f);
    case FL_MOVE:
      return drawing_apply(view_move(Fl::event_x(), Fl::event_y(), &f), f);
    default:
      return 0;
  }
}

void full_repaint() {
  if (drawing == nullptr) return;
  // Hiding makes FLTK redraw the parent behind the widget, which clears old symbols; redraw()
  // alone would just call draw() again.
  drawing->hide();
  drawing->show();
}
