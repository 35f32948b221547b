// Reading whole files and making scratch folders, for the tests.
#ifndef QUILMARK_TESTS_SUPPORT_TEST_FILES_H
#define QUILMARK_TESTS_SUPPORT_TEST_FILES_H

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>

namespace test_files {

// The bytes of the file at path; "" when it cannot be read.
inline std::string read_whole_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Makes a new empty folder /tmp/<prefix>-XXXXXX and gives its path; ""
// when it cannot be made.
inline std::string make_temp_dir(const char *prefix) {
  std::string tmpl = std::string("/tmp/") + prefix + "-XXXXXX";
  return mkdtemp(&tmpl[0]) ? tmpl : "";
}

}  // namespace test_files

#endif
