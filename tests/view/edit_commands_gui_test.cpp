// In-process tests of the Edit and Motion menu commands, with the real
// colour chooser answered from an idle callback.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Color_Chooser.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>
#include <gtest/gtest.h>

#include <cstring>

#include "store/store.h"
#include "view/drawing.h"
#include "view/edit_commands.h"
#include "view/edits.h"
#include "view/main_window.h"
#include "view/moves.h"

namespace {

// How the idle callback answers the chooser: cancel it, or pick a colour.
bool chooser_ok = false;
// Proves that the dialog really opened. Without it, the cancel test would also pass if the command
// did nothing but end the mode.
bool chooser_seen = false;

// Searches depth first through nested groups. Widgets without a label are skipped before strcmp,
// which must not get a null pointer.
Fl_Widget *find_child(Fl_Group *g, const char *label) {
  for (int i = 0; i < g->children(); i++) {
    Fl_Widget *w = g->child(i);
    if (w->label() && strcmp(w->label(), label) == 0) return w;
    if (Fl_Group *sub = w->as_group())
      if (Fl_Widget *found = find_child(sub, label)) return found;
  }
  return nullptr;
}

Fl_Color_Chooser *find_chooser(Fl_Group *g) {
  for (int i = 0; i < g->children(); i++) {
    if (auto *c = dynamic_cast<Fl_Color_Chooser *>(g->child(i))) return c;
    if (Fl_Group *sub = g->child(i)->as_group())
      if (Fl_Color_Chooser *c = find_chooser(sub)) return c;
  }
  return nullptr;
}

// colors_cb does not return while the chooser is open, so the answer has to come from inside the
// chooser's own event loop. Until a window with that title exists, each idle call finds nothing
// and returns.
void answer_chooser(void *) {
  for (Fl_Window *w = Fl::first_window(); w; w = Fl::next_window(w)) {
    if (!w->label() || strcmp(w->label(), "Select color") != 0) continue;
    chooser_seen = true;
    // Idle callbacks repeat until removed; this one must answer once and not linger into a later
    // test.
    Fl::remove_idle(answer_chooser);
    if (!chooser_ok) {
      w->hide();  // as its close box does
      return;
    }
    Fl_Color_Chooser *c = find_chooser(w);
    Fl_Widget *ok = find_child(w, fl_ok);
    ASSERT_TRUE(c && ok);
    // The chooser works with fractions from 0 to 1, so 10 / 255.0 comes back as the byte 10.
    c->rgb(10 / 255.0, 20 / 255.0, 30 / 255.0);
    ok->do_callback();  // queues the button, which the chooser's loop takes
    return;
  }
}

// Leaves entry 1 present, 2 removed and 3 hidden, at heights 0.50, 0.51 and 0.52. The first colour
// byte of 200 marks a colour nobody has changed.
void three_individuals() {
  ASSERT_EQ(1, allocate_pedigree(3, 1, 4, 4, 4));
  for (int i = 0; i < 3; i++) {
    Individual *p = new_individual();
    p->status = STATUS_PRESENT;
    p->color[0] = 200;
    p->y = 0.5f + 0.01f * i;
  }
  inds[2].status = STATUS_REMOVED;
  inds[3].status = STATUS_HIDDEN;
  highest_generation = 2;
}

TEST(EditCommands, SetAllCancelChangesNothingAndEndsTheMode) {
  three_individuals();
  // Starts from another mode, so that EDIT_NONE afterwards shows the command ended it.
  edit_mode = EDIT_OR_UPWARD;
  chooser_ok = false;
  chooser_seen = false;
  Fl::add_idle(answer_chooser);
  colors_cb(nullptr, const_cast<int *>(&COLORS_SET_ALL));
  EXPECT_TRUE(chooser_seen);
  EXPECT_EQ(EDIT_NONE, edit_mode);
  for (int i = 1; i <= 3; i++) EXPECT_EQ(200, inds[i].color[0]) << i;
}

TEST(EditCommands, SetAllOkColoursAllButRemovedOnes) {
  three_individuals();
  chooser_ok = true;
  chooser_seen = false;
  Fl::add_idle(answer_chooser);
  colors_cb(nullptr, const_cast<int *>(&COLORS_SET_ALL));
  EXPECT_TRUE(chooser_seen);
  EXPECT_EQ(10, inds[1].color[0]);
  EXPECT_EQ(20, inds[1].color[1]);
  EXPECT_EQ(30, inds[3].color[2]);
  EXPECT_EQ(200, inds[2].color[0]);
}

TEST(EditCommands, ModesUnhideAndMotion) {
  three_individuals();
  // The callbacks read their code through a pointer, and codes[i] equals i, so &codes[10] passes
  // code 10.
  static const int codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  remove_mode_cb(nullptr, const_cast<int *>(&codes[2]));
  EXPECT_EQ(EDIT_REMOVE_INDIVIDUAL, edit_mode);
  colors_cb(nullptr, const_cast<int *>(&codes[10]));
  EXPECT_EQ(EDIT_HIDE_COLOR, edit_mode);
  // Code 11 acts at once instead of setting a mode: the hidden entry 3 becomes present, while the
  // removed entry 2 stays removed.
  colors_cb(nullptr, const_cast<int *>(&codes[11]));
  EXPECT_EQ(EDIT_NONE, edit_mode);
  EXPECT_EQ(STATUS_PRESENT, inds[3].status);
  EXPECT_EQ(STATUS_REMOVED, inds[2].status);
  for (int mode = MOTION_FREE; mode <= MOTION_ROUNDING; mode++) {
    motion_cb(nullptr, const_cast<int *>(&codes[mode]));
    EXPECT_EQ(mode, motion_mode);
  }
}

TEST(EditCommands, AlignMovesHeightsAndRepaints) {
  // The align command repaints the view, so this test builds and shows the main window first.
  Fl_Window *w = build_main_window();
  w->end();
  w->show();
  three_individuals();
  align_cb(nullptr, nullptr);
  // Removed and hidden entries are aligned too: 0.51 and 0.52 both become entry 1's 0.5.
  EXPECT_EQ(0.5f, inds[2].y);
  EXPECT_EQ(0.5f, inds[3].y);
  EXPECT_TRUE(drawing->visible());
  w->hide();
}

}  // namespace

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
