// The Tidy layout: rows by generation, the present x order stretched over
// the width of the drawing.
#ifndef QUILMARK_LAYOUT_TIDY_H
#define QUILMARK_LAYOUT_TIDY_H

// Puts every individual on its generation's row centre and every marriage
// node on a row boundary, stretches all x over the width, sets
// coordinates_set. Returns 1, or 0 without a change when there is no
// individual (or no generation row) to lay out.
int tidy_layout();

#endif
