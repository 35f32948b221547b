// Replacing a file safely: the new contents go to a fresh file beside the
// target, which is renamed over the target only when every write worked.
#ifndef QUILMARK_STORE_SAFE_FILE_H
#define QUILMARK_STORE_SAFE_FILE_H

#include <cstdio>
#include <string>

struct SafeFile {
  FILE *fp = nullptr;   // the stream to write to
  std::string target;   // the file to replace, its links followed
  std::string temp;     // the fresh file beside it
};

// Creates the fresh file beside target, or beside the file that target's
// symbolic links lead to, with the permissions of the file it will replace
// (those of a new file when there is none). Returns false, with nothing
// created, when that fails or target is a folder, a device or a file
// without write access.
bool safe_file_open(SafeFile *f, const char *target);

// Flushes, checks and closes the stream, then renames the fresh file over
// the target. Returns false (and removes the fresh file) on any failure;
// the target is then unchanged.
bool safe_file_commit(SafeFile *f);

// Closes and removes the fresh file; the target is unchanged.
void safe_file_abandon(SafeFile *f);

#endif
