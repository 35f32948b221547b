// The Tidy command of the Edit menu.
#include "layout/layout_commands.h"
#include "layout/placement.h"
#include "layout/tidy.h"
#include "view/alert.h"
#include "view/drawing.h"

void tidy_cb(Fl_Widget *, void *) {
  PositionSnapshot before;
  save_positions(&before);
  if (!tidy_layout()) return;  // nothing to lay out
  full_repaint();
  if (!ui_ask("do you like it?")) {
    restore_positions(&before);
    full_repaint();
  }
}
