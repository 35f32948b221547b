// Tests of the build: the store it leaves, the exact .qlmc written for
// small lists, every failure with its message, large and real lists.
#include "textimport/text_build.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "store/qlmc_format.h"
#include "store/store.h"
#include "text_generate.h"
#include "text_test_util.h"

namespace {

// Imports contents under the options with the dialog's default colours.
int Import(const std::string &contents, int sex, int aff, int lab,
           std::string *error) {
  return import_text_pedigree(text_test_file(contents).c_str(), sex, aff, lab,
                              255, 255, 255, 25, 25, 112, 255, 222, 173, error);
}

std::string Written(const char *name) {
  std::string path = text_test_file("", "out.qlmc");
  FILE *fp = fopen(path.c_str(), "w");
  write_qlmc(fp, name, FORMAT_QLMC);
  fclose(fp);
  return text_test_read(path);
}

TEST(TextBuild, WritesTheExpectedFileForEachOption) {
  struct Case {
    const char *name;
    int sex, aff, lab;
  } cases[] = {{"text_all", 1, 1, 1},
               {"text_none", 0, 0, 0},
               {"text_sex", 1, 0, 0},
               {"text_affection", 0, 1, 0},
               {"text_labels", 0, 0, 1}};
  for (const Case &c : cases) {
    std::string dir = QUILMARK_FIXTURES "/", error;
    std::string list = text_test_read(dir + c.name + ".txt");
    testing::internal::CaptureStdout();
    ASSERT_EQ(1, Import(list, c.sex, c.aff, c.lab, &error)) << error;
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(1, text_imported);
    EXPECT_EQ(1, coordinates_set);
    EXPECT_EQ(text_test_read(dir + c.name + ".qlmc"), Written("output.qlmc"))
        << c.name;
  }
}

// Names split at blanks and tabs only, so a control byte can stand in one;
// the pedigree holds such a name as a file keeps it, and a save and a load
// give back every identity and label.
TEST(TextBuild, ControlBytesInNamesAndLabelsSurviveASave) {
  std::string list =
      "a\x01" "b 0 0 1 1 first\x02label\n"
      "\x7f 0 0 2 1 \x03lead\tand tab\n"
      "k\x1b" "id a\x01" "b \x7f 0 0 child\n"
      "\"\" 0 0 0 1 the empty mark\n";
  std::string error;
  ASSERT_EQ(1, Import(list, 1, 1, 1, &error)) << error;
  std::vector<std::pair<std::string, std::string>> want = {
      {"a_b", "first label"}, {"_", "lead\tand tab"}, {"k_id", "child"},
      {"", "the empty mark"}};
  auto texts = [] {
    std::vector<std::pair<std::string, std::string>> t;
    for (int i = 1; i <= ind_count; i++) t.emplace_back(inds[i].id, inds[i].label);
    return t;
  };
  EXPECT_EQ(want, texts());
  std::string saved = text_test_file(Written("output.qlmc"), "saved.qlmc");
  FILE *fp = fopen(saved.c_str(), "r");
  ASSERT_EQ(1, read_qlmc(fp, FORMAT_QLMC));
  fclose(fp);
  EXPECT_EQ(want, texts());
  // Found by fuzzing: a vertical tab inside a label.
  list = text_test_read(QUILMARK_FIXTURES "/fuzz-text-label-control.txt");
  ASSERT_EQ(1, Import(list, 0, 0, 1, &error)) << error;
  EXPECT_STREQ("one two", inds[1].label);
}

TEST(TextBuild, ColoursByAffectionAndFoundersKeepTheUnknownColour) {
  std::string error;
  testing::internal::CaptureStdout();
  ASSERT_EQ(1, Import("K F M 2\nA 0 0 5\nB 0 0 0\nC 0 0 1\nD 0 0 -3\n", 0, 1, 0,
                      &error));
  testing::internal::GetCapturedStdout();
  std::map<std::string, std::string> colour;
  for (int i = 1; i <= ind_count; i++) {
    char c[32];
    snprintf(c, sizeof c, "%d %d %d", inds[i].color[0], inds[i].color[1],
             inds[i].color[2]);
    colour[inds[i].id] = c;
    EXPECT_EQ(STATUS_PRESENT, inds[i].status);
    EXPECT_EQ(i, inds[i].idx);
  }
  EXPECT_EQ("25 25 112", colour["K"]);
  EXPECT_EQ("255 222 173", colour["F"]);
  EXPECT_EQ("255 222 173", colour["M"]);
  EXPECT_EQ("255 255 255", colour["A"]);
  EXPECT_EQ("255 222 173", colour["B"]);
  EXPECT_EQ("255 255 255", colour["C"]);
  EXPECT_EQ("255 255 255", colour["D"]);
  EXPECT_EQ(STATUS_PRESENT, mars[1].status);
}

// The diagnostics on stderr stay as they were; the alert adds the entries
// refused, in words, with the list's line of each.
TEST(TextBuild, RejectionsAreNamedInTheAlert) {
  struct Case {
    const char *list;
    int sex;
    const char *diagnostics;
    const char *alert;  // after "Pedigree indexing error.\n"
  } cases[] = {
      {"F 0 0\nK F 0\n", 0, "\nERROR: cannot have one founder parent 2 1 0",
       "line 2: K names only one parent"},
      {"A 0 0 3\n", 1, "\nERROR: 3 not a possible sex", "line 1: A has sex 3, not 0 to 2"},
      {"A 0 0 -1\n", 1, "\nERROR: -1 not a possible sex",
       "line 1: A has sex -1, not 0 to 2"},
      {"F 0 0 2\nK F M 0\n", 1, "\nERROR: F, father of K already listed as female",
       "line 2: F is listed as father of K but is female"},
      {"M 0 0 1\nK F M 0\n", 1, "\nERROR: M, mother of K already listed as male",
       "line 2: M is listed as mother of K but is male"},
      // B became female as C's mother.
      {"A 0 0\nB 0 0\nC A B\nD B A\n", 0,
       "\nERROR: B, father of D already listed as female",
       "line 4: B is listed as father of D and as a mother"},
      // An unlisted X is added as a male founder, named first as a father.
      {"C X Y\nD Z X\n", 0, "\nERROR: X, mother of D already listed as male",
       "line 2: X is listed as mother of D and as a father"},
      {"P 0 0\nK P P\n", 0, "\nERROR: P cannot be both father and mother of K",
       "line 2: P is listed as both father and mother of K"},
      // Blank lines count; the child stands before its parent in the list.
      {"\n\nK F 0\n\nF 0 0\n", 0, "\nERROR: cannot have one founder parent 2 1 0",
       "line 3: K names only one parent"},
      // Two rejections, the second a child of the first.
      {"A 0 0 7\nB 0 0 2\nC A B 1\n", 1,
       "\nERROR: 7 not a possible sex\nERROR: index 1, father of C not in pedigree",
       "line 1: A has sex 7, not 0 to 2\nline 3: C's father A was rejected before"},
      {"A 0 0 1\nB 0 0 9\nC A B 1\n", 1,
       "\nERROR: 9 not a possible sex\nERROR: index 2, mother of C not in pedigree",
       "line 2: B has sex 9, not 0 to 2\nline 3: C's mother B was rejected before"},
  };
  for (const Case &c : cases) {
    std::string error;
    testing::internal::CaptureStderr();
    EXPECT_EQ(0, Import(c.list, c.sex, 0, 0, &error)) << c.list;
    EXPECT_EQ(c.diagnostics, testing::internal::GetCapturedStderr()) << c.list;
    EXPECT_EQ(std::string("Pedigree indexing error.\n") + c.alert, error) << c.list;
    EXPECT_EQ(0, ind_count) << c.list;  // nothing half-built is left
    EXPECT_EQ(0, mar_count) << c.list;
  }
  // Found by fuzzing: the founders inserted before a refusal stayed.
  std::string error;
  std::string list = text_test_read(QUILMARK_FIXTURES "/fuzz-text-indexing-error.txt");
  testing::internal::CaptureStderr();
  EXPECT_EQ(0, Import(list, 1, 0, 0, &error));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(0u, error.find("Pedigree indexing error.\nline 3: K has sex 3"));
  EXPECT_EQ(0, ind_count);
}

// Ten refused entries are named; more are counted.
TEST(TextBuild, AlertNamesTenRefusedEntriesAtMost) {
  for (int bad : {10, 11, 25}) {
    std::string list = "F 0 0 1\nM 0 0 2\n", expected = "Pedigree indexing error.";
    for (int k = 1; k <= bad; k++) {
      list += "c" + std::to_string(k) + " F M 5\n";
      if (k <= 10)
        expected += "\nline " + std::to_string(k + 2) + ": c" +
                    std::to_string(k) + " has sex 5, not 0 to 2";
    }
    if (bad > 10) expected += "\nand " + std::to_string(bad - 10) + " more";
    std::string error;
    testing::internal::CaptureStderr();
    EXPECT_EQ(0, Import(list, 1, 0, 0, &error));
    std::string diagnostics = testing::internal::GetCapturedStderr();
    EXPECT_EQ(expected, error);
    // Every refusal is still written to stderr.
    size_t count = 0;
    for (size_t at = 0; (at = diagnostics.find("\nERROR: ", at)) != std::string::npos; at++)
      count++;
    EXPECT_EQ(static_cast<size_t>(bad), count);
  }
}

TEST(TextBuild, ReadingFailuresLeaveTheStoreUntouched) {
  std::string long_line = "A 0 0 " + std::string(1100, 'x') + "\n";
  struct Case {
    std::string list;
    int sex, aff, lab;
    const char *message;  // with the list's path after "of "
  } cases[] = {
      {"A 0 0\n" + long_line, 0, 0, 0, "ERROR: line 2 of %s is longer than 1023 characters."},
      {"A 0 " + std::string(128, 'm') + "\n", 0, 0, 0,
       "ERROR: line 1 of %s has a word longer than 127 characters."},
      {std::string("A 0 0\nB\0 0 0\n", 13), 0, 0, 0, "ERROR: line 2 of %s holds a NUL byte."},
      {"A 0 0\n\nB 0\n", 0, 0, 0, "ERROR: line 3 of %s has fewer than three words."},
      {"A 0 0 1\nB 0 0\n", 1, 0, 0,
       "ERROR: line 2 of %s has no whole number in its sex column."},
      {"A 0 0 1 x\n", 1, 1, 1,
       "ERROR: line 1 of %s has no whole number in its affection status column."},
      {"A 0 0 " + std::string(128, 'l') + "\n", 0, 0, 1,
       "ERROR: line 1 of %s has a label longer than 127 characters."},
      {"A A 0\n", 0, 0, 0, "ERROR: 'A' cannot be its own parent."},
      {"A 0 0\nA 0 0\n", 0, 0, 0, "ERROR: 'A' is not unique."},
      {"A B 0\nB A 0\n", 0, 0, 0, "ERROR: 'B' cannot be its own ancestor."},
      // No entry: an empty pedigree would replace the output file.
      {"", 0, 0, 0, "ERROR: %s holds no individuals."},
      {"\n  \r\n\t\n", 1, 1, 1, "ERROR: %s holds no individuals."},
  };
  for (const Case &c : cases) {
    ASSERT_EQ(1, allocate_pedigree(3, 3, 3, 3, 3));
    new_individual();
    std::string path = text_test_file(c.list), error;
    EXPECT_EQ(0, import_text_pedigree(path.c_str(), c.sex, c.aff, c.lab, 1, 2, 3,
                                      4, 5, 6, 7, 8, 9, &error));
    char expected[2048];
    snprintf(expected, sizeof expected, c.message, path.c_str());
    EXPECT_EQ(expected, error);
    EXPECT_EQ(1, ind_count);
    EXPECT_EQ(3, ind_stack_size);
  }
  // A folder is no list, whatever its first read gives.
  const std::string unreadable[] = {"/nonexistent/in.txt", text_test_scratch()};
  for (const std::string &path : unreadable) {
    std::string error;
    EXPECT_EQ(0, import_text_pedigree(path.c_str(), 0, 0, 0, 1, 2, 3, 4, 5, 6,
                                      7, 8, 9, &error));
    EXPECT_EQ("ERROR: cannot open " + path + ".", error);
    EXPECT_EQ(1, ind_count);
  }
}

// Writes the store, reads it back and compares what a file carries.
void ExpectReadsBack() {
  int n = ind_count, m = mar_count, g = highest_generation;
  std::string path = text_test_file("", "back.qlmc");
  FILE *fp = fopen(path.c_str(), "w");
  write_qlmc(fp, path.c_str(), FORMAT_QLMC);
  ASSERT_EQ(0, fclose(fp));
  std::map<int, std::string> ids;
  for (int i = 1; i <= n; i++) ids[inds[i].idx] = inds[i].id;
  fp = fopen(path.c_str(), "r");
  ASSERT_EQ(1, read_qlmc(fp, FORMAT_QLMC));
  fclose(fp);
  EXPECT_EQ(n, ind_count);
  EXPECT_EQ(m, mar_count);
  EXPECT_EQ(g, highest_generation);
  for (int i = 1; i <= ind_count; i++) ASSERT_EQ(ids[inds[i].idx], inds[i].id);
}

// Names of up to 127 characters import, and the file written opens again.
TEST(TextBuild, LongestNamesReadBack) {
  std::string k(127, 'k'), f(127, 'f');
  std::string path = text_test_file(k + " " + f + " M\n");
  std::string error;
  ASSERT_EQ(1, import_text_pedigree(path.c_str(), 0, 0, 0, 1, 2, 3, 4, 5, 6, 7,
                                    8, 9, &error))
      << error;
  ExpectReadsBack();
}

TEST(TextBuild, LargeGeneratedListImportsAndReadsBack) {
  TextGenerated g = text_generate_list(30000, 7);
  EXPECT_GT(g.families, 7000);
  std::string error;
  testing::internal::CaptureStdout();
  int ok = Import(g.list, 1, 1, 1, &error);
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(1, ok) << error;
  EXPECT_GT(mar_count, 2500);
  EXPECT_GE(ind_count, 30000);
  ExpectReadsBack();
}

// A real pedigree (famid, name, father, mother, sex, affected, label) as a
// list: names made unique by their family, "NA" statuses as not given.
std::string RealAsList(const std::string &path) {
  std::ifstream in(path);
  std::string line, out;
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream s(line);
    std::string col;
    while (std::getline(s, col, '\t')) f.push_back(col);
    if (f.size() < 6 || f[1] == "name") continue;
    auto id = [&](const std::string &w) { return w == "0" ? w : f[0] + ":" + w; };
    std::string aff = f[5] == "NA" || f[5] == "affected" ? "0" : f[5];
    out += id(f[1]) + "\t" + id(f[2]) + "\t" + id(f[3]) + "\t" + f[4] + "\t" +
           aff + "\t" + (f.size() > 6 ? f[6] : "") + "\n";
  }
  return out;
}

