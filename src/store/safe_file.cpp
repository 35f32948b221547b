// Safe replacement of files through a temporary beside the target.
#include "store/safe_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

// Where the new contents go, as an overwrite by fopen would put them: an
// existing file through its symbolic links, keeping its permissions in
// *mode. False for what fopen could not write or a rename must not
// replace: a folder, a device, a file without write access.
static bool safe_file_resolve(const char *target, std::string *real,
                              mode_t *mode) {
  struct stat st;
  if (stat(target, &st) != 0) {
    if (errno != ENOENT) return false;
    mode_t mask = umask(0);
    umask(mask);
    *real = target;
    *mode = 0666 & ~mask;
    return true;
  }
  if (!S_ISREG(st.st_mode) || access(target, W_OK) != 0) return false;
  char buf[PATH_MAX];
  if (!realpath(target, buf)) return false;
  *real = buf;
  *mode = st.st_mode & 07777;
  return true;
}

bool safe_file_open(SafeFile *f, const char *target) {
  f->fp = nullptr;
  f->temp.clear();
  mode_t mode;
  if (!target || !target[0] || !safe_file_resolve(target, &f->target, &mode))
    return false;
  f->temp = f->target + ".XXXXXX";
  int fd = mkstemp(&f->temp[0]);
  if (fd < 0) {
    f->temp.clear();
    return false;
  }
  // mkstemp makes the file private; give it what a plain fopen would.
  fchmod(fd, mode);
  f->fp = fdopen(fd, "w");
  if (!f->fp) {
    close(fd);
    unlink(f->temp.c_str());
    f->temp.clear();
    return false;
  }
  return true;
}

bool safe_file_commit(SafeFile *f) {
  if (!f->fp) return false;
  bool ok = fflush(f->fp) == 0 && !ferror(f->fp);
  ok = fsync(fileno(f->fp)) == 0 && ok;
  ok = fclose(f->fp) == 0 && ok;
  f->fp = nullptr;
  if (ok) ok = rename(f->temp.c_str(), f->target.c_str()) == 0;
  if (!ok) unlink(f->temp.c_str());
  f->temp.clear();
  return ok;
}

void safe_file_abandon(SafeFile *f) {
  if (f->fp) fclose(f->fp);
  f->fp = nullptr;
  if (!f->temp.empty()) unlink(f->temp.c_str());
  f->temp.clear();
}
