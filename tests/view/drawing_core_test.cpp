// Tests of the view's drawing, recorded on a surface instead of a window.
#include "view/drawing_core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "view/mapping.h"
#include "view/paint.h"
#include "view/session.h"
#include "support/pedigree_builder.h"
#include "widget_test_surface.h"

namespace {

using test_pedigree::child_of;
using test_pedigree::marry;
using test_pedigree::person;
using Calls = std::vector<std::string>;

// Draws a small pedigree onto a recording surface and compares the calls, kept as strings, with
// the expected sequence. The builder helpers fill the global store; the drawing functions read it,
// map world positions to pixels and send their calls to view_surface. Scale, selection and
// highlight are globals too, so SetUp resets them for each test. Calls pile up in rec, so a test
// that draws in stages clears them in between.
class DrawingCore : public testing::Test {
 protected:
  widget_test::RecordingSurface rec;
  void SetUp() override {
    ASSERT_TRUE(test_pedigree::fresh_store(10, 4));
    // Of the 610 rows the top 20 stay free and y runs upwards: x = 0.25 gives 152.5, rounded to
    // 153, and y = 0.75 gives 20 + 0.25 * 590 = 167.5, rounded to 168.
    set_view_scale(610, 610);
    view_surface = &rec;
    selected_individual = 0;
    highlight_shown = false;
  }
  void TearDown() override {
    // rec dies with the fixture, so the global pointer must not outlive the test.
    view_surface = nullptr;
    pedigree_loaded = false;
  }
};

TEST_F(DrawingCore, ShapesAtTheMappedPoint) {
  // (0.5, 0.5) maps to (305, 315).
  draw_square(0.5f, 0.5f, 1, 2, 3, VIEW_BLACK);
  draw_circle(0.5f, 0.5f, 1, 2, 3, VIEW_BLUE);
  draw_diamond(0.5f, 0.5f, 1, 2, 3, VIEW_BLACK);
  // Erasing covers one pixel more on each side than the square drawn: columns 299 to 310 against
  // 300 to 309, so the outline goes too.
  erase_square(0.5f, 0.5f, VIEW_GRAY);
  erase_circle(0.5f, 0.5f, VIEW_GRAY);
  erase_diamond(0.5f, 0.5f, VIEW_GRAY);
  draw_edge(0.0f, 1.0f, 1.0f, 0.0f, VIEW_GRAY);
  Calls want = {
      "rgb 1 2 3", "rectf 300 310 10 10", "colour 56", "rect 300 310 10 10",
      "rgb 1 2 3", "pie 300 310 11 11 0 360", "colour 216",
      "arc 300 310 11 11 0 360",
      "rgb 1 2 3", "polygon 305 308 312 315 305 322 298 315", "colour 56",
      "loop 305 308 312 315 305 322 298 315",
      "colour 49", "rectf 299 309 12 12",
      "colour 49", "pie 298 308 13 13 0 360",
      "colour 49", "polygon 304 307 313 315 305 323 297 315",
      "colour 49", "line 0 20 610 610"};
  EXPECT_EQ(want, rec.calls);
}

TEST_F(DrawingCore, SymbolBySexAndNoneForOtherCodes) {
  Individual *a = person(SEX_UNKNOWN, 0.5f, 0.5f);
  Individual *b = person(SEX_MALE, 0.5f, 0.5f);
  Individual *c = person(SEX_FEMALE, 0.5f, 0.5f);
  // Code 5 matches no symbol, so d adds nothing to the expected calls, neither when drawn nor when
  // erased.
  Individual *d = person(5, 0.5f, 0.5f);
  a->color[0] = 9;
  for (Individual *p : {a, b, c, d}) draw_individual_symbol(p, VIEW_BLACK);
  for (Individual *p : {a, b, c, d}) view_erase_individual_symbol(p, VIEW_GRAY);
  // The highlight replaces both the individual's own fill and the outline colour, but keeps the
  // shape for its sex.
  draw_highlighted_symbol(c);
  Calls want = {
      "rgb 9 255 255", "polygon 305 308 312 315 305 322 298 315", "colour 56",
      "loop 305 308 312 315 305 322 298 315",
      "rgb 255 255 255", "rectf 300 310 10 10", "colour 56",
      "rect 300 310 10 10",
      "rgb 255 255 255", "pie 300 310 11 11 0 360", "colour 56",
      "arc 300 310 11 11 0 360",
      "colour 49", "polygon 304 307 313 315 305 323 297 315",
      "colour 49", "rectf 299 309 12 12",
      "colour 49", "pie 298 308 13 13 0 360",
      "rgb 255 105 180", "pie 300 310 11 11 0 360", "colour 216",
      "arc 300 310 11 11 0 360"};
  EXPECT_EQ(want, rec.calls);
}

// The calls of one draw, reduced to their kind: "line" for an edge, the
// fill call for a symbol.
Calls Kinds(const Calls &calls) {
  Calls out;
  for (const std::string &c : calls) {
    std::string k = c.substr(0, c.find(' '));
    // The whole first word must match, so the outline calls rect, arc and loop drop out along with
    // the colours. The kept strings still hold their coordinates.
    if (k == "line" || k == "rectf" || k == "pie" || k == "polygon")
      out.push_back(c);
  }
  return out;
}

TEST_F(DrawingCore, EdgesBeforeSymbolsAndWhatStatusLeavesOut) {
  Individual *f = person(SEX_MALE, 0.25f, 0.75f);        // (153, 168)
  Individual *w = person(SEX_FEMALE, 0.75f, 0.75f);      // (458, 168)
  Marriage *m = marry(f, w, 0.5f, 0.5f);                 // (305, 315)
  Individual *c = person(SEX_UNKNOWN, 0.5f, 0.25f);      // (305, 463)
  child_of(m, c);
  Individual *lone = person(SEX_MALE, 0.1f, 0.1f);       // (61, 551)
  // Edges come first so that the symbol's fill covers their ends. A spouse draws the edge to the
  // marriage node, a child the edge from its parents' node.
  view_draw_individual(f, VIEW_BLACK);
  view_draw_individual(c, VIEW_BLACK);
  view_draw_individual(lone, VIEW_BLACK);
  EXPECT_EQ((Calls{"line 153 168 305 315", "rectf 148 163 10 10",
                   "line 305 315 305 463",
                   "polygon 305 456 312 463 305 470 298 463",
                   "rectf 56 546 10 10"}),
            Kinds(rec.calls));
  rec.calls.clear();
  w->status = STATUS_HIDDEN;  // edges, no symbol
  m->status = STATUS_REMOVED;  // no edges to its node
  // With w hidden and the node removed, w records nothing at all and c only its symbol. Once the
  // node is back, w's edge alone appears.
  view_draw_individual(w, VIEW_BLACK);
  view_draw_individual(c, VIEW_BLACK);
  EXPECT_EQ((Calls{"polygon 305 456 312 463 305 470 298 463"}),
            Kinds(rec.calls));
  rec.calls.clear();
  m->status = STATUS_PRESENT;
  view_draw_individual(w, VIEW_BLACK);
  EXPECT_EQ((Calls{"line 458 168 305 315"}), Kinds(rec.calls));
}

TEST_F(DrawingCore, MarriageSkipsRemovedMembersAndTheUnknownSpouse) {
  // An edge to entry 0 would show up as a line from 0 20, so a failure is easy to recognise.
  inds[0].x = 0.0f;  // where an edge to the unknown individual would go
  inds[0].y = 1.0f;
  Individual *w = person(SEX_FEMALE, 0.75f, 0.75f);
  Marriage *m = marry(&inds[0], w, 0.5f, 0.5f);
  test_pedigree::link_spouse(&inds[0], m);  // as a file links it
  Individual *c1 = person(SEX_MALE, 0.25f, 0.25f);
  Individual *c2 = person(SEX_MALE, 0.5f, 0.25f);
  child_of(m, c1);
  child_of(m, c2);
  c1->status = STATUS_REMOVED;
  // Each member's edge is followed at once by its symbol, spouse before children. The removed c1
  // gets neither.
  view_draw_marriage(m, VIEW_GRAY);
  EXPECT_EQ((Calls{"line 458 168 305 315", "pie 453 163 11 11 0 360",
                   "line 305 315 305 463", "rectf 300 458 10 10"}),
            Kinds(rec.calls));
}

TEST_F(DrawingCore, PedigreeInIndexOrderThenTheHighlightForTwoDraws) {
  Individual *a = person(SEX_MALE, 0.25f, 0.5f);
  Individual *b = person(SEX_MALE, 0.75f, 0.5f);
  b->color[1] = 0;
  person(SEX_MALE, 0.5f, 0.5f)->status = STATUS_REMOVED;
  (void)a;
  view_draw(610, 610);
  EXPECT_TRUE(rec.calls.empty());  // nothing before a load
  pedigree_loaded = true;
  // b is the second individual made, hence index 2. Its own symbol is still drawn in its place;
  // the highlight is painted over it after all the others.
  selected_individual = 2;
  const Calls plain = {"rgb 255 255 255", "rectf 148 310 10 10", "colour 56",
                       "rect 148 310 10 10", "rgb 255 0 255",
                       "rectf 453 310 10 10", "colour 56",
                       "rect 453 310 10 10"};
  Calls highlighted = plain;
  for (const char *c : {"rgb 255 105 180", "rectf 453 310 10 10", "colour 216",
                        "rect 453 310 10 10"})
    highlighted.push_back(c);
  // The first draw sets highlight_shown and keeps the selection; the second highlights again and
  // clears both; the third is plain.
  for (int draw = 1; draw <= 3; draw++) {
    rec.calls.clear();
    view_draw(610, 610);
    EXPECT_EQ(draw <= 2 ? highlighted : plain, rec.calls) << draw;
    EXPECT_EQ(draw == 1, highlight_shown) << draw;
    EXPECT_EQ(draw == 1 ? 2 : 0, selected_individual) << draw;
  }
}

// Converting NaN or a float beyond int's range to int is undefined in C++, so the limit must come
// first. NaN and -1e30 both end at x = -16384. The height 1e30 is limited to -16384 before the 20
// free rows are added, which gives -16364.
TEST_F(DrawingCore, PositionsOutOfReachAreClampedBeforeConversion) {
  Individual *lost = person(SEX_MALE, std::nanf(""), 1e30f);
  Individual *far = person(SEX_MALE, 0.5f, 0.5f);
  Marriage *m = marry(lost, far, -1e30f, 0.5f);
  view_draw_individual(far, VIEW_BLACK);
  view_draw_individual(lost, VIEW_BLACK);
  EXPECT_EQ((Calls{"line 305 315 -16384 315", "rectf 300 310 10 10",
                   "line -16384 -16364 -16384 315",
                   "rectf -16389 -16369 10 10"}),
            Kinds(rec.calls));
  (void)m;
}

TEST_F(DrawingCore, DrawTakesTheViewSize) {
  person(SEX_MALE, 0.5f, 0.5f);
  pedigree_loaded = true;
  // The size passed in replaces the 610 by 610 from SetUp: 420 - 20 leaves a vertical scale of
  // 400, so the centre is (400, 220) and the square starts at (395, 215). Its fill is the second
  // call, after the colour.
  view_draw(800, 420);
  EXPECT_EQ(800.0f, view_scale_x);
  EXPECT_EQ(400.0f, view_scale_y);
  EXPECT_EQ("rectf 395 215 10 10", rec.calls[1]);
}

}  // namespace
