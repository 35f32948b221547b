// Menu commands that load and write pedigree files: the file chooser, the
// alerts and the switch of the menus.
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Widget.H>

#include <cstdlib>

#include "store/qlmc_format.h"
#include "view/alert.h"
#include "view/drawing.h"
#include "view/file_commands.h"
#include "view/main_window.h"
#include "view/session.h"

// Runs the open and save commands: a name is chosen where one is needed, the toolkit-free function
// does the work, and its message is shown if not empty. open_pedigree reads current_path, so
// open_named_pedigree has to set that first. The menu's open does nothing once a pedigree is
// loaded, while both saves need one.
static void file_alert(const char *text) {
  if (text[0]) ui_alert("%s", text);
}

void open_pedigree(int format) {
  int dropped;
  int outcome = view_load_pedigree(current_path, format, &dropped);
  char text[FILE_MESSAGE_SIZE];
  view_load_message(outcome, dropped, current_path, text, sizeof text);
  // Shown before the outcome is tested, because a successful load can still warn of dropped
  // traits.
  file_alert(text);
  if (outcome != FILE_DONE) return;
  enable_pedigree_menus();
  drawing->show();
  drawing->redraw();
}

void open_named_pedigree(const char *name, int format) {
  if (set_current_path(name)) {
    open_pedigree(format);
    return;
  }
  char text[FILE_MESSAGE_SIZE];
  view_load_message(FILE_CANNOT_OPEN, 0, name, text, sizeof text);
  file_alert(text);
  // view_load_pedigree has not run for this name, so the flag it would have cleared is cleared
  // here.
  pedigree_loaded = false;
}

static const char *file_choose() {
  return fl_file_chooser("File name", "*.qlmc", nullptr, 0);
}

void open_cb(Fl_Widget *w, void *data) {
  if (pedigree_loaded) return;
  const char *name = file_choose();
  if (!name) return;
  open_named_pedigree(name, *static_cast<int *>(data));
  w->redraw();
}

void save_cb(Fl_Widget *, void *) {
  if (!pedigree_loaded) return;
  char text[FILE_MESSAGE_SIZE];
  // Writes FORMAT_QLMC whatever format the file was opened in.
  int outcome = view_write_pedigree(current_path, FORMAT_QLMC);
  view_write_message(outcome, current_path, text, sizeof text);
  file_alert(text);
}

void save_as_cb(Fl_Widget *, void *data) {
  if (!pedigree_loaded) return;
  const char *name = file_choose();
  if (!name) return;
  char text[FILE_MESSAGE_SIZE];
  int outcome = view_save_as(name, *static_cast<int *>(data));
  view_write_message(outcome, name, text, sizeof text);
  file_alert(text);
}

void quit_cb(Fl_Widget *, void *) { exit(0); }
