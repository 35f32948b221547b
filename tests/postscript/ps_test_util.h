// Helpers of the PostScript tests: small pedigrees filled into the store,
// documents as strings, goldens and the Ghostscript check.
#ifndef QUILMARK_TESTS_POSTSCRIPT_PS_TEST_UTIL_H
#define QUILMARK_TESTS_POSTSCRIPT_PS_TEST_UTIL_H

#include <string>
#include <vector>

#include "postscript/ps_settings.h"
#include "store/store.h"

// One individual of a test pedigree.
struct TestInd {
  int sex;
  float x, y;
  const char *id;     // null: no id
  const char *label;  // null: no label
  unsigned char r, g, b;
};

// One marriage: father and mother as array indices (0: the unknown one),
// children as array indices.
struct TestMar {
  int father, mother;
  float x, y;
  std::vector<int> children;
};

// Fills the store with these individuals (1..n) and marriages (1..m).
void build_test_pedigree(const std::vector<TestInd> &people,
                         const std::vector<TestMar> &marriages);

// Father F1 and mother M1 with children C1 and C2 under one marriage.
void build_test_family();

// The document of the store as a string.
std::string ps_document_text(const PsSettings &s);

// The text with its "%%CreationDate: " line replaced by a fixed one.
std::string without_date(const std::string &text);

// The lines of a text.
std::vector<std::string> text_lines(const std::string &text);

// Compares text (date aside) line by line with the golden file of that
// name under the fixtures; QUILMARK_UPDATE_GOLDENS=1 rewrites it.
void expect_golden(const std::string &text, const char *name);

// Writes text to a file of that name in the folder postscript-out of the
// working directory; returns the path.
std::string write_temp_file(const std::string &name, const std::string &text);

// Renders the file with Ghostscript (bbox and png16m): no error, nothing on
// stderr, and the measured box inside the declared one. The PNG is kept
// next to the file.
void expect_ghostscript_accepts(const std::string &path);

// Every position of the store, as bits, in index order.
std::vector<unsigned> position_bits();

#endif
