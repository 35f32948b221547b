// Whole numbers typed into fields.
#include "store/text_numbers.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

// Lets strtol parse, clearing errno first so that a stale ERANGE cannot refuse a good number.
int read_leading_int(const char *text, int *value) {
  errno = 0;
  long v = strtol(text ? text : "", nullptr, 10);
  if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return 0;
  *value = static_cast<int>(v);
  return 1;
}
