// Dispatch of the incremental painting to the installed painter.
#include "view/paint.h"

ViewPainter *view_painter = nullptr;

void draw_individual(Individual *ind, int colour) {
  if (view_painter) view_painter->draw_individual(ind, colour);
}

void draw_marriage(Marriage *m, int colour) {
  if (view_painter) view_painter->draw_marriage(m, colour);
}

void erase_individual_symbol(Individual *ind, int colour) {
  if (view_painter) view_painter->erase_individual_symbol(ind, colour);
}
