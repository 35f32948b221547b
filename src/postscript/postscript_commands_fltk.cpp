// Make Eps and the print command.
#include "postscript/postscript_commands.h"

// TODO: these commands come with their own work.
void make_eps_cb(Fl_Widget *, void *) {}
void print_cb(Fl_Widget *, void *) {}
