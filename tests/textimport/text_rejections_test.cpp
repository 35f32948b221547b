// Tests of the words for refused entries: each reason, lines, long names.
#include "textimport/text_rejections.h"

#include <gtest/gtest.h>

#include <string>

#include "store/insertion.h"
#include "store/store.h"
#include "text_test_util.h"

namespace {

// Entries 1 Bob (line 3, male), 2 Eve (line 4, female), 3 Max (added, male),
// 4 Ann (line 12, Bob and Eve's child, sex 7), 5 Kim (added, female).
struct Table {
  std::string error;
  TextPedigree t{text_test_file("").c_str(), &error};
  Table() {
    t.init(10, 10);
    t.append("Bob", 0, 0, SEX_MALE, 1, "b");
    t.append("Eve", 0, 0, SEX_FEMALE, 1, "e");
    t.append("Max", 0, 0, SEX_MALE, 0, "");
    t.append("Ann", 1, 2, 7, 1, "a");
    t.append("Kim", 0, 0, SEX_FEMALE, 0, "");
    t.lines[1] = 3;
    t.lines[2] = 4;
    t.lines[4] = 12;
  }
};

TEST(TextRejections, EachReasonInWords) {
  Table table;
  TextPedigree &t = table.t;
  struct Case {
    int entry, father, mother, reason;
    const char *words;
  } cases[] = {
      {4, 1, 2, INSERTION_ONE_PARENT, "line 12: Ann names only one parent"},
      {4, 1, 2, INSERTION_BAD_SEX, "line 12: Ann has sex 7, not 0 to 2"},
      {4, 1, 2, INSERTION_FATHER_ABSENT, "line 12: Ann's father Bob was rejected before"},
      {4, 1, 2, INSERTION_MOTHER_ABSENT, "line 12: Ann's mother Eve was rejected before"},
      // Eve's own line makes her female; Kim, added, became female as a mother.
      {4, 2, 1, INSERTION_FATHER_FEMALE,
       "line 12: Eve is listed as father of Ann but is female"},
      {4, 5, 1, INSERTION_FATHER_FEMALE,
       "line 12: Kim is listed as father of Ann and as a mother"},
      {4, 2, 1, INSERTION_MOTHER_MALE,
       "line 12: Bob is listed as mother of Ann but is male"},
      {4, 2, 3, INSERTION_MOTHER_MALE,
       "line 12: Max is listed as mother of Ann and as a father"},
      {4, 1, 1, INSERTION_SAME_PARENTS,
       "line 12: Bob is listed as both father and mother of Ann"},
      {4, 1, 2, INSERTION_NO_ROOM, "line 12: no room left in the pedigree for Ann"},
      // An added founder has no line.
      {3, 0, 1, INSERTION_ONE_PARENT, "Max names only one parent"},
      // Parents out of the table's bounds are not looked up.
      {4, 99, 2, INSERTION_FATHER_BOUNDS,
       "line 12: Ann's father has no place in the pedigree"},
      {4, 1, -1, INSERTION_MOTHER_BOUNDS,
       "line 12: Ann's mother has no place in the pedigree"},
      {4, 1, 2, INSERTION_BAD_INDEX, "line 12: Ann has no place in the pedigree"},
      {4, 1, 2, INSERTION_INDEX_USED, "line 12: Ann is listed twice"},
  };
  for (const Case &c : cases) {
    t.father_idx[c.entry] = c.father;
    t.mother_idx[c.entry] = c.mother;
    EXPECT_EQ(c.words, text_rejection_words(t, c.entry, c.reason));
  }
}

// Names longer than the alert shows whole are cut at a character start.
TEST(TextRejections, LongNamesAreCut) {
  Table table;
  TextPedigree &t = table.t;
  std::string forty(40, 'f'), long_name(127, 'x');
  std::string accented = std::string(36, 'a') + "\xc3\xa9" + "zzzz";  // é over the cut
  t.append(forty.c_str(), 0, 0, SEX_MALE, 1, "");
  t.append(long_name.c_str(), 0, 0, SEX_MALE, 1, "");
  t.append(accented.c_str(), 0, 0, SEX_MALE, 1, "");
  t.append("Cy", 7, 8, 0, 1, "");
  EXPECT_EQ(forty + " names only one parent",
            text_rejection_words(t, 6, INSERTION_ONE_PARENT));
  EXPECT_EQ(std::string(37, 'x') + "... names only one parent",
            text_rejection_words(t, 7, INSERTION_ONE_PARENT));
  EXPECT_EQ(std::string(36, 'a') + "... names only one parent",
            text_rejection_words(t, 8, INSERTION_ONE_PARENT));
  EXPECT_EQ(std::string(37, 'x') + "... is listed as both father and mother of Cy",
            text_rejection_words(t, 9, INSERTION_SAME_PARENTS));
}

TEST(TextRejections, AlertCountsWhatItDoesNotShow) {
  std::string shown[] = {"line 1: A names only one parent", "B names only one parent"};
  EXPECT_EQ(
      "Pedigree indexing error.\nline 1: A names only one parent\n"
      "B names only one parent",
      text_rejections_alert(shown, 2, 2));
  EXPECT_EQ("Pedigree indexing error.\nline 1: A names only one parent\nand 1 more",
            text_rejections_alert(shown, 1, 2));
}

}  // namespace
