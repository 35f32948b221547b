// Tests of the search and label logic and of the labels file.
#include "view/search.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "store/qlmc_format.h"
#include "store/store.h"

namespace {

char *Heap(const char *s) {
  if (s == nullptr) return nullptr;
  char *copy = static_cast<char *>(malloc(strlen(s) + 1));
  strcpy(copy, s);
  return copy;
}

// Individuals with these ids (null allowed), idx 10, 20, 30, ...
void Store(const std::vector<const char *> &ids) {
  int n = static_cast<int>(ids.size());
  ASSERT_EQ(1, allocate_pedigree(n, 1, 1, 1, 10 * n));
  for (int i = 0; i < n; i++) {
    Individual *ind = new_individual();
    ind->idx = 10 * (i + 1);
    ind->id = Heap(ids[i]);
    ind->label = Heap("old");
    ind->status = STATUS_PRESENT;
  }
}

std::string Label(int i) { return store_text(inds[i].label); }

TEST(FindByIndex, ReadsTheLeadingNumberWithARangeCheck) {
  Store({"a", "b", "c", "d"});
  inds[3].status = STATUS_REMOVED;
  inds[4].idx = 2147483647;
  struct { const char *text; int found; } cases[] = {
      {"10", 1},        {"30", 3},   {"12abc", 0},  {"20abc", 2},
      {"  20", 2},      {"+20", 2},  {"abc", 0},    {"", 0},
      {"-10", 0},       {nullptr, 0}, {"2147483647", 4},
      {"2147483648", 0}, {"99999999999999999999", 0},
      {"-2147483649", 0}, {"00010", 1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.found, view_find_by_index(c.text)) << store_text(c.text);
  inds[2].idx = 12;
  EXPECT_EQ(2, view_find_by_index("12abc"));
}

TEST(FindByIndex, HighestArrayIndexWinsAndEmptyStoreFindsNothing) {
  Store({"a", "b", "c"});
  inds[1].idx = inds[3].idx = 7;
  EXPECT_EQ(3, view_find_by_index("7"));
  inds[1].idx = 0;
  EXPECT_EQ(1, view_find_by_index("abc"));  // atoi's 0
  Store({});
  EXPECT_EQ(0, view_find_by_index("0"));
}

TEST(FindByIdentity, ExactTextHighestIndexNullAsEmpty) {
  Store({"Ann", "ann", "Ann", nullptr, "Bob"});
  inds[3].status = STATUS_HIDDEN;
  EXPECT_EQ(3, view_find_by_identity("Ann"));
  EXPECT_EQ(2, view_find_by_identity("ann"));
  EXPECT_EQ(0, view_find_by_identity("An"));
  EXPECT_EQ(0, view_find_by_identity("Ann "));
  EXPECT_EQ(4, view_find_by_identity(""));
  EXPECT_EQ(4, view_find_by_identity(nullptr));
  EXPECT_EQ(5, view_find_by_identity("Bob"));
}

// A label is stored as a saved file gives it back: no control character,
// no leading blank, at most 127 characters.
TEST(SetLabel, ControlCharactersBecomeBlanksLongLabelsAreCut) {
  Store({"a"});
  view_set_label(&inds[1], "a\tb\x01" "c\x7f" "d\ne\r");
  EXPECT_EQ("a b c d e ", Label(1));
  view_set_label(&inds[1], " \t\x01 lead  ");
  EXPECT_EQ("lead  ", Label(1));
  std::string long_label(300, 'x');
  view_set_label(&inds[1], long_label.c_str());
  EXPECT_EQ(long_label.substr(0, 127), Label(1));
  view_set_label(&inds[1], ("\x02" + long_label).c_str());
  EXPECT_EQ(long_label.substr(0, 127), Label(1));
  view_set_label(&inds[1], "\xc3\xa9t\xc3\xa9");  // UTF-8 stays
  EXPECT_EQ("\xc3\xa9t\xc3\xa9", Label(1));
  view_set_label(&inds[1], nullptr);
  ASSERT_NE(nullptr, inds[1].label);
  EXPECT_EQ("", Label(1));
}

TEST(WipeLabels, EveryLabelEmptyWhateverTheStatus) {
  Store({"a", "b", "c"});
  inds[2].status = STATUS_HIDDEN;
  inds[3].status = STATUS_REMOVED;
  free(inds[1].label);
  inds[1].label = nullptr;
  wipe_labels();
  for (int i = 1; i <= 3; i++) {
    ASSERT_NE(nullptr, inds[i].label);
    EXPECT_EQ("", Label(i));
  }
}

TEST(SplitLabelsLine, IdentityWordThenTheRest) {
  std::string label200(200, 'q');
  struct { std::string line, id, label; } cases[] = {
      {"id label\n", "id", "label"},
      {"id label\r\n", "id", "label"},
      {"id label\r", "id", "label"},
      {"  id \t two  words  \n", "id", "two  words  "},
      {"id\tlabel", "id", "label"},
      {"id\n", "id", ""},
      {"id   \r\n", "id", ""},
      {"\n", "", ""},
      {" \t \n", "", ""},
      {"", "", ""},
      {"id " + label200 + "\n", "id", label200},
      {"id " + std::string(128, 'r') + "\r\n", "id", std::string(128, 'r')},
  };
  for (const auto &c : cases) {
    LabelsLine l = view_split_labels_line(c.line.c_str());
    EXPECT_EQ(c.id, std::string(l.id, l.id_length)) << c.line;
    EXPECT_EQ(c.label, std::string(l.label, l.label_length)) << c.line;
  }
}

}  // namespace

namespace {

// Runs the labels import on text as the contents of a file.
void Import(const std::string &text) {
  FILE *fp = tmpfile();
  ASSERT_NE(nullptr, fp);
  fwrite(text.data(), 1, text.size(), fp);
  rewind(fp);
  view_import_labels_from(fp);
  fclose(fp);
}

TEST(ImportLabels, LinesOfALabelsFile) {
  Store({"a", "b", "dup", "dup", "", nullptr, "c", "long", "d", "e", "f"});
  std::string id300(300, 'i');
  std::string l200(200, 'l');
  // A 600-character line whose tail would relabel a if read as a line.
  std::string line600 = "c " + std::string(509, 'C') + " a hijack";
  line600 += std::string(600 - line600.size(), 'z');
  Import(".a comment\n"
         "a first\n"
         "b\r\n"
         "dup only the last one\n"
         + id300 + " nobody\n"
         + line600 + "\n"
         "long " + l200 + "\r\n"
         "\n"
         "d  inner  and trailing  \r\n"
         ".e never\n"
         "f \x01\x02lab\x7f" "el\tx\n"
         "e\tend without line end");
  EXPECT_EQ("first", Label(1));
  EXPECT_EQ("", Label(2));
  EXPECT_EQ("old", Label(3));
  EXPECT_EQ("only the last one", Label(4));
  EXPECT_EQ("old", Label(5));   // the blank line: highest empty id only
  EXPECT_EQ("", Label(6));      // a null id counts as empty
  // Cut to what a saved file gives back whole.
  EXPECT_EQ(std::string(127, 'C'), Label(7));
  EXPECT_EQ(l200.substr(0, 127), Label(8));
  EXPECT_EQ("inner  and trailing  ", Label(9));
  EXPECT_EQ("end without line end", Label(10));
  EXPECT_EQ("lab el x", Label(11));  // no control byte, no leading blank
}

// An identity of one control byte is held as "_", and a labels file that
// names it as the pedigree's file did gives it a label that, saved, opens
// again whole.
TEST(ImportLabels, LabelOfAControlByteIdentitySurvivesASave) {
  std::string fixtures = QUILMARK_FIXTURES;
  FILE *fp = fopen((fixtures + "/control-id.qlmc").c_str(), "r");
  ASSERT_NE(nullptr, fp);
  ASSERT_EQ(1, read_qlmc(fp, FORMAT_QLMC));
  fclose(fp);
  for (int i = 1; i <= ind_count; i++) inds[i].status = STATUS_PRESENT;
  ASSERT_EQ(0, import_labels((fixtures + "/control-id.labels.txt").c_str()));
  EXPECT_STREQ("_", inds[1].id);
  std::string label(127, 'L');
  EXPECT_EQ(label, Label(1));
  char *data = nullptr;
  size_t size = 0;
  FILE *out = open_memstream(&data, &size);
  write_qlmc(out, "saved.qlmc", FORMAT_QLMC);
  fclose(out);
  FILE *in = fmemopen(data, size, "r");
  ASSERT_EQ(1, read_qlmc(in, FORMAT_QLMC));
  fclose(in);
  free(data);
  ASSERT_EQ(5, ind_count);
  EXPECT_STREQ("_", inds[1].id);
  EXPECT_EQ(label, Label(1));
  EXPECT_STREQ("a_b", inds[2].id);
}

TEST(ImportLabels, LaterLinesWinUnknownIdentitiesChangeNothing) {
  Store({"a", "b"});
  inds[2].status = STATUS_REMOVED;
  Import("a one\nx nobody\nb removed too\na two\n");
  EXPECT_EQ("two", Label(1));
  EXPECT_EQ("removed too", Label(2));
  Store({"a"});
  Import("\n   \n");  // no empty identity: nothing changes
  EXPECT_EQ("old", Label(1));
}

TEST(ImportLabels, FileThatCannotBeOpenedChangesNothing) {
  Store({"a"});
  EXPECT_EQ(1, import_labels("/nonexistent/labels.txt"));
  EXPECT_EQ("old", Label(1));
  EXPECT_EQ(1, import_labels("/tmp"));  // a folder is no labels file
  EXPECT_EQ("old", Label(1));
  char path[] = "/tmp/quilmark-labels-XXXXXX";
  int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(8, write(fd, "a fresh\n", 8));
  close(fd);
  EXPECT_EQ(0, import_labels(path));
  EXPECT_EQ("fresh", Label(1));
  unlink(path);
}

}  // namespace
