// The pedigree view widget.
#ifndef QUILMARK_VIEW_DRAWING_H
#define QUILMARK_VIEW_DRAWING_H

#include <FL/Fl_Widget.H>

class Drawing : public Fl_Widget {
 public:
  Drawing(int x, int y, int w, int h, const char *label = nullptr)
      : Fl_Widget(x, y, w, h, label) {}
  void draw() override;
  int handle(int event) override;
};

extern Drawing *drawing;  // the main window's view

// Repaints the whole view, background included (hide, then show).
void full_repaint();

#endif
