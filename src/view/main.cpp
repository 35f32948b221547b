// The program's entry: toolkit options, the main window, the event loop.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "view/drawing.h"
#include "view/edits.h"
#include "view/main_window.h"
#include "view/moves.h"
#include "view/session.h"

int main(int argc, char **argv) {
  pedigree_loaded = false;
  edit_mode = EDIT_NONE;
  x_min_limit = 0.02f;
  x_max_limit = 0.98f;
  int i = 0;
  if (Fl::args(argc, argv, i, nullptr) == 0) Fl::fatal(Fl::help);
  Fl_Window *window = build_main_window();
  // TODO: the pedigree named on the command line comes with the file commands.
  window->end();
  window->resizable(drawing);
  window->show(argc, argv);
  return Fl::run();
}
