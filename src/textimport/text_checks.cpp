// Checks and parent-first ordering of a pedigree list.
//
// The order is that of an exchange algorithm: for each position in turn,
// while the entry there has a parent further down, the nearest such parent
// changes places with it. Each position is given a budget of exchanges; a
// cycle of parenthood uses it up. Names are looked up in a hash map and the
// positions kept in arrays, so each exchange costs constant time.
#include "textimport/text_checks.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "textimport/text_names.h"

static std::string text_name_message(const char *format, const char *name) {
  int n = snprintf(nullptr, 0, format, name);
  std::string text(static_cast<size_t>(n), '\0');
  snprintf(&text[0], text.size() + 1, format, name);
  return text;
}

// The checks; fills index (name -> index of its entry) over names.
static int text_check(int count, TextEntry *entries, std::vector<char *> *names,
                      TextNameIndex *index, std::string *error) {
  for (int i = 0; i < count; i++) {
    const TextEntry &e = entries[i];
    if (!strcmp(e.name, e.father) || !strcmp(e.name, e.mother)) {
      *error = text_name_message("ERROR: '%s' cannot be its own parent.", e.name);
      return 0;
    }
  }
  // The pairwise test fails first at the earliest entry whose name occurs
  // again further down.
  names->resize(static_cast<size_t>(count));
  for (int i = 0; i < count; i++) (*names)[i] = entries[i].name;
  index->rebind(names->data());
  index->reserve(static_cast<size_t>(count));
  int first_repeated = -1;
  for (int i = 0; i < count; i++) {
    int first = index->insert(i);
    if (first != i && (first_repeated < 0 || first < first_repeated))
      first_repeated = first;
  }
  if (first_repeated >= 0) {
    *error = text_name_message("ERROR: '%s' is not unique.",
                               entries[first_repeated].name);
    return 0;
  }
  return 1;
}

int check_text_entries(int count, TextEntry *entries, std::string *error) {
  std::vector<char *> names;
  TextNameIndex index(nullptr);
  return text_check(count, entries, &names, &index, error);
}

int order_text_entries(int count, TextEntry *entries, std::string *error) {
  std::vector<char *> names;
  TextNameIndex index(nullptr);
  if (!text_check(count, entries, &names, &index, error)) return 0;
  std::vector<int> father(count), mother(count), at(count), pos(count);
  for (int e = 0; e < count; e++) {
    father[e] = index.find(entries[e].father);
    mother[e] = index.find(entries[e].mother);
    at[e] = pos[e] = e;
  }
  for (int i = 0; i + 1 < count; i++) {
    long long budget = 2LL * (count - i);
    for (;;) {
      // The scan from i + 1 meets first the parent at the nearer position.
      int e = at[i], j = count;
      if (father[e] >= 0 && pos[father[e]] > i) j = pos[father[e]];
      if (mother[e] >= 0 && pos[mother[e]] > i && pos[mother[e]] < j)
        j = pos[mother[e]];
      if (j == count) break;
      if (budget == 0) {
        *error = text_name_message("ERROR: '%s' cannot be its own ancestor.",
                                   entries[at[j]].name);
        return 0;
      }
      budget--;
      std::swap(at[i], at[j]);
      pos[at[i]] = i;
      pos[at[j]] = j;
    }
  }
  std::vector<TextEntry> ordered(count);
  for (int p = 0; p < count; p++) ordered[p] = std::move(entries[at[p]]);
  for (int p = 0; p < count; p++) entries[p] = std::move(ordered[p]);
  return 1;
}
