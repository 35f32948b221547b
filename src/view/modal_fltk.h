// The wait loop of the modal dialogs.
#ifndef QUILMARK_VIEW_MODAL_FLTK_H
#define QUILMARK_VIEW_MODAL_FLTK_H

#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <functional>

// Shows dialog and waits until ok or cancel comes out of the toolkit's
// queue, or the dialog is closed by its close box or Escape (as Cancel).
// Every other queued widget goes to on_widget; after_wait runs after each
// wait. Hides the dialog and returns true for OK.
bool run_modal_dialog(Fl_Window *dialog, Fl_Widget *ok, Fl_Widget *cancel,
                      const std::function<void(Fl_Widget *)> &on_widget = {},
                      const std::function<void()> &after_wait = {});

#endif
