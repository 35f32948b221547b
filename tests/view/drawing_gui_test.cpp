// The view drawn for real on the X server, read back pixel by pixel: the
// symbols, edges, grey shapes and highlight at their mapped positions, and
// the painting that moves and edits do while an event is handled.
// GoogleTest before the toolkit: X11 defines None.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <array>
#include <cstring>
#include <string>

#include "view/drawing.h"
#include "view/drawing_core.h"
#include "view/edits.h"
#include "view/main_window.h"
#include "view/mapping.h"
#include "view/moves.h"
#include "view/paint.h"
#include "view/picking.h"
#include "view/search_commands.h"
#include "view/session.h"
#include "support/pedigree_builder.h"

using test_pedigree::child_of;
using test_pedigree::marry;
using test_pedigree::person;

// The alert seam: alerts are counted instead of shown.
static std::string last_alert;
void ui_alert(const char *format, ...) { last_alert = format; }
int ui_ask(const char *) { return 1; }

namespace {

using Rgb = std::array<int, 3>;

Rgb Pixel(int x, int y) {
  main_window->make_current();
  unsigned char *p = fl_read_image(nullptr, x, y, 1, 1);
  Rgb c = {p[0], p[1], p[2]};
  delete[] p;
  return c;
}

Rgb Index(Fl_Color c) {
  unsigned char r, g, b;
  Fl::get_color(c, r, g, b);
  return {r, g, b};
}

const Rgb BLACK = {0, 0, 0};
const Rgb PINK = {255, 105, 180};
const Rgb BLUE = {0, 0, 255};

// Another window, current as it may be when an event arrives.
Fl_Window *other_window = nullptr;
void Elsewhere() {
  other_window->make_current();
  fl_push_clip(0, 0, 1, 1);
  fl_pop_clip();
}

// True when a pixel of column x from row y0 to y1 is black (a line's
// rows between whole pixels are the rasteriser's choice).
bool BlackIn(int x, int y0, int y1) {
  for (int y = y0; y <= y1; y++)
    if (Pixel(x, y) == Rgb{0, 0, 0}) return true;
  return false;
}

// Lets the window take every pending event and draw.
void Settle() {
  for (int i = 0; i < 20; i++) Fl::wait(0.01);
  Fl::flush();
}

class DrawingGui : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    Fl_Window *w = build_main_window();
    w->end();
    w->resizable(drawing);
    w->show();
    other_window = new Fl_Window(700, 0, 50, 50, "other");
    other_window->end();
    other_window->show();
    Settle();
  }
  Rgb grey;
  Individual *male, *female, *unknown, *child;
  Marriage *m;
  void SetUp() override {
    main_window->resize(main_window->x(), main_window->y(), 610, 610);
    ASSERT_TRUE(test_pedigree::fresh_store(10, 4));
    male = person(SEX_MALE, 0.25f, 0.75f);        // (153, 168)
    female = person(SEX_FEMALE, 0.75f, 0.75f);    // (458, 168)
    m = marry(male, female, 0.5f, 0.5f);          // (305, 315)
    unknown = person(SEX_UNKNOWN, 0.5f, 0.25f);   // (305, 463)
    child_of(m, unknown);
    child = unknown;
    male->color[1] = male->color[2] = 0;          // red
    female->color[0] = female->color[1] = 0;      // blue fill
    unknown->color[0] = unknown->color[2] = 0;    // green
    pedigree_loaded = true;
    edit_mode = EDIT_NONE;
    selected_individual = 0;
    highlight_shown = false;
    grey = Index(FL_GRAY);
    full_repaint();
    Settle();
  }
};

TEST_F(DrawingGui, SymbolsBySexAtTheMappedPositions) {
  EXPECT_EQ((Rgb{255, 0, 0}), Pixel(153, 168));
  EXPECT_EQ(BLACK, Pixel(148, 168));  // the square's outline, 5 to the left
  EXPECT_EQ(BLACK, Pixel(157, 172));  // its lower right corner
  EXPECT_EQ(grey, Pixel(159, 168));
  EXPECT_EQ((Rgb{0, 0, 255}), Pixel(458, 168));
  EXPECT_EQ(BLACK, Pixel(458, 163));  // top of the circle
  EXPECT_EQ(grey, Pixel(454, 164));   // outside the circle, inside its box
  EXPECT_EQ((Rgb{0, 255, 0}), Pixel(305, 466));
  EXPECT_EQ(BLACK, Pixel(305, 470));  // the diamond's lower corner
  EXPECT_EQ(grey, Pixel(310, 458));   // beside its upper right edge
  EXPECT_EQ((Rgb{0, 255, 0}), Pixel(302, 463));
}

