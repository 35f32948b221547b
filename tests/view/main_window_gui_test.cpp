// In-process tests of the main window: its widgets and its menu table.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <cstring>

#include "view/drawing.h"
#include "view/main_window.h"

namespace {

TEST(MainWindow, WidgetsAtTheirPlaces) {
  Fl_Window *w = build_main_window();
  w->end();
  EXPECT_STREQ("quilmark", w->label());
  EXPECT_EQ(610, w->w());
  EXPECT_EQ(610, w->h());
  EXPECT_EQ(30, drawing->y());
  EXPECT_EQ(610, drawing->h());
  EXPECT_EQ(310, menu_bar->w());
  EXPECT_EQ(312, index_input->x());
  EXPECT_EQ(362, identity_input->x());
  EXPECT_EQ(485, label_input->x());
  EXPECT_FALSE(index_input->active());
  EXPECT_EQ(FL_WHEN_ENTER_KEY, label_input->when());
}

TEST(MainWindow, MenuTableAndTheLoadedState) {
  const char *labels[] = {
      "&File", "&Open", "Import", "Trabec&k", "&Text", nullptr, "&Save",
      "Save &As", "E&xport trabeck", "Import &Labels", "Make &Eps", "&Quit",
      nullptr, "&Edit", "Remove", "&family", "&individual", "maria&ge",
      nullptr, "Colours", "Se&t all", "Drop &downward", "Drop &upward",
      "Or dow&nward", "O&r upward", "And do&wnward", "And upw&ard",
      "Hide color", "Unhide all", nullptr, "Tid&y", "A&lign", "A&nnealing",
      "&Wipe labels", nullptr, "&Motion", "&Free", "&Horizontal",
      "&Vertical", "&Rounding", nullptr, nullptr};
  for (int i = 0; i < 42; i++) {
    if (labels[i])
      EXPECT_STREQ(labels[i], main_menu[i].label()) << i;
    else
      EXPECT_EQ(nullptr, main_menu[i].label()) << i;
  }
  EXPECT_EQ(FL_Escape, main_menu[0].shortcut());
  EXPECT_EQ(FL_ALT + 'A', main_menu[7].shortcut());
  EXPECT_FALSE(main_menu[6].active());
  EXPECT_FALSE(main_menu[13].active());
  EXPECT_TRUE(main_menu[37].value());
  enable_pedigree_menus();
  EXPECT_FALSE(main_menu[1].active());
  EXPECT_FALSE(main_menu[2].active());
  for (int k : {6, 7, 8, 9, 10, 13, 35}) EXPECT_TRUE(main_menu[k].active()) << k;
  EXPECT_TRUE(main_menu[11].active());
}

}  // namespace

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
