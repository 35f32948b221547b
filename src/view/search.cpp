// Searches by index and identity, label edits and the labels file.
#include "view/search.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "store/qlmc_format.h"
#include "store/read_file.h"
#include "store/store.h"
#include "store/text_numbers.h"

int view_find_by_index(const char *text) {
  int v;
  if (!read_leading_int(text, &v)) return 0;
  for (int i = ind_count; i >= 1; i--)
    if (inds[i].idx == v) return i;
  return 0;
}

int view_find_by_identity(const char *text) {
  const char *wanted = store_text(text);
  for (int i = ind_count; i >= 1; i--)
    if (strcmp(store_text(inds[i].id), wanted) == 0) return i;
  return 0;
}

// A new heap copy of n bytes of text, or null when memory runs out.
static char *search_copy(const char *text, size_t n) {
  char *copy = static_cast<char *>(malloc(n + 1));
  if (copy == nullptr) return nullptr;
  memcpy(copy, text, n);
  copy[n] = '\0';
  return copy;
}

// Stores n bytes of text as ind's label, cleaned and cut so that a save
// and a load give it back unchanged.
static void search_store_label(Individual *ind, const char *text, size_t n) {
  char *label = search_copy(text, n);
  store_clean_label(label, false);
  if (label && strlen(label) > static_cast<size_t>(LABEL_MAX_LENGTH))
    label[LABEL_MAX_LENGTH] = '\0';
  free(ind->label);
  ind->label = label;
}

void view_set_label(Individual *ind, const char *text) {
  const char *s = store_text(text);
  search_store_label(ind, s, strlen(s));
}

static bool search_is_space(char c) {
  return isspace(static_cast<unsigned char>(c)) != 0;
}

LabelsLine view_split_labels_line(const char *line) {
  LabelsLine out{line, 0, line, 0};
  size_t end = strlen(line);
  if (end > 0 && line[end - 1] == '\n') end--;
  if (end > 0 && line[end - 1] == '\r') end--;
  size_t p = 0;
  while (p < end && search_is_space(line[p])) p++;
  out.id = line + p;
  while (p < end && !search_is_space(line[p])) p++;
  out.id_length = static_cast<size_t>(line + p - out.id);
  while (p < end && search_is_space(line[p])) p++;
  out.label = line + p;
  out.label_length = 0;
  if (out.id_length == 0) return out;  // no identity: no label either
  out.label_length = end - p;
  return out;
}

void view_import_labels_from(FILE *fp) {
  // id -> highest array index with that id, built once: a line then costs
  // one look-up instead of a scan of every individual.
  std::unordered_map<std::string_view, int> by_id;
  by_id.reserve(static_cast<size_t>(ind_count));
  for (int i = 1; i <= ind_count; i++) by_id[store_text(inds[i].id)] = i;
  char line[DATA_LINE_SIZE];
  while (read_data_line(fp, line)) {
    LabelsLine l = view_split_labels_line(line);
    // No id the program holds is longer: such a word matches nobody.
    if (l.id_length > static_cast<size_t>(ID_MAX_LENGTH)) continue;
    // The word names an id as the pedigree's file had it, before the
    // store cleaned it.
    char id[ID_MAX_LENGTH + 1];
    memcpy(id, l.id, l.id_length);
    id[l.id_length] = '\0';
    store_clean_identity(id);
    auto it = by_id.find(std::string_view(id));
    if (it == by_id.end()) continue;
    search_store_label(&inds[it->second], l.label, l.label_length);
  }
}

int import_labels(const char *path) {
  FILE *fp = open_read_file(path);
  if (fp == nullptr) return 1;
  view_import_labels_from(fp);
  fclose(fp);
  return 0;
}

void wipe_labels() {
  for (int i = 1; i <= ind_count; i++) {
    free(inds[i].label);
    inds[i].label = search_copy("", 0);
  }
}
