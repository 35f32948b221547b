// Fuzz target of the text import. The input is a pedigree list file; it
// goes through the whole import (reader, checks, ordering, table, build,
// first layout) under each of the eight combinations of the Sex,
// Affection status and Labels options. A refusal must come with its error
// text and leave no pedigree behind; an imported pedigree must survive a
// save and a load in the own format.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "store/store.h"
#include "textimport/text_build.h"

static void text_fuzz_import(const std::string &path, int options) {
  fuzz_context = "the import with options sex " + std::to_string(options & 1) +
                 ", affection " + std::to_string((options >> 1) & 1) +
                 ", labels " + std::to_string((options >> 2) & 1);
  clear_pedigree();
  std::string error;
  // The colours of the import dialog: normal, affected, unknown.
  int imported = import_text_pedigree(path.c_str(), options & 1, options & 2,
                                      options & 4, 255, 255, 255, 25, 25, 112,
                                      255, 222, 173, &error);
  if (!imported) {
    if (error.empty())
      fuzz_fail("a refused import gives no error text");
    if (ind_count != 0 || mar_count != 0)
      fuzz_fail("a refused import (\"%s\") leaves %d individuals and %d "
                "marriages in the store",
                error.c_str(), ind_count, mar_count);
    return;
  }
  fuzz_check_round_trip();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const std::string path = fuzz_temp_path("list.txt");
  fuzz_write_file(path, data, size);
  for (int options = 0; options < 8; options++) text_fuzz_import(path, options);
  clear_pedigree();
  return 0;
}
