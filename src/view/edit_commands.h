// Menu commands of the Edit and Motion menus: edit modes, colours, Align.
#ifndef QUILMARK_VIEW_EDIT_COMMANDS_H
#define QUILMARK_VIEW_EDIT_COMMANDS_H

class Fl_Widget;

void remove_mode_cb(Fl_Widget *w, void *data);
void colors_cb(Fl_Widget *w, void *data);
void align_cb(Fl_Widget *w, void *data);
void motion_cb(Fl_Widget *w, void *data);

#endif
