// Moves of individuals and marriage nodes.
#include "view/moves.h"

int motion_mode = MOTION_HORIZONTAL;
float x_min_limit = 0;
float x_max_limit = 1.0f;
float y_min_limit = 0;
float y_max_limit = 1.0f;
