// The Make Eps dialog and command.
#ifndef QUILMARK_POSTSCRIPT_EPS_DIALOG_FLTK_H
#define QUILMARK_POSTSCRIPT_EPS_DIALOG_FLTK_H

#include <FL/Fl_Button.H>
#include <FL/Fl_Float_Input.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Window.H>

// The options of an EPS file; built once and kept, so typed values stay.
class doEPS : public Fl_Window {
 public:
  Fl_Input *file_name_input;         // name of the file to write
  Fl_Input *title_input;             // title of the drawing
  Fl_Round_Button *option_buttons[5];  // frame, icons, identity, labels, rotate
  Fl_Float_Input *height_input;      // inch
  Fl_Float_Input *width_input;       // inch
  Fl_Float_Input *margins_input;     // inch
  Fl_Float_Input *title_size_input;  // point
  Fl_Float_Input *text_size_input;   // point
  Fl_Float_Input *icon_size_input;   // point
  Fl_Float_Input *line_width_input;  // point
  Fl_Float_Input *elbow_room_input;  // point
  Fl_Float_Input *extra_margin_input;  // point
  Fl_Return_Button *ok_button;
  Fl_Button *cancel_button;

  // Builds the modal window and its children with their defaults.
  doEPS();
};

extern doEPS *eps_dialog;  // null until the first Make Eps; never destroyed

// Runs the dialog and, on OK, writes the EPS file it names; refused
// settings and files that cannot be written are reported in alerts.
void export_eps();

#endif
