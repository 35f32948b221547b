// The Import > Text command.
#include "textimport/textimport_commands.h"

// TODO: these commands come with their own work.
void import_text_cb(Fl_Widget *, void *) {}
