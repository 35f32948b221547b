// Helpers of the PostScript tests.
#include "ps_test_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "postscript/ps_document.h"
#include "support/pedigree_builder.h"
#include "support/test_files.h"

// Fills the global store by hand with small pedigrees and judges the PostScript written from it. A
// test fills the store first, takes the document as a string, and passes it to the golden
// comparison or, through a temporary file, to Ghostscript. Both checks work line by line, and the
// golden one blanks the creation date on both sides. A fatal assertion in a helper ends only that
// helper, so the calling test runs on unless it looks for the failure itself.
void build_test_pedigree(const std::vector<TestInd> &people,
                         const std::vector<TestMar> &marriages) {
  int n = static_cast<int>(people.size()), m = static_cast<int>(marriages.size());
  int cells = 0;
  for (const TestMar &t : marriages) cells += static_cast<int>(t.children.size());
  // Each marriage takes one list cell per spouse, hence 2 * m, and the last number bounds the idx
  // values. The test family asks for 4, 1, 2, 2 and 4.
  ASSERT_EQ(1, allocate_pedigree(n, m, cells, 2 * m, n));
  for (const TestInd &p : people) {
    Individual *ind = new_individual();
    ind->sex = p.sex;
    ind->x = p.x;
    ind->y = p.y;
    ind->status = STATUS_PRESENT;
    // The store gets its own heap copies, so the strings in people need not outlive this call.
    ind->id = p.id ? strdup(p.id) : nullptr;
    ind->label = p.label ? strdup(p.label) : nullptr;
    ind->color[0] = p.r;
    ind->color[1] = p.g;
    ind->color[2] = p.b;
  }
  // Marriages come after all individuals, because their indices are turned into addresses of
  // filled entries here.
  for (const TestMar &t : marriages) {
    Marriage *mar = test_pedigree::marry(&inds[t.father], &inds[t.mother], t.x, t.y);
    // Cells are pushed at the front: add the children backwards.
    for (auto it = t.children.rbegin(); it != t.children.rend(); ++it)
      test_pedigree::link_child(mar, &inds[*it]);
  }
}

void build_test_family() {
  build_test_pedigree(
      {{SEX_MALE, 0.25f, 0.75f, "F1", "father", 255, 255, 255},
       {SEX_FEMALE, 0.75f, 0.75f, "M1", "mother", 200, 220, 240},
       {SEX_UNKNOWN, 0.375f, 0.25f, "C1", "affected child", 128, 0, 0},
       {SEX_MALE, 0.625f, 0.25f, "C2", nullptr, 0, 0, 0}},
      {{1, 2, 0.5f, 0.5f, {3, 4}}});
}

std::string ps_document_text(const PsSettings &s) {
  std::ostringstream out;
  write_ps_document(out, "quilmark", s);
  return out.str();
}

std::string without_date(const std::string &text) {
  std::string out;
  // Each line gets a newline back, so a text with and one without a final newline come out the
  // same.
  for (const std::string &line : text_lines(text))
    out += (line.rfind("%%CreationDate: ", 0) == 0 ? "%%CreationDate: (date)" : line) + "\n";
  return out;
}

std::vector<std::string> text_lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // A final newline adds no empty last line, and an empty text gives no lines, while blank lines
  // inside the text are kept.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void expect_golden(const std::string &text, const char *name) {
  std::string path = std::string(QUILMARK_FIXTURES) + "/" + name;
  const char *update = getenv("QUILMARK_UPDATE_GOLDENS");
  if (update && strcmp(update, "1") == 0) {
    // The golden is stored with its date already blanked, and nothing is compared in this mode.
    std::ofstream(path, std::ios::binary) << without_date(text);
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "no golden " << path;
  std::stringstream golden;
  golden << in.rdbuf();
  std::vector<std::string> want = text_lines(without_date(golden.str()));
  std::vector<std::string> got = text_lines(without_date(text));
  // Stops at the first differing line of the common part, so one inserted line does not report
  // every line after it. A text that is merely longer or shorter is caught by the count below.
  for (size_t i = 0; i < want.size() && i < got.size(); i++)
    ASSERT_EQ(want[i], got[i]) << name << " line " << i + 1;
  EXPECT_EQ(want.size(), got.size()) << name;
}

std::string write_temp_file(const std::string &name, const std::string &text) {
  // The result is ignored, since the folder exists already from the second call on.
  mkdir("postscript-out", 0777);
  std::string path = "postscript-out/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

static void ps_declared_box(const std::string &text, int box[4]) {
  // The first line with four integers wins; a header that puts its numbers off to the end matches
  // none and is passed over.
  for (const std::string &line : text_lines(text))
    if (sscanf(line.c_str(), "%%%%BoundingBox: %d %d %d %d", &box[0], &box[1],
               &box[2], &box[3]) == 4)
      return;
  ADD_FAILURE() << "no bounding box";
}

void expect_ghostscript_accepts(const std::string &path) {
  int box[4] = {0, 0, 0, 0};
  ps_declared_box(test_files::read_whole_file(path), box);
  std::string err = path + ".gs-err";
  // The bbox device reports its measurements on stderr, so that stream goes to a file to be
  // parsed.
  std::string cmd = "gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=bbox '" + path +
                    "' >'" + path + ".gs-out' 2>'" + err + "'";
  ASSERT_EQ(0, system(cmd.c_str())) << path << ": " << test_files::read_whole_file(err);
  bool measured = false;
  for (const std::string &line : text_lines(test_files::read_whole_file(err))) {
    double m[4];
    if (sscanf(line.c_str(), "%%%%HiResBoundingBox: %lf %lf %lf %lf", &m[0],
               &m[1], &m[2], &m[3]) == 4) {
      measured = true;
      // The lower left corner may not lie below or left of the declared one, nor the upper right
      // corner beyond it.
      EXPECT_GE(m[0], box[0]) << path;
      EXPECT_GE(m[1], box[1]) << path;
      EXPECT_LE(m[2], box[2]) << path;
      EXPECT_LE(m[3], box[3]) << path;
    } else if (line.rfind("%%BoundingBox: ", 0) != 0) {
      ADD_FAILURE() << path << ": gs said " << line;
    }
  }
  EXPECT_TRUE(measured) << path;
  // The second run draws real pixels and overwrites both output files, so the emptiness checks
  // below see this run alone.
  cmd = "gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=png16m -r40 -sOutputFile='" +
        path + ".png' '" + path + "' >'" + path + ".gs-out' 2>'" + err + "'";
  ASSERT_EQ(0, system(cmd.c_str())) << path;
  EXPECT_EQ("", test_files::read_whole_file(err)) << path;
  EXPECT_EQ("", test_files::read_whole_file(path + ".gs-out")) << path;
}

std::vector<unsigned> position_bits() {
  std::vector<unsigned> bits;
  auto put = [&bits](float v) {
    unsigned u;
    // Copying the bits lets a test tell 0.0 from -0.0 and find a NaN equal to itself, which float
    // comparison would not.
    memcpy(&u, &v, sizeof u);
    bits.push_back(u);
  };
  for (int i = 1; i <= ind_count; i++) {
    put(inds[i].x);
    put(inds[i].y);
  }
  for (int i = 1; i <= mar_count; i++) {
    put(mars[i].x);
    put(mars[i].y);
  }
  return bits;
}
