// The Import > Text command.
#ifndef QUILMARK_TEXTIMPORT_TEXTIMPORT_COMMANDS_H
#define QUILMARK_TEXTIMPORT_TEXTIMPORT_COMMANDS_H

class Fl_Widget;

void import_text_cb(Fl_Widget *w, void *data);

#endif
