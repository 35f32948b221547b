// Replacing a file safely: the new contents are made whole first, and the
// target changes only once every write worked. Usually they go to a fresh
// file beside the target, which is renamed over it; where a rename would
// change what the file is (its other hard links, its owner or group) or
// no file can be made beside it, the target is overwritten in place.
#ifndef QUILMARK_STORE_SAFE_FILE_H
#define QUILMARK_STORE_SAFE_FILE_H

#include <cstddef>
#include <cstdio>
#include <string>

struct SafeFile {
  FILE *fp = nullptr;     // the stream to write to
  std::string target;     // the file to replace, its links followed
  std::string temp;       // the fresh file beside it; "" when in place
  int fd = -1;            // the target, open to be written in place; or -1
  char *data = nullptr;   // in place: the new contents, which fp writes
  size_t size = 0;        // their length
};

// Gets the new contents ready: a fresh file beside target (or beside the
// file that target's symbolic links lead to), given the owner, group and
// permissions of the file it will replace (those of a new file when there
// is none); or, to be written in place, target opened for writing and a
// stream into memory. Returns false, with nothing created, when neither
// works or target is a folder, a device or a file without write access.
bool safe_file_open(SafeFile *f, const char *target);

// Flushes, checks and closes the stream, then renames the fresh file over
// the target, or overwrites the target with the new contents. Returns
// false (and removes the fresh file) on any failure; the target is then
// unchanged.
bool safe_file_commit(SafeFile *f);

// Closes the stream and removes the fresh file; the target is unchanged.
void safe_file_abandon(SafeFile *f);

#endif
