// Menu commands of the Edit and Motion menus: edit modes, colours, Align.
#include "view/edit_commands.h"

// TODO: these commands come with their own work.
void remove_mode_cb(Fl_Widget *, void *) {}
void colors_cb(Fl_Widget *, void *) {}
void align_cb(Fl_Widget *, void *) {}
void motion_cb(Fl_Widget *, void *) {}
