// Opening a file the user named for reading.
#include "store/read_file.h"

#include <sys/stat.h>

FILE *open_read_file(const char *path) {
  FILE *fp = fopen(path, "r");
  if (fp == nullptr) return nullptr;
  struct stat st;
  if (fstat(fileno(fp), &st) == 0 && S_ISDIR(st.st_mode)) {
    fclose(fp);
    return nullptr;
  }
  return fp;
}
