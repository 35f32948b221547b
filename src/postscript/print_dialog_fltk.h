// The print dialog and the print command.
#ifndef QUILMARK_POSTSCRIPT_PRINT_DIALOG_FLTK_H
#define QUILMARK_POSTSCRIPT_PRINT_DIALOG_FLTK_H

#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Float_Input.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Window.H>

// The options of a print job; built once and kept, so typed values stay.
class PrintPS : public Fl_Window {
 public:
  Fl_Input *title_input;             // title of the drawing
  Fl_Round_Button *option_buttons[5];  // frame, icons, identity, labels, landscape
  Fl_Float_Input *margins_input;     // inch
  Fl_Float_Input *title_size_input;  // point
  Fl_Float_Input *text_size_input;   // point
  Fl_Float_Input *icon_size_input;   // point
  Fl_Float_Input *line_width_input;  // point
  Fl_Float_Input *elbow_room_input;  // point
  Fl_Float_Input *extra_margin_input;  // point
  Fl_Return_Button *ok_button;
  Fl_Button *cancel_button;
  Fl_Choice *medium_choice;          // item position = Medium code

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
