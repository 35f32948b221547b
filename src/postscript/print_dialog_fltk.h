// The print dialog and the print command.
#ifndef QUILMARK_POSTSCRIPT_PRINT_DIALOG_FLTK_H
#define QUILMARK_POSTSCRIPT_PRINT_DIALOG_FLTK_H

#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Item.H>

#include "postscript/ps_dialog_fltk.h"

// The options of a print job; built once and kept, so typed values stay.
// The fifth option button is "landscape".
class PrintPS : public Fl_Window, public PsDialogWidgets {
 public:
  Fl_Choice *medium_choice;  // item position = Medium code

  // Builds the modal window and its children with their defaults and
  // stores the three global field pointers.
  PrintPS();
};

extern PrintPS *print_dialog;             // null until the first print; kept
extern Fl_Float_Input *print_height_input;  // paper height, inch
extern Fl_Float_Input *print_width_input;   // paper width, inch
extern Fl_Input *printer_command_input;     // shell command, file name appended
extern Fl_Menu_Item medium_menu[11];        // the ten media and the end

// Callback of the medium choice: writes the chosen medium's height and
// width in inches into the two size fields; "default" changes nothing.
void set_medium_size(Fl_Widget *w, void *data);

// Runs the dialog and, on OK, prints through the printer command;
// refusals and failures are reported in alerts.
void print_pedigree();

#endif
