// The Tidy and Annealing commands.
#include "layout/layout_commands.h"

// TODO: these commands come with their own work.
void tidy_cb(Fl_Widget *, void *) {}
void annealing_cb(Fl_Widget *, void *) {}
