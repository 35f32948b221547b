// The pedigree view widget. Its drawing and pointer logic live in
// drawing_core.h and picking.h; the widget applies their results.
#ifndef QUILMARK_VIEW_DRAWING_H
#define QUILMARK_VIEW_DRAWING_H

#include <FL/Fl_Widget.H>

class Drawing : public Fl_Widget {
 public:
  // Also installs the toolkit's drawing surface and painter of the view.
  Drawing(int x, int y, int w, int h, const char *label = nullptr);
  void draw() override;
  int handle(int event) override;
};

extern Drawing *drawing;  // the main window's view

// Repaints the whole view, background included (hide, then show).
void full_repaint();

// Picks at window point (px, py) and shows the result in the three fields;
// false when nothing was hit (the edit mode then ends).
bool pick_at(int px, int py);

#endif
