// The Import > Text command.
#include "textimport/textimport_commands.h"

#include <FL/Fl_Widget.H>

#include "store/qlmc_format.h"
#include "textimport/text_dialog_fltk.h"
#include "view/alert.h"
#include "view/drawing.h"
#include "view/file_commands.h"
#include "view/main_window.h"
#include "view/session.h"

void import_text_cb(Fl_Widget *w, void *) {
  if (pedigree_loaded) return;
  pedigree_loaded = run_text_import_dialog(current_path);
  if (!pedigree_loaded) return;
  // Written like Save: " Unable to open %s " when the file cannot be
  // made, " Unable to write %s " when writing it fails. Either way the
  // pedigree is shown with the menus of a loaded one, so that Save As can
  // still keep it.
  int outcome = view_write_pedigree(current_path, FORMAT_QLMC);
  if (outcome != FILE_DONE) {
    char text[FILE_MESSAGE_SIZE];
    view_write_message(outcome, current_path, text, sizeof text);
    ui_alert("%s", text);
  }
  set_y_limits();
  enable_pedigree_menus();
  if (drawing) {
    drawing->show();
    drawing->redraw();
  }
  (w ? w : menu_bar)->redraw();
}
