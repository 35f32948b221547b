// Reader and writer of the own and the trabeck pedigree formats.
#include "store/qlmc_format.h"

#include "store/store.h"

// TODO: the reader and the writer come with the file-format work.
void write_qlmc(FILE *, const char *, int) {}
int read_qlmc(FILE *, int) { return 0; }
int read_data_line(FILE *, char *) { return 0; }
