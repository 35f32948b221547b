// The Import > Text command.
#include "textimport/textimport_commands.h"

#include <FL/Fl_Widget.H>

#include "store/qlmc_format.h"
#include "store/safe_file.h"
#include "textimport/text_dialog_fltk.h"
#include "view/alert.h"
#include "view/drawing.h"
#include "view/main_window.h"
#include "view/session.h"

void import_text_cb(Fl_Widget *w, void *) {
  if (pedigree_loaded) return;
  pedigree_loaded = run_text_import_dialog(current_path);
  if (!pedigree_loaded) return;
  SafeFile f;
  if (!safe_file_open(&f, current_path)) {
    ui_alert(" Unable to open %s ", current_path);
    return;
  }
  write_qlmc(f.fp, current_path, FORMAT_QLMC);
  if (!safe_file_commit(&f)) {
    ui_alert(" Unable to open %s ", current_path);
    return;
  }
  set_y_limits();
  enable_pedigree_menus();
  if (drawing) {
    drawing->show();
    drawing->redraw();
  }
  (w ? w : menu_bar)->redraw();
}
