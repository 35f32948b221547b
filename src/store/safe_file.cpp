// Safe replacement of files through a temporary beside the target.
#include "store/safe_file.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

bool safe_file_open(SafeFile *f, const char *target) {
  f->fp = nullptr;
  f->target = target;
  f->temp = f->target + ".XXXXXX";
  int fd = mkstemp(&f->temp[0]);
  if (fd < 0) {
    f->temp.clear();
    return false;
  }
  // mkstemp makes the file private; give it what a plain fopen would.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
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
