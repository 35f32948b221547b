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
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

typedef std::unordered_map<std::string_view, int> TextNameMap;

static std::string text_name_message(const char *format, const char *name) {
  int n = snprintf(nullptr, 0, format, name);
  std::string text(static_cast<size_t>(n), '\0');
  snprintf(&text[0], text.size() + 1, format, name);
  return text;
}

// The checks; fills names (name -> index of its entry) when they pass.
static int text_check(int count, TextEntry *entries, TextNameMap *names,
                      std::string *error) {
  for (int i = 0; i < count; i++) {
    const TextEntry &e = entries[i];
    if (!strcmp(e.name, e.father) || !strcmp(e.name, e.mother)) {
      *error = text_name_message("ERROR: '%s' cannot be its own parent.", e.name);
      return 0;
    }
  }
  // The pairwise test fails first at the earliest entry whose name occurs
  // again further down.
  names->reserve(static_cast<size_t>(count));
  int first_repeated = -1;
  for (int i = 0; i < count; i++) {
    auto placed = names->emplace(std::string_view(entries[i].name), i);
    int first = placed.first->second;
    if (!placed.second && (first_repeated < 0 || first < first_repeated))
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
  TextNameMap names;
  return text_check(count, entries, &names, error);
}

// Index of the entry named word, or -1.
static int text_lookup(const TextNameMap &names, const char *word) {
  auto it = names.find(std::string_view(word));
  return it == names.end() ? -1 : it->second;
}

int order_text_entries(int count, TextEntry *entries, std::string *error) {
  TextNameMap names;
  if (!text_check(count, entries, &names, error)) return 0;
  std::vector<int> father(count), mother(count), at(count), pos(count);
  for (int e = 0; e < count; e++) {
    father[e] = text_lookup(names, entries[e].father);
    mother[e] = text_lookup(names, entries[e].mother);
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
