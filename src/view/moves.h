// Moves of individuals and marriage nodes: motion modes, limits, row snapping.
// Every move repaints what it touches through view/paint.h: the old picture
// in VIEW_GRAY, then the new one in the colour given (VIEW_BLACK).
#ifndef QUILMARK_VIEW_MOVES_H
#define QUILMARK_VIEW_MOVES_H

#include "store/store.h"

enum MotionMode {
  MOTION_FREE = 0,
  MOTION_HORIZONTAL = 1,
  MOTION_VERTICAL = 2,
  MOTION_ROUNDING = 3
};

extern int motion_mode;    // MotionMode; MOTION_HORIZONTAL at start
extern float x_min_limit;  // world limits of moves; set at start
extern float x_max_limit;
extern float y_min_limit;  // set by set_y_limits after every load
extern float y_max_limit;

// The y that ind may take when asked to go to y: below its parents' node,
// inside the y limits, above the first own node that lies above y.
float clamp_individual_y(const Individual *ind, float y);

// Moves ind to (x, y) within the limits and repaints it and its families
// (nothing is painted for a removed individual). A NaN coordinate keeps
// the present one.
void move_individual(Individual *ind, float x, float y, int colour);

// Moves node m to (x, y), pulled inside the limits (1.03 x the lower, 0.97 x
// the upper), and repaints its family. A NaN coordinate keeps the present one.
void move_marriage(Marriage *m, float x, float y, int colour);

// Centre of the generation row holding y, on the four-decimal grid.
// NaN gives the top row.
float snap_individual_y(float y);

// Boundary between generation rows nearest to y, on the four-decimal grid
// (a half goes to the lower one). NaN gives the top boundary.
float snap_marriage_y(float y);

// Moves ind to (x, y) and every marriage node and descendant below it by
// the same offset, each record once; spouses stay. Ends on a cycle.
void move_individual_subtree(Individual *ind, float x, float y, int colour);

// Moves node m to (x, y) and its children's lines of descent by the same
// offset, each record once; both spouses stay.
void move_marriage_subtree(Marriage *m, float x, float y, int colour);

// One left-button drag step to the pointer's world point (wx, wy) as
// motion_mode says: on ind, or on m when ind is null; nothing when both are.
void drag_step(Individual *ind, Marriage *m, float wx, float wy);

// One middle-button drag step: the line of descent of ind (or of m when ind
// is null) to (wx, wy).
void subtree_drag_step(Individual *ind, Marriage *m, float wx, float wy);

// The snap of a left press under MOTION_ROUNDING (nothing in other modes):
// x goes to the press's world x (press_x / view_scale_x), y snaps from the
// object's own y. On ind, or on m when ind is null.
void press_snap(Individual *ind, Marriage *m, float press_world_x);

#endif
