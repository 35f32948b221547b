// In-process tests of the text import dialog: its widgets and defaults,
// Cancel, Escape, an overlong output name and OK, driven from an idle
// callback while the dialog's own loop runs.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Color_Chooser.H>
#include <FL/fl_ask.H>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "store/store.h"
#include "support/alert_capture.h"
#include "textimport/text_build.h"
#include "textimport/text_dialog_fltk.h"
#include "view/session.h"

using alert_capture::alerts;

namespace {

// Drive empties this before it calls the stored function, so an empty action after a dialog has
// closed shows that the step really ran.
std::function<void(Txt2Qlmc *)> action;  // what the idle callback does once

// Looks through the open FLTK windows for a visible import dialog and hands it to the pending
// action. If none is shown yet it just returns; it stays registered as an idle callback, so the
// next idle round tries again.
void Drive(void *) {
  if (!action) return;
  for (Fl_Window *w = Fl::first_window(); w; w = Fl::next_window(w)) {
    Txt2Qlmc *d = dynamic_cast<Txt2Qlmc *>(w);
    if (d && d->shown()) {
      // The action is copied out and cleared before the call. An event loop started inside it
      // would call Drive again, and a still pending action would then run twice. The return after
      // the call also avoids walking on from a window the action may have closed.
      auto a = action;
      action = nullptr;
      a(d);
      return;
    }
  }
}

// Runs one dialog, doing a in it once it is shown.
bool RunWith(std::function<void(Txt2Qlmc *)> a) {
  // Both the action and the idle callback must be in place before run_text_import_dialog, which
  // does not return until the dialog has ended.
  action = a;
  Fl::add_idle(Drive);
  // A marker text: when the dialog reports false, the path buffer must still hold it.
  char path[PATH_SIZE] = "unchanged";
  bool result = run_text_import_dialog(path);
  Fl::remove_idle(Drive);
  EXPECT_EQ(nullptr, action);
  if (!result) {
    EXPECT_STREQ("unchanged", path);
  }
  return result;
}

// A null label means the widget's text is not compared, as for the browse buttons, which carry an
// icon instead.
void ExpectPlace(Fl_Widget *w, int x, int y, int wd, int h, const char *label) {
  EXPECT_EQ(x, w->x()) << label;
  EXPECT_EQ(y, w->y()) << label;
  EXPECT_EQ(wd, w->w()) << label;
  EXPECT_EQ(h, w->h()) << label;
  if (label) {
    EXPECT_STREQ(label, w->label());
  }
}

void ExpectDefaults(Txt2Qlmc *d) {
  EXPECT_STREQ("input.txt", d->input_name->value());
  EXPECT_STREQ("output.qlmc", d->output_name->value());
  EXPECT_EQ(1, d->sex_check->value());
  EXPECT_EQ(1, d->affection_check->value());
  EXPECT_EQ(1, d->labels_check->value());
  // Each status colour is held twice, as three bytes in the dialog and as the button's FLTK
  // colour. Both are checked, because the two have to agree: 25, 25, 112 packs to 0x19197000.
  const unsigned char *c[3] = {d->normal_color, d->affected_color, d->unknown_color};
  const int expected[3][3] = {{255, 255, 255}, {25, 25, 112}, {255, 222, 173}};
  Fl_Button *b[3] = {d->normal_button, d->affected_button, d->unknown_button};
  for (int k = 0; k < 3; k++) {
    for (int j = 0; j < 3; j++) EXPECT_EQ(expected[k][j], c[k][j]);
    EXPECT_EQ(fl_rgb_color(c[k][0], c[k][1], c[k][2]), b[k]->color());
  }
}

TEST(TextDialog, WidgetsAndDefaults) {
  // Built directly and never shown, so the layout is checked without an event loop.
  Txt2Qlmc *d = new Txt2Qlmc();
  EXPECT_EQ(325, d->w());
  EXPECT_EQ(350, d->h());
  EXPECT_EQ(nullptr, d->label());
  EXPECT_TRUE(d->modal());
  ASSERT_EQ(14, d->children());
  // The first two children are captions that the dialog keeps no named pointer to, so their slots
  // are null and the loop starts at 2. Child order matters beyond this test, since FLTK moves
  // keyboard focus in that order.
  Fl_Widget *order[] = {nullptr, nullptr, d->ok_button, d->cancel_button,
                        d->input_name, d->output_name, d->sex_check,
                        d->affection_check, d->labels_check, d->normal_button,
                        d->affected_button, d->unknown_button, d->input_browse,
                        d->output_browse};
  for (int k = 2; k < 14; k++) EXPECT_EQ(order[k], d->child(k)) << k;
  ExpectPlace(d->child(0), 25, 100, 137, 25, "Optional information:");
  ExpectPlace(d->child(1), 25, 210, 165, 35, "Affection status color:");
  EXPECT_EQ(FL_NO_BOX, d->child(0)->box());
  // The two captions are compared with FLTK's own fl_ok and fl_cancel, which a program can
  // replace, and not with literal words.
  ExpectPlace(d->ok_button, 200, 300, 100, 25, fl_ok);
  ExpectPlace(d->cancel_button, 75, 300, 100, 25, fl_cancel);
  ExpectPlace(d->input_name, 100, 25, 170, 25, "Input name:");
  ExpectPlace(d->output_name, 100, 55, 170, 25, "Output name:");
  ExpectPlace(d->sex_check, 25, 125, 50, 25, "Sex");
  ExpectPlace(d->affection_check, 91, 127, 125, 25, "Affection status");
  ExpectPlace(d->labels_check, 235, 125, 68, 25, "Labels");
  ExpectPlace(d->normal_button, 200, 170, 75, 35, "Normal");
  ExpectPlace(d->affected_button, 200, 210, 75, 35, "Affected");
  ExpectPlace(d->unknown_button, 200, 250, 75, 35, "Unknown");
  ExpectPlace(d->input_browse, 275, 25, 25, 25, nullptr);
  ExpectPlace(d->output_browse, 275, 55, 25, 25, nullptr);
  EXPECT_EQ(FL_UP_BOX, d->sex_check->box());
  EXPECT_STREQ("Affected", d->affected_button->tooltip());
  // The callback receives the colour bytes it has to change as its user data, so each button must
  // be paired with its own triple.
  EXPECT_EQ(pick_status_color, d->unknown_button->callback());
  EXPECT_EQ(d->unknown_color, d->unknown_button->user_data());
  ExpectDefaults(d);
  delete d;
}

// Luminance as the toolkit weighs it for its contrast choice.
int Luminance(Fl_Color c) {
  uchar r, g, b;
  Fl::get_color(c, r, g, b);
  // The weights add up to 100, so the result stays within 0 to 255. The navy 25, 25, 112 gives
  // (750 + 1475 + 1232) / 100 = 34, and white gives 255.
  return (30 * r + 59 * g + 11 * b) / 100;
}

// Each colour button's label reads on its colour: far apart in luminance.
void ExpectReadableLabels(Txt2Qlmc *d) {
  Fl_Button *b[3] = {d->normal_button, d->affected_button, d->unknown_button};
  for (Fl_Button *button : b) {
    // White on the navy differs by 255 - 34 = 221 and passes; black on it would differ by only 34
    // and fail.
    EXPECT_GE(std::abs(Luminance(button->labelcolor()) - Luminance(button->color())), 100)
        << button->label();
  }
}

TEST(TextDialog, ColourButtonLabelsReadOnTheirColours) {
  Txt2Qlmc *d = new Txt2Qlmc();
  ExpectReadableLabels(d);
  EXPECT_EQ(FL_WHITE, d->affected_button->labelcolor());  // on the navy
  EXPECT_EQ(FL_FOREGROUND_COLOR, d->normal_button->labelcolor());
  delete d;
}

std::vector<int> chooser_rgb;  // what the idle callback picks, then cleared

// Answers the "Icon color" chooser with chooser_rgb and its OK button.
void PickInChooser(void *) {
  if (chooser_rgb.empty()) return;
  for (Fl_Window *w = Fl::first_window(); w; w = Fl::next_window(w)) {
    // Windows without a title have to be skipped before strcmp, and the import dialog itself is
    // one of them.
    if (!w->shown() || !w->label() || strcmp(w->label(), "Icon color")) continue;
    Fl_Color_Chooser *chooser = nullptr;
    Fl_Return_Button *ok = nullptr;
    for (int k = 0; k < w->children(); k++) {
      if (!chooser) chooser = dynamic_cast<Fl_Color_Chooser *>(w->child(k));
      if (!ok) ok = dynamic_cast<Fl_Return_Button *>(w->child(k));
    }
    ASSERT_TRUE(chooser && ok);
    // The chooser works in fractions from 0 to 1, so 139 goes in as about 0.545 and is expected
    // back as exactly 139.
    chooser->rgb(chooser_rgb[0] / 255.0, chooser_rgb[1] / 255.0, chooser_rgb[2] / 255.0);
    // Cleared before OK is pressed, so later idle rounds find nothing to do and the test can see
    // that the pick was made.
    chooser_rgb.clear();
    ok->do_callback();
    return;
  }
}

TEST(TextDialog, PickedColourKeepsTheLabelReadable) {
  Txt2Qlmc *d = new Txt2Qlmc();
  d->show();
  Fl::add_idle(PickInChooser);
  // The expected label follows the picked colour's luminance: yellow weighs 226 and takes the dark
  // label, the dark red 139, 0, 0 weighs 41 and takes white. The last row sets the first button
  // back from black to white, so its label must also be able to turn dark again.
  struct Pick {
    Fl_Button *button;
    unsigned char *triple;
    int r, g, b;
    Fl_Color label;
  } picks[] = {{d->normal_button, d->normal_color, 0, 0, 0, FL_WHITE},
               {d->affected_button, d->affected_color, 255, 255, 0, FL_FOREGROUND_COLOR},
               {d->unknown_button, d->unknown_color, 139, 0, 0, FL_WHITE},
               {d->normal_button, d->normal_color, 255, 255, 255, FL_FOREGROUND_COLOR}};
  for (const Pick &p : picks) {
    chooser_rgb = {p.r, p.g, p.b};
    pick_status_color(p.button, p.triple);
    EXPECT_TRUE(chooser_rgb.empty());
    EXPECT_EQ(p.r, p.triple[0]);
    EXPECT_EQ(p.b, p.triple[2]);
    EXPECT_EQ(fl_rgb_color(p.r, p.g, p.b), p.button->color());
    EXPECT_EQ(p.label, p.button->labelcolor()) << p.button->label();
    ExpectReadableLabels(d);
  }
  Fl::remove_idle(PickInChooser);
  d->hide();
  delete d;
}

// The first run edits a name, an option and a colour before Cancel; the second run then finds the
// defaults, so nothing edited is carried over to the next dialog.
TEST(TextDialog, CancelAndEscapeChangeNothing) {
  EXPECT_FALSE(RunWith([](Txt2Qlmc *d) {
    ExpectDefaults(d);
    // The folder icon labels both browse buttons.
    EXPECT_NE(FL_NORMAL_LABEL, d->input_browse->labeltype());
    d->input_name->value("/nonexistent/changed.txt");
    d->sex_check->value(0);
    d->normal_color[0] = 0;
    d->cancel_button->do_callback();
  }));
  // A fresh dialog starts from the defaults again; Escape hides it.
  EXPECT_FALSE(RunWith([](Txt2Qlmc *d) {
    ExpectDefaults(d);
    d->hide();
  }));
  // The import state is global to the process, and the OK test at the end leaves text_imported at
  // 1. The tests before it therefore rely on running in the order they are written.
  EXPECT_EQ(0, text_imported);
  EXPECT_TRUE(alerts.empty());
}

TEST(TextDialog, OverlongOutputNameCancels) {
  EXPECT_FALSE(RunWith([](Txt2Qlmc *d) {
    d->input_name->value(QUILMARK_FIXTURES "/text_all.txt");
    // 512 characters is the shortest name refused; the OK test passes with 511.
    d->output_name->value(std::string(512, 'o').c_str());
    d->ok_button->do_callback();
  }));
  // A fatal check, since alerts[0] must exist for the next line. The list is shared between tests,
  // so it is cleared at the end for the next one.
  ASSERT_EQ(1u, alerts.size());
  EXPECT_EQ("ERROR: the output name is longer than 511 characters.", alerts[0]);
  EXPECT_EQ(0, text_imported);
  EXPECT_EQ(0, ind_count);
  alerts.clear();
}

TEST(TextDialog, OkImportsWithTheOptionsAndColours) {
  char path[PATH_SIZE] = "";
  // Set up by hand and not through RunWith, because this test needs to see the path the dialog
  // writes on success.
  action = [](Txt2Qlmc *d) {
    d->input_name->value(QUILMARK_FIXTURES "/text_affection.txt");
    d->output_name->value(std::string(511, 'o').c_str());
    d->sex_check->value(0);
    d->labels_check->value(0);
    // Only the bytes change here and the button keeps its old colour, so the 0 found later in
    // inds[1].color shows that the import takes its colours from the bytes.
    d->normal_color[0] = 0;  // as the colour chooser leaves it
    d->ok_button->do_callback();
  };
  Fl::add_idle(Drive);
  // Captures what the import prints, to keep it out of the test output; the text is dropped
  // unchecked.
  testing::internal::CaptureStdout();
  EXPECT_TRUE(run_text_import_dialog(path));
  testing::internal::GetCapturedStdout();
  Fl::remove_idle(Drive);
  EXPECT_EQ(std::string(511, 'o'), path);
  EXPECT_EQ(1, text_imported);
  // Individuals are numbered from 1, so with a count of 3 the valid entries are inds[1] to
  // inds[3].
  ASSERT_EQ(3, ind_count);
  EXPECT_STREQ("F", inds[1].id);
  EXPECT_EQ(0, inds[1].color[0]);
  EXPECT_EQ(255, inds[1].color[1]);
  // K has the affected colour, whose red is 25, while F has the normal one. With labels switched
  // off, K's label is its own name.
  EXPECT_EQ(25, inds[3].color[0]);
  EXPECT_STREQ("K", inds[3].label);
  EXPECT_TRUE(alerts.empty());
}

}  // namespace

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
