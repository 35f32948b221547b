// Tests of the emitters and the whole document: goldens, Ghostscript, and
// the pedigree left as it was.
#include "postscript/ps_document.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <locale>
#include <sstream>

#include "postscript/elbow_room.h"
#include "postscript/ps_page.h"
#include "ps_test_util.h"

namespace {

// Counts the lines that end in suffix. Callers pass an operator with its leading blank, such as "
// tex", so coordinates and colours in front do not matter. The size test must come first: on a
// shorter line the unsigned subtraction would wrap and compare would throw.
int CountLines(const std::string &text, const std::string &suffix) {
  int n = 0;
  for (const std::string &l : text_lines(text))
    if (l.size() >= suffix.size() &&
        l.compare(l.size() - suffix.size(), suffix.size(), suffix) == 0)
      n++;
  return n;
}

// Calls the emitters directly, with no layout, so the coordinates are page units already.
// Fractions are cut, not rounded: the square's corner is 3087.6 - 45 = 3042.6, written as 3042,
// and the diamond's lowest corner is 4000 - 63.64 = 3936.36, written as 3936.
TEST(PsEmitters, SymbolsAndTextsAtTheirPlaces) {
  build_test_pedigree({{SEX_MALE, 0, 0, "A", "a", 255, 255, 255},
                       {SEX_FEMALE, 0, 0, "B", "b", 200, 220, 240},
                       {SEX_UNKNOWN, 0, 0, "C", "c", 0, 0, 0}},
                      {});
  PsSettings s = default_ps_settings();
  std::ostringstream out;
  write_ps_square(out, 3087.6f, 4000, s, &inds[1]);
  write_ps_circle(out, 3087.6f, 4000, s, &inds[2]);
  write_ps_diamond(out, 3087.6f, 4000, s, &inds[3]);
  write_ps_text(out, 3087.6f, 4086.9f, "x(y)\\");
  EXPECT_EQ("1 1 1 3042 3955 squ\n"
            "0.7843 0.8627 0.9412 3087 4000 cir\n"
            "0 0 0 3087 3936 dia\n"
            "(x\\(y\\)\\\\) 3087 4086 tex\n",
            out.str());
  std::ostringstream grey;
  // 128 / 255 = 0.50196 prints as 0.502, without a padding zero. The other two channels keep 255
  // and print as 1.
  inds[1].color[0] = 128;
  write_ps_color(grey, &inds[1]);
  EXPECT_EQ("0.502 1 1 ", grey.str());
}

// The two individuals span both extents, so they map to the corners of the drawing area: (0, 0) to
// 655 771 and (1, 1) to 5519 7149.
TEST(PsEmitters, TextOffsetsOfAnIndividual) {
  // A male at the lower left and one of unknown sex at the upper right.
  build_test_pedigree({{SEX_MALE, 0.0f, 0.0f, "id", "label", 255, 255, 255},
                       {SEX_UNKNOWN, 1.0f, 1.0f, "id2", nullptr, 255, 255, 255}},
                      {});
  PsSettings s = default_ps_settings();
  s.labels = 1;
  s.frame = 0;
  std::string text = ps_document_text(s);
  // y 0 maps to map_y0 = 771: identity at 771 + 86.78, label at 771 - 154.28.
  EXPECT_NE(std::string::npos, text.find("(id) 655 857 tex\n"));
  EXPECT_NE(std::string::npos, text.find("(label) 655 616 tex\n"));
  // Unknown sex: r = 9 * 0.707107, identity at 7149 + 99.64.
  EXPECT_NE(std::string::npos, text.find("(id2) 5519 7248 tex\n"));
  // A diamond is placed by its lowest corner: 7149 - 63.64 = 7085.36, cut to 7085.
  EXPECT_NE(std::string::npos, text.find("1 1 1 5519 7085 dia\n"));
}

// Searches for the whole block at once, so the order of the corners counts too. Units are tenths
// of a point, 720 to the inch: the right edge is 8.5 * 720 - 360 = 5760 and the top is 11 * 720 -
// 360 = 7560.
TEST(PsEmitters, FrameLines) {
  build_test_family();
  std::string text = ps_document_text(default_ps_settings());
  EXPECT_NE(std::string::npos,
            text.find("N\n360 360 M\n360 7560 L\n5760 7560 L\n5760 360 L\n"
                      "360 360 L\nC Sk\n"));
}

TEST(PsDocument, OrderOfTheFamily) {
  build_test_family();
  std::vector<std::string> lines = text_lines(ps_document_text(default_ps_settings()));
  // The last line of the frame is the anchor, so the test needs the frame that the defaults switch
  // on. If it is not found, at equals the number of lines and the assertion below stops the test
  // before lines is read past its end.
  auto at = std::find(lines.begin(), lines.end(), "C Sk") - lines.begin();
  ASSERT_LT(at + 14, static_cast<long>(lines.size()));
  // Node at (0.5, 0.5) maps to 3087 3960; father, mother, children.
  EXPECT_EQ("3087 3960 655 7149 edge", lines[at + 1]);
  EXPECT_EQ("3087 3960 5519 7149 edge", lines[at + 2]);
  EXPECT_EQ("3087 3960 1871 771 edge", lines[at + 3]);
  EXPECT_EQ("3087 3960 4303 771 edge", lines[at + 4]);
  EXPECT_EQ("3087 3960 dot", lines[at + 5]);
  EXPECT_EQ("Sk", lines[at + 6]);
  // The square's corner lies 45 left of and below the father's point at 655 7149. His identity
  // follows at once, at 7149 + 86.78 cut to 7235, so symbols and texts alternate by individual.
  EXPECT_EQ("1 1 1 610 7104 squ", lines[at + 7]);
  EXPECT_EQ("(F1) 655 7235 tex", lines[at + 8]);
  EXPECT_EQ("0.7843 0.8627 0.9412 5519 7149 cir", lines[at + 9]);
  EXPECT_EQ("(M1) 5519 7235 tex", lines[at + 10]);
  EXPECT_EQ("0.502 0 0 1871 707 dia", lines[at + 11]);
  // The closing lines are counted from the end, so they hold however many individuals come before
  // them.
  size_t n = lines.size();
  EXPECT_EQ("showpage", lines[n - 5]);
  EXPECT_EQ("%%Trailer", lines[n - 4]);
  EXPECT_EQ("grestore", lines[n - 3]);
  EXPECT_EQ("end", lines[n - 2]);
  EXPECT_EQ("%%EOF", lines[n - 1]);
}

// Works through one family in steps, and each status set stays in force for the checks after it
// until the pedigree is rebuilt. Hidden takes away only the symbol, while removed takes away
// symbol, identity and edge.
TEST(PsDocument, StatusesIconsAndTheUnknownSpouse) {
  build_test_family();
  inds[2].status = STATUS_HIDDEN;
  inds[4].status = STATUS_REMOVED;
  std::string text = ps_document_text(default_ps_settings());
  EXPECT_EQ(3, CountLines(text, " edge"));   // none to the removed child
  EXPECT_EQ(2, CountLines(text, " squ") + CountLines(text, " dia"));
  EXPECT_EQ(0, CountLines(text, " cir"));    // hidden: no symbol
  EXPECT_NE(std::string::npos, text.find("(M1) "));  // but its identity
  EXPECT_EQ(std::string::npos, text.find("(C2) "));
  PsSettings s = default_ps_settings();
  // Switching icons off drops the identities as well, although the identity setting is still on.
  // Edges and the marriage's dot do not depend on it.
  s.icons = 0;
  text = ps_document_text(s);
  EXPECT_EQ(0, CountLines(text, " tex") + CountLines(text, " squ"));
  EXPECT_EQ(1, CountLines(text, " dot"));
  EXPECT_EQ(3, CountLines(text, " edge"));
  mars[1].status = STATUS_REMOVED;
  text = ps_document_text(s);
  EXPECT_EQ(0, CountLines(text, " dot"));
  // A mother that is the unknown individual gets no edge.
  build_test_pedigree({{SEX_MALE, 0.25f, 0.75f, "F", nullptr, 255, 255, 255},
                       {SEX_MALE, 0.5f, 0.25f, "C", nullptr, 255, 255, 255}},
                      {{1, 0, 0.5f, 0.5f, {2}}});
  text = ps_document_text(default_ps_settings());
  // The father and the child give one edge each. Index 0 as the mother stands for the unknown
  // individual, so no line may lead to the place stored there.
  EXPECT_EQ(2, CountLines(text, " edge"));
  EXPECT_EQ(std::string::npos, text.find(" 0 0 edge"));
}

// One individual has null texts and the other empty ones. Labels are switched on so that both the
// identity and the label of each are tried.
TEST(PsDocument, NullAndEmptyTextsAreLeftOut) {
  build_test_pedigree({{SEX_MALE, 0.25f, 0.75f, nullptr, nullptr, 255, 255, 255},
                       {SEX_MALE, 0.75f, 0.75f, "", "", 255, 255, 255}},
                      {});
  PsSettings s = default_ps_settings();
  s.labels = 1;
  EXPECT_EQ(0, CountLines(ps_document_text(s), " tex"));
}

TEST(PsDocument, PositionsThatAreNotFiniteAreLeftOut) {
  build_test_family();
  // A bad position costs only what is drawn from it. The child loses its symbol, leaving 3 of 4.
  // The marriage's node is the start of each of its edges, so an infinite y there removes all of
  // them and the dot.
  inds[3].x = NAN;
  mars[1].y = INFINITY;
  std::string text = ps_document_text(default_ps_settings());
  EXPECT_EQ(0, CountLines(text, " edge"));
  EXPECT_EQ(0, CountLines(text, " dot"));
  EXPECT_EQ(3, CountLines(text, " squ") + CountLines(text, " cir") +
                   CountLines(text, " dia"));
}

TEST(PsDocument, NumbersInTheClassicLocaleWhateverTheGlobalOne) {
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    std::string do_grouping() const override { return "\1"; }
    char do_thousands_sep() const override { return '.'; }
  };
  // The locale owns the facet and deletes it with its last reference, so there is no delete here.
  // The document must be built before old is put back, or the test would prove nothing.
  std::locale old = std::locale::global(std::locale(std::locale::classic(), new Comma));
  build_test_family();
  std::string text = ps_document_text(default_ps_settings());
  std::locale::global(old);
  EXPECT_NE(std::string::npos, text.find("0.7843 0.8627 0.9412 5519 7149 cir"));
  EXPECT_NE(std::string::npos, text.find("%%BoundingBox: 33 33 579 759"));
}

