// Menu commands that load and write pedigree files.
#ifndef QUILMARK_VIEW_FILE_COMMANDS_H
#define QUILMARK_VIEW_FILE_COMMANDS_H

class Fl_Widget;

void open_cb(Fl_Widget *w, void *data);
void save_cb(Fl_Widget *w, void *data);
void save_as_cb(Fl_Widget *w, void *data);
void quit_cb(Fl_Widget *w, void *data);

#endif
