// State of the run shared by the commands.
#include "view/session.h"

#include <cstring>

#include "store/store.h"
#include "view/moves.h"

char current_path[PATH_SIZE] = "";
bool pedigree_loaded = false;

bool set_current_path(const char *path) {
  size_t n = strlen(path);
  if (n >= sizeof current_path) return false;
  memcpy(current_path, path, n + 1);
  return true;
}

void set_y_limits() {
  // A pedigree without individuals has no generation; one row stands in.
  double g = highest_generation > 0 ? highest_generation : 1;
  y_max_limit = static_cast<float>(1 - 0.27 / g);
  y_min_limit = static_cast<float>(0.07 / g);
}
