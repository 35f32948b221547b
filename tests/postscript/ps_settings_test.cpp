// Tests of the settings, the number and text formats and the header.
#include "postscript/ps_settings.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <sstream>
#include <string>

#include "ps_test_util.h"

namespace {

// The box is given as left, bottom, right and top in tenths of a point, so a test can try page
// edges without running the layout.
std::string Header(const PsSettings &s, int l, int b, int r, int t) {
  std::ostringstream out;
  write_ps_header(out, "quilmark", l, b, r, t, s);
  return out.str();
}

// Compares whole lines, so "5 setlinewidth" is not found inside "25 setlinewidth".
bool HasLine(const std::string &text, const std::string &line) {
  for (const std::string &l : text_lines(text))
    if (l == line) return true;
  return false;
}

// Checks the header by line number. A line added to or taken from the prolog shifts the ones after
// it and changes the total of 70, so the indices here must move with it.
TEST(PsHeader, DefaultsOfMakeEps) {
  PsSettings s = default_ps_settings();
  std::vector<std::string> lines = text_lines(Header(s, 360, 360, 5760, 7560));
  // An assertion, because the fixed indices below would read past the end of a shorter header.
  ASSERT_EQ(70u, lines.size());
  EXPECT_EQ("%!PS-Adobe-3.0 EPSF-3.0", lines[0]);
  EXPECT_EQ("%%Title: (none)", lines[3]);
  EXPECT_EQ("%%Creator: quilmark", lines[4]);
  // rfind with position 0 tests only the start of the line, as the date itself changes from run to
  // run.
  EXPECT_EQ(0u, lines[5].rfind("%%CreationDate: ", 0));
  EXPECT_EQ("%%For: Windows", lines[6]);
  // The frame widens the box by 3 points on each side: 360 / 10 - 3 = 33 and 5760 / 10 + 3 = 579.
  EXPECT_EQ("%%BoundingBox: 33 33 579 759", lines[8]);
  EXPECT_EQ("%%EndComments", lines[9]);
  EXPECT_EQ("  1 setgray 25 setlinewidth", lines[29]);
  EXPECT_EQ("} bd", lines[35]);
  EXPECT_EQ("  GS N 18 0 360 arc 0 SGF GR", lines[37]);
  EXPECT_EQ("  N 50 0 360 arc", lines[40]);
  // The square is drawn from its lower left corner in steps of 90. This has to agree with the
  // emitter, which places that corner 45 left of and below the centre.
  EXPECT_EQ("  0 90 R 90 0 R", lines[45]);
  EXPECT_EQ("  0 -90 R -90 0 R", lines[46]);
  EXPECT_EQ("  -63 63 R 63 63 R", lines[52]);
  EXPECT_EQ("  63 -63 R -63 -63 R", lines[53]);
  EXPECT_EQ("%%EndProlog", lines[58]);
  EXPECT_EQ("%%BeginSetup", lines[59]);
  EXPECT_EQ("Quillomark_proc begin", lines[60]);
  EXPECT_EQ("5 setlinewidth", lines[64]);
  EXPECT_EQ("/Helvetica findfont 89 scalefont setfont", lines[69]);
  // The page count belongs to documents for a chosen medium; the default EPS header leaves it out.
  EXPECT_FALSE(HasLine(Header(s, 360, 360, 5760, 7560), "%%Pages: 1"));
}

// Each row sets a few values and names one line that must appear. The frame's 3 points stop at the
// sheet's edge, so without margins the box is 0 0 612 792, but a box already outside keeps its own
// edges, as -720 gives -72. A landscape box is turned back: 7560 across becomes 756 + 3 = 759
// upwards.
TEST(PsHeader, BoundingBoxAndSetupCases) {
  struct Case {
    const char *what;
    int frame, landscape, medium;
    float margins_unused, line_width, icon_size, text_size;
    // Left, bottom, right and top in tenths of a point. The A4 rows use 8.26 * 720 - 360 = 5587
    // and 11.69 * 720 - 360 = 8056, both cut to whole units.
    int box[4];
    const char *expect;
  };
  const Case cases[] = {
      {"frame off", 0, 0, 0, 0, 0.5f, 9, 9, {360, 360, 5760, 7560},
       "%%BoundingBox: 36 36 576 756"},
      {"landscape", 1, 1, 0, 0, 0.5f, 9, 9, {360, 360, 7560, 5760},
       "%%BoundingBox: 33 33 579 759"},
      {"landscape shift", 1, 1, 0, 0, 0.5f, 9, 9, {360, 360, 7560, 5760},
       "6120 0 translate 90 rotate"},
      {"no margins", 1, 0, 0, 0, 0.5f, 9, 9, {0, 0, 6120, 7920},
       "%%BoundingBox: 0 0 612 792"},
      {"negative margin", 1, 0, 0, 0, 0.5f, 9, 9, {-720, -720, 6840, 8640},
       "%%BoundingBox: -72 -72 684 864"},
      {"wide line dot", 1, 0, 0, 0, 2, 9, 9, {360, 360, 5760, 7560},
       "  GS N 75 0 360 arc 0 SGF GR"},
      {"wide line", 1, 0, 0, 0, 2, 9, 9, {360, 360, 5760, 7560},
       "20 setlinewidth"},
      {"small icon dot", 1, 0, 0, 0, 0.5f, 5, 9, {360, 360, 5760, 7560},
       "  GS N 15 0 360 arc 0 SGF GR"},
      {"small icon circle", 1, 0, 0, 0, 0.5f, 5, 9, {360, 360, 5760, 7560},
       "  N 28 0 360 arc"},
      {"text 10 halo", 1, 0, 0, 0, 0.5f, 9, 10, {360, 360, 5760, 7560},
       "  1 setgray 28 setlinewidth"},
      {"text 10 font", 1, 0, 0, 0, 0.5f, 9, 10, {360, 360, 5760, 7560},
       "/Helvetica findfont 100 scalefont setfont"},
      {"text 18 halo", 1, 0, 0, 0, 0.5f, 9, 18, {360, 360, 5760, 7560},
       "  1 setgray 51 setlinewidth"},
      {"text 18 font", 1, 0, 0, 0, 0.5f, 9, 18, {360, 360, 5760, 7560},
       "/Helvetica findfont 179 scalefont setfont"},
      {"a4 first line", 1, 0, MEDIUM_A4, 0, 0.5f, 9, 9, {360, 360, 5587, 8056},
       "%!PS-Adobe-3.0"},
      {"a4 media", 1, 0, MEDIUM_A4, 0, 0.5f, 9, 9, {360, 360, 5587, 8056},
       "%%DocumentMedia: A4 595 842 75 ( ) ( )"},
      {"a4 pages", 1, 0, MEDIUM_A4, 0, 0.5f, 9, 9, {360, 360, 5587, 8056},
       "%%Pages: 1"},
      {"a4 feature", 1, 0, MEDIUM_A4, 0, 0.5f, 9, 9, {360, 360, 5587, 8056},
       "%%BeginFeature: *PageSize: A4"},
      {"a4 page size", 1, 0, MEDIUM_A4, 0, 0.5f, 9, 9, {360, 360, 5587, 8056},
       "  << /PageSize [595 842] /ImagingBBox null >> setpagedevice"},
      {"ledger stays wide", 1, 1, MEDIUM_LEDGER, 0, 0.5f, 9, 9,
       {360, 360, 7560, 11880}, "%%DocumentMedia: Ledger 1224 792 75 ( ) ( )"},
  };
  for (const Case &c : cases) {
    PsSettings s = default_ps_settings();
    s.frame = c.frame;
    s.landscape = c.landscape;
    s.medium = c.medium;
    s.line_width = c.line_width;
    s.icon_size = c.icon_size;
    s.text_size = c.text_size;
    std::string text = Header(s, c.box[0], c.box[1], c.box[2], c.box[3]);
    EXPECT_TRUE(HasLine(text, c.expect)) << c.what << "\n" << text;
    // Medium 0 means that none was chosen and gives an EPS header. With a medium the document is
    // plain PostScript that asks for its own page size, so it must not carry the EPSF mark.
    if (c.medium) {
      EXPECT_TRUE(HasLine(text, "%%EndFeature")) << c.what;
      EXPECT_FALSE(HasLine(text, "%!PS-Adobe-3.0 EPSF-3.0")) << c.what;
    }
  }
}

TEST(PsHeader, TitleCommentAndTexts) {
  PsSettings s = default_ps_settings();
  set_ps_title(&s, "Family (A) \\ 1");
  // The title comment is not a PostScript string, so parentheses and backslashes stay as they are.
  // A line break would end the comment, so control bytes and bytes outside ASCII turn into one
  // blank each: the tab, \x7f and \xe9 give three.
  EXPECT_TRUE(HasLine(Header(s, 360, 360, 5760, 7560), "%%Title: Family (A) \\ 1"));
  set_ps_title(&s, "line\nbreak\t\x7f\xe9!");
  EXPECT_TRUE(HasLine(Header(s, 360, 360, 5760, 7560), "%%Title: line break   !"));

  struct Case {
    const char *in, *out;
  };
  // Octal escapes have three digits, so a digit that follows in the text cannot be read as part of
  // the code. Bytes are escaped one at a time, which turns the two bytes of a UTF-8 letter into
  // two escapes.
  const Case cases[] = {
      {"plain text 1", "plain text 1"},
      {"a(b)c", "a\\(b\\)c"},
      {"back\\slash", "back\\\\slash"},
      {"\\(", "\\\\\\("},
      {"new\nline", "new\\012line"},
      {"\r\x01\x1f", "\\015\\001\\037"},
      {"del\x7f", "del\\177"},
      {"caf\xc3\xa9", "caf\\303\\251"},
      {"~ and ' \"", "~ and ' \""},
  };
  for (const Case &c : cases) {
    std::ostringstream out;
    write_ps_string_text(out, c.in, 1000);
    EXPECT_EQ(c.out, out.str()) << c.in;
  }
  std::ostringstream cut;
  // The limit of 3 cuts the text; the 1000 above is large enough to leave those cases whole.
  write_ps_string_text(cut, "abcdef", 3);
  EXPECT_EQ("abc", cut.str());
}

// The last usable index is 510, and 511 must hold the closing zero. The stray Z put there first
// would make strlen run on if set_ps_title relied on the buffer being zero already.
TEST(PsSettings, TitleIsCutTo511Characters) {
  PsSettings s = default_ps_settings();
  memset(s.title + 511, 'Z', 1);  // a stray byte past the end must be overwritten
  std::string longer(700, 'x');
  set_ps_title(&s, longer.c_str());
  EXPECT_EQ(511u, strlen(s.title));
  set_ps_title(&s, "short");
  EXPECT_STREQ("short", s.title);
  // A null title clears the old one, just as an empty text would.
  set_ps_title(&s, nullptr);
  EXPECT_STREQ("", s.title);
}

// Both arrays are indexed by the medium's number, so a new medium needs its entry at the same
// place in each. Entry 0 is no medium, with a null name and size 0 by 0. Ledger is Tabloid turned
// on its side and counts as a size of its own.
TEST(PsSettings, MediaTable) {
  const char *names[] = {nullptr, "Letter", "A4", "Legal", "Statement",
                         "Tabloid", "Ledger", "Folio", "Quarto", "10x14"};
  const int sizes[][2] = {{0, 0},     {612, 792},  {595, 842}, {612, 1008},
                          {396, 612}, {792, 1224}, {1224, 792}, {612, 936},
                          {610, 780}, {720, 1008}};
  for (int m = 0; m < MEDIUM_COUNT; m++) {
    if (names[m])
      EXPECT_STREQ(names[m], medium_dsc_name(m));
    else
      EXPECT_EQ(nullptr, medium_dsc_name(m));
    int w, h;
    medium_points(m, &w, &h);
    EXPECT_EQ(sizes[m][0], w) << m;
    EXPECT_EQ(sizes[m][1], h) << m;
  }
  // 10 is one past the last entry of names and must give null rather than a read beyond the table.
  EXPECT_EQ(nullptr, medium_dsc_name(10));
}

// ps_settings_problem returns null for settings that can be used. A text size near 0 is refused
// only when something needs it: identities or labels while icons are on, or a title, whose scale
// is divided by the text size. Negative sizes and a width of 1e30 pass because they are finite,
// and the conversions to int clamp them.
TEST(PsSettings, RefusedSettings) {
  PsSettings good = default_ps_settings();
  EXPECT_EQ(nullptr, ps_settings_problem(good));
  struct Case {
    const char *what;
    void (*change)(PsSettings *);
    bool refused;
  };
  const Case cases[] = {
      {"infinite width", [](PsSettings *s) { s->width = INFINITY; }, true},
      {"NaN margins", [](PsSettings *s) { s->margins = NAN; }, true},
      {"infinite elbow room", [](PsSettings *s) { s->elbow_room = -INFINITY; }, true},
      {"text size 0.09 with identities", [](PsSettings *s) { s->text_size = 0.09f; }, true},
      {"text size 0 with labels only",
       [](PsSettings *s) { s->identity = 0; s->labels = 1; s->text_size = 0; }, true},
      {"text size 0 without texts", [](PsSettings *s) { s->identity = 0; s->text_size = 0; }, false},
      {"text size 0 with icons off", [](PsSettings *s) { s->icons = 0; s->text_size = 0; }, false},
      {"text size 0 with a title",
       [](PsSettings *s) { s->icons = 0; s->text_size = 0; set_ps_title(s, "T"); }, true},
      {"title size 0", [](PsSettings *s) { s->title_size = 0; set_ps_title(s, "T"); }, true},
      {"title size 0 without title", [](PsSettings *s) { s->title_size = 0; }, false},
      {"negative sizes", [](PsSettings *s) { s->text_size = -9; s->margins = -1; }, false},
      {"huge width", [](PsSettings *s) { s->width = 1e30f; }, false},
  };
  for (const Case &c : cases) {
    PsSettings s = default_ps_settings();
    c.change(&s);
    EXPECT_EQ(c.refused, ps_settings_problem(s) != nullptr) << c.what;
  }
}

// ps_trunc cuts towards zero, so -3.99 gives -3 and not -4. Values beyond int stop at its limits
// and NaN becomes 0. ps_add and ps_sub stop there too, where plain int arithmetic would overflow,
// which is undefined.
TEST(PsSettings, SaturatingConversions) {
  EXPECT_EQ(3, ps_trunc(3.99L));
  EXPECT_EQ(-3, ps_trunc(-3.99L));
  EXPECT_EQ(INT_MAX, ps_trunc(1e30L));
  EXPECT_EQ(INT_MIN, ps_trunc(-1e30L));
  EXPECT_EQ(INT_MAX, ps_trunc(INFINITY));
  EXPECT_EQ(0, ps_trunc(NAN));
  EXPECT_EQ(INT_MAX, ps_add(INT_MAX, 1));
  EXPECT_EQ(INT_MIN, ps_sub(INT_MIN, 1));
  EXPECT_EQ(-5, ps_sub(0, 5));
}

TEST(PsSettings, CreationDate) {
  time_t t = 0;
  std::string date = ps_creation_date(t);
  // ctime gives 24 characters and a line break. The break must go, or it would split the header's
  // date comment.
  EXPECT_EQ(24u, date.size()) << date;
  EXPECT_EQ(std::string::npos, date.find('\n'));
  // A time whose year does not fit: ctime fails, the line keeps a text.
  EXPECT_EQ("(unknown)", ps_creation_date(static_cast<time_t>(LLONG_MAX)));
}

}  // namespace
