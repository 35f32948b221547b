// The Make Eps dialog and command.
#include "postscript/eps_dialog_fltk.h"

#include <FL/fl_ask.H>

#include <cstdlib>

#include "postscript/postscript_commands.h"
#include "postscript/ps_document.h"
#include "postscript/ps_settings.h"
#include "store/safe_file.h"
#include "view/alert.h"
#include "view/modal_fltk.h"
#include "view/session.h"

doEPS *eps_dialog = nullptr;

static const char *const eps_option_labels[5] = {"frame", "icons", "identity",
                                                 "labels", "rotate"};

doEPS::doEPS() : Fl_Window(400, 410) {
  title_input = new Fl_Input(72, 320, 293, 30, "title: ");
  file_name_input = new Fl_Input(155, 10, 210, 30, "file name: ");
  file_name_input->value("out.eps");
  for (int k = 0; k < 5; k++) {
    option_buttons[k] = new Fl_Round_Button(35, 65 + 30 * k, 95, 25, eps_option_labels[k]);
    option_buttons[k]->box(FL_UP_BOX);
    option_buttons[k]->down_box(FL_ROUND_DOWN_BOX);
    option_buttons[k]->value(1);
  }
  option_buttons[3]->value(0);
  option_buttons[4]->value(0);
  struct Field {
    Fl_Float_Input **member;
    int x, y;
    const char *label, *value;
  };
  const Field fields[] = {
      {&height_input, 300, 57, "height: ", "11.0"},
      {&width_input, 300, 92, "width: ", "8.5"},
      {&margins_input, 300, 127, "margins: ", "0.5"},
      {&title_size_input, 300, 162, "title size: ", "18"},
      {&text_size_input, 300, 197, "text size: ", "9"},
      {&icon_size_input, 300, 232, "icon size: ", "9"},
      {&line_width_input, 300, 267, "line width: ", "0.5"},
      {&elbow_room_input, 126, 232, "elbow room: ", "0"},
      {&extra_margin_input, 126, 267, "extra margin: ", "0"}};
  for (const Field &f : fields) {
    *f.member = new Fl_Float_Input(f.x, f.y, 65, 30, f.label);
    (*f.member)->value(f.value);
  }
  ok_button = new Fl_Return_Button(230, 370, 100, 25, fl_ok);
  cancel_button = new Fl_Button(70, 370, 100, 25, fl_cancel);
  end();
  set_modal();
}

static float eps_number(const Fl_Input *field) {
  return static_cast<float>(atof(field->value()));
}

static PsSettings eps_settings(const doEPS *d) {
  PsSettings s = default_ps_settings();
  s.frame = d->option_buttons[0]->value();
  s.icons = d->option_buttons[1]->value();
  s.identity = d->option_buttons[2]->value();
  s.labels = d->option_buttons[3]->value();
  s.landscape = d->option_buttons[4]->value();
  s.medium = MEDIUM_DEFAULT;
  s.height = eps_number(d->height_input);
  s.width = eps_number(d->width_input);
  s.margins = eps_number(d->margins_input);
  s.title_size = eps_number(d->title_size_input);
  s.text_size = eps_number(d->text_size_input);
  s.icon_size = eps_number(d->icon_size_input);
  s.line_width = eps_number(d->line_width_input);
  s.elbow_room = eps_number(d->elbow_room_input);
  s.extra_margin = eps_number(d->extra_margin_input);
  set_ps_title(&s, d->title_input->value());
  return s;
}

void export_eps() {
  if (!eps_dialog) eps_dialog = new doEPS();
  eps_dialog->ok_button->label(fl_ok);
  eps_dialog->cancel_button->label(fl_cancel);
  if (!run_modal_dialog(eps_dialog, eps_dialog->ok_button, eps_dialog->cancel_button))
    return;
  PsSettings s = eps_settings(eps_dialog);
  if (const char *problem = ps_settings_problem(s)) {
    ui_alert("%s", problem);
    return;
  }
  // The old file stays as it was unless the whole document was written.
  const char *name = eps_dialog->file_name_input->value();
  SafeFile file;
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