TEST_F(DrawingGui, EdgesMeetAtTheNode) {
  EXPECT_EQ(BLACK, Pixel(305, 315));  // the node
  EXPECT_EQ(BLACK, Pixel(305, 400));  // node to child
  EXPECT_TRUE(BlackIn(229, 240, 243));  // halfway from the father to the node
  EXPECT_EQ(grey, Pixel(229, 230));
}

TEST_F(DrawingGui, PaintingWhileAnEventIsHandledShows) {
  // Black ground, then the grey shapes, painted outside the draw.
  main_window->make_current();
  fl_color(FL_BLACK);
  fl_rectf(130, 140, 350, 350);
  Fl::flush();
  Individual *sq = person(SEX_MALE, to_world_x(200), to_world_y(200));
  Individual *ci = person(SEX_FEMALE, to_world_x(300), to_world_y(200));
  Individual *di = person(SEX_UNKNOWN, to_world_x(400), to_world_y(200));
  ASSERT_EQ(200, to_screen_x(sq->x));
  ASSERT_EQ(200, to_screen_y(sq->y));
  Elsewhere();
  for (Individual *p : {sq, ci, di}) erase_individual_symbol(p, VIEW_GRAY);
  // Square of 12 from X - 6.
  EXPECT_EQ(grey, Pixel(194, 194));
  EXPECT_EQ(grey, Pixel(205, 205));
  EXPECT_EQ(BLACK, Pixel(193, 200));
  EXPECT_EQ(BLACK, Pixel(206, 200));
  // Circle box of 13 from X - 7: centre (299.5, 199.5), radius 6.5.
  EXPECT_EQ(grey, Pixel(300, 200));
  EXPECT_EQ(grey, Pixel(295, 199));
  EXPECT_EQ(grey, Pixel(304, 199));
  EXPECT_EQ(BLACK, Pixel(294, 194));
  EXPECT_EQ(BLACK, Pixel(306, 200));
  // Diamond of half-diagonal 8, its top corner one to the left.
  EXPECT_EQ(grey, Pixel(400, 200));
  EXPECT_EQ(grey, Pixel(406, 200));
  EXPECT_EQ(grey, Pixel(400, 206));
  EXPECT_EQ(BLACK, Pixel(409, 200));
  EXPECT_EQ(BLACK, Pixel(400, 209));
  EXPECT_EQ(BLACK, Pixel(405, 195));
}

TEST_F(DrawingGui, HighlightForTwoDrawsThenTheOwnColours) {
  selected_individual = static_cast<int>(male - inds);
  for (int draw = 1; draw <= 3; draw++) {
    if (draw == 1)
      full_repaint();
    else
      drawing->redraw();
    Fl::flush();
    Rgb fill = draw <= 2 ? PINK : Rgb{255, 0, 0};
    Rgb outline = draw <= 2 ? BLUE : BLACK;
    EXPECT_EQ(fill, Pixel(153, 168)) << draw;
    EXPECT_EQ(outline, Pixel(148, 168)) << draw;
  }
  EXPECT_EQ(0, selected_individual);
}

// A search while a highlight is showing leaves highlight_shown as it is:
// the new find gets the one highlighted draw that is left.
TEST_F(DrawingGui, ASecondSearchTakesTheHighlightsLastDraw) {
  index_input->value("1");
  select_by_index(index_input, nullptr);
  Fl::flush();
  EXPECT_EQ(PINK, Pixel(153, 168));
  index_input->value("2");
  select_by_index(index_input, nullptr);
  Fl::flush();
  EXPECT_EQ(PINK, Pixel(458, 168));
  EXPECT_EQ((Rgb{255, 0, 0}), Pixel(153, 168));
  EXPECT_EQ(0, selected_individual);
  drawing->redraw();
  Fl::flush();
  EXPECT_EQ((Rgb{0, 0, 255}), Pixel(458, 168));
}

TEST_F(DrawingGui, HiddenKeepsItsEdgesRemovedLeavesNothing) {
  unknown->status = STATUS_HIDDEN;
  male->status = STATUS_REMOVED;
  full_repaint();
  Settle();
  EXPECT_EQ(grey, Pixel(305, 466));   // no symbol
  EXPECT_EQ(BLACK, Pixel(305, 455));  // its edge still reaches it
  EXPECT_EQ(grey, Pixel(153, 168));   // removed: no symbol
  EXPECT_FALSE(BlackIn(229, 240, 243));  // and no edge
  EXPECT_TRUE(BlackIn(381, 240, 243));  // the other spouse's edge stays
}

