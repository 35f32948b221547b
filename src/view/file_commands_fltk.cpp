// Menu commands that load and write pedigree files.
#include "view/file_commands.h"

// TODO: these commands come with their own work.
void open_cb(Fl_Widget *, void *) {}
void save_cb(Fl_Widget *, void *) {}
void save_as_cb(Fl_Widget *, void *) {}
void quit_cb(Fl_Widget *, void *) {}
