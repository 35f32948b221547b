// Dispatch of the incremental painting to the installed painter.
#include "view/paint.h"

// Passes painting requests to the installed painter, or drops them when there is none, and
// repaints an individual together with its families.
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

bool has_shown_node(const Marriage *m) {
  return m != nullptr && m != nil_mar && m->status != STATUS_REMOVED;
}

// move_individual calls this in grey before it changes x and y, then again in the new colour.
void paint_individual_and_families(Individual *ind, int colour) {
  draw_individual(ind, colour);
  if (!is_unlinked(ind)) {
    if (has_shown_node(ind->parents)) draw_marriage(ind->parents, colour);
    for (MarListNode *c = ind->marriages; c != nil_marlist; c = c->next)
      if (has_shown_node(c->mar)) draw_marriage(c->mar, colour);
  }
  // Comes last so that the larger grey shape lies over everything painted above.
  if (colour == VIEW_GRAY) erase_individual_symbol(ind, VIEW_GRAY);
}
