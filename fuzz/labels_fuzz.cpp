// Fuzz target of the labels file and the three fields. A small pedigree is
// loaded; the input is imported as a labels file, and its text up to the
// first NUL byte is typed into the index and identity fields for a search
// and into the label field of one individual. Every label must then fit
// what a saved file keeps whole and hold no control byte, and the pedigree
// must survive a save and a load after the import and after the typing.
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "store/qlmc_format.h"
#include "store/store.h"
#include "view/search.h"

// Two individuals share an identity and one has none, so that a labels
// line can name several, or a blank line the nameless one.
static const char labels_fuzz_pedigree[] =
    "]qlmc[ labels.qlmc\n"
    "    7 = # individuals\n"
    "    1 = # marriages\n"
    "    2 = # ind lists\n"
    "    2 = # mar lists\n"
    "    7 = highest label\n"
    "    1 = # components\n"
    "    1 = coordinates set\n"
    "    0 = not used \n"
    "    1 = generations reset\n"
    "    2 = highest generation\n"
    "    0 = not used \n"
    ".Marriages\n"
    "    1    2 0.5000 0.5000\n"
    ".Individuals\n"
    "    1    0  1  1  1 0.3000 0.7500 255 255 255 A1 first founder\n"
    "    2    0  2  1  1 0.7000 0.7500 255 255 255 B1 second founder\n"
    "    3    1  1  2  1 0.2000 0.2500 255 255 255 C1 older twin\n"
    "    4    1  2  2  1 0.4000 0.2500 255 255 255 C1 younger twin\n"
    "    5    0  0  1  0 0.9000 0.7500 255 255 255 D1 loner\n"
    "    6    0  0  2  0 0.9000 0.2500 255 255 255 \"\" nameless\n"
    "    7    0  1  2  0 0.7000 0.2500 255 255 255 E1 to be emptied\n";

// The longest label a saved file gives back whole: the reader takes
// LABEL_READ_LENGTH characters counted from the blank before the label.
static const size_t labels_fuzz_max = LABEL_READ_LENGTH - 1;

static void labels_fuzz_check_labels() {
  for (int i = 1; i <= ind_count; i++) {
    const char *label = store_text(inds[i].label);
    size_t n = strlen(label);
    if (n > labels_fuzz_max)
      fuzz_fail("individual %d has a label of %zu characters", i, n);
    for (size_t k = 0; k < n; k++) {
      unsigned char c = static_cast<unsigned char>(label[k]);
      if (c < 0x20 || c == 0x7f)
        fuzz_fail("individual %d has the control byte 0x%02x at %zu of its "
                  "label",
                  i, c, k);
    }
  }
}

// The search fields take the same text: a find must be an individual,
// and one found by identity must have it.
static void labels_fuzz_search(const std::string &typed) {
  int by_index = view_find_by_index(typed.c_str());
  int by_identity = view_find_by_identity(typed.c_str());
  if (by_index < 0 || by_index > ind_count || by_identity < 0 ||
      by_identity > ind_count)
    fuzz_fail("a search finds %d and %d of %d individuals", by_index,
              by_identity, ind_count);
  if (by_identity && typed != store_text(inds[by_identity].id))
    fuzz_fail("the identity search finds individual %d of another identity",
              by_identity);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static const std::string path = fuzz_temp_path("labels.txt");
  clear_pedigree();
  if (fuzz_load(labels_fuzz_pedigree, sizeof labels_fuzz_pedigree - 1,
                FORMAT_QLMC, nullptr) != 1)
    fuzz_fail("the pedigree of the target does not load");
  fuzz_context = "the labels import";
  fuzz_write_file(path, data, size);
  if (import_labels(path.c_str()) != 0) fuzz_fail("the labels file does not open");
  labels_fuzz_check_labels();
  fuzz_check_round_trip();
  fuzz_context = "the three fields";
  std::string typed(reinterpret_cast<const char *>(data),
                    strnlen(reinterpret_cast<const char *>(data), size));
  labels_fuzz_search(typed);
  view_set_label(&inds[size % static_cast<size_t>(ind_count) + 1], typed.c_str());
  labels_fuzz_check_labels();
  fuzz_check_round_trip();
  clear_pedigree();
  return 0;
}
