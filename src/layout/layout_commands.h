// The Tidy and Annealing commands.
#ifndef QUILMARK_LAYOUT_LAYOUT_COMMANDS_H
#define QUILMARK_LAYOUT_LAYOUT_COMMANDS_H

class Fl_Widget;

void tidy_cb(Fl_Widget *w, void *data);
void annealing_cb(Fl_Widget *w, void *data);

#endif
