// Tests of the page geometry, the title and the mapping.
#include "postscript/ps_page.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <sstream>

#include "ps_test_util.h"

namespace {

// Runs the layout and returns the text it writes. Many tests drop the text and read the page, map
// and bound globals that the call leaves behind. The pedigree must be built first, because its
// positions set the bounds.
std::string Layout(const PsSettings &s) {
  std::ostringstream out;
  layout_ps_page(out, "quilmark", s);
  return out.str();
}

TEST(PsPage, DefaultsAndVariants) {
  build_test_family();
  struct Case {
    const char *what;
    void (*change)(PsSettings *);
    // Expected globals in tenths of a point. A title takes 360 from the top, so draw_top falls
    // from 7560 to 7200 and map_y1 from 7149 to 6789. Landscape swaps the sheet's sides: right is
    // 7920 - 360 = 7560. An extra margin of 10 moves only the x limits, by 100 each.
    int right, top, dtop, x0, x1, y0, y1, theight, gap;
  };
  const Case cases[] = {
      {"defaults", [](PsSettings *) {}, 5760, 7560, 7560, 655, 5519, 771, 7149, 0, 54},
      {"title", [](PsSettings *s) { set_ps_title(s, "T"); },
       5760, 7560, 7200, 655, 5519, 771, 6789, 360, 54},
      {"landscape", [](PsSettings *s) { s->landscape = 1; },
       7560, 5760, 5760, 655, 7319, 771, 5349, 0, 54},
      {"extra margin", [](PsSettings *s) { s->extra_margin = 10; },
       5760, 7560, 7560, 755, 5419, 771, 7149, 0, 54},
      {"text size 10", [](PsSettings *s) { s->text_size = 10; },
       5760, 7560, 7560, 655, 5519, 790, 7130, 0, 54},
  };
  for (const Case &c : cases) {
    PsSettings s = default_ps_settings();
    c.change(&s);
    Layout(s);
    EXPECT_EQ(360, page_left) << c.what;
    EXPECT_EQ(360, page_bottom) << c.what;
    EXPECT_EQ(360, draw_bottom) << c.what;
    EXPECT_EQ(c.right, page_right) << c.what;
    EXPECT_EQ(c.top, page_top) << c.what;
    EXPECT_EQ(c.dtop, draw_top) << c.what;
    EXPECT_EQ(c.x0, map_x0) << c.what;
    EXPECT_EQ(c.x1, map_x1) << c.what;
    EXPECT_EQ(c.y0, map_y0) << c.what;
    EXPECT_EQ(c.y1, map_y1) << c.what;
    EXPECT_EQ(c.theight, title_height) << c.what;
    EXPECT_EQ(c.gap, frame_gap) << c.what;
  }
}

// With size 9 the band is 19 * 9 - 1 = 170, and 360 + 241 + 170 gives the default map_y0 of 771.
// Size 10 gives 189 and 790. Running through 32 sizes shows a product that is cut to the wrong
// whole number at just one of them.
TEST(PsPage, TextBandIsNineteenTimesTheSizeLessOne) {
  // u = map_y0 - draw_bottom - t; t is 241 with the defaults.
  build_test_family();
  for (int size = 1; size <= 32; size++) {
    PsSettings s = default_ps_settings();
    s.text_size = static_cast<float>(size);
    Layout(s);
    EXPECT_EQ(19 * size - 1, map_y0 - 360 - 241) << size;
  }
}

TEST(PsPage, TitleLines) {
  build_test_family();
  PsSettings s = default_ps_settings();
  set_ps_title(&s, "Kin (1) \\ 2");
  std::vector<std::string> lines = text_lines(Layout(s));
  // Keeps n - 4 below from wrapping round when the layout writes too few lines.
  ASSERT_GE(lines.size(), 4u);
  size_t n = lines.size();
  EXPECT_EQ("gsave", lines[n - 4]);
  EXPECT_EQ("currentfont 2 scalefont setfont", lines[n - 3]);
  // The page's middle is (360 + 5760) / 2 = 3060, and 7380 is halfway up the title band from 7200
  // to 7560. For a title 400 wide, 400 / 2 - 3060 negated is 2860, so it runs from 2860 to 3260.
  // The dup keeps the string on the stack for show.
  EXPECT_EQ("(Kin \\(1\\) \\\\ 2) dup stringwidth pop 2.0 div 3060 sub neg 7380 moveto show",
            lines[n - 2]);
  EXPECT_EQ("grestore", lines[n - 1]);
  // The scale is title size over text size, since the current font already has the text size: 18 /
  // 9 = 2 before, 18 / 10 = 1.8 now.
  s.text_size = 10;
  lines = text_lines(Layout(s));
  EXPECT_EQ("currentfont 1.8 scalefont setfont", lines[lines.size() - 3]);
}

TEST(PsPage, Mapping) {
  build_test_family();  // x from 0.25 to 0.75, y from 0.25 to 0.75
  Layout(default_ps_settings());
  EXPECT_EQ(0.25f, bound_xmin);
  EXPECT_EQ(0.75f, bound_xmax);
  // The cast to float comes before the cut to int, so a result held with extra precision just
  // below 3087 is rounded first and does not become 3086.
  EXPECT_EQ(3087, static_cast<int>(static_cast<float>(map_ps_x(0.5f))));
  EXPECT_EQ(655, static_cast<int>(static_cast<float>(map_ps_x(0.25f))));
  EXPECT_EQ(5519, static_cast<int>(static_cast<float>(map_ps_x(0.75f))));
  EXPECT_EQ(7149, static_cast<int>(static_cast<float>(map_ps_y(0.75f))));
  EXPECT_EQ(771, static_cast<int>(static_cast<float>(map_ps_y(0.25f))));
}

// A single individual has no extent to divide by, so any input gives the middle, even 0.9 with the
// individual at 0.4. With nobody at all the bounds keep their starting values, the minimum above
// the maximum, and the middle is used again.
TEST(PsPage, FlatAndEmptyPedigreesMapToTheMiddle) {
  build_test_pedigree({{SEX_MALE, 0.4f, 0.5f, nullptr, nullptr, 0, 0, 0}}, {});
  Layout(default_ps_settings());
  EXPECT_EQ(static_cast<float>((655 + 5519) * 0.5), map_ps_x(0.9f));
  EXPECT_EQ(static_cast<float>((771 + 7149) * 0.5), map_ps_y(0.1f));
  build_test_pedigree({}, {});
  Layout(default_ps_settings());
  EXPECT_EQ(10000.0f, bound_xmin);
  EXPECT_EQ(-10000.0f, bound_xmax);
  EXPECT_EQ(3087.0f, map_ps_x(0.5f));
}

TEST(PsPage, RemovedRecordsCountAndPositionsThatAreNotFiniteDoNot) {
  build_test_family();
  inds[4].status = STATUS_REMOVED;
  // Beyond the family's 0.75, so bound_xmax shows that the removed individual was counted.
  inds[4].x = 0.9f;
  inds[3].x = NAN;
  mars[1].y = INFINITY;
  Layout(default_ps_settings());
  EXPECT_EQ(0.25f, bound_xmin);
  EXPECT_EQ(0.9f, bound_xmax);
  EXPECT_EQ(0.75f, bound_ymax);
}

// Converting a float outside the range of int is undefined in C++, so each edge has to be clamped.
// The negative margin drives the left edge to INT_MIN, and the huge extra margin pulls map_x1 down
// to the same value.
TEST(PsPage, HugeSettingsSaturate) {
  build_test_family();
  PsSettings s = default_ps_settings();
  s.width = 1e30f;
  s.margins = -1e30f;
  s.extra_margin = 3e38f;
  Layout(s);
  EXPECT_EQ(INT_MIN, page_left);
  EXPECT_EQ(INT_MAX, page_right);
  EXPECT_EQ(INT_MIN, map_x1);
}

TEST(PsPage, ElbowRoomFractionAndSecondMapping) {
  // Three individuals crowded in one row: the pass spreads them and the
  // second extent takes in the spread row.
  build_test_pedigree({{SEX_MALE, 0.25f, 0.5f, nullptr, nullptr, 0, 0, 0},
                       {SEX_MALE, 0.26f, 0.5f, nullptr, nullptr, 0, 0, 0},
                       {SEX_MALE, 0.75f, 0.5f, nullptr, nullptr, 0, 0, 0},
                       {SEX_MALE, 0.5f, 0.8f, nullptr, nullptr, 0, 0, 0}},
                      {});
  PsSettings s = default_ps_settings();
  s.elbow_room = 5;
  Layout(s);
  // Repeats the layout's arithmetic with the same types and roundings, because the results are
  // compared exactly. 4864 is the map's width, 5519 - 655. The gap w is 0.5 * 140 / 4864, about
  // 0.0144, more than the 0.01 between the first two.
  float fraction = static_cast<float>(140.0L / 4864);
  long double w = (static_cast<long double>(0.75f) - 0.25f) * fraction;
  // Holds the sum of the two positions; the next line halves it. The pair is spread about 0.255,
  // to about 0.2478 and 0.2622.
  float mean = static_cast<float>(0.25f + 0.26f);
  float first = static_cast<float>(static_cast<long double>(mean) / 2 - w * 0.5);
  EXPECT_EQ(first, inds[1].x);
  EXPECT_EQ(static_cast<float>(first + w), inds[2].x);
  // The first individual now lies left of 0.25, so this bound can only come from measuring again
  // after the spreading.
  EXPECT_EQ(first, bound_xmin);
  EXPECT_EQ(0.75f, bound_xmax);
}

}  // namespace
