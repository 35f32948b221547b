// The widgets the Make Eps and print dialogs share, and the settings they
// give.
#ifndef QUILMARK_POSTSCRIPT_PS_DIALOG_FLTK_H
#define QUILMARK_POSTSCRIPT_PS_DIALOG_FLTK_H

#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Float_Input.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Window.H>

#include "postscript/ps_settings.h"

// The shared widgets of a PostScript dialog, owned by its window.
struct PsDialogWidgets {
  Fl_Input *title_input;             // title of the drawing
  Fl_Round_Button *option_buttons[5];  // frame, icons, identity, labels, rotate/landscape
  Fl_Float_Input *height_input;      // inch
  Fl_Float_Input *width_input;       // inch
  Fl_Float_Input *margins_input;     // inch
  Fl_Float_Input *title_size_input;  // point
  Fl_Float_Input *text_size_input;   // point
  Fl_Float_Input *icon_size_input;   // point
  Fl_Float_Input *line_width_input;  // point
  Fl_Float_Input *elbow_room_input;  // point
  Fl_Float_Input *extra_margin_input;  // point
  Fl_Return_Button *ok_button;       // writes or prints
  Fl_Button *cancel_button;          // closes the dialog, nothing done
};

// Where the two dialogs differ in the shared part of their layout.
struct PsDialogLayout {
  const char *line_label;   // the input on the first line: its label
  const char *line_value;   // and its default
  const char *last_option;  // label of the fifth option button
  int option_top;           // y of the first option button
  int option_step;          // from one option button to the next
  int option_height;        // of each option button
};

// Creates in the current group the title, the first line's input (which
// it returns), the option buttons and the number fields, with defaults.
Fl_Input *ps_dialog_add_fields(PsDialogWidgets *w, const PsDialogLayout &layout);

// Creates OK and Cancel at the foot of the dialog.
void ps_dialog_add_buttons(PsDialogWidgets *w);

// Runs the dialog window win; on OK fills *s from its widgets, the medium
// from medium_choice (MEDIUM_DEFAULT when null). False on Cancel and on
// settings that are refused, whose problem it reports in an alert.
bool ps_dialog_accept(Fl_Window *win, PsDialogWidgets *w,
                      const Fl_Choice *medium_choice, PsSettings *s);

#endif
