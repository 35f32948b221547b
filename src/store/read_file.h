// Opening a file the user named for reading.
#ifndef QUILMARK_STORE_READ_FILE_H
#define QUILMARK_STORE_READ_FILE_H

#include <cstdio>

// Opens path for reading as a text stream. Null when it cannot be opened,
// and also for a folder: fopen takes one, but it holds no text to read.
FILE *open_read_file(const char *path);

#endif
