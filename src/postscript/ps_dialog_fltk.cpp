// The widgets the Make Eps and print dialogs share, and the settings they
// give.
#include "postscript/ps_dialog_fltk.h"

#include <FL/fl_ask.H>

#include <cstdlib>

#include "view/alert.h"
#include "view/modal_fltk.h"

// Builds the widgets both dialogs have in common and turns their contents into a PsSettings. A
// dialog constructor calls ps_dialog_add_fields and then ps_dialog_add_buttons while its window is
// the current group, since the new widgets join that group. Later ps_dialog_accept runs the
// window, reads all fields in ps_dialog_settings and passes the result on only if
// ps_settings_problem finds nothing. The PsDialogWidgets pointers link the two phases, so both the
// add functions must have run before accept.
Fl_Input *ps_dialog_add_fields(PsDialogWidgets *w, const PsDialogLayout &layout) {
  w->title_input = new Fl_Input(72, 320, 293, 30, "title: ");
  Fl_Input *line = new Fl_Input(155, 10, 210, 30, layout.line_label);
  line->value(layout.line_value);
  const char *const labels[5] = {"frame", "icons", "identity", "labels",
                                 layout.last_option};
  // Button k stands at option_top + k * option_step; with top 100 and step 25 the third one is at
  // y 150. The order of the labels fixes the index that ps_dialog_settings reads.
  for (int k = 0; k < 5; k++) {
    w->option_buttons[k] = new Fl_Round_Button(
        35, layout.option_top + layout.option_step * k, 95, layout.option_height, labels[k]);
    w->option_buttons[k]->box(FL_UP_BOX);
    w->option_buttons[k]->down_box(FL_ROUND_DOWN_BOX);
    w->option_buttons[k]->value(1);
  }
  // The loop switched every option on; labels and the last option start off, leaving frame, icons
  // and identity on.
  w->option_buttons[3]->value(0);
  w->option_buttons[4]->value(0);
  struct Field {
    Fl_Float_Input **member;
    int x, y;
    const char *label, *value;
  };
  // One row per number field: where its pointer is stored, position, label and default. A new row
  // also needs its line in ps_dialog_settings, or the typed value has no effect.
  const Field fields[] = {
      {&w->height_input, 300, 57, "height: ", "11.0"},
      {&w->width_input, 300, 92, "width: ", "8.5"},
      {&w->margins_input, 300, 127, "margins: ", "0.5"},
      {&w->title_size_input, 300, 162, "title size: ", "18"},
      {&w->text_size_input, 300, 197, "text size: ", "9"},
      {&w->icon_size_input, 300, 232, "icon size: ", "9"},
      {&w->line_width_input, 300, 267, "line width: ", "0.5"},
      {&w->elbow_room_input, 126, 232, "elbow room: ", "0"},
      {&w->extra_margin_input, 126, 267, "extra margin: ", "0"}};
  for (const Field &f : fields) {
    *f.member = new Fl_Float_Input(f.x, f.y, 65, 30, f.label);
    (*f.member)->value(f.value);
  }
  return line;
}

void ps_dialog_add_buttons(PsDialogWidgets *w) {
  w->ok_button = new Fl_Return_Button(230, 370, 100, 25, fl_ok);
  w->cancel_button = new Fl_Button(70, 370, 100, 25, fl_cancel);
}

// atof gives 0 for an empty field and ignores what follows the number, so no error shows here; the
// range check is left to ps_settings_problem.
static float ps_dialog_number(const Fl_Input *field) {
  return static_cast<float>(atof(field->value()));
}

static PsSettings ps_dialog_settings(const PsDialogWidgets *w,
                                     const Fl_Choice *medium_choice) {
  // Starting from the defaults gives a value to any setting that has no widget.
  PsSettings s = default_ps_settings();
  s.frame = w->option_buttons[0]->value();
  s.icons = w->option_buttons[1]->value();
  s.identity = w->option_buttons[2]->value();
  s.labels = w->option_buttons[3]->value();
  // The fifth button sets landscape in both dialogs, whether it is labelled "rotate" or
  // "landscape".
  s.landscape = w->option_buttons[4]->value();
  s.medium = medium_choice ? medium_choice->value() : MEDIUM_DEFAULT;
  s.height = ps_dialog_number(w->height_input);
  s.width = ps_dialog_number(w->width_input);
  s.margins = ps_dialog_number(w->margins_input);
  s.title_size = ps_dialog_number(w->title_size_input);
  s.text_size = ps_dialog_number(w->text_size_input);
  s.icon_size = ps_dialog_number(w->icon_size_input);
  s.line_width = ps_dialog_number(w->line_width_input);
  s.elbow_room = ps_dialog_number(w->elbow_room_input);
  s.extra_margin = ps_dialog_number(w->extra_margin_input);
  set_ps_title(&s, w->title_input->value());
  return s;
}

bool ps_dialog_accept(Fl_Window *win, PsDialogWidgets *w,
                      const Fl_Choice *medium_choice, PsSettings *s) {
  // fl_ok and fl_cancel may have changed since the dialog was built.
  w->ok_button->label(fl_ok);
  w->cancel_button->label(fl_cancel);
  // On Cancel *s is not touched.
  if (!run_modal_dialog(win, w->ok_button, w->cancel_button)) return false;
  *s = ps_dialog_settings(w, medium_choice);
  // Here *s is already filled, so after a refusal it holds the refused values; callers must go by
  // the result and not by *s.
  if (const char *problem = ps_settings_problem(*s)) {
    ui_alert("%s", problem);
    return false;
  }
  return true;
}
