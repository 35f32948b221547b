// The print dialog and the print command.
#include "postscript/print_dialog_fltk.h"

#include <string>

#include "postscript/postscript_commands.h"
#include "postscript/print_job.h"
#include "postscript/ps_settings.h"
#include "view/alert.h"
#include "view/session.h"

// Runs the print command: print_cb needs a loaded pedigree, and print_pedigree builds the dialog
// once, reads checked settings from it and hands them with the command text to ps_print_document.
// The field pointers below are set by the PrintPS constructor and point at widgets of that one
// dialog. set_medium_size and print_pedigree go through them, so neither may run before the dialog
// exists.
PrintPS *print_dialog = nullptr;
Fl_Float_Input *print_height_input = nullptr;
Fl_Float_Input *print_width_input = nullptr;
Fl_Input *printer_command_input = nullptr;

// Only the text is given. With no callback of its own, an item falls back on the callback of the
// choice, which is set_medium_size.
#define PRINT_MEDIUM(text) {text, 0, nullptr, nullptr, 0, 0, 0, 0, 0}
// The item position is used as an index into print_medium_sizes and is stored as the medium code,
// so the order here and there must stay the same. The null text ends the menu.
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

PrintPS::PrintPS() : Fl_Window(400, 410) {
  printer_command_input = ps_dialog_add_fields(
      this, {"printer command: ", "lpr", "landscape", 100, 25, 20});
  print_height_input = height_input;
  print_width_input = width_input;
  medium_choice = new Fl_Choice(95, 57, 80, 25, "medium: ");
  medium_choice->menu(medium_menu);
  // The callback runs only when the selection changes, so picking the same medium again keeps
  // sizes typed by hand.
  medium_choice->when(FL_WHEN_CHANGED);
  medium_choice->callback(set_medium_size);
  ps_dialog_add_buttons(this);
  // Widgets join the window only while it is the current group, so they must all be created before
  // this call.
  end();
  set_modal();
}

void set_medium_size(Fl_Widget *w, void *) {
  int m = static_cast<Fl_Choice *>(w)->value();
  // Position 0 is "default", whose row holds null texts, and a negative value means no selection;
  // both leave the fields alone. Position 2, "a4", writes 11.69 and 8.26.
  if (m < 1 || m >= MEDIUM_COUNT) return;
  print_height_input->value(print_medium_sizes[m][0]);
  print_width_input->value(print_medium_sizes[m][1]);
}

void print_pedigree() {
  if (!print_dialog) print_dialog = new PrintPS();
  PsSettings s;
  if (!ps_dialog_accept(print_dialog, print_dialog, print_dialog->medium_choice, &s))
    return;
  std::string message = ps_print_document(printer_command_input->value(), s);
  // The message can contain the user's command, so it goes through "%s" and a percent sign in it
  // is shown as typed.
  if (!message.empty()) ui_alert("%s", message.c_str());
}

void print_cb(Fl_Widget *, void *) {
  if (pedigree_loaded) print_pedigree();
}
