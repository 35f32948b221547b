// Tests of the text pedigree table: entry numbers, founders, growth.
#include "textimport/text_pedigree.h"

#include <gtest/gtest.h>

#include <string>

#include "text_test_util.h"

namespace {

// Writes small pedigree lists to scratch files, loads them and checks the resulting table: the
// order of entries, parent numbers, remembered lines, growth and refusals. Load turns text into a
// table the test must delete, and ExpectTable compares it from entry 1 on. The column switches are
// globals that outlive a test, so text_test_options has to run before Load.
struct Row {
  const char *name;
  int father, mother, sex, affection;
  const char *label;
};

void ExpectTable(const TextPedigree &t, std::initializer_list<Row> rows) {
  ASSERT_EQ(rows.size(), t.count);
  unsigned k = 1;
  for (const Row &r : rows) {
    EXPECT_STREQ(r.name, t.names[k]) << k;
    EXPECT_EQ(r.father, t.father_idx[k]) << k;
    EXPECT_EQ(r.mother, t.mother_idx[k]) << k;
    EXPECT_EQ(r.sex, t.sexes[k]) << k;
    EXPECT_EQ(r.affection, t.affections[k]) << k;
    EXPECT_STREQ(r.label, t.labels[k]) << k;
    k++;
  }
}

// The temporary path string lives until the whole expression ends, so its c_str() stays valid
// while the constructor reads the file.
TextPedigree *Load(const std::string &contents, std::string *error) {
  return new TextPedigree(text_test_file(contents).c_str(), error);
}

TEST(TextPedigree, EmptyFileHoldsEntryZeroOnly) {
  text_test_options(false, false, false);
  std::string error;
  TextPedigree *t = Load("", &error);
  EXPECT_EQ("", error);
  EXPECT_EQ(0u, t->count);
  EXPECT_EQ(100u, t->capacity);
  EXPECT_STREQ("0", t->names[0]);
  EXPECT_EQ(nullptr, t->labels[0]);
  delete t;
}

TEST(TextPedigree, UnlistedParentsBecomeFoundersBeforeTheirFirstChild) {
  text_test_options(true, true, false);
  std::string error;
  TextPedigree *t = Load("K F M 0 2\nL F M 1 1\nA 0 0 2 1\nB A F 1 1\n", &error);
  // F and M are created just before K and reused by L. B then names A (sex 2) as father and F (sex
  // 1) as mother: loading keeps both sexes as they stand. With the label column off, a listed
  // entry's label is its name and an added founder's is empty.
  ExpectTable(*t, {{"F", 0, 0, 1, 0, ""},
                   {"M", 0, 0, 2, 0, ""},
                   {"K", 1, 2, 0, 2, "K"},
                   {"L", 1, 2, 1, 1, "L"},
                   {"A", 0, 0, 2, 1, "A"},
                   {"B", 5, 1, 1, 1, "B"}});
  delete t;
  // A parent word 0 is no parent; an entry named 0 is never one.
  text_test_options(false, false, true);
  t = Load("0 X Y zero\nC 0 00 c\n", &error);
  // C's father word 0 gives index 0 although entry 3 is named 0. The word 00 is a different name,
  // so it becomes founder 4.
  ExpectTable(*t, {{"X", 0, 0, 1, 0, ""},
                   {"Y", 0, 0, 2, 0, ""},
                   {"0", 1, 2, 0, 0, "zero"},
                   {"00", 0, 0, 2, 0, ""},
                   {"C", 0, 4, 0, 0, "c"}});
  delete t;
}

// Each listed entry keeps the line it came from, blank lines counted and
// through the parent-first order; added founders and entry 0 have none.
TEST(TextPedigree, EntriesKeepTheirListLines) {
  text_test_options(false, false, false);
  std::string error;
  TextPedigree *t = Load("\nK F M\n  \nF 0 0\r\n\n\nL F N\n", &error);
  ASSERT_EQ("", error);
  ExpectTable(*t, {{"F", 0, 0, 0, 0, "F"},
                   {"M", 0, 0, 2, 0, ""},
                   {"K", 1, 2, 0, 0, "K"},
                   {"N", 0, 0, 2, 0, ""},
                   {"L", 1, 4, 0, 0, "L"}});
  const int lines[] = {0, 4, 0, 2, 0, 7};
  for (int k = 0; k <= 5; k++) EXPECT_EQ(lines[k], t->lines[k]) << k;
  delete t;
}

TEST(TextPedigree, GrowsPastItsFirstCapacity) {
  text_test_options(false, false, false);
  std::string list;
  for (int i = 0; i < 101; i++)
    list += "c" + std::to_string(i) + " f" + std::to_string(i) + " m" +
            std::to_string(i) + "\n";
  std::string error;
  TextPedigree *t = Load(list, &error);
  ASSERT_EQ(303u, t->count);
  EXPECT_GT(t->capacity, t->count);
  EXPECT_STREQ("c100", t->names[303]);
  EXPECT_EQ(301, t->father_idx[303]);
  EXPECT_EQ(302, t->mother_idx[303]);
  EXPECT_EQ(101, t->lines[303]);
  EXPECT_EQ(0, t->lines[302]);
  EXPECT_EQ(nullptr, t->names[t->count + 1]);
  delete t;
}

TEST(TextPedigree, FailuresLeaveAnEmptyTable) {
  text_test_options(false, false, false);
  struct Case {
    // The message need only occur somewhere in the error. The first two lists start with a valid
    // A, yet count must be 0: entries read before the failure are not kept.
    std::string contents, message;
  } cases[] = {
      {"A 0 0\nB A\n", "line 2 of"},
      {"A 0 0\nA 0 0\n", "ERROR: 'A' is not unique."},
      {"A B 0\nB A 0\n", "ERROR: 'B' cannot be its own ancestor."},
  };
  for (const Case &c : cases) {
    std::string error;
    TextPedigree *t = Load(c.contents, &error);
    EXPECT_NE(std::string::npos, error.find(c.message)) << error;
    EXPECT_EQ(0u, t->count);
    delete t;
  }
  // A folder opens for reading but is no list: refused like a missing file.
  std::string folder = text_test_scratch();
  const std::string unreadable[] = {"/nonexistent/list.txt", folder};
  for (const std::string &path : unreadable) {
    std::string error;
    TextPedigree t(path.c_str(), &error);
    EXPECT_EQ("ERROR: cannot open " + path + ".", error);
    EXPECT_EQ(0u, t.count);
  }
}

}  // namespace
