// Helpers of the text import tests: list files in a scratch folder.
#ifndef QUILMARK_TESTS_TEXTIMPORT_TEXT_TEST_UTIL_H
#define QUILMARK_TESTS_TEXTIMPORT_TEXT_TEST_UTIL_H

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "textimport/text_entry.h"

// The scratch folder of this run, removed when the process ends.
inline const std::string &text_test_scratch() {
  static std::string dir;
  if (dir.empty()) {
    char name[] = "/tmp/quilmark-text-XXXXXX";
    if (!mkdtemp(name)) abort();
    dir = name;
    atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(text_test_scratch(), ignored);
    });
  }
  return dir;
}

// A file of the given contents in a fresh folder; returns its path.
inline std::string text_test_file(const std::string &contents,
                                  const char *name = "list.txt") {
  static int folders = 0;
  std::string dir = text_test_scratch() + "/" + std::to_string(++folders);
  std::filesystem::create_directory(dir);
  std::string path = dir + "/" + name;
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

inline std::string text_test_read(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void text_test_options(bool sex, bool affection, bool label) {
  text_has_sex = sex;
  text_has_affection = affection;
  text_has_label = label;
}

#endif
