// Removal, colour and alignment edits. Removals and hiding paint what they
// take off the screen in VIEW_GRAY through view/paint.h; colour changes
// only change the data. Nothing here shows a message: callers on the
// toolkit side do.
#ifndef QUILMARK_VIEW_EDITS_H
#define QUILMARK_VIEW_EDITS_H

#include "store/store.h"

enum EditMode {
  EDIT_NONE = 0,
  EDIT_REMOVE_FAMILY = 1,
  EDIT_REMOVE_INDIVIDUAL = 2,
  EDIT_REMOVE_MARRIAGE = 3,
  EDIT_DROP_DOWNWARD = 4,
  EDIT_DROP_UPWARD = 5,
  EDIT_OR_DOWNWARD = 6,
  EDIT_OR_UPWARD = 7,
  EDIT_AND_DOWNWARD = 8,
  EDIT_AND_UPWARD = 9,
  EDIT_HIDE_COLOR = 10
};

// Codes of the two Colours entries that are commands, not modes.
const int COLORS_SET_ALL = 0;
const int COLORS_UNHIDE_ALL = 11;

extern int edit_mode;  // EditMode: what a left press on an object does

// Removes m and, depth first, everything connected to it through marriages
// that are not removed yet, painting it grey. Nothing if m is removed.
void remove_family(Marriage *m);

// Removes ind and everything connected to it the same way.
void remove_family_member(Individual *ind);

// Removes one unmarried individual (and its parents' marriage when that
// loses its last child). Returns 1, or 0 with nothing changed when ind has
// a marriage (a removed one counts): the caller then shows
// "cannot remove married individuals" and sets FL_CURSOR_DEFAULT.
int remove_individual(Individual *ind);

// Removes node m and paints its edges over; spouses and children stay.
void remove_marriage(Marriage *m);

// The colour walks from the clicked individual: Drop copies its colour,
// Or and And combine it bytewise, down to its descendants or up to its
// ancestors (not through removed ones). Each record passes its colour on
// again only when the colour changed, so inbred lines and cycles end.
void drop_color_downward(Individual *ind);
void drop_color_upward(Individual *ind);
void or_color_downward(Individual *ind);
void or_color_upward(Individual *ind);
void and_color_downward(Individual *ind);
void and_color_upward(Individual *ind);

// Hides every individual that is not removed and has ind's exact colour,
// ind included, painting over its symbol.
void hide_color(Individual *ind);

// The operation of edit mode 4 to 10 (the six walks, hide_color) on ind.
// Returns 1, or 0 for any other mode (nothing done).
int apply_color_mode(int mode, Individual *ind);

// Gives every individual that is not removed the colour (r, g, b).
void set_all_colors(unsigned char r, unsigned char g, unsigned char b);

// Makes every hidden individual present again.
void unhide_all();

// Pulls, in index order, every later height within 0.07 / G of a height to
// it, individuals and marriage nodes separately; x stays.
void align_rows();

#endif
