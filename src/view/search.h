// Logic of the search fields, the label field, the labels file and Wipe
// labels; the toolkit side is search_commands_fltk.cpp.
#ifndef QUILMARK_VIEW_SEARCH_H
#define QUILMARK_VIEW_SEARCH_H

#include <cstddef>
#include <cstdio>

struct Individual;

// Array index (into inds) of the individual with the highest array index
// whose idx is the number text begins with (read as atoi reads it, "12abc"
// giving 12); 0 when there is none or the number lies outside int.
int view_find_by_index(const char *text);

// Array index of the individual with the highest array index whose id is
// text exactly (a null id or text counts as empty); 0 when none.
int view_find_by_identity(const char *text);

// Replaces ind's label by a copy of text (null: empty) as a file keeps it:
// every control character a blank, no leading blanks, at most
// LABEL_MAX_LENGTH characters (the rest is dropped).
void view_set_label(Individual *ind, const char *text);

// A labels-file line split into its identity word and its label: both
// point into the line; the line end is part of neither.
struct LabelsLine {
  const char *id;
  size_t id_length;
  const char *label;
  size_t label_length;
};

// Splits line into its first word and the rest behind the white space
// that follows it: a blank line gives an empty identity and an empty label.
LabelsLine view_split_labels_line(const char *line);

// Applies every line of the labels file fp (open for reading) in order,
// each label stored as view_set_label stores it.
void view_import_labels_from(FILE *fp);

// Reads the labels file path. Returns 1 when it cannot be opened
// (nothing changes), otherwise 0.
int import_labels(const char *path);

// Every individual, whatever its status, gets an empty label.
void wipe_labels();

#endif
