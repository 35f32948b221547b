// The main window: menu bar, the three fields and the view.
#ifndef QUILMARK_VIEW_MAIN_WINDOW_H
#define QUILMARK_VIEW_MAIN_WINDOW_H

#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Window.H>

extern Fl_Menu_Item main_menu[42];  // the menu bar's table, used in place
extern Fl_Window *main_window;
extern Fl_Menu_Bar *menu_bar;
extern Fl_Input *index_input;       // index field
extern Fl_Input *identity_input;    // identity field
extern Fl_Input *label_input;       // label field

// Builds the main window and its children; the window's group stays open.
Fl_Window *build_main_window();

// Switches the menus to the loaded state; the caller redraws the menu bar.
void enable_pedigree_menus();

#endif
