// A pedigree list made ready for the store: entry numbers, parents given by
// entry numbers, parents first, unlisted parents added as founders.
#ifndef QUILMARK_TEXTIMPORT_TEXT_PEDIGREE_H
#define QUILMARK_TEXTIMPORT_TEXT_PEDIGREE_H

#include <string>

#include "textimport/text_names.h"

class TextPedigree {
 public:
  unsigned capacity = 0;      // elements of each of the seven arrays, >= 10
  unsigned growth = 0;        // elements added when they are full, >= 10
  unsigned count = 0;         // entries 1..count; entry 0 is "not given"
  char **names = nullptr;     // owned name of each entry; null beyond count
  char **labels = nullptr;    // owned label of each entry; null beyond count
  int *father_idx = nullptr;  // entry number of the father, 0 = not given
  int *mother_idx = nullptr;  // entry number of the mother, 0 = not given
  int *sexes = nullptr;       // Sex code of each entry
  int *affections = nullptr;  // AffectionStatus of each entry
  int *lines = nullptr;       // list line of each entry, from 1 (blank lines
                              // counted); 0 = entry 0 or an added founder

  // Reads the list at path under the column options, checks and orders it
  // and builds the table. On failure *error holds the alert text and the
  // table is empty; *error is left empty on success. A folder is refused
  // as a file that cannot be opened.
  TextPedigree(const char *path, std::string *error);
  ~TextPedigree();
  TextPedigree(const TextPedigree &) = delete;
  TextPedigree &operator=(const TextPedigree &) = delete;

  // Makes the table empty, with entry 0 only.
  void init(unsigned capacity, unsigned growth);
  // Adds an entry after the last, of line 0; name and label must be given.
  void append(const char *name, int father, int mother, int sex, int affection,
              const char *label);
  // Resolves the parent words to entry numbers (adding unlisted ones as
  // founders, a father male, a mother female), then appends the entry.
  void add_named(const char *name, const char *father, const char *mother,
                 int sex, int affection, const char *label);

 private:
  TextNameIndex by_name{nullptr};  // name -> first entry of that name
  void release();
  int resolve(const char *word, int sex);
};

#endif
