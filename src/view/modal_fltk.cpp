// The wait loop of the modal dialogs.
#include "view/modal_fltk.h"

#include <FL/Fl.H>

bool run_modal_dialog(Fl_Window *dialog, Fl_Widget *ok, Fl_Widget *cancel,
                      const std::function<void(Fl_Widget *)> &on_widget,
                      const std::function<void()> &after_wait) {
  dialog->show();
  int result = -1;
  while (result < 0) {
    Fl::wait();
    // Several widgets can be queued by one event (a changed field and the
    // button that took its focus): take them all.
    while (Fl_Widget *w = Fl::readqueue()) {
      if (result >= 0) continue;
      if (w == ok)
        result = 1;
      else if (w == cancel || w == dialog)
        result = 0;
      else if (on_widget)
        on_widget(w);
    }
    if (after_wait) after_wait();
    if (result < 0 && !dialog->shown()) result = 0;
  }
  dialog->hide();
  return result == 1;
}