TEST(PsDocument, WritesIntoAFileAndNotIntoNone) {
  build_test_family();
  // A null file must be accepted quietly; the check is that the call returns.
  write_ps_to_file(nullptr, "quilmark", default_ps_settings());
  std::string path = write_temp_file("doc.eps", "");
  FILE *fp = fopen(path.c_str(), "w");
  ASSERT_TRUE(fp);
  write_ps_to_file(fp, "quilmark", default_ps_settings());
  // Closing flushes what is still buffered, so it has to succeed before the file is read back.
  ASSERT_EQ(0, fclose(fp));
  FILE *in = fopen(path.c_str(), "r");
  std::string got;
  // c is an int so that a byte 0xFF stays distinct from EOF.
  for (int c; (c = fgetc(in)) != EOF;) got += static_cast<char>(c);
  fclose(in);
  // The two documents are made at different moments, so the creation date is taken out of both
  // before they are compared.
  EXPECT_EQ(without_date(ps_document_text(default_ps_settings())), without_date(got));
}

// Settings of the golden documents.
struct Golden {
  // Used both as the name of the golden and as the name of the temporary file handed to
  // Ghostscript.
  const char *file;
  // Builds the pedigree afresh for each row, so changes made for one row do not reach the next. A
  // plain function pointer is enough because the lambdas capture nothing.
  void (*pedigree)();
  // Applied to fresh default settings, so a row states only what differs from them.
  void (*change)(PsSettings *);
};

