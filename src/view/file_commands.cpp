// Loading and writing pedigree files, and the messages that report them.
#include "view/file_commands.h"

#include <cstdio>
#include <cstring>

#include "store/qlmc_format.h"
#include "store/read_file.h"
#include "store/safe_file.h"
#include "store/store.h"
#include "view/session.h"

// Moves a pedigree between the store and disk and turns the outcome into message text, without
// using the toolkit. Loading and writing return a FileOutcome, which the matching message function
// formats, giving an empty string when there is nothing to report. Of these functions only
// view_save_as changes the current path.
int view_load_pedigree(const char *path, int format, int *dropped) {
  *dropped = 0;
  // Cleared before the first check, so every early return leaves it false.
  pedigree_loaded = false;
  if (strlen(path) >= PATH_SIZE) return FILE_CANNOT_OPEN;
  FILE *fp = open_read_file(path);
  if (!fp) return FILE_CANNOT_OPEN;
  int n = read_qlmc(fp, format);
  fclose(fp);
  // The reader returns 0 for a refused file and otherwise one more than the dropped lines: 3 means
  // 2 dropped.
  if (n == 0) return FILE_BAD_FORMAT;
  pedigree_loaded = true;
  *dropped = n - 1;
  for (int k = 1; k <= mar_count; k++) mars[k].status = STATUS_PRESENT;
  for (int k = 1; k <= ind_count; k++) inds[k].status = STATUS_PRESENT;
  set_y_limits();
  return FILE_DONE;
}

void view_load_message(int outcome, int dropped, const char *path, char *buf,
                       size_t size) {
  // A count of 1 completes the stem to "trait", 2 or more to "traits".
  if (outcome == FILE_CANNOT_OPEN)
    snprintf(buf, size, "Cannot open %s", path);
  else if (outcome == FILE_BAD_FORMAT)
    snprintf(buf, size, "File error: %s is not in correct format", path);
  else if (dropped > 0)
    snprintf(buf, size, "Warning: information on %d trai%s has been dropped",
             dropped, dropped >= 2 ? "ts" : "t");
  else
    snprintf(buf, size, "%s", "");
}

int view_write_pedigree(const char *path, int format) {
  // safe_file_open refuses what a plain open for writing would, and keeps
  // a replaced file's links and permissions.
  SafeFile f;
  if (!safe_file_open(&f, path)) return FILE_CANNOT_OPEN;
  write_qlmc(f.fp, path, format);
  if (!safe_file_commit(&f)) return FILE_WRITE_FAILED;
  return FILE_DONE;
}

int view_save_as(const char *name, int format) {
  if (strlen(name) >= PATH_SIZE) return FILE_CANNOT_OPEN;
  int outcome = view_write_pedigree(name, format);
  // Set only after a complete write, so a failed save leaves later saves on the old path.
  if (outcome == FILE_DONE) set_current_path(name);
  return outcome;
}

void view_write_message(int outcome, const char *path, char *buf,
                        size_t size) {
  if (outcome == FILE_CANNOT_OPEN)
    snprintf(buf, size, " Unable to open %s ", path);
  else if (outcome == FILE_WRITE_FAILED)
    snprintf(buf, size, " Unable to write %s ", path);
  else
    snprintf(buf, size, "%s", "");
}
