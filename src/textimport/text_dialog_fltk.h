// The text import dialog: list and output names, column options and the
// colours of the three affection statuses.
#ifndef QUILMARK_TEXTIMPORT_TEXT_DIALOG_FLTK_H
#define QUILMARK_TEXTIMPORT_TEXT_DIALOG_FLTK_H

#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>

class Txt2Qlmc : public Fl_Window {
 public:
  unsigned char *normal_color;     // r, g, b for normal (and other) statuses
  unsigned char *affected_color;   // r, g, b for affected
  unsigned char *unknown_color;    // r, g, b for status not given
  Fl_Return_Button *ok_button;     // OK
  Fl_Button *cancel_button;        // Cancel
  Fl_Button *normal_button;        // colour button "Normal"
  Fl_Button *affected_button;      // colour button "Affected"
  Fl_Button *unknown_button;       // colour button "Unknown"
  Fl_Input *input_name;            // path of the list to import
  Fl_Button *input_browse;         // file chooser for input_name
  Fl_Button *output_browse;        // file chooser for output_name
  Fl_Input *output_name;           // path of the .qlmc file to write
  Fl_Check_Button *sex_check;      // the list has a sex column
  Fl_Check_Button *affection_check;// the list has an affection column
  Fl_Check_Button *labels_check;   // the list carries labels

  // Builds the modal window and its children with the defaults; not shown.
  Txt2Qlmc();
};

// Callback of the colour buttons: the "Icon color" chooser on the triple
// (the user data); on OK the triple and the button's colour change, and
// its label turns black or white to stay readable on it.
void pick_status_color(Fl_Widget *button, void *triple);

// Runs one import dialog; after OK imports the list (a failure alerts and
// ends the process with status 1) and copies the output name into
// out_path (PATH_SIZE bytes). Returns whether a text import has been made.
bool run_text_import_dialog(char *out_path);

#endif
