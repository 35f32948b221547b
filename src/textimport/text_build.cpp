// Building the pedigree of the run from a plain-text pedigree list.
#include "textimport/text_build.h"

#include <algorithm>

#include "store/generations.h"
#include "store/insertion.h"
#include "store/store.h"
#include "textimport/text_entry.h"
#include "textimport/text_pedigree.h"
#include "textimport/text_rejections.h"

int text_imported = 0;

// Inserts entries 1..count; returns the number that add_individual rejected
// and puts the words of the first TEXT_REJECTIONS_SHOWN of them in shown.
static int text_insert_all(const TextPedigree &t,
                           const unsigned char colors[3][3],
                           std::string shown[TEXT_REJECTIONS_SHOWN]) {
  int rejected = 0;
  for (unsigned i = 1; i <= t.count; i++) {
    int a = t.affections[i];
    const unsigned char *c = a == AFFECTION_UNKNOWN    ? colors[2]
                             : a == AFFECTION_AFFECTED ? colors[1]
                                                       : colors[0];
    int entry = static_cast<int>(i);
    if (add_individual(entry, t.father_idx[i], t.mother_idx[i], t.sexes[i],
                       c[0], c[1], c[2], t.names[i], t.labels[i]))
      continue;
    if (rejected < TEXT_REJECTIONS_SHOWN)
      shown[rejected] = text_rejection_words(t, entry, insertion_rejection());
    rejected++;
  }
  return rejected;
}

// Sizes the store for n entries; 0 when it cannot be had.
static int text_allocate(long long n) {
  // Every marriage of an import has a child among the n entries, so n
  // marriages and 2n mar-list cells always suffice.
  return 2 * n + 1 <= 0x3fffffff &&
         allocate_pedigree(static_cast<int>(2 * n + 1),
                           static_cast<int>(std::max(5000LL, n)),
                           static_cast<int>(2 * n + 1),
                           static_cast<int>(std::max(5000LL, 2 * n)),
                           static_cast<int>(2 * n + 1));
}

int import_text_pedigree(const char *path, int has_sex, int has_affection,
                         int has_label, unsigned char normal_r,
                         unsigned char normal_g, unsigned char normal_b,
                         unsigned char affected_r, unsigned char affected_g,
                         unsigned char affected_b, unsigned char unknown_r,
                         unsigned char unknown_g, unsigned char unknown_b,
                         std::string *error) {
  text_has_sex = has_sex != 0;
  text_has_affection = has_affection != 0;
  text_has_label = has_label != 0;
  TextPedigree table(path, error);
  if (!error->empty()) return 0;
  // An empty pedigree would replace the output file and offer nothing to do.
  if (table.count == 0) {
    *error = std::string("ERROR: ") + path + " holds no individuals.";
    return 0;
  }
  const unsigned char colors[3][3] = {{normal_r, normal_g, normal_b},
                                      {affected_r, affected_g, affected_b},
                                      {unknown_r, unknown_g, unknown_b}};
  if (!text_allocate(table.count)) {
    *error = "ERROR: not enough memory for the pedigree.";
    return 0;
  }
  std::string shown[TEXT_REJECTIONS_SHOWN];
  int rejected = text_insert_all(table, colors, shown);
  if (rejected > 0) {
    *error = text_rejections_alert(
        shown, std::min(rejected, TEXT_REJECTIONS_SHOWN), rejected);
    clear_pedigree();  // no half-built pedigree stays behind a refusal
    return 0;
  }
  text_imported = 1;
  for (int i = 1; i <= ind_count; i++) inds[i].status = STATUS_PRESENT;
  for (int i = 1; i <= mar_count; i++) mars[i].status = STATUS_PRESENT;
  place_by_generation();
  coordinates_set = 1;
  return 1;
}
