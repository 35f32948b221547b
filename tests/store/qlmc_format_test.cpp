// Tests of the pedigree file formats: reader, writer and line reader.
#include "store/qlmc_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "store/store.h"
#include "support/test_files.h"

namespace {

const char kFamily[] =
    "]qlmc[ family.qlmc\n"
    "    3 = # individuals\n"
    "    1 = # marriages\n"
    "    1 = # ind lists\n"
    "    2 = # mar lists\n"
    "    3 = highest label\n"
    "    1 = # components\n"
    "    1 = coordinates set\n"
    "    0 = not used \n"
    "    1 = generations reset\n"
    "    2 = highest generation\n"
    "    0 = not used \n"
    ".Marriages\n"
    ".  pa   ma xcoord ycoord\n"
    "    1    2 0.5000 0.5000\n"
    ".Individuals\n"
    ". idx  par sx gn dg xcoord ycoord   r   g   b     id  label\n"
    "    1    0  1  1  1 0.3333 0.7500 255 255 255 F1 founder\n"
    "    2    0  2  1  1 0.6667 0.7500 255 255 255 M1 \n"
    "    3    1  0  2  1 0.5000 0.2500 255 255 255 C1 affected child\n";

// The header of a file whose counts are given; the rest follows.
std::string Header(int n_ind, int n_mar, int n_indlist, int n_marlist,
                   int top_label, int components = 1, int generations = 2) {
  char buf[512];
  snprintf(buf, sizeof buf,
           "]qlmc[ t\n%d\n%d\n%d\n%d\n%d\n%d\n1\n0\n0\n%d\n0\n", n_ind, n_mar,
           n_indlist, n_marlist, top_label, components, generations);
  return buf;
}

int ReadString(const std::string &text, int format = FORMAT_QLMC) {
  FILE *fp = fmemopen(const_cast<char *>(text.data()), text.size(), "r");
  if (!fp) fp = tmpfile();  // fmemopen refuses an empty buffer on some libcs
  int result = read_qlmc(fp, format);
  fclose(fp);
  return result;
}

std::string WriteString(const char *name, int format = FORMAT_QLMC) {
  char *data = nullptr;
  size_t size = 0;
  FILE *fp = open_memstream(&data, &size);
  write_qlmc(fp, name, format);
  fclose(fp);
  std::string out(data, size);
  free(data);
  return out;
}

// What the open command does after a load.
void MarkPresent() {
  for (int i = 1; i <= mar_count; i++) mars[i].status = STATUS_PRESENT;
  for (int i = 1; i <= ind_count; i++) inds[i].status = STATUS_PRESENT;
}

std::string Fixture(const std::string &name) {
  return test_files::read_whole_file(std::string(QUILMARK_FIXTURES) + "/" + name);
}

// Replaces the first occurrence of from in text.
std::string Replace(std::string text, const std::string &from, const std::string &to) {
  size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

bool StoreIsEmpty() {
  return inds == nullptr && mars == nullptr && ind_count == 0 && mar_count == 0 &&
         highest_label == 0 && component_count == 0 && coordinates_set == 0 &&
         generations_reset == 0 && highest_generation == 0;
}

class QlmcFormat : public testing::Test {
 protected:
  void SetUp() override { clear_pedigree(); }
  void TearDown() override { clear_pedigree(); }
};

TEST_F(QlmcFormat, FamilyReadsIntoTheStore) {
  ASSERT_EQ(1, ReadString(kFamily));
  ASSERT_EQ(3, ind_count);
  ASSERT_EQ(1, mar_count);
  EXPECT_EQ(3, highest_label);
  EXPECT_EQ(2, highest_generation);
  EXPECT_EQ(1, coordinates_set);
  EXPECT_EQ(1, generations_reset);
  EXPECT_EQ(1, component_count);
  EXPECT_EQ(&inds[1], mars[1].father);
  EXPECT_EQ(&inds[2], mars[1].mother);
  EXPECT_FLOAT_EQ(0.5f, mars[1].x);
  ASSERT_NE(nil_marlist, inds[1].marriages);
  EXPECT_EQ(&mars[1], inds[1].marriages->mar);
  EXPECT_EQ(nil_marlist, inds[1].marriages->next);
  EXPECT_EQ(&mars[1], inds[3].parents);
  EXPECT_EQ(&inds[1], inds[3].father);
  EXPECT_EQ(&inds[2], inds[3].mother);
  EXPECT_EQ(nil_mar, inds[1].parents);
  EXPECT_EQ(&inds[0], inds[1].father);
  ASSERT_NE(nil_indlist, mars[1].children);
  EXPECT_EQ(&inds[3], mars[1].children->ind);
  EXPECT_STREQ("F1", inds[1].id);
  EXPECT_STREQ("founder", inds[1].label);
  EXPECT_STREQ("", inds[2].label);
  EXPECT_STREQ("affected child", inds[3].label);
  EXPECT_EQ(&inds[3], ind_by_idx[3]);
  EXPECT_EQ(STATUS_ABSENT, inds[1].status);
  EXPECT_EQ(nil_marlist, inds[0].marriages);
}

TEST_F(QlmcFormat, FamilyComesBackByteForByte) {
  EXPECT_EQ(kFamily, Fixture("family.qlmc"));
  ASSERT_EQ(1, ReadString(kFamily));
  MarkPresent();
  EXPECT_EQ(kFamily, WriteString("family.qlmc"));
}

// Comments everywhere, CRLF, rescaled coordinates, colours outside 0..255,
// labels after several blanks, header counts larger than needed.
TEST_F(QlmcFormat, MessyFileComesBackCanonical) {
  ASSERT_EQ(1, ReadString(Fixture("messy.qlmc")));
  for (int i = 1; i <= ind_count; i++) {
    EXPECT_EQ(nullptr, strchr(inds[i].id, '\r')) << i;
    EXPECT_EQ(nullptr, strchr(inds[i].label, '\r')) << i;
  }
  EXPECT_STREQ("founder of the line", inds[1].label);
  EXPECT_EQ(44, inds[1].color[0]);
  EXPECT_EQ(255, inds[1].color[1]);
  EXPECT_EQ(0, inds[1].color[2]);
  EXPECT_EQ(1, component_count);  // the header's 0 makes the reader count
  MarkPresent();
  EXPECT_EQ(Fixture("messy.expected.qlmc"), WriteString("messy.qlmc"));
}

TEST_F(QlmcFormat, TrabeckImportAndExport) {
  struct {
    const char *file;
    int result;
  } files[] = {{"trabeck1.tbk", 2}, {"trabeck3.tbk", 4}};
  for (const auto &f : files) {
    SCOPED_TRACE(f.file);
    ASSERT_EQ(f.result, ReadString(Fixture(f.file), FORMAT_TRABECK));
    ASSERT_EQ(5, ind_count);
    for (int i = 1; i <= ind_count; i++) {
      EXPECT_EQ(200, inds[i].color[0]);
      EXPECT_EQ(220, inds[i].color[1]);
      EXPECT_EQ(240, inds[i].color[2]);
      EXPECT_STREQ("", inds[i].id);
      EXPECT_STREQ("", inds[i].label);
    }
    MarkPresent();
    std::string exported = WriteString("pedigree.tbk", FORMAT_TRABECK);
    EXPECT_EQ(Fixture("trabeck.expected.tbk"), exported);
    EXPECT_EQ(Fixture("trabeck.expected.qlmc"), WriteString("pedigree.qlmc"));
    ASSERT_EQ(1, ReadString(exported, FORMAT_TRABECK));
    MarkPresent();
    EXPECT_EQ(exported, WriteString("pedigree.tbk", FORMAT_TRABECK));
  }
}

// Each way of refusing a file: 0, and no pedigree left behind.
TEST_F(QlmcFormat, RefusalsLeaveNoPedigree) {
  const std::string f = kFamily;
  const std::string child = "    3    1  0  2  1 0.5000 0.2500 255 255 255 C1 affected child\n";
  struct {
    const char *what;
    std::string text;
  } cases[] = {
      {"empty file", ""},
      {"header test", Replace(f, "]qlmc[ ", "]qlmc[x ")},
      {"ends in the header", f.substr(0, f.find("    1 = coordinates"))},
      {"ends before an individual", f.substr(0, f.find("    3    1  0"))},
      {"ends before a marriage", f.substr(0, f.find("    1    2 0.5"))},
      {"count not a number", Replace(f, "    1 = # marriages", "x = # marriages")},
      {"count overflows", Replace(f, "    3 = # individuals", "2147483648 = # ind")},
      {"count far too big", Replace(f, "    3 = # individuals", "99999999999999999999 = #")},
      {"negative count", Replace(f, "    2 = # mar lists", "   -2 = # mar lists")},
      {"negative highest label", Replace(f, "    3 = highest label", "   -3 = highest label")},
      {"highest generation 0", Replace(f, "    2 = highest generation", "    0 = highest generation")},
      {"components not a number", Replace(f, "    1 = # components", "one = # components")},
      {"marriage line short", Replace(f, "    1    2 0.5000 0.5000", "    1    2 0.5000")},
      {"spouse beyond n_ind", Replace(f, "    1    2 0.5000", "    1    4 0.5000")},
      {"spouse negative", Replace(f, "    1    2 0.5000", "   -1    2 0.5000")},
      {"spouse overflows", Replace(f, "    1    2 0.5000", " 4294967297 2 0.5000")},
      {"individual line short", Replace(f, child, "    3    1  0  2  1 0.5000\n")},
      {"parent beyond n_mar", Replace(f, child, "    3    2  0  2  1 0.5 0.25 255 255 255 C1 x\n")},
      {"parent negative", Replace(f, child, "    3   -1  0  2  1 0.5 0.25 255 255 255 C1 x\n")},
      {"idx 0", Replace(f, child, "    0    1  0  2  1 0.5 0.25 255 255 255 C1 x\n")},
      {"idx beyond highest label", Replace(f, child, "    4    1  0  2  1 0.5 0.25 255 255 255 C1 x\n")},
      {"sex overflows", Replace(f, child, "    3    1  9999999999  2  1 0.5 0.25 1 1 1 C1\n")},
      {"id of 128 characters", Replace(f, "C1 affected", std::string(128, 'C') + " affected")},
      // A trabeck file whose trait count leaves no room for the result 1 + T.
      {"trait count INT_MAX", Replace(Replace(f, "]qlmc[ family.qlmc", "p = name"),
                                      "    2 = highest generation\n    0 = not used ",
                                      "    2 = highest generation\n2147483647 = # traits")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(1, ReadString(kFamily));
    bool trabeck = c.text.compare(0, 8, "p = name") == 0;
    EXPECT_EQ(0, ReadString(c.text, trabeck ? FORMAT_TRABECK : FORMAT_QLMC));
    EXPECT_TRUE(StoreIsEmpty());
  }
}

TEST_F(QlmcFormat, RefusedFixturesAreRefused) {
  const char *files[] = {
      "refused-header.qlmc",         "refused-truncated.qlmc",
      "refused-count-text.qlmc",     "refused-count-overflow.qlmc",
      "refused-count-negative.qlmc", "refused-generation.qlmc",
      "refused-spouse.qlmc",         "refused-marriage-line.qlmc",
      "refused-parent.qlmc",         "refused-idx.qlmc",
      "refused-individual-line.qlmc", "refused-long-id.qlmc",
      "refused-marlist.qlmc",        "refused-indlist.qlmc"};
  for (const char *name : files) {
    SCOPED_TRACE(name);
    std::string text = Fixture(name);
    ASSERT_FALSE(text.empty());
    testing::internal::CaptureStderr();
    EXPECT_EQ(0, ReadString(text));
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(StoreIsEmpty());
  }
}

TEST_F(QlmcFormat, ListCellShortageLeavesItsMessage) {
  struct {
    const char *from, *to, *message;
  } cases[] = {
      {"    2 = # mar lists", "    1 = # mar lists", "\nERROR: no marlist stack left\n"},
      {"    1 = # ind lists", "    0 = # ind lists", "\nERROR: no indlist stack left\n"},
  };
  for (const auto &c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(0, ReadString(Replace(kFamily, c.from, c.to)));
    EXPECT_EQ(c.message, testing::internal::GetCapturedStderr());
    EXPECT_TRUE(StoreIsEmpty());
  }
}

TEST_F(QlmcFormat, CountsThatCannotBeAllocatedAreRefused) {
  std::string text = Replace(kFamily, "    3 = # individuals", "2147483646 = # individuals");
  text = Replace(text, "    3 = highest label", "2147483646 = highest label");
  EXPECT_EQ(0, ReadString(text));
  EXPECT_TRUE(StoreIsEmpty());
}

TEST_F(QlmcFormat, HeaderTests) {
  const std::string body = std::string(kFamily).substr(std::string(kFamily).find('\n'));
  struct {
    const char *line;
    int format;
    bool accepted;
  } cases[] = {
      {"]qlmc[ family.qlmc", FORMAT_QLMC, true},
      {"]qlmc[", FORMAT_QLMC, true},
      {"  ]qlmc[\tanything at all", FORMAT_QLMC, true},
      {"]qlmc[x family.qlmc", FORMAT_QLMC, false},
      {"x ]qlmc[", FORMAT_QLMC, false},
      {"", FORMAT_QLMC, false},
      {"ped.tbk = name", FORMAT_TRABECK, true},
      {"ped.tbk =", FORMAT_TRABECK, true},
      {"ped.tbk =anything", FORMAT_TRABECK, true},
      {"a b name", FORMAT_TRABECK, true},
      {"a name", FORMAT_TRABECK, false},
      {"a b c", FORMAT_TRABECK, false},
      {"a b name2", FORMAT_TRABECK, false},
      {"my ped.tbk = name", FORMAT_TRABECK, false},
      {"]qlmc[ family.qlmc", FORMAT_TRABECK, false},
      {"ped.tbk = name", FORMAT_QLMC, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    clear_pedigree();
    EXPECT_EQ(c.accepted ? 1 : 0, ReadString(c.line + body, c.format));
  }
  // Comment lines before the header line are skipped; a blank line is not
  // a comment.
  EXPECT_EQ(1, ReadString(std::string(".a comment\n.another\n") + kFamily));
  EXPECT_EQ(0, ReadString(std::string("\n") + kFamily));
}

TEST_F(QlmcFormat, CountLinesGiveTheirLeadingInteger) {
  std::string text = Replace(kFamily, "    3 = # individuals", "\t +3junk");
  text = Replace(text, "    1 = # components", "  7 = # components");
  text = Replace(text, "    0 = not used \n    1 = generations",
                 "not a number at all\n    1 = generations");
  ASSERT_EQ(1, ReadString(text));
  EXPECT_EQ(3, ind_count);
  EXPECT_EQ(7, component_count);  // nonzero: taken unchanged
  // A blank line counts as a line: as the unused one it is read and
  // dropped; among the records it refuses the file.
  EXPECT_EQ(1, ReadString(Replace(kFamily, "    0 = not used \n    1 = gen", "\n    1 = gen")));
  EXPECT_EQ(0, ReadString(Replace(kFamily, ".Individuals\n", ".Individuals\n\n")));
}

// Marriage x values and individual values, each scaled by their own largest.
TEST_F(QlmcFormat, RescaleRules) {
  struct {
    const char *what;
    float mx1, mx2, ix1, ix2;  // read from the file
    float want_m1, want_m2, want_i1, want_i2;
  } cases[] = {
      {"largest 2.0", 0.5f, 2.0f, 0.25f, 0.5f, 0.5f / 2.02f, 2.0f / 2.02f, 0.25f, 0.5f},
      {"individuals by their own", 0.5f, 0.25f, 3.0f, 1.5f, 0.5f, 0.25f, 3.0f / 3.03f, 1.5f / 3.03f},
      {"largest exactly 1", 1.0f, 0.5f, 0.5f, 1.0f, 1.0f / 1.01f, 0.5f / 1.01f, 0.5f / 1.01f, 1.0f / 1.01f},
      {"largest 0.9999", 0.9999f, 0.5f, 0.9999f, 0.1f, 0.9999f, 0.5f, 0.9999f, 0.1f},
      {"negative values", -5.0f, 0.5f, -20.0f, 0.25f, -5.0f, 0.5f, -20.0f, 0.25f},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    char buf[1024];
    snprintf(buf, sizeof buf,
             "%s 1 2 %.4f 0.5\n 1 2 %.4f 0.5\n 1 0 1 1 1 %.4f 0.5 1 1 1 a\n"
             " 2 0 2 1 1 %.4f 0.5 1 1 1 b\n",
             Header(2, 2, 0, 4, 2).c_str(), c.mx1, c.mx2, c.ix1, c.ix2);
    ASSERT_EQ(1, ReadString(buf));
    EXPECT_FLOAT_EQ(c.want_m1, mars[1].x);
    EXPECT_FLOAT_EQ(c.want_m2, mars[2].x);
    EXPECT_FLOAT_EQ(c.want_i1, inds[1].x);
    EXPECT_FLOAT_EQ(c.want_i2, inds[2].x);
    EXPECT_FLOAT_EQ(0.5f, inds[1].y);
  }
}

TEST_F(QlmcFormat, NonFiniteCoordinatesReadAsZero) {
  std::string text = Header(2, 1, 0, 2, 2) + " 1 2 nan inf\n" +
                     " 1 0 1 1 1 -inf NaN 1 1 1 a\n 2 0 2 1 1 1e999 0.5 1 1 1 b\n";
  ASSERT_EQ(1, ReadString(text));
  EXPECT_EQ(0.0f, mars[1].x);
  EXPECT_EQ(0.0f, mars[1].y);
  EXPECT_EQ(0.0f, inds[1].x);
  EXPECT_EQ(0.0f, inds[1].y);
  EXPECT_EQ(0.0f, inds[2].x);  // beyond the range of a float
  EXPECT_FLOAT_EQ(0.5f, inds[2].y);
}

TEST_F(QlmcFormat, IdAndLabelRules) {
  std::string label200(200, 'L');
  struct {
    const char *what;
    std::string texts;  // what follows the colour on the line
    bool accepted;
    std::string id, label;
  } cases[] = {
      {"one blank then the line end", " F1 \n", true, "F1", ""},
      {"four blanks then a word", " F1    word\n", true, "F1", "word"},
      {"inner and trailing blanks kept", " F1 a  b \n", true, "F1", "a  b "},
      {"a tab stays", " F1 \tx\n", true, "F1", "\tx"},
      {"no id", "\n", true, "", ""},
      {"crlf", " F1 lab\r\n", true, "F1", "lab"},
      {"crlf after the id", " F1\r\n", true, "F1", ""},
      {"label of 200", " F1 " + label200 + "\n", true, "F1", label200.substr(0, 127)},
      {"label of 128 after four blanks", " F1    " + label200 + "\n", true, "F1",
       label200.substr(0, 124)},
      // The tab is not the separating blank: the label keeps 127 in all.
      {"tab behind the id", " F1\t" + label200 + "\n", true, "F1",
       "\t" + label200.substr(0, 126)},
      {"id of 127", " " + std::string(127, 'i') + " x\n", true, std::string(127, 'i'), "x"},
      {"id of 128", " " + std::string(128, 'i') + " x\n", false, "", ""},
      {"empty id mark", " \"\" a label\n", true, "", "a label"},
      // Ids are single printable words and labels hold no control byte
      // but tabs, as the writer writes them.
      {"control byte in the id", " a\x01" "b x\n", true, "a_b", "x"},
      {"id of one control byte", " \x01 x\n", true, "_", "x"},
      {"id of DEL", " \x7f\n", true, "_", ""},
      {"control bytes in the label", " F1 a\x01" "b\x7f\n", true, "F1", "a b "},
      {"label led by a control byte", " F1 \x02lead\n", true, "F1", "lead"},
      {"lone CR in the label", " F1 a\rb\n", true, "F1", "a b"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    std::string text = Header(1, 0, 0, 0, 1) + " 1 0 1 1 0 0.5 0.5 1 2 3" + c.texts;
    ASSERT_EQ(c.accepted ? 1 : 0, ReadString(text));
    if (!c.accepted) continue;
    EXPECT_EQ(c.id, inds[1].id);
    EXPECT_EQ(c.label, inds[1].label);
  }
}

TEST_F(QlmcFormat, ColourLowBitsAndMissingColour) {
  std::string text = Header(2, 0, 0, 0, 2) + " 1 0 1 1 0 0.5 0.5 300 -1 256 a\n" +
                     " 2 0 1 1 0 0.5 0.5\n";
  ASSERT_EQ(1, ReadString(text));
  EXPECT_EQ(44, inds[1].color[0]);
  EXPECT_EQ(255, inds[1].color[1]);
  EXPECT_EQ(0, inds[1].color[2]);
  // A line that ends after y: white, empty id and label.
  EXPECT_EQ(255, inds[2].color[0]);
  EXPECT_EQ(255, inds[2].color[2]);
  EXPECT_STREQ("", inds[2].id);
}

TEST_F(QlmcFormat, DuplicateIdxLaterHoldsTheSlot) {
  std::string text = Header(2, 0, 0, 0, 1) + " 1 0 1 1 0 0.5 0.5 1 1 1 a\n" +
                     " 1 0 1 1 0 0.5 0.5 1 1 1 b\n";
  ASSERT_EQ(1, ReadString(text));
  EXPECT_EQ(&inds[2], ind_by_idx[1]);
}

TEST_F(QlmcFormat, ReadDataLine) {
  std::string text = std::string(600, 'a') + "\n.comment\nnext\r\n" + std::string(510, 'b') +
                     "\r\n" + std::string(511, '.') + "c\nlast";
  FILE *fp = fmemopen(&text[0], text.size(), "r");
  char buf[DATA_LINE_SIZE];
  ASSERT_EQ(1, read_data_line(fp, buf));
  EXPECT_EQ(std::string(511, 'a'), buf);  // the rest of the line is skipped
  ASSERT_EQ(1, read_data_line(fp, buf));
  EXPECT_STREQ("next\n", buf);
  ASSERT_EQ(1, read_data_line(fp, buf));
  EXPECT_EQ(std::string(510, 'b'), buf);  // the \r\n just beyond the 511
  ASSERT_EQ(1, read_data_line(fp, buf));  // a long comment, skipped whole
  EXPECT_STREQ("last", buf);
  EXPECT_EQ(0, read_data_line(fp, buf));
  EXPECT_STREQ("last", buf);  // unchanged at end of file
  fclose(fp);
}

// A comment longer than a line buffer must not have its rest read as data.
TEST_F(QlmcFormat, LongLinesDoNotSpill) {
  std::string long_comment = "." + std::string(700, '1') + "\n";
  std::string long_label = " 1 0 1 1 0 0.5 0.5 1 1 1 a " + std::string(700, '9') + "\n";
  std::string text = Header(2, 0, 0, 0, 2) + long_comment + long_label +
                     " 2 0 1 1 0 0.5 0.5 1 1 1 b\n";
  ASSERT_EQ(1, ReadString(text));
  EXPECT_EQ(127u, strlen(inds[1].label));
  EXPECT_STREQ("b", inds[2].id);
}

// Spouse position 0 stands for the unknown individual, which must stay
// out of every list so that the file written back opens again.
TEST_F(QlmcFormat, UnknownSpouseIsLinkedNowhere) {
  std::string text = Header(2, 1, 1, 1, 2, 0) + " 0 1 0.5 0.5\n" +
                     " 1 0 2 1 1 0.5 0.7 1 1 1 mum\n 2 1 1 2 1 0.5 0.2 1 1 1 kid\n";
  ASSERT_EQ(1, ReadString(text));
  EXPECT_EQ(nil_marlist, inds[0].marriages);
  EXPECT_EQ(1, component_count);
  MarkPresent();
  std::string out = WriteString("t");
  EXPECT_NE(std::string::npos, out.find("    1 = # mar lists"));
  ASSERT_EQ(1, ReadString(out));
  EXPECT_EQ(2, ind_count);
}

TEST_F(QlmcFormat, ComponentsAreCountedWhenTheHeaderGivesZero) {
  ASSERT_EQ(1, ReadString(Replace(kFamily, "    1 = # components", "    0 = # components")));
  EXPECT_EQ(1, component_count);
  EXPECT_EQ(STATUS_PRESENT, mars[1].status);
}

// Hidden and removed records are written and keep their status.
TEST_F(QlmcFormat, WriterKeepsStatuses) {
  ASSERT_EQ(1, ReadString(kFamily));
  MarkPresent();
  inds[2].status = STATUS_REMOVED;
  inds[3].status = STATUS_HIDDEN;
  mars[1].status = STATUS_REMOVED;
  EXPECT_EQ(kFamily, WriteString("family.qlmc"));
  EXPECT_EQ(STATUS_PRESENT, inds[1].status);
  EXPECT_EQ(STATUS_REMOVED, inds[2].status);
  EXPECT_EQ(STATUS_HIDDEN, inds[3].status);
  EXPECT_EQ(STATUS_REMOVED, mars[1].status);
}

// Absent records are left out and the positions, counts and degrees
// follow.
TEST_F(QlmcFormat, AbsentRecordsAreLeftOut) {
  ASSERT_EQ(1, ReadString(kFamily));
  MarkPresent();
  inds[1].status = STATUS_ABSENT;
  std::string out = WriteString("f");
  EXPECT_NE(std::string::npos, out.find("    2 = # individuals\n"));
  EXPECT_NE(std::string::npos, out.find("    1 = # mar lists\n"));
  EXPECT_NE(std::string::npos, out.find("    0    1 0.5000 0.5000\n"));
  EXPECT_NE(std::string::npos, out.find("    3    1  0  2  1 "));
  ASSERT_EQ(1, ReadString(out));
  EXPECT_EQ(2, ind_count);
}

TEST_F(QlmcFormat, HighestGenerationWrittenAsAtLeastOne) {
  std::string text = Header(1, 0, 0, 0, 1, 1, 1) + " 1 0 1 0 0 0.5 0.5 1 1 1 a\n";
  ASSERT_EQ(1, ReadString(text));
  MarkPresent();
  std::string out = WriteString("g");
  EXPECT_NE(std::string::npos, out.find("    1 = highest generation"));
  clear_pedigree();
  allocate_pedigree(0, 0, 0, 0, 0);
  out = WriteString("empty");
  EXPECT_NE(std::string::npos, out.find("    1 = highest generation"));
  EXPECT_EQ(1, ReadString(out));
}

TEST_F(QlmcFormat, EmptyIdWithLabelReadsBackUnchanged) {
  ASSERT_EQ(2, ReadString(Fixture("trabeck1.tbk"), FORMAT_TRABECK));
  MarkPresent();
  free(inds[2].label);
  inds[2].label = strdup("edited label");
  std::string out = WriteString("p.qlmc");
  EXPECT_NE(std::string::npos, out.find(" 200 220 240 \"\" edited label\n"));
  ASSERT_EQ(1, ReadString(out));
  EXPECT_STREQ("", inds[2].id);
  EXPECT_STREQ("edited label", inds[2].label);
  EXPECT_STREQ("", inds[1].id);
  EXPECT_STREQ("", inds[1].label);
}

using Texts = std::vector<std::pair<std::string, std::string>>;

// The ids and labels of the store, in array order.
Texts StoreTexts() {
  Texts t;
  for (int i = 1; i <= ind_count; i++) t.emplace_back(inds[i].id, inds[i].label);
  return t;
}

// Whatever bytes a file's ids and labels hold, what the store makes of them
// is what a save writes and a load gives back. The files fuzz- were found
// by fuzzing: a carriage return inside a label, and a 128-character label
// behind a tab that lost its last character on the next save.
TEST_F(QlmcFormat, ControlBytesInTextsSurviveASave) {
  struct {
    const char *file;
    Texts want;
  } cases[] = {
      {"control-id.qlmc",
       {{"_", ""}, {"a_b", "mother of  c"}, {"_[1m", "leading control"},
        {"", "empty mark"}, {"e_", "tab\tstays"}}},
      {"fuzz-label-carriage-return.qlmc", {{"F1", "first second"}}},
      {"fuzz-label-after-tab.qlmc",
       {{"F1", "\t" + std::string(126, 'x')}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_EQ(1, ReadString(Fixture(c.file)));
    MarkPresent();
    EXPECT_EQ(c.want, StoreTexts());
    std::string out = WriteString(c.file);
    ASSERT_EQ(1, ReadString(out)) << out;
    EXPECT_EQ(c.want, StoreTexts());
  }
}

// Texts the store should not hold still leave every record on its line
// and every id one word.
TEST_F(QlmcFormat, IdBlanksAndControlBytesAreWrittenAsUnderscores) {
  ASSERT_EQ(1, ReadString(kFamily));
  MarkPresent();
  free(inds[1].id);
  inds[1].id = strdup("F 1\x01\n");
  std::string out = WriteString("family.qlmc");
  EXPECT_NE(std::string::npos, out.find(" F_1__ founder\n"));
  ASSERT_EQ(1, ReadString(out));
  EXPECT_STREQ("F_1__", inds[1].id);
  EXPECT_STREQ("founder", inds[1].label);
}

TEST_F(QlmcFormat, ControlCharactersAreWrittenAsBlanks) {
  ASSERT_EQ(1, ReadString(kFamily));
  MarkPresent();
  free(inds[1].label);
  inds[1].label = strdup("two\nlines\rand\ta tab");
  std::string out = WriteString("family\n.qlmc");
  EXPECT_EQ(0u, out.find("]qlmc[ family .qlmc\n"));
  EXPECT_NE(std::string::npos, out.find(" F1 two lines and\ta tab\n"));
  ASSERT_EQ(1, ReadString(out));
  EXPECT_STREQ("two lines and\ta tab", inds[1].label);
}

TEST_F(QlmcFormat, TrabeckExportToPathWithBlanks) {
  ASSERT_EQ(1, ReadString(kFamily));
  MarkPresent();
  const char *names[] = {"/tmp/my peds/a b.tbk", "tab\there", "", "x\ny"};
  for (const char *name : names) {
    SCOPED_TRACE(name);
    std::string out = WriteString(name, FORMAT_TRABECK);
    EXPECT_EQ(std::string::npos, out.substr(0, out.find(" = name")).find(' '));
    ASSERT_EQ(1, ReadString(out, FORMAT_TRABECK));
    MarkPresent();
  }
  EXPECT_EQ(0u, WriteString("/tmp/my peds/a b.tbk", FORMAT_TRABECK)
                    .find("/tmp/my_peds/a_b.tbk = name\n"));
}

TEST_F(QlmcFormat, TrabeckExportWritesInbreedingAndNoTraits) {
  ASSERT_EQ(1, ReadString(kFamily));
  MarkPresent();
  std::string out = WriteString("family.tbk", FORMAT_TRABECK);
  EXPECT_EQ(0u, out.find("family.tbk = name\n"));
  EXPECT_NE(std::string::npos, out.find("\n    0 = inbreding set \n"));
  EXPECT_NE(std::string::npos, out.find("\n    0 = # traits set \n.Marriages\n"));
  EXPECT_NE(std::string::npos,
            out.find(". idx  par sx gn dg xcoord ycoord  inbreeding Traits\n"));
  EXPECT_NE(std::string::npos, out.find(" 0.3333 0.7500 -1.0000e+00\n"));
}

// Numbers are written and read with a decimal point whatever the locale.
TEST_F(QlmcFormat, NumbersIgnoreTheLocale) {
  const char *names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"};
  const char *found = nullptr;
  for (const char *n : names)
    if (setlocale(LC_NUMERIC, n)) {
      found = n;
      break;
    }
  if (!found) GTEST_SKIP() << "no locale with a decimal comma installed";
  ASSERT_EQ(1, ReadString(kFamily));
  MarkPresent();
  std::string out = WriteString("family.qlmc");
  setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(kFamily, out);
  EXPECT_FLOAT_EQ(0.3333f, inds[1].x);
}

}  // namespace
