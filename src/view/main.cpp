// The program's entry: toolkit options, the main window, the event loop.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <cstdlib>

#include "store/qlmc_format.h"
#include "view/drawing.h"
#include "view/edits.h"
#include "view/file_commands.h"
#include "view/main_window.h"
#include "view/moves.h"
#include "view/session.h"

int main(int argc, char **argv) {
  pedigree_loaded = false;
  edit_mode = EDIT_NONE;
  x_min_limit = 0.02f;
  x_max_limit = 0.98f;
  int i = 0;
  if (Fl::args(argc, argv, i, nullptr) == 0) Fl::fatal("%s", Fl::help);
  Fl_Window *window = build_main_window();
  // Only the first argument names a pedigree; later ones are ignored.
  if (i < argc) {
    open_named_pedigree(argv[i], FORMAT_QLMC);
    if (!pedigree_loaded) exit(1);
  }
  window->end();
  window->resizable(drawing);
  window->show(argc, argv);
  return Fl::run();
}
