// The pedigree view widget: drawing and pointer handling.
#include "view/drawing.h"

Drawing *drawing = nullptr;

// TODO: drawing and picking come with the view work.
void Drawing::draw() {}
int Drawing::handle(int event) { return Fl_Widget::handle(event); }

void full_repaint() {
  drawing->hide();
  drawing->show();
}
