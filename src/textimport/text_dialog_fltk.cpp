// The text import dialog and its driver.
#include "textimport/text_dialog_fltk.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Color_Chooser.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_File_Icon.H>
#include <FL/fl_ask.H>

#include <cstdlib>
#include <cstring>
#include <string>

#include "textimport/text_build.h"
#include "view/alert.h"
#include "view/modal_fltk.h"
#include "view/session.h"

// The button's colour, its label in black or white, whichever reads on it.
static void text_paint_button(Fl_Widget *b, const unsigned char *triple) {
  Fl_Color c = fl_rgb_color(triple[0], triple[1], triple[2]);
  b->color(c);
  b->labelcolor(fl_contrast(FL_FOREGROUND_COLOR, c));
}

// The button keeps the triple itself as its callback data, so the triple must live as long as the
// button can be pressed.
static Fl_Button *text_color_button(int y, const char *label,
                                    unsigned char *triple) {
  Fl_Button *b = new Fl_Button(200, y, 75, 35, label);
  b->tooltip(label);
  text_paint_button(b, triple);
  b->callback(pick_status_color, triple);
  return b;
}

static Fl_Check_Button *text_check_button(int x, int y, int w,
                                          const char *label) {
  Fl_Check_Button *b = new Fl_Check_Button(x, y, w, 25, label);
  b->box(FL_UP_BOX);
  b->value(1);
  return b;
}

// The caller owns the array; text_destroy releases the dialog's three with delete[].
static unsigned char *text_triple(unsigned char r, unsigned char g,
                                  unsigned char b) {
  unsigned char *t = new unsigned char[3];
  t[0] = r;
  t[1] = g;
  t[2] = b;
  return t;
}

// Widgets made between the Fl_Window constructor and end() become children of the window, which
// deletes them with itself. The triples must exist before the colour buttons, which paint
// themselves from them at once.
Txt2Qlmc::Txt2Qlmc() : Fl_Window(325, 350) {
  normal_color = text_triple(255, 255, 255);
  affected_color = text_triple(25, 25, 112);
  unknown_color = text_triple(255, 222, 173);
  new Fl_Box(FL_NO_BOX, 25, 100, 137, 25, "Optional information:");
  new Fl_Box(FL_NO_BOX, 25, 210, 165, 35, "Affection status color:");
  ok_button = new Fl_Return_Button(200, 300, 100, 25, fl_ok);
  cancel_button = new Fl_Button(75, 300, 100, 25, fl_cancel);
  input_name = new Fl_Input(100, 25, 170, 25, "Input name:");
  input_name->value("input.txt");
  output_name = new Fl_Input(100, 55, 170, 25, "Output name:");
  output_name->value("output.qlmc");
  sex_check = text_check_button(25, 125, 50, "Sex");
  affection_check = text_check_button(91, 127, 125, "Affection status");
  labels_check = text_check_button(235, 125, 68, "Labels");
  normal_button = text_color_button(170, "Normal", normal_color);
  affected_button = text_color_button(210, "Affected", affected_color);
  unknown_button = text_color_button(250, "Unknown", unknown_color);
  input_browse = new Fl_Button(275, 25, 25, 25);
  output_browse = new Fl_Button(275, 55, 25, 25);
  end();
  set_modal();
}

void pick_status_color(Fl_Widget *button, void *data) {
  unsigned char *triple = static_cast<unsigned char *>(data);
  // The chooser works on copies, so a cancel leaves the triple as it was.
  uchar r = triple[0], g = triple[1], b = triple[2];
  if (!fl_color_chooser("Icon color", r, g, b)) return;
  triple[0] = r;
  triple[1] = g;
  triple[2] = b;
  text_paint_button(button, triple);
}

// A chosen file name replaces the field's text; a cancel leaves it.
static void text_browse(Fl_Input *field, const char *message,
                        const char *pattern) {
  const char *chosen = fl_file_chooser(message, pattern, nullptr, 0);
  if (chosen) field->value(chosen);
}

// Imports the list of the dialog; a failure is fatal, as the checks are.
static void text_import_from(Txt2Qlmc *d) {
  // The triples are read only now, after the dialog has closed, and so hold the last colours
  // picked.
  const unsigned char *n = d->normal_color, *a = d->affected_color,
                      *u = d->unknown_color;
  std::string error;
  if (!import_text_pedigree(d->input_name->value(), d->sex_check->value(),
                            d->affection_check->value(),
                            d->labels_check->value(), n[0], n[1], n[2], a[0],
                            a[1], a[2], u[0], u[1], u[2], &error)) {
    // The text goes through "%s" because it can contain names and paths, whose percent signs must
    // not be read as formats.
    ui_alert("%s", error.c_str());
    exit(1);
  }
}

// The window deletes its child widgets but knows nothing of the triples, so these are freed by
// hand, and before d, through which they are reached.
static void text_destroy(Txt2Qlmc *d) {
  delete[] d->normal_color;
  delete[] d->affected_color;
  delete[] d->unknown_color;
  delete d;
}

bool run_text_import_dialog(char *out_path) {
  // Must come before the lookup, which searches the icons registered so far. It can still find
  // none; the browse buttons then stay without a picture.
  Fl_File_Icon::load_system_icons();
  Fl_File_Icon *folder = Fl_File_Icon::find("*", Fl_File_Icon::DIRECTORY);
  Txt2Qlmc *d = new Txt2Qlmc();
  d->ok_button->label(fl_ok);
  d->cancel_button->label(fl_cancel);
  if (folder) {
    folder->label(d->input_browse);
    folder->label(d->output_browse);
  }
  // The handler acts on the two browse buttons alone; the colour buttons have their own callback.
  // It captures the pointer d, which stays valid because text_destroy comes after the dialog has
  // ended.
  bool ok = run_modal_dialog(d, d->ok_button, d->cancel_button,
                             [d](Fl_Widget *w) {
    if (w == d->input_browse)
      text_browse(d->input_name, "Input file", "*.txt");
    else if (w == d->output_browse)
      text_browse(d->output_name, "Output file", "*.qlmc");
  });
  // An output name that does not fit the path buffer cancels the import.
  if (ok && strlen(d->output_name->value()) >= static_cast<size_t>(PATH_SIZE)) {
    // The copy into out_path also needs a byte for the terminating zero, so a name of exactly
    // PATH_SIZE characters is already too long.
    ui_alert("ERROR: the output name is longer than %d characters.",
             PATH_SIZE - 1);
    ok = false;
  }
  if (ok) {
    // Does not return on failure, so out_path is written only after a successful import. The
    // length check above has to stay ahead of the strcpy, which has no bound of its own.
    text_import_from(d);
    strcpy(out_path, d->output_name->value());
  }
  // Frees the strings held by the input fields as well, so the output name must have been copied
  // by now.
  text_destroy(d);
  // Reports the lasting flag, not ok: when an earlier dialog imported a list, cancelling this one
  // still returns true and leaves out_path untouched.
  return text_imported != 0;
}
