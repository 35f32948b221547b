// Fuzz target of the pedigree reader, in both formats. Whatever a file
// holds, the reader must neither crash nor read out of bounds, and an
// accepted file, opened as the open command does, must survive a save in
// the own format and an export in the trabeck format with everything each
// format keeps.
#include <cstdint>
#include <initializer_list>

#include "fuzz_support.h"
#include "store/qlmc_format.h"
#include "store/store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  for (int format : {FORMAT_QLMC, FORMAT_TRABECK}) {
    clear_pedigree();
    fuzz_context = format == FORMAT_QLMC ? "the own format" : "the trabeck format";
    if (fuzz_load(data, size, format, nullptr) > 0) {
      fuzz_check_round_trip(FORMAT_QLMC);
      fuzz_check_round_trip(FORMAT_TRABECK);
    }
  }
  clear_pedigree();
  return 0;
}
