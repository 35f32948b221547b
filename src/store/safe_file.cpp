// Safe replacement of files: a fresh file renamed over the target, or the
// target overwritten in place once the new contents are whole.
#include "store/safe_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Where the new contents go, as an overwrite by fopen would put them: an
// existing file through its symbolic links, its status in *st; for a new
// file st_nlink is 0 and st_mode the permissions fopen would give. False
// for what fopen could not write or a rename must not replace: a folder,
// a device, a file without write access.
static bool safe_file_resolve(const char *target, std::string *real,
                              struct stat *st) {
  if (stat(target, st) != 0) {
    if (errno != ENOENT) return false;
    mode_t mask = umask(0);
    umask(mask);
    memset(st, 0, sizeof *st);
    st->st_mode = 0666 & ~mask;
    *real = target;
    return true;
  }
  if (!S_ISREG(st->st_mode) || access(target, W_OK) != 0) return false;
  char buf[PATH_MAX];
  if (!realpath(target, buf)) return false;
  *real = buf;
  return true;
}

// Makes the fresh file beside the target. A rename may put it in the
// target's place only where it is the same file to everyone else: the
// target has no other name, and the fresh file takes its owner and group
// (only root may give a file away). False, with nothing left, otherwise.
static bool safe_file_make_beside(SafeFile *f, const struct stat &st) {
  if (st.st_nlink > 1) return false;
  f->temp = f->target + ".XXXXXX";
  int fd = mkstemp(&f->temp[0]);
  if (fd >= 0) {
    // The owner first, as a new owner clears the set-id bits; mkstemp
    // makes the file private, so the permissions follow.
    bool same = st.st_nlink == 0 || fchown(fd, st.st_uid, st.st_gid) == 0;
    if (same && fchmod(fd, st.st_mode & 07777) == 0)
      f->fp = fdopen(fd, "w");
    if (f->fp) return true;
    close(fd);
    unlink(f->temp.c_str());
  }
  f->temp.clear();
  return false;
}

// Opens the target to be overwritten in place, for reading too where it
// may be read (so that a failed overwrite can be undone), and a stream
// that gathers the new contents in memory.
static bool safe_file_open_in_place(SafeFile *f) {
  f->fd = open(f->target.c_str(), O_RDWR | O_CLOEXEC);
  if (f->fd < 0) f->fd = open(f->target.c_str(), O_WRONLY | O_CLOEXEC);
  if (f->fd < 0) return false;
  f->fp = open_memstream(&f->data, &f->size);
  if (f->fp) return true;
  close(f->fd);
  f->fd = -1;
  return false;
}

bool safe_file_open(SafeFile *f, const char *target) {
  f->fp = nullptr;
  f->temp.clear();
  f->fd = -1;
  f->data = nullptr;
  f->size = 0;
  struct stat st;
  if (!target || !target[0] || !safe_file_resolve(target, &f->target, &st))
    return false;
  if (safe_file_make_beside(f, st)) return true;
  // An existing file is still written as a plain overwrite would reach it.
  return st.st_nlink > 0 && safe_file_open_in_place(f);
}

// Writes the n bytes at p from the start of the file; false at the first
// write that fails.
static bool safe_file_write_all(int fd, const char *p, size_t n) {
  size_t done = 0;
  while (done < n) {
    ssize_t w = pwrite(fd, p + done, n - done, done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    done += w;
  }
  return true;
}

// A copy of the file's first n bytes in *old, or null when they cannot be
// read (a file open for writing only). False when memory is short.
static bool safe_file_read_old(int fd, size_t n, char **old) {
  *old = nullptr;
  char *buf = static_cast<char *>(malloc(n ? n : 1));
  if (!buf) return false;
  size_t got = 0;
  while (got < n) {
    ssize_t r = pread(fd, buf + got, n - got, got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    got += r;
  }
  if (got == n)
    *old = buf;
  else
    free(buf);
  return true;
}

// Puts back the old n bytes, if any were overwritten, and the old length.
// Bytes that cannot be written again were out of the overwrite's reach
// too, so they are still the old ones.
static bool safe_file_restore(int fd, const char *old, size_t n) {
  bool ok = !old || safe_file_write_all(fd, old, n);
  ok = ftruncate(fd, n) == 0 && ok;
  return fsync(fd) == 0 && ok;
}

// Overwrites the file open as fd with the n bytes at data. The room for
// them is taken before any old byte changes, so a full disk or quota is
// met with the file intact; when a later step fails, the old bytes go back.
static bool safe_file_overwrite(int fd, const char *data, size_t n) {
  struct stat st;
  char *old;
  if (fstat(fd, &st) != 0 || !safe_file_read_old(fd, st.st_size, &old))
    return false;
  int err = 0;
  if (n > 0) {
    do err = posix_fallocate(fd, 0, n);
    while (err == EINTR);
  }
  bool ok = err == 0 && safe_file_write_all(fd, data, n) &&
            ftruncate(fd, n) == 0 && fsync(fd) == 0;
  if (!ok) safe_file_restore(fd, err == 0 ? old : nullptr, st.st_size);
  free(old);
  return ok;
}

// Closes the target and frees the new contents of a write in place.
static void safe_file_release(SafeFile *f) {
  if (f->fd >= 0) close(f->fd);
  f->fd = -1;
  free(f->data);
  f->data = nullptr;
  f->size = 0;
}

// Makes the rename last through a crash. The new contents are in place by
// then, so a folder that cannot be synced fails nothing.
static void safe_file_sync_folder(const std::string &path) {
  size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "."
                    : slash == 0               ? "/"
                                               : path.substr(0, slash);
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool safe_file_commit(SafeFile *f) {
  if (!f->fp) return false;
  bool ok = fflush(f->fp) == 0 && !ferror(f->fp);
  if (f->fd >= 0) {
    // Closing the memory stream leaves the whole contents in data.
    ok = fclose(f->fp) == 0 && ok;
    f->fp = nullptr;
    ok = ok && safe_file_overwrite(f->fd, f->data, f->size);
    safe_file_release(f);
    return ok;
  }
  ok = fsync(fileno(f->fp)) == 0 && ok;
  ok = fclose(f->fp) == 0 && ok;
  f->fp = nullptr;
  if (ok) ok = rename(f->temp.c_str(), f->target.c_str()) == 0;
  if (ok)
    safe_file_sync_folder(f->target);
  else
    unlink(f->temp.c_str());
  f->temp.clear();
  return ok;
}

void safe_file_abandon(SafeFile *f) {
  if (f->fp) fclose(f->fp);
  f->fp = nullptr;
  if (!f->temp.empty()) unlink(f->temp.c_str());
  f->temp.clear();
  safe_file_release(f);
}
