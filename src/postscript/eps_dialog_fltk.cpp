// The Make Eps dialog and command.
#include "postscript/eps_dialog_fltk.h"

#include "postscript/postscript_commands.h"
#include "postscript/ps_document.h"
#include "postscript/ps_settings.h"
#include "store/safe_file.h"
#include "view/alert.h"
#include "view/session.h"

// Runs the Make Eps command from menu callback to finished file. make_eps_cb does nothing without
// a loaded pedigree; otherwise export_eps builds the window on first use, takes checked settings
// from it and writes the document through a SafeFile. Because the window is kept in a global, its
// fields still hold the last input the next time.
doEPS *eps_dialog = nullptr;

doEPS::doEPS() : Fl_Window(400, 410) {
  // The fifth option is labelled "rotate" here. The option buttons stand at y 65, 95, 125, 155 and
  // 185, each 25 high.
  file_name_input = ps_dialog_add_fields(
      this, {"file name: ", "out.eps", "rotate", 65, 30, 25});
  ps_dialog_add_buttons(this);
  end();
  set_modal();
}

void export_eps() {
  if (!eps_dialog) eps_dialog = new doEPS();
  PsSettings s;
  // The dialog is passed twice, as window and as widget set. There is no medium choice here, so
  // the medium becomes MEDIUM_DEFAULT.
  if (!ps_dialog_accept(eps_dialog, eps_dialog, nullptr, &s)) return;
  // The old file stays as it was unless the whole document was written.
  const char *name = eps_dialog->file_name_input->value();
  SafeFile file;
  // The empty name is tested first, so no open is tried for it.
  if (!name[0] || !safe_file_open(&file, name)) {
    ui_alert("Unable to open file for writting.");
    return;
  }
  write_ps_to_file(file.fp, "quilmark", s);
  if (!safe_file_commit(&file)) ui_alert("Unable to open file for writting.");
}

void make_eps_cb(Fl_Widget *, void *) {
  if (pedigree_loaded) export_eps();
}
