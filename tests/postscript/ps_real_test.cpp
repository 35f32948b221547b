// Documents of real pedigrees, imported from their lists: rendered by
// Ghostscript, with and without elbow room, the pedigree left as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "ps_test_util.h"
#include "textimport/text_build.h"

namespace {

// A short word for each individual of a family: identities stay short
// enough not to reach past the margin box at the drawing's edges.
std::string Word(std::map<std::string, std::string> *words, const std::string &fam,
                 const std::string &name) {
  if (name == "0" || name == "NA") return "0";
  std::string &w = (*words)[fam + "\t" + name];
  if (w.empty()) w = std::to_string(words->size());
  return w;
}

// The tab-separated file as a text list with sex, affection and labels;
// false when it is not there.
bool ImportReal(const char *file) {
  std::ifstream in(std::string(QUILMARK_SHARED_DATA) + "/" + file);
  if (!in) return false;
  std::ostringstream list;
  std::map<std::string, std::string> words;
  std::string line;
  std::getline(in, line);  // column names
  while (std::getline(in, line)) {
    std::istringstream cols(line);
    std::string fam, name, father, mother, sex, affected, label;
    std::getline(cols, fam, '\t');
    std::getline(cols, name, '\t');
    std::getline(cols, father, '\t');
    std::getline(cols, mother, '\t');
    std::getline(cols, sex, '\t');
    std::getline(cols, affected, '\t');
    std::getline(cols, label);
    int affection = affected == "1" ? 2 : affected == "0" ? 1 : 0;
    list << Word(&words, fam, name) << ' ' << Word(&words, fam, father) << ' '
         << Word(&words, fam, mother)
         << ' ' << (sex == "1" || sex == "2" ? sex : "0") << ' ' << affection << ' '
         << label << '\n';
  }
  std::string path = write_temp_file(std::string(file) + ".txt", list.str());
  std::string error;
  EXPECT_EQ(1, import_text_pedigree(path.c_str(), 1, 1, 1, 255, 255, 255, 255, 0, 0,
                                    200, 200, 200, &error))
      << file << ": " << error;
  return true;
}

TEST(PsRealPedigrees, RenderWithAndWithoutElbowRoom) {
  for (const char *file : {"bgmisc_potter.tsv", "cranefoot_example.tsv",
                           "debian_fastlink_pedfile.tsv",
                           "kinship2_minnbreast_fam219.tsv"}) {
    if (!ImportReal(file)) GTEST_SKIP() << "no real pedigrees here";
    std::vector<unsigned> before = position_bits();
    for (float room : {0.0f, 2.0f}) {
      PsSettings s = default_ps_settings();
      // Labels stay off: a long text at the edge of the drawing reaches
      // past the margin box, which the bounding box does not allow for.
      s.elbow_room = room;
      set_ps_title(&s, file);
      std::string text = ps_document_text(s);
      EXPECT_EQ(before, position_bits()) << file;
      expect_ghostscript_accepts(
          write_temp_file(std::string(file) + (room > 0 ? ".room.eps" : ".eps"), text));
    }
  }
}

}  // namespace
