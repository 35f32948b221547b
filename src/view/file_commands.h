// Menu commands that load and write pedigree files, and the logic behind
// them that needs no toolkit.
#ifndef QUILMARK_VIEW_FILE_COMMANDS_H
#define QUILMARK_VIEW_FILE_COMMANDS_H

#include <cstddef>

class Fl_Widget;

// Outcome of loading or writing a pedigree file.
enum FileOutcome {
  FILE_DONE = 0,          // read or written whole
  FILE_CANNOT_OPEN = 1,   // not opened (also a name too long to hold)
  FILE_BAD_FORMAT = 2,    // the reader refused the file
  FILE_WRITE_FAILED = 3   // a write, the flush or the replacement failed
};

// Size of a buffer that holds any message of the file commands.
const int FILE_MESSAGE_SIZE = 4096;

// Reads path in format into the store. On success makes every record
// present, sets the y limits and pedigree_loaded, and puts the number of
// skipped trait lines in *dropped. Returns a FileOutcome.
int view_load_pedigree(const char *path, int format, int *dropped);

// The alert text for a load's outcome on path, or "" when there is
// nothing to tell (a load without dropped trait lines).
void view_load_message(int outcome, int dropped, const char *path, char *buf,
                       size_t size);

// Writes the whole store in format to path, replacing an existing file only
// when every write worked. Returns FILE_DONE, FILE_CANNOT_OPEN (nothing
// written) or FILE_WRITE_FAILED; on failure path is as it was.
int view_write_pedigree(const char *path, int format);

// Writes the store to name like view_write_pedigree and, when that
// worked, makes name the current path. On failure current_path is kept.
int view_save_as(const char *name, int format);

// The alert text for a write's outcome on path, or "" when it worked.
void view_write_message(int outcome, const char *path, char *buf, size_t size);

// Opens the pedigree file current_path (a FileFormat) and makes it the
// pedigree of the run; reports through alerts; leaves pedigree_loaded.
void open_pedigree(int format);

// Copies name into current_path and opens it; a name too long for
// current_path is refused with the open command's alert.
void open_named_pedigree(const char *name, int format);

void open_cb(Fl_Widget *w, void *data);
void save_cb(Fl_Widget *w, void *data);
void save_as_cb(Fl_Widget *w, void *data);
void quit_cb(Fl_Widget *w, void *data);

#endif
