// In-process tests of the main window: its widgets, its menu table, the
// shortcuts before and after a load, and the alerts of the file commands
// (captured through the alert seam).
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "store/qlmc_format.h"
#include "support/alert_capture.h"
#include "view/alert.h"
#include "view/drawing.h"
#include "view/file_commands.h"
#include "view/main_window.h"
#include "view/moves.h"
#include "view/session.h"

using alert_capture::alerts;  // texts of the alerts shown

namespace {

// Builds the main window once in this process and checks its widgets, the 42 menu entries, the
// entry each key press reaches, and how menus and alerts follow a load. Loading changes the flags
// of main_menu in place, so main copies them before the first test and RestoreStartMenus writes
// them back. Key presses are imitated by setting FLTK's event fields directly, and alert texts are
// collected in alerts. The window, the table, current_path and pedigree_loaded are shared, so a
// test that needs a certain state has to set it up.
int start_flags[42];  // main_menu's flags before any test

void RestoreStartMenus() {
  // The flags include FL_MENU_VALUE, so the checked Motion entry goes back to "&Horizontal".
  // motion_mode is separate and has to be reset by the test that changes it.
  for (int i = 0; i < 42; i++) main_menu[i].flags = start_flags[i];
}

Fl_Window *Window() {
  // Kept across calls, so all tests share one window and the global widget pointers keep referring
  // to it.
  static Fl_Window *w = nullptr;
  if (!w) {
    w = build_main_window();
    // Constructing an FLTK window makes it the current group; end() stops widgets created later
    // from being added to it.
    w->end();
  }
  return w;
}

TEST(MainWindow, WidgetsAtTheirPlaces) {
  Fl_Window *w = Window();
  EXPECT_STREQ("quilmark", w->label());
  EXPECT_EQ(610, w->w());
  EXPECT_EQ(610, w->h());
  struct {
    Fl_Widget *widget;
    int x, y, w, h;
  } places[] = {{drawing, 0, 30, 610, 610},
                {menu_bar, 0, 0, 310, 25},
                {index_input, 312, 0, 48, 25},
                {identity_input, 362, 0, 121, 25},
                {label_input, 485, 0, 123, 25}};
  for (int k = 0; k < 5; k++) {
    Fl_Widget *o = places[k].widget;
    EXPECT_EQ(w->child(k), o) << k;  // order of creation
    EXPECT_EQ(places[k].x, o->x()) << k;
    EXPECT_EQ(places[k].y, o->y()) << k;
    EXPECT_EQ(places[k].w, o->w()) << k;
    EXPECT_EQ(places[k].h, o->h()) << k;
  }
  EXPECT_EQ(main_menu, menu_bar->menu());  // the table is used in place
  // The fields start inactive, and their callbacks wait for the Enter key instead of running on
  // each change.
  for (Fl_Input *f : {index_input, identity_input, label_input}) {
    EXPECT_FALSE(f->active());
    EXPECT_EQ(FL_WHEN_ENTER_KEY, f->when());
  }
}

TEST(MainWindow, MenuTable) {
  struct Entry {
    const char *label;
    int shortcut;
    int flags;
    bool has_callback;
    int code;  // -1: no user data
  };
  const int I = FL_MENU_INACTIVE, S = FL_SUBMENU, R = FL_MENU_RADIO;
  // A null label closes a submenu and takes up an index. Later tests use these flat positions: 6
  // is "&Save", 13 is "&Edit", 20 is "Se&t all", 36 is "&Free".
  const Entry table[42] = {
      {"&File", FL_Escape, S, false, -1},
      {"&Open", FL_ALT + 'o', 0, true, 0},
      {"Import", 0, S, false, -1},
      {"Trabec&k", FL_ALT + 'k', 0, true, 1},
      {"&Text", FL_ALT + 't', 0, true, -1},
      {nullptr, 0, 0, false, -1},
      {"&Save", FL_ALT + 's', I, true, -1},
      {"Save &As", FL_ALT + 'A', I, true, 0},
      {"E&xport trabeck", FL_ALT + 'x', I, true, 1},
      {"Import &Labels", FL_ALT + 'L', I | FL_MENU_DIVIDER, true, -1},
      {"Make &Eps", FL_ALT + 'E', I, true, -1},
      {"&Quit", FL_ALT + 'q', 0, true, -1},
      {nullptr, 0, 0, false, -1},
      {"&Edit", 0, I | S, false, -1},
      {"Remove", 0, S, false, -1},
      {"&family", FL_ALT + 'z', 0, true, 1},
      {"&individual", FL_ALT + 'i', 0, true, 2},
      {"maria&ge", FL_ALT + 'g', 0, true, 3},
      {nullptr, 0, 0, false, -1},
      {"Colours", 0, S, false, -1},
      {"Se&t all", FL_ALT + 't', 0, true, 0},
      {"Drop &downward", FL_ALT + 'd', 0, true, 4},
      {"Drop &upward", FL_ALT + 'u', 0, true, 5},
      {"Or dow&nward", FL_ALT + 'n', 0, true, 6},
      {"O&r upward", FL_ALT + 'r', 0, true, 7},
      {"And do&wnward", FL_ALT + 'w', 0, true, 8},
      {"And upw&ard", FL_ALT + 'a', 0, true, 9},
      {"Hide color", 0, 0, true, 10},
      {"Unhide all", 0, 0, true, 11},
      {nullptr, 0, 0, false, -1},
      {"Tid&y", FL_ALT + 'y', 0, true, -1},
      {"A&lign", FL_ALT + 'l', 0, true, -1},
      {"A&nnealing", FL_ALT + 'N', 0, true, -1},
      {"&Wipe labels", FL_ALT + 'W', 0, true, -1},
      {nullptr, 0, 0, false, -1},
      {"&Motion", 0, I | S, false, -1},
      {"&Free", FL_ALT + 'F', R, true, 0},
      {"&Horizontal", FL_ALT + 'h', R | FL_MENU_VALUE, true, 1},
      {"&Vertical", FL_ALT + 'v', R, true, 2},
      {"&Rounding", FL_ALT + 'R', R, true, 3},
      {nullptr, 0, 0, false, -1},
      {nullptr, 0, 0, false, -1},
  };
  for (int i = 0; i < 42; i++) {
    const Fl_Menu_Item &m = main_menu[i];
    const Entry &e = table[i];
    if (e.label)
      EXPECT_STREQ(e.label, m.label()) << i;
    else
      EXPECT_EQ(nullptr, m.label()) << i;
    EXPECT_EQ(e.shortcut, m.shortcut()) << i;
    // Compared with the saved copy because an earlier test may have changed the live flags.
    EXPECT_EQ(e.flags, start_flags[i]) << i;
    EXPECT_EQ(e.has_callback, m.callback() != nullptr) << i;
    if (e.code < 0) {
      EXPECT_EQ(nullptr, m.user_data()) << i;
    } else {
      // The user data is the address of an int holding the code, not the code itself, so a null
      // pointer must stop the test before it is read. The code tells apart entries that share a
      // callback, such as 0 for "&Open" and 1 for "Trabec&k".
      ASSERT_NE(nullptr, m.user_data()) << i;
      EXPECT_EQ(e.code, *static_cast<int *>(m.user_data())) << i;
    }
    EXPECT_EQ(FL_NORMAL_LABEL, m.labeltype_) << i;
    // Font and size 0 together make FLTK use the menu bar's own text font and size.
    EXPECT_EQ(0, m.labelfont_) << i;
    EXPECT_EQ(0, m.labelsize_) << i;
    EXPECT_EQ(0u, m.labelcolor_) << i;
  }
  // Entries that share a command share its callback.
  EXPECT_EQ(main_menu[1].callback(), main_menu[3].callback());
  EXPECT_EQ(main_menu[7].callback(), main_menu[8].callback());
  EXPECT_EQ(main_menu[15].callback(), main_menu[17].callback());
  EXPECT_EQ(main_menu[20].callback(), main_menu[28].callback());
  EXPECT_EQ(main_menu[36].callback(), main_menu[39].callback());
}

TEST(MainWindow, LoadedStateSwitchesTheMenus) {
  RestoreStartMenus();
  enable_pedigree_menus();
  for (int k : {1, 2}) EXPECT_FALSE(main_menu[k].active()) << k;
  for (int k : {6, 7, 8, 9, 10, 13, 35}) EXPECT_TRUE(main_menu[k].active()) << k;
  for (int k : {0, 3, 4, 11}) EXPECT_TRUE(main_menu[k].active()) << k;
  // Entry 9 starts as inactive with a divider, entry 13 as inactive with a submenu. Enabling must
  // clear only the inactive bit; losing FL_SUBMENU would break the nesting of the table.
  EXPECT_TRUE(main_menu[9].flags & FL_MENU_DIVIDER);
  EXPECT_TRUE(main_menu[13].flags & FL_SUBMENU);
  RestoreStartMenus();
}

// The entry that a key press with these modifiers reaches, or -1.
int Reached(int state, int key, const char *text) {
  Fl::e_state = state;
  Fl::e_keysym = key;
  // Static because Fl::e_text keeps pointing at the buffer after this function has returned.
  static char buf[8];
  snprintf(buf, sizeof buf, "%s", text);
  Fl::e_text = buf;
  Fl::e_length = static_cast<int>(strlen(buf));
  // The search goes through the whole table and into submenus but passes over inactive entries, so
  // an active entry below an inactive title is not found.
  const Fl_Menu_Item *m = main_menu[0].test_shortcut();
  return m ? static_cast<int>(m - main_menu) : -1;
}

TEST(MainWindow, ShortcutsBeforeAndAfterALoad) {
  // Before a load Alt+T finds "&Text" (4) below Import. Afterwards Import (2) is inactive, which
  // shuts off its children, while "&Edit" has become active, so "Se&t all" (20) answers. Capital
  // letters in the table need Shift as well: Alt+A is 26, Alt+Shift+A is 7.
  struct {
    int state, key;
    const char *text;
    int before, after;
  } cases[] = {
      {0, FL_Escape, "\033", 0, 0},
      {FL_ALT, 'o', "o", 1, -1},
      {FL_ALT, 'k', "k", 3, -1},
      {FL_ALT, 't', "t", 4, 20},  // "&Text", then "Se&t all"
      {FL_ALT, 's', "s", -1, 6},
      {FL_ALT | FL_SHIFT, 'a', "A", -1, 7},
      {FL_ALT, 'a', "a", -1, 26},
      {FL_ALT, 'x', "x", -1, 8},
      {FL_ALT | FL_SHIFT, 'l', "L", -1, 9},
      {FL_ALT | FL_SHIFT, 'e', "E", -1, 10},
      {FL_ALT, 'q', "q", 11, 11},
      {FL_ALT, 'z', "z", -1, 15},
      {FL_ALT, 'l', "l", -1, 31},
      {FL_ALT | FL_SHIFT, 'n', "N", -1, 32},
      {FL_ALT, 'n', "n", -1, 23},
      {FL_ALT | FL_SHIFT, 'r', "R", -1, 39},
      {FL_ALT, 'r', "r", -1, 24},
      {FL_ALT, 'h', "h", -1, 37},
      {FL_ALT | FL_SHIFT, 'f', "F", -1, 36},
      {0, 'q', "q", -1, -1},
  };
  RestoreStartMenus();
  for (const auto &c : cases)
    EXPECT_EQ(c.before, Reached(c.state, c.key, c.text)) << c.text;
  enable_pedigree_menus();
  for (const auto &c : cases)
    EXPECT_EQ(c.after, Reached(c.state, c.key, c.text)) << c.text;
  RestoreStartMenus();
  // Otherwise the modifiers of the last case would still seem to be held down in later tests.
  Fl::e_state = 0;
}

// An entry's own shortcut wins over a title's underlined letter: Alt+Shift+F
// chooses "&Free" rather than opening "&File".
TEST(MainWindow, EntryShortcutsWinOverTitleLetters) {
  Window();
  main_window->show();  // the bar tests title letters only when it shows
  // Lets FLTK handle the pending events of the newly shown window before the key press is tried.
  Fl::check();
  RestoreStartMenus();
  enable_pedigree_menus();
  // Set to a mode other than the expected one, so that the change to MOTION_FREE can be seen.
  motion_mode = MOTION_HORIZONTAL;
  Fl::e_state = FL_ALT | FL_SHIFT;
  Fl::e_keysym = 'f';
  Fl::e_text = const_cast<char *>("F");
  Fl::e_length = 1;
  EXPECT_EQ(1, menu_bar->handle(FL_SHORTCUT));
  EXPECT_EQ(MOTION_FREE, motion_mode);
  EXPECT_TRUE(main_menu[36].value());
  main_menu[36].clear();
  main_menu[37].set();
  motion_mode = MOTION_HORIZONTAL;
  RestoreStartMenus();
  Fl::e_state = 0;
  main_window->hide();
}

TEST(FileCommands, FailedOpensAlertAndKeepTheMenus) {
  Window();
  RestoreStartMenus();
  alerts.clear();
  // open_pedigree takes its file name from current_path, as the first alert below shows, whereas
  // open_named_pedigree is given one.
  ASSERT_TRUE(set_current_path("/nonexistent/missing.qlmc"));
  open_pedigree(FORMAT_QLMC);
  EXPECT_FALSE(pedigree_loaded);
  // Longer than current_path can hold. The alert must still show the full name, and current_path
  // must keep the earlier one.
  std::string too_long = "/tmp/" + std::string(600, 'x') + ".qlmc";
  open_named_pedigree(too_long.c_str(), FORMAT_QLMC);
  EXPECT_FALSE(pedigree_loaded);
  EXPECT_STREQ("/nonexistent/missing.qlmc", current_path);  // never cut
  ASSERT_EQ(2u, alerts.size());
  EXPECT_EQ("Cannot open /nonexistent/missing.qlmc", alerts[0]);
  EXPECT_EQ("Cannot open " + too_long, alerts[1]);
  // The menus change only after a successful load: Open stays available and Save stays off.
  EXPECT_TRUE(main_menu[1].active());
  EXPECT_FALSE(main_menu[6].active());
}

TEST(FileCommands, SaveDoesNothingBeforeALoad) {
  Window();
  alerts.clear();
  pedigree_loaded = false;
  // A path that cannot be written, so an attempted save would leave an alert. A file chooser would
  // instead keep the test waiting for input.
  ASSERT_TRUE(set_current_path("/nonexistent/dir/out.qlmc"));
  save_cb(menu_bar, nullptr);
  save_as_cb(menu_bar, &main_menu);  // returns before the chooser
  EXPECT_TRUE(alerts.empty());
}

TEST(FileCommands, FailedSaveAlertsWithThePath) {
  Window();
  alerts.clear();
  pedigree_loaded = true;
  ASSERT_TRUE(set_current_path("/nonexistent/dir/out.qlmc"));
  save_cb(menu_bar, nullptr);
  // Reset before the assertions, because a failing ASSERT leaves the test at once and the flag
  // would stay set for later ones.
  pedigree_loaded = false;
  ASSERT_EQ(1u, alerts.size());
  EXPECT_EQ(" Unable to open /nonexistent/dir/out.qlmc ", alerts[0]);
}

TEST(FileCommands, OpenSwitchesTheMenusAndWarnsOfDroppedTraits) {
  Window();
  RestoreStartMenus();
  alerts.clear();
  // Hidden first, so that the check for visibility below proves that the load shows it.
  drawing->hide();
  open_named_pedigree(QUILMARK_FIXTURES "/trabeck3.tbk", FORMAT_TRABECK);
  EXPECT_TRUE(pedigree_loaded);
  ASSERT_EQ(1u, alerts.size());
  EXPECT_EQ("Warning: information on 3 traits has been dropped", alerts[0]);
  EXPECT_FALSE(main_menu[1].active());
  EXPECT_TRUE(main_menu[6].active());
  EXPECT_TRUE(drawing->visible());
  // A loaded pedigree stays: Open no longer acts.
  open_cb(menu_bar, &main_menu);
  // Still the single warning from the load: the second open returned without another alert.
  EXPECT_EQ(1u, alerts.size());
  pedigree_loaded = false;
  RestoreStartMenus();
}

}  // namespace

int main(int argc, char **argv) {
  // Copied before any test runs, since the order of tests or a filter could otherwise let a
  // changed table be saved as the starting state.
  for (int i = 0; i < 42; i++) start_flags[i] = main_menu[i].flags;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
