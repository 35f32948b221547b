// The two pedigree file formats: the own .qlmc format and trabeck.
#ifndef QUILMARK_STORE_QLMC_FORMAT_H
#define QUILMARK_STORE_QLMC_FORMAT_H

#include <cstdio>

enum FileFormat { FORMAT_QLMC = 0, FORMAT_TRABECK = 1 };

// Size of the line buffer that read_data_line fills.
const int DATA_LINE_SIZE = 512;
// Longest id word the reader accepts; a longer one refuses the file.
const int ID_MAX_LENGTH = 127;
// Characters taken for a label, counted from just behind the id.
const int LABEL_READ_LENGTH = 128;
// Longest label that reads back whole: the blank behind the id is one of
// the LABEL_READ_LENGTH characters taken.
const int LABEL_MAX_LENGTH = LABEL_READ_LENGTH - 1;
// The id word written for an individual with an empty id and a label:
// without it the label's first word would read back as the id. The
// reader takes this word as an empty id.
#define EMPTY_ID_MARK "\"\""

// Identities are single words of printable bytes, so that a file holds
// them as they are: in id (null allowed), every blank or control byte
// becomes '_', and EMPTY_ID_MARK, the files' word for no id, becomes "".
void store_clean_identity(char *id);

// Labels stay on their line and keep their first characters through a
// file: in label (null allowed), every control byte (but a tab when
// keep_tab) becomes a blank, then leading blanks, which no file keeps, go.
void store_clean_label(char *label, bool keep_tab);

// Writes the whole store to fp (opened for writing) under the given name.
// Records' statuses are left as they were; numbers are written in the C
// locale. Write errors are left on the stream (ferror) for the caller.
void write_qlmc(FILE *fp, const char *name, int format);

// Reads fp into a newly allocated store. Returns 0, leaving an empty store,
// when the file is not accepted; else 1 + the number of trait lines skipped.
int read_qlmc(FILE *fp, int format);

// Reads the next line that does not begin with '.' into buf (at least
// DATA_LINE_SIZE bytes): at most 511 characters, the rest of a longer line
// skipped, a line end of "\r\n" kept as "\n". Returns 1, or 0 at end of file.
int read_data_line(FILE *fp, char *buf);

#endif
