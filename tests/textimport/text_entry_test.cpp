// Tests of the list reader: columns, labels, limits and line ends.
#include "textimport/text_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_test_util.h"

namespace {

// One result with its texts copied into strings, so it stays valid when the TextEntry it came from
// is filled again or destroyed.
struct Read {
  int status;
  std::string name, father, mother, label;
  int sex, affection;
};

// Every read of the file until its end (or the first failure).
std::vector<Read> ReadAll(const std::string &contents) {
  // The stream reads the string's bytes in place, so contents must outlive it. An empty string
  // takes /dev/null instead, as fmemopen may refuse a size of zero.
  FILE *fp = fmemopen(const_cast<char *>(contents.data()), contents.size(), "r");
  if (contents.empty()) fp = fopen("/dev/null", "r");
  std::vector<Read> out;
  TextEntry e;
  for (;;) {
    int status;
    read_text_entry(fp, e, &status);
    if (status == TEXT_LINE_END) break;
    Read r{status, "", "", "", "", 0, 0};
    // The entry's texts are copied only after a good read; otherwise its pointers may be null,
    // which a std::string cannot be built from.
    if (status == TEXT_LINE_OK)
      r = {status, e.name, e.father, e.mother, e.label, e.sex, e.affection};
    out.push_back(r);
    // Blank lines are recorded and reading goes on, while any other failure is recorded as the
    // last element.
    if (status != TEXT_LINE_OK && status != TEXT_LINE_BLANK) break;
  }
  fclose(fp);
  return out;
}

// Skips the stream and hands the parser the text with its length, so a zero byte inside the line
// reaches it too.
Read ParseOne(const std::string &line) {
  TextEntry e;
  int status = parse_text_line(line.data(), line.size(), e);
  if (status != TEXT_LINE_OK) return {status, "", "", "", "", 0, 0};
  return {status, e.name, e.father, e.mother, e.label, e.sex, e.affection};
}

TEST(TextEntry, LabelsUnderEachOption) {
  // With labels off, the expected label is the text before the first blank: K for a line starting
  // with K, empty for one starting with a space or tab. With labels on, it is the rest of the line
  // after the last column, trailing blanks included. A number ends at its first non-digit, so in
  // "1 2abc rest" the affection is 2 and the label "abc rest".
  struct Case {
    bool sex, aff, lab;
    const char *line;
    const char *label;
    int sex_v, aff_v;
  } cases[] = {
      {false, false, false, "K F M 1 2 some label", "K", 0, 0},
      {false, false, false, " K F M", "", 0, 0},
      {false, false, false, "\tK F M", "", 0, 0},
      {false, false, true, "K F M  a label  with blanks  ", "a label  with blanks  ", 0, 0},
      {false, false, true, "K F M", "", 0, 0},
      {false, false, true, "K F M \t 12 looks like a column", "12 looks like a column", 0, 0},
      {true, false, true, "K F M 2 label", "label", 2, 0},
      {true, true, true, "K F M 1 2 label", "label", 1, 2},
      {true, true, true, "K F M 1 2abc rest", "abc rest", 1, 2},
      {true, true, false, "K F M -1 +5 ignored words", "K", -1, 5},
      {false, true, false, "K F M 2", "K", 0, 2},
      {true, false, false, "K\tF\vM\f1", "K", 1, 0},
  };
  for (const Case &c : cases) {
    text_test_options(c.sex, c.aff, c.lab);
    Read r = ParseOne(c.line);
    ASSERT_EQ(TEXT_LINE_OK, r.status) << c.line;
    EXPECT_EQ("K", r.name) << c.line;
    EXPECT_EQ("F", r.father) << c.line;
    EXPECT_EQ("M", r.mother) << c.line;
    EXPECT_EQ(c.label, r.label) << c.line;
    EXPECT_EQ(c.sex_v, r.sex) << c.line;
    EXPECT_EQ(c.aff_v, r.affection) << c.line;
  }
  // The options are shared by the whole program, so they are switched off again for the tests that
  // follow.
  text_test_options(false, false, false);
}

TEST(TextEntry, RefusedLines) {
  // Sizes sit one past the limit: 128 characters for a word or label, and 2147483648 for an int.
  // The line with a zero byte is built with an explicit length of 6; without it the string would
  // end at "K F" and be refused for too few words.
  struct Case {
    bool sex, aff, lab;
    std::string line;
    int status;
  } cases[] = {
      {false, false, false, "", TEXT_LINE_BLANK},
      {false, false, false, " \t\r\v ", TEXT_LINE_BLANK},
      {false, false, false, "K", TEXT_LINE_FEW_WORDS},
      {false, false, false, "K F", TEXT_LINE_FEW_WORDS},
      {true, false, false, "K F M", TEXT_LINE_BAD_SEX},
      {true, false, false, "K F M x", TEXT_LINE_BAD_SEX},
      {true, false, false, "K F M 2147483648", TEXT_LINE_BAD_SEX},
      {true, false, false, "K F M -", TEXT_LINE_BAD_SEX},
      {true, true, false, "K F M 1", TEXT_LINE_BAD_AFFECTION},
      {false, true, true, "K F M a label", TEXT_LINE_BAD_AFFECTION},
      {false, false, false, "K F " + std::string(128, 'm'), TEXT_LINE_WORD_TOO_LONG},
      {false, false, true, "K F M " + std::string(128, 'l'), TEXT_LINE_LABEL_TOO_LONG},
      {false, false, false, std::string("K F\0 M", 6), TEXT_LINE_NUL},
  };
  for (const Case &c : cases) {
    text_test_options(c.sex, c.aff, c.lab);
    EXPECT_EQ(c.status, ParseOne(c.line).status) << c.line;
  }
  text_test_options(false, false, false);
}

TEST(TextEntry, LimitsThatStillRead) {
  text_test_options(true, true, true);
  std::string name(127, 'n'), word(127, 'w'), label(127, 'l');
  // The largest texts and numbers that are accepted: 127 characters, and both ends of the int
  // range.
  Read r = ParseOne(name + " 0 0 2147483647 -2147483648 " + label);
  ASSERT_EQ(TEXT_LINE_OK, r.status);
  EXPECT_EQ(name, r.name);
  EXPECT_EQ(label, r.label);
  EXPECT_EQ(2147483647, r.sex);
  EXPECT_EQ(-2147483648LL, r.affection);
  // Needed before the next check as well: with the sex column on, the long word would be read as a
  // number and refused.
  text_test_options(false, false, false);
  // Words after the columns are not names and may be long.
  EXPECT_EQ(TEXT_LINE_OK, ParseOne("K F M " + word + word).status);
}

TEST(TextEntry, LineEndsAndLongLines) {
  // Words after the columns are read past, however long the line.
  text_test_options(false, false, false);
  std::string head = "K F M ";
  // Exactly 1023 characters, 6 from the head and 1017 of filler. The line end does not count
  // towards the limit, so it reads with "\n" and with "\r\n".
  std::string exact = head + std::string(1023 - head.size(), 'x');
  std::vector<Read> r = ReadAll(exact + "\n" + exact + "\r\nA 0 0 last\r");
  ASSERT_EQ(3u, r.size());
  EXPECT_EQ(TEXT_LINE_OK, r[1].status);
  EXPECT_EQ("M", r[1].mother);
  text_test_options(false, false, true);
  // A carriage return that ends the file without a newline is still a line end and must not become
  // part of the label.
  r = ReadAll("A 0 0 last\r");
  ASSERT_EQ(1u, r.size());
  EXPECT_EQ("last", r[0].label);

  // One character more makes 1024. The failure ends the reading, so the good line after it gives
  // no result.
  r = ReadAll(exact + "y\nA 0 0\n");
  ASSERT_EQ(1u, r.size());
  EXPECT_EQ(TEXT_LINE_TOO_LONG, r[0].status);
  // With no newline at all, the overlong text still gives a single failure and is not split into
  // several lines.
  r = ReadAll(exact + std::string(3000, 'y'));
  ASSERT_EQ(1u, r.size());
  EXPECT_EQ(TEXT_LINE_TOO_LONG, r[0].status);

  EXPECT_EQ(0u, ReadAll("").size());
  r = ReadAll("A 0 0\nB 0 0");
  ASSERT_EQ(2u, r.size());
  EXPECT_EQ("B", r[1].name);
  // Each blank line is a result of its own, which makes four results from two entries.
  r = ReadAll("A 0 0\n\n  \nB 0 0\n");
  ASSERT_EQ(4u, r.size());
  EXPECT_EQ(TEXT_LINE_BLANK, r[1].status);
  EXPECT_EQ(TEXT_LINE_BLANK, r[2].status);
  EXPECT_EQ("B", r[3].name);
  // A carriage return inside a line separates words.
  r = ReadAll("A\r0\r0\r\n");
  ASSERT_EQ(1u, r.size());
  EXPECT_EQ("A", r[0].name);
  text_test_options(false, false, false);
}

// The test is on the text, not its numeric value: an empty word or a 0, even after blanks, is
// unknown, while "00" counts as a name.
TEST(TextEntry, KnownNames) {
  EXPECT_FALSE(is_known_name("0"));
  EXPECT_FALSE(is_known_name(""));
  EXPECT_FALSE(is_known_name("  0"));
  EXPECT_TRUE(is_known_name("00"));
  EXPECT_TRUE(is_known_name("0a"));
  EXPECT_TRUE(is_known_name("-"));
}

// A null text is allowed and stays null. set copies, so the two names differ in address but not in
// content; a move takes the pointers and leaves the source null. The line number is no argument of
// set and travels only with the moves here, from a to c to b.
TEST(TextEntry, SetCopiesAndMoveHandsOver) {
  TextEntry a, b;
  a.set("K", "F", nullptr, 1, 2, "lab");
  EXPECT_STREQ("F", a.father);
  EXPECT_EQ(nullptr, a.mother);
  b.set(a.name, a.father, a.mother, a.sex, a.affection, a.label);
  EXPECT_NE(a.name, b.name);
  EXPECT_STREQ("K", b.name);
  a.line = 7;
  TextEntry c(std::move(a));
  EXPECT_EQ(nullptr, a.name);
  EXPECT_STREQ("lab", c.label);
  EXPECT_EQ(7, c.line);
  // Here b already holds texts of its own, so this covers assigning over a filled entry.
  b = std::move(c);
  EXPECT_EQ(7, b.line);
}

TEST(TextEntry, Messages) {
  EXPECT_EQ("ERROR: line 7 of l.txt is longer than 1023 characters.",
            text_line_message(TEXT_LINE_TOO_LONG, 7, "l.txt"));
  EXPECT_EQ("ERROR: line 2 of l.txt has fewer than three words.",
            text_line_message(TEXT_LINE_FEW_WORDS, 2, "l.txt"));
}

}  // namespace
