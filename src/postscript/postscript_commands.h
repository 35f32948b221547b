// Make Eps and the print command.
#ifndef QUILMARK_POSTSCRIPT_POSTSCRIPT_COMMANDS_H
#define QUILMARK_POSTSCRIPT_POSTSCRIPT_COMMANDS_H

class Fl_Widget;

void make_eps_cb(Fl_Widget *w, void *data);
void print_cb(Fl_Widget *w, void *data);

#endif
