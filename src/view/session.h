// State of the run shared by the commands: the pedigree in hand.
#ifndef QUILMARK_VIEW_SESSION_H
#define QUILMARK_VIEW_SESSION_H

const int PATH_SIZE = 512;  // current_path: at most 511 characters

extern char current_path[PATH_SIZE];  // path of the pedigree in hand
extern bool pedigree_loaded;          // true once a pedigree was read or imported

// Copies path into current_path when it fits (at most 511 characters).
// Returns false, leaving current_path unchanged, when it does not.
bool set_current_path(const char *path);

// y_max_limit = 1 - 0.27 / G and y_min_limit = 0.07 / G, G the number of
// generations (1 when there is none).
void set_y_limits();

#endif