void CrowdedRows() {
  // Generation 1: two close founders; generation 2: three crowded
  // children and one far off.
  build_test_pedigree(
      {{SEX_MALE, 0.45f, 0.75f, "P1", "grand(father)", 255, 255, 255},
       {SEX_FEMALE, 0.5f, 0.75f, "P2", nullptr, 200, 220, 240},
       {SEX_MALE, 0.4f, 0.25f, "K1", nullptr, 255, 255, 255},
       {SEX_FEMALE, 0.42f, 0.25f, "K2", nullptr, 255, 255, 255},
       {SEX_UNKNOWN, 0.46f, 0.25f, "K3", "twin", 0, 128, 0},
       {SEX_MALE, 0.9f, 0.25f, "K4", nullptr, 255, 255, 255}},
      {{1, 2, 0.475f, 0.5f, {3, 4, 5, 6}}});
}

// The same with ties: three children at one x, the founders at one x.
void TiedRows() {
  // CrowdedRows has to run first, since it rebuilds inds and would undo the edits. Indices start
  // at 1 in the order of the list: 4 and 5 are K2 and K3, moved onto K1 at 0.4, and 2 is P2, moved
  // onto P1 at 0.45.
  CrowdedRows();
  inds[4].x = 0.4f;
  inds[5].x = 0.4f;
  inds[2].x = 0.45f;
}

const Golden goldens[] = {
    {"ps_defaults.eps", build_test_family, [](PsSettings *) {}},
    {"ps_frame_off.eps", build_test_family, [](PsSettings *s) { s->frame = 0; }},
    {"ps_labels_title.eps",
     [] {
       build_test_family();
       // The identity is heap memory owned by the individual, so the old string is freed and the
       // new one comes from strdup. A literal here would break a later free.
       free(inds[1].id);
       inds[1].id = strdup("F(1)\\x");
     },
     [](PsSettings *s) {
       s->labels = 1;
       // The last parenthesis has no partner. PostScript accepts balanced parentheses in a string
       // unescaped, so only an odd one shows that escaping is needed.
       set_ps_title(s, "Family (A) \\ tree)");
     }},
    {"ps_a4_landscape.ps", build_test_family,
     [](PsSettings *s) {
       // Width and height are given for the upright sheet; the layout swaps them when landscape is
       // set.
       s->landscape = 1;
       s->medium = MEDIUM_A4;
       s->height = 11.69f;
       s->width = 8.26f;
     }},
    {"ps_elbow.eps", CrowdedRows, [](PsSettings *s) { s->elbow_room = 5; }},
    {"ps_elbow_ties.eps", TiedRows, [](PsSettings *s) { s->elbow_room = 5; }},
};

