// The painting that moves and edits do while they handle an event. The
// view's widget paints on the screen; tests record the calls instead.
#ifndef QUILMARK_VIEW_PAINT_H
#define QUILMARK_VIEW_PAINT_H

#include "store/store.h"

// The toolkit's colour indices, for code that does not include it.
enum ViewColour { VIEW_GRAY = 49, VIEW_BLACK = 56, VIEW_BLUE = 216 };

class ViewPainter {
 public:
  virtual ~ViewPainter() = default;
  virtual void draw_individual(Individual *ind, int colour) = 0;
  virtual void draw_marriage(Marriage *m, int colour) = 0;
  virtual void erase_individual_symbol(Individual *ind, int colour) = 0;
};

extern ViewPainter *view_painter;  // null: nothing is painted

// Forward to view_painter when one is installed.
void draw_individual(Individual *ind, int colour);
void draw_marriage(Marriage *m, int colour);
void erase_individual_symbol(Individual *ind, int colour);

// True for a marriage whose node the view shows: one that is not nil_mar
// (or null) and not removed.
bool has_shown_node(const Marriage *m);

// Paints ind and, unless it is unlinked, the families it belongs to (its
// parents' and its own marriages that are not removed); painting in
// VIEW_GRAY also covers its symbol with the larger grey shape.
void paint_individual_and_families(Individual *ind, int colour);

#endif
