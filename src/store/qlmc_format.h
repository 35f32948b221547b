// The two pedigree file formats: the own .qlmc format and trabeck.
#ifndef QUILMARK_STORE_QLMC_FORMAT_H
#define QUILMARK_STORE_QLMC_FORMAT_H

#include <cstdio>

enum FileFormat { FORMAT_QLMC = 0, FORMAT_TRABECK = 1 };

// Size of the line buffer that read_data_line fills.
const int DATA_LINE_SIZE = 512;

// Writes the whole store to fp (opened for writing) under the given name.
// Write errors are left on the stream (ferror) for the caller to check.
void write_qlmc(FILE *fp, const char *name, int format);

// Reads fp into a newly allocated store. Returns 0 when the file is not
// accepted (leaving an empty store), else 1 + the number of trait lines
// skipped.
int read_qlmc(FILE *fp, int format);

// Reads the next line that does not begin with '.' into buf (at least
// DATA_LINE_SIZE bytes). Returns 1, or 0 at end of file.
int read_data_line(FILE *fp, char *buf);

#endif