TEST(PsDocument, GoldenDocumentsRenderedByGhostscript) {
  for (const Golden &g : goldens) {
    g.pedigree();
    PsSettings s = default_ps_settings();
    g.change(&s);
    // Taken after the pedigree is built and before rendering. Laying out a page with elbow room
    // moves the individuals themselves, so the document writer has to put the positions back.
    // Comparing bits catches even a rounding difference.
    std::vector<unsigned> before = position_bits();
    std::string text = ps_document_text(s);
    EXPECT_EQ(before, position_bits()) << g.file;
    expect_golden(text, g.file);
    expect_ghostscript_accepts(write_temp_file(g.file, text));
  }
}

TEST(PsDocument, ElbowRoomSpreadsThePageAndLeavesThePedigree) {
  // Tied individuals have a gap of zero, so elbow room has to move them and the two pages must
  // differ.
  TiedRows();
  PsSettings s = default_ps_settings();
  std::string plain = ps_document_text(s);
  std::vector<unsigned> before = position_bits();
  s.elbow_room = 5;
  std::string spread = ps_document_text(s);
  EXPECT_EQ(before, position_bits());
  EXPECT_NE(plain, spread);
  // A second run gives the same page only if the first left no shifted positions behind to be
  // spread again.
  EXPECT_EQ(without_date(spread), without_date(ps_document_text(s)));
}

// Each case takes the defaults, changes a few settings and must still give plain ASCII, a single
// end line and a page that Ghostscript renders. With an extra margin of 400 the x range turns
// round: 655 + 4000 = 4655 on the left and 5519 - 4000 = 1519 on the right.
TEST(PsDocument, OddSettingsStillGiveDocumentsGhostscriptAccepts) {
  struct Case {
    const char *what;
    void (*change)(PsSettings *);
  };
  const Case cases[] = {
      {"no margins", [](PsSettings *s) { s->margins = 0; s->frame = 0; }},
      {"text size 0, no texts", [](PsSettings *s) { s->text_size = 0; s->identity = 0; }},
      {"insets crossing", [](PsSettings *s) { s->extra_margin = 400; }},
      {"ledger", [](PsSettings *s) { s->medium = MEDIUM_LEDGER; s->width = 17; s->height = 11; }},
      {"hostile texts",
       [](PsSettings *s) { s->labels = 1; set_ps_title(s, "a\nb) show (c\x80%"); }},
  };
  for (const Case &c : cases) {
    build_test_family();
    free(inds[3].label);
    // Written raw, this label would add a second %%EOF line and close its string early. It is
    // drawn only in the case that switches labels on.
    inds[3].label = strdup("x\r\n%%EOF\n) (\xff");
    PsSettings s = default_ps_settings();
    c.change(&s);
    std::string text = ps_document_text(s);
    // The assertion leaves the whole test at the first bad byte, instead of reporting a failure
    // for each one.
    for (unsigned char ch : text) ASSERT_TRUE(ch == '\n' || (ch >= 0x20 && ch < 0x7F)) << c.what;
    EXPECT_EQ(1, CountLines(text, "%%EOF")) << c.what;
    expect_ghostscript_accepts(write_temp_file("odd.eps", text));
  }
}

TEST(PsDocument, RealPedigreeRendersWithElbowRoom) {
  // A larger pedigree laid out in rows: every row crowded.
  std::vector<TestInd> people;
  // Row i % 5 and x (i * 37) % 100 both repeat after 100 individuals, so 0, 100 and 200 share one
  // point. Each of the five rows holds 60 individuals on 20 distinct x values, three to a place,
  // which makes ties as well as narrow gaps.
  for (int i = 0; i < 300; i++)
    people.push_back({i % 3, static_cast<float>((i * 37) % 100) / 100,
                      static_cast<float>(i % 5) / 5 + 0.1f, "id", nullptr, 255, 255, 255});
  build_test_pedigree(people, {{1, 2, 0.5f, 0.5f, {3, 4, 5}}});
  PsSettings s = default_ps_settings();
  s.elbow_room = 2;
  std::vector<unsigned> before = position_bits();
  std::string text = ps_document_text(s);
  EXPECT_EQ(before, position_bits());
  expect_ghostscript_accepts(write_temp_file("many.eps", text));
}

}  // namespace
