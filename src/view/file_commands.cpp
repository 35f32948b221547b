// Loading and writing pedigree files, and the messages that report them.
#include "view/file_commands.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "store/qlmc_format.h"
#include "store/safe_file.h"
#include "store/store.h"
#include "view/session.h"

int view_load_pedigree(const char *path, int format, int *dropped) {
  *dropped = 0;
  pedigree_loaded = false;
  if (strlen(path) >= PATH_SIZE) return FILE_CANNOT_OPEN;
  FILE *fp = fopen(path, "r");
  if (!fp) return FILE_CANNOT_OPEN;
  int n = read_qlmc(fp, format);
  fclose(fp);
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

// The file that a write replaces: the end of a chain of symbolic links,
// so that a save through a link keeps the link. Empty when the path
// names something that a plain open for writing would refuse or that is
// no regular file (a folder, a device), which a rename must not replace.
static bool view_write_target(const char *path, std::string *target,
                              struct stat *st, bool *exists) {
  *exists = false;
  if (!path[0]) return false;
  *exists = stat(path, st) == 0;
  if (!*exists) {
    *target = path;
    return errno == ENOENT;
  }
  if (!S_ISREG(st->st_mode) || access(path, W_OK) != 0) return false;
  char real[PATH_MAX];
  if (!realpath(path, real)) return false;
  *target = real;
  return true;
}

int view_write_pedigree(const char *path, int format) {
  std::string target;
  struct stat st;
  bool exists;
  if (!view_write_target(path, &target, &st, &exists)) return FILE_CANNOT_OPEN;
  SafeFile f;
  if (!safe_file_open(&f, target.c_str())) return FILE_CANNOT_OPEN;
  // A replaced file keeps its permissions, as it would when overwritten.
  if (exists) fchmod(fileno(f.fp), st.st_mode & 07777);
  write_qlmc(f.fp, path, format);
  if (!safe_file_commit(&f)) return FILE_WRITE_FAILED;
  return FILE_DONE;
}

int view_save_as(const char *name, int format) {
  if (strlen(name) >= PATH_SIZE) return FILE_CANNOT_OPEN;
  int outcome = view_write_pedigree(name, format);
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
