// Fuzz target of the pedigree reader, in both formats. Whatever a file
// holds, the reader must neither crash nor read out of bounds, and what
// the writer makes of an accepted file must read back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "store/qlmc_format.h"
#include "store/store.h"

// Counts the reader cannot allocate are refusals, not out-of-memory
// crashes: allocations beyond 64 MB fail and come back as null.
extern "C" const char *__asan_default_options() {
  return "allocator_may_return_null=1:max_allocation_size_mb=64";
}

static int fuzz_read(const void *data, size_t size, int format) {
  FILE *fp = fmemopen(const_cast<void *>(data), size, "r");
  if (!fp) return 0;
  int result = read_qlmc(fp, format);
  fclose(fp);
  return result;
}

// What the open command does after a load.
static void fuzz_mark_present() {
  for (int i = 1; i <= mar_count; i++) mars[i].status = STATUS_PRESENT;
  for (int i = 1; i <= ind_count; i++) inds[i].status = STATUS_PRESENT;
}

// Writes the store in the given format and reads it back: the counts
// must survive.
static void fuzz_round_trip(int format) {
  char *data = nullptr;
  size_t size = 0;
  FILE *out = open_memstream(&data, &size);
  write_qlmc(out, "fuzz round trip", format);
  fclose(out);
  int n_ind = ind_count, n_mar = mar_count;
  if (fuzz_read(data, size, format) != 1 || ind_count != n_ind ||
      mar_count != n_mar) {
    fprintf(stderr, "written file does not read back:\n%.*s\n",
            static_cast<int>(size), data);
    abort();
  }
  free(data);
  fuzz_mark_present();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  for (int format : {FORMAT_QLMC, FORMAT_TRABECK}) {
    if (fuzz_read(data, size, format) > 0) {
      fuzz_mark_present();
      fuzz_round_trip(FORMAT_QLMC);
      fuzz_round_trip(FORMAT_TRABECK);
    }
    clear_pedigree();
  }
  return 0;
}
