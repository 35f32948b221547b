// The print dialog and the print command.
#include "postscript/print_dialog_fltk.h"

#include <FL/fl_ask.H>

#include <cstdlib>
#include <string>

#include "postscript/postscript_commands.h"
#include "postscript/print_job.h"
#include "postscript/ps_settings.h"
#include "view/alert.h"
#include "view/modal_fltk.h"
#include "view/session.h"

PrintPS *print_dialog = nullptr;
Fl_Float_Input *print_height_input = nullptr;
Fl_Float_Input *print_width_input = nullptr;
Fl_Input *printer_command_input = nullptr;

#define PRINT_MEDIUM(text) {text, 0, nullptr, nullptr, 0, 0, 0, 0, 0}
Fl_Menu_Item medium_menu[11] = {
    PRINT_MEDIUM("default"), PRINT_MEDIUM("letter"),  PRINT_MEDIUM("a4"),
    PRINT_MEDIUM("legal"),   PRINT_MEDIUM("statement"), PRINT_MEDIUM("tabloid"),
    PRINT_MEDIUM("ledger"),  PRINT_MEDIUM("folio"),   PRINT_MEDIUM("quarto"),
    PRINT_MEDIUM("10x14"),   PRINT_MEDIUM(nullptr)};

// Height and width texts of the media 1..9, in inches.
static const char *const print_medium_sizes[MEDIUM_COUNT][2] = {
    {nullptr, nullptr}, {"11.0", "8.5"},  {"11.69", "8.26"}, {"14.0", "8.5"},
    {"8.5", "5.5"},     {"17.0", "11.0"}, {"11.0", "17.0"},  {"13.0", "8.5"},
    {"10.83", "8.5"},   {"14.0", "10.0"}};

static const char *const print_option_labels[5] = {"frame", "icons", "identity",
                                                   "labels", "landscape"};

PrintPS::PrintPS() : Fl_Window(400, 410) {
  title_input = new Fl_Input(72, 320, 293, 30, "title: ");
  printer_command_input = new Fl_Input(155, 10, 210, 30, "printer command: ");
  printer_command_input->value("lpr");
  for (int k = 0; k < 5; k++) {
    option_buttons[k] = new Fl_Round_Button(35, 100 + 25 * k, 95, 20, print_option_labels[k]);
    option_buttons[k]->box(FL_UP_BOX);
    option_buttons[k]->down_box(FL_ROUND_DOWN_BOX);
    option_buttons[k]->value(1);
  }
  option_buttons[3]->value(0);
  option_buttons[4]->value(0);
  struct Field {
    Fl_Float_Input **field;
    int x, y;
    const char *label, *value;
  };
  const Field fields[] = {
      {&print_height_input, 300, 57, "height: ", "11.0"},
      {&print_width_input, 300, 92, "width: ", "8.5"},
      {&margins_input, 300, 127, "margins: ", "0.5"},
      {&title_size_input, 300, 162, "title size: ", "18"},
      {&text_size_input, 300, 197, "text size: ", "9"},
      {&icon_size_input, 300, 232, "icon size: ", "9"},
      {&line_width_input, 300, 267, "line width: ", "0.5"},
      {&elbow_room_input, 126, 232, "elbow room: ", "0"},
      {&extra_margin_input, 126, 267, "extra margin: ", "0"}};
  for (const Field &f : fields) {
    *f.field = new Fl_Float_Input(f.x, f.y, 65, 30, f.label);
    (*f.field)->value(f.value);
  }
  medium_choice = new Fl_Choice(95, 57, 80, 25, "medium: ");
  medium_choice->menu(medium_menu);
  medium_choice->when(FL_WHEN_CHANGED);
  medium_choice->callback(set_medium_size);
  ok_button = new Fl_Return_Button(230, 370, 100, 25, fl_ok);
  cancel_button = new Fl_Button(70, 370, 100, 25, fl_cancel);
  end();
  set_modal();
}

void set_medium_size(Fl_Widget *w, void *) {
  int m = static_cast<Fl_Choice *>(w)->value();
  if (m < 1 || m >= MEDIUM_COUNT) return;
  print_height_input->value(print_medium_sizes[m][0]);
  print_width_input->value(print_medium_sizes[m][1]);
}

static float print_number(const Fl_Input *field) {
  return static_cast<float>(atof(field->value()));
}

static PsSettings print_settings(const PrintPS *d) {
  PsSettings s = default_ps_settings();
  s.frame = d->option_buttons[0]->value();
  s.icons = d->option_buttons[1]->value();
  s.identity = d->option_buttons[2]->value();
  s.labels = d->option_buttons[3]->value();
  s.landscape = d->option_buttons[4]->value();
  s.medium = d->medium_choice->value();
  s.height = print_number(print_height_input);
  s.width = print_number(print_width_input);
  s.margins = print_number(d->margins_input);
  s.title_size = print_number(d->title_size_input);
  s.text_size = print_number(d->text_size_input);
  s.icon_size = print_number(d->icon_size_input);
  s.line_width = print_number(d->line_width_input);
  s.elbow_room = print_number(d->elbow_room_input);
  s.extra_margin = print_number(d->extra_margin_input);
  set_ps_title(&s, d->title_input->value());
  return s;
}

void print_pedigree() {
  if (!print_dialog) print_dialog = new PrintPS();
  print_dialog->ok_button->label(fl_ok);
  print_dialog->cancel_button->label(fl_cancel);
  if (!run_modal_dialog(print_dialog, print_dialog->ok_button,
                        print_dialog->cancel_button))
    return;
  PsSettings s = print_settings(print_dialog);
  if (const char *problem = ps_settings_problem(s)) {
    ui_alert("%s", problem);
    return;
  }
  std::string message = ps_print_document(printer_command_input->value(), s);
  if (!message.empty()) ui_alert("%s", message.c_str());
}

void print_cb(Fl_Widget *, void *) {
  if (pedigree_loaded) print_pedigree();
}