TEST(TextBuild, RealPedigreesImportAndReadBack) {
  DIR *dir = opendir(QUILMARK_SHARED_DATA);
  if (!dir) GTEST_SKIP() << "no real pedigrees at " QUILMARK_SHARED_DATA;
  int imported = 0;
  while (dirent *e = readdir(dir)) {
    std::string name = e->d_name;
    if (name.size() < 4 || name.substr(name.size() - 4) != ".tsv") continue;
    std::string error;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int ok = Import(RealAsList(std::string(QUILMARK_SHARED_DATA "/") + name), 1, 1, 1,
                    &error);
    testing::internal::GetCapturedStdout();
    std::string diagnostics = testing::internal::GetCapturedStderr();
    if (!ok) {
      // Lists that break the format's rules are refused, never half read;
      // the alert names one to ten entries and counts the rest.
      EXPECT_EQ(0u, error.find("Pedigree indexing error.\nline ")) << name;
      size_t lines = std::count(error.begin(), error.end(), '\n');
      EXPECT_LE(lines, 11u) << error;
      EXPECT_LT(error.size(), 2048u) << error;
      EXPECT_NE(std::string::npos, diagnostics.find("\nERROR: ")) << name;
      continue;
    }
    imported++;
    ExpectReadsBack();
  }
  closedir(dir);
  EXPECT_GT(imported, 10);
}

}  // namespace
