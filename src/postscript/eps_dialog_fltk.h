// The Make Eps dialog and command.
#ifndef QUILMARK_POSTSCRIPT_EPS_DIALOG_FLTK_H
#define QUILMARK_POSTSCRIPT_EPS_DIALOG_FLTK_H

#include "postscript/ps_dialog_fltk.h"

// The options of an EPS file; built once and kept, so typed values stay.
class doEPS : public Fl_Window, public PsDialogWidgets {
 public:
  Fl_Input *file_name_input;  // name of the file to write

  // Builds the modal window and its children with their defaults.
  doEPS();
};

extern doEPS *eps_dialog;  // null until the first Make Eps; never destroyed

// Runs the dialog and, on OK, writes the EPS file it names; refused
// settings and files that cannot be written are reported in alerts.
void export_eps();

#endif
