// Building the text pedigree table from a list file.
#include "textimport/text_pedigree.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "store/read_file.h"
#include "store/store.h"
#include "textimport/text_checks.h"
#include "textimport/text_entry.h"

// Builds a table of numbered entries from a list. The constructor reads the lines into TextEntry
// objects, has them checked and ordered, then adds them one by one through add_named, which turns
// parent words into entry numbers. Entry 0 stands for "not given". by_name looks names up through
// the names array, so it must be rebound whenever that array is reallocated.
TextPedigree::~TextPedigree() { release(); }

void TextPedigree::release() {
  if (names) {
    // Runs to count inclusive because entry 0 owns its "0" string.
    for (unsigned k = 0; k <= count; k++) {
      free(names[k]);
      free(labels[k]);
    }
  }
  free(names);
  free(labels);
  free(father_idx);
  free(mother_idx);
  free(sexes);
  free(affections);
  free(lines);
  names = labels = nullptr;
  father_idx = mother_idx = sexes = affections = lines = nullptr;
  count = 0;
  // The old index holds numbers into the freed array, so it is dropped as well.
  by_name = TextNameIndex(nullptr);
}

// Reallocates the seven arrays to cap elements, keeping entries 0..count.
static void text_resize(TextPedigree *t, unsigned cap) {
  t->names = static_cast<char **>(realloc(t->names, cap * sizeof(char *)));
  t->labels = static_cast<char **>(realloc(t->labels, cap * sizeof(char *)));
  t->father_idx = static_cast<int *>(realloc(t->father_idx, cap * sizeof(int)));
  t->mother_idx = static_cast<int *>(realloc(t->mother_idx, cap * sizeof(int)));
  t->sexes = static_cast<int *>(realloc(t->sexes, cap * sizeof(int)));
  t->affections = static_cast<int *>(realloc(t->affections, cap * sizeof(int)));
  t->lines = static_cast<int *>(realloc(t->lines, cap * sizeof(int)));
  if (!t->names || !t->labels || !t->father_idx || !t->mother_idx ||
      !t->sexes || !t->affections || !t->lines) {
    fprintf(stderr, "\nERROR: out of memory for the text pedigree\n");
    abort();
  }
  // When append calls this, count already includes the new entry; that element is skipped here and
  // append fills it.
  for (unsigned k = t->count + 1; k < cap; k++) t->names[k] = t->labels[k] = nullptr;
  t->capacity = cap;
}

void TextPedigree::init(unsigned cap, unsigned grow) {
  release();
  growth = grow < 10 ? 10 : grow;
  text_resize(this, cap < 10 ? 10 : cap);
  by_name.rebind(names);
  // Entry 0 is not put into by_name, so a number found there is above 0.
  names[0] = strdup("0");
  labels[0] = nullptr;
  father_idx[0] = mother_idx[0] = sexes[0] = affections[0] = lines[0] = 0;
  by_name.reserve(capacity);
}

void TextPedigree::append(const char *name, int father, int mother, int sex,
                          int affection, const char *label) {
  count++;
  // Entries 0..count need count + 1 elements: with capacity 10, the tenth entry triggers the
  // growth.
  if (count == capacity) {
    text_resize(this, capacity + growth);
    by_name.rebind(names);
  }
  names[count] = strdup(name);
  labels[count] = strdup(label);
  father_idx[count] = father;
  mother_idx[count] = mother;
  sexes[count] = sex;
  affections[count] = affection;
  lines[count] = 0;
  // A name that is already indexed keeps its earlier number.
  by_name.insert(static_cast<int>(count));
}

int TextPedigree::resolve(const char *word, int sex) {
  if (!is_known_name(word)) return 0;
  int found = by_name.find(word);
  // A found entry keeps its sex, whatever role is asked for now. A listed parent must already be
  // in the table, or a founder of that name is added instead.
  if (found > 0) return found;
  append(word, 0, 0, sex, AFFECTION_UNKNOWN, "");
  return static_cast<int>(count);
}

void TextPedigree::add_named(const char *name, const char *father,
                             const char *mother, int sex, int affection,
                             const char *label) {
  // Founders are added before the child, the father first: "Ann Bob Cat" in an empty table gives
  // Bob 1, Cat 2 and Ann 3.
  int f = resolve(father, SEX_MALE);
  int m = resolve(mother, SEX_FEMALE);
  append(name, f, m, sex, affection, label);
}

// Reads every entry of fp; returns 1, or 0 with the message in *error.
static int text_read_all(FILE *fp, const char *path,
                         std::vector<TextEntry> *entries, std::string *error) {
  TextEntry entry;
  for (int line_no = 1;; line_no++) {
    int status;
    read_text_entry(fp, entry, &status);
    if (status == TEXT_LINE_END) return 1;
    // The loop still raises line_no, so blank lines count in messages and in entry.line.
    if (status == TEXT_LINE_BLANK) continue;
    if (status != TEXT_LINE_OK) {
      *error = text_line_message(status, line_no, path);
      return 0;
    }
    entry.line = line_no;
    entries->push_back(std::move(entry));
  }
}

TextPedigree::TextPedigree(const char *path, std::string *error) {
  error->clear();
  // Leaves a valid empty table for the early returns below.
  init(10, 10);
  FILE *fp = open_read_file(path);  // null for a folder too
  if (!fp) {
    *error = std::string("ERROR: cannot open ") + path + ".";
    return;
  }
  std::vector<TextEntry> entries;
  int ok = text_read_all(fp, path, &entries, error);
  fclose(fp);
  int n = static_cast<int>(entries.size());
  if (!ok || !order_text_entries(n, entries.data(), error)) return;
  // Room for entry 0, the n listed entries and 99 added founders before the arrays must grow.
  init(static_cast<unsigned>(n) + 100, 100);
  for (TextEntry &e : entries) {
    add_named(e.name, e.father, e.mother, e.sex, e.affection, e.label);
    // append stored 0; count is now the listed entry itself, since its founders were added before
    // it.
    lines[count] = e.line;
  }
}
