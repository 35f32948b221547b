// The checks of a pedigree list (own parent, unique names) and its
// parent-first ordering, which also finds cycles of parenthood.
#ifndef QUILMARK_TEXTIMPORT_TEXT_CHECKS_H
#define QUILMARK_TEXTIMPORT_TEXT_CHECKS_H

#include <string>

#include "textimport/text_entry.h"

// Returns 1 when no entry names itself as a parent and every name is
// unique; else 0 with the message of the first failing test in *error.
int check_text_entries(int count, TextEntry *entries, std::string *error);

// check_text_entries, then puts the entries into parent-first order in
// place, by the exchange order. Returns 1, or 0 with the message in *error.
int order_text_entries(int count, TextEntry *entries, std::string *error);

#endif