TEST_F(DrawingGui, MappingFollowsTheViewsSize) {
  main_window->resize(main_window->x(), main_window->y(), 810, 410);
  Settle();
  ASSERT_EQ(810, drawing->w());
  ASSERT_EQ(410, drawing->h());
  full_repaint();
  Settle();
  EXPECT_EQ(810.0f, view_scale_x);
  EXPECT_EQ(390.0f, view_scale_y);
  EXPECT_EQ(405, to_screen_x(0.5f));
  EXPECT_EQ(215, to_screen_y(0.5f));
  EXPECT_EQ((Rgb{255, 0, 0}), Pixel(203, 118));   // (0.25, 0.75)
  EXPECT_EQ((Rgb{0, 255, 0}), Pixel(405, 313));   // (0.5, 0.25), lower corner part
}

// Sends a mouse event to the view as the toolkit would.
int Send(int event, int button, int x, int y) {
  Fl::e_x = x;
  Fl::e_y = y;
  Fl::e_keysym = FL_Button + button;
  return drawing->handle(event);
}

TEST_F(DrawingGui, ADragPaintsAtOnceAndTheFieldsFollow) {
  motion_mode = MOTION_FREE;
  x_min_limit = 0.02f;
  x_max_limit = 0.98f;
  y_min_limit = 0.035f;
  y_max_limit = 0.865f;
  male->idx = 12;
  female->idx = 13;
  male->label = strdup("founder");
  ASSERT_EQ(1, Send(FL_PUSH, 1, 153, 168));
  EXPECT_STREQ("12", index_input->value());
  EXPECT_STREQ("", identity_input->value());  // a null id
  EXPECT_STREQ("founder", label_input->value());
  EXPECT_FALSE(index_input->active());
  EXPECT_TRUE(label_input->active());
  Elsewhere();
  ASSERT_EQ(1, Send(FL_DRAG, 1, 100, 250));
  // Shown before any redraw: grey where it was, red where it went.
  EXPECT_EQ(grey, Pixel(153, 168));
  EXPECT_EQ((Rgb{255, 0, 0}), Pixel(100, 250));
  EXPECT_EQ(1, Send(FL_RELEASE, 1, 100, 250));
  Settle();

  EXPECT_EQ(0, Send(FL_MOVE, 0, 305, 315));
  EXPECT_STREQ("node", index_input->value());
  EXPECT_STREQ("12 x 13", identity_input->value());
  EXPECT_FALSE(label_input->active());
  EXPECT_EQ(0, Send(FL_MOVE, 0, 560, 560));
  EXPECT_STREQ("", index_input->value());
  EXPECT_TRUE(index_input->active());
  EXPECT_TRUE(identity_input->active());
  EXPECT_FALSE(label_input->active());
}

TEST_F(DrawingGui, RemovalModesPaintGreyAndRefuseMarriedIndividuals) {
  edit_mode = EDIT_REMOVE_INDIVIDUAL;
  last_alert.clear();
  EXPECT_EQ(1, Send(FL_PUSH, 1, 153, 168));
  EXPECT_EQ("cannot remove married individuals", last_alert);
  EXPECT_EQ(STATUS_PRESENT, male->status);
  EXPECT_EQ(1, Send(FL_RELEASE, 1, 153, 168));
  Elsewhere();
  EXPECT_EQ(1, Send(FL_PUSH, 1, 305, 463));
  EXPECT_EQ(STATUS_REMOVED, child->status);
  EXPECT_EQ(grey, Pixel(305, 466));   // painted over at once
  EXPECT_EQ(grey, Pixel(305, 400));   // with its edge
  Send(FL_RELEASE, 1, 305, 463);
  EXPECT_EQ(0, Send(FL_PUSH, 1, 560, 560));  // a miss ends the mode
  EXPECT_EQ(EDIT_NONE, edit_mode);
}

TEST_F(DrawingGui, BeforeALoadAMissLeavesTheSearchFields) {
  pedigree_loaded = false;
  index_input->value("abc");
  index_input->deactivate();
  label_input->value("x");
  label_input->activate();
  EXPECT_FALSE(pick_at(560, 560));
  EXPECT_STREQ("abc", index_input->value());
  EXPECT_FALSE(index_input->active());
  EXPECT_STREQ("", label_input->value());
  EXPECT_FALSE(label_input->active());
}

}  // namespace

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
