// The search and label fields, the labels file and Wipe labels.
#ifndef QUILMARK_VIEW_SEARCH_COMMANDS_H
#define QUILMARK_VIEW_SEARCH_COMMANDS_H

class Fl_Widget;

void select_by_index(Fl_Widget *w, void *data);
void select_by_identity(Fl_Widget *w, void *data);
void label_input_cb(Fl_Widget *w, void *data);
void import_labels_cb(Fl_Widget *w, void *data);
void wipe_labels_cb(Fl_Widget *w, void *data);

#endif
