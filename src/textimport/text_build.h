// Building the pedigree of the run from a plain-text pedigree list.
#ifndef QUILMARK_TEXTIMPORT_TEXT_BUILD_H
#define QUILMARK_TEXTIMPORT_TEXT_BUILD_H

#include <string>

extern int text_imported;  // 1 once a list was built into the store; never cleared

// Sets the column options, reads, checks and orders the list at path, sizes
// the store for it, inserts every entry coloured by its affection status
// and lays the pedigree out by generation rows. Returns 1 (text_imported
// set), or 0 with the alert text in *error: a list that cannot be read,
// holds no entry or fails a check leaves the store untouched; "Pedigree
// indexing error." and the first entries refused, in words, follow the
// rejections that add_individual wrote to stderr, and no pedigree is left.
int import_text_pedigree(const char *path, int has_sex, int has_affection,
                         int has_label, unsigned char normal_r,
                         unsigned char normal_g, unsigned char normal_b,
                         unsigned char affected_r, unsigned char affected_g,
                         unsigned char affected_b, unsigned char unknown_r,
                         unsigned char unknown_g, unsigned char unknown_b,
                         std::string *error);

#endif
