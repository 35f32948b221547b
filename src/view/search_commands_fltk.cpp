// The search and label fields, the labels file and Wipe labels.
#include "view/search_commands.h"

// TODO: these commands come with their own work.
void select_by_index(Fl_Widget *, void *) {}
void select_by_identity(Fl_Widget *, void *) {}
void label_input_cb(Fl_Widget *, void *) {}
void import_labels_cb(Fl_Widget *, void *) {}
void wipe_labels_cb(Fl_Widget *, void *) {}
