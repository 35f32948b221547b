// Moves of individuals and marriage nodes: motion modes, limits, row snapping.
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

#endif
