// Checked insertion of individuals, parents before children, and the
// lookup or creation of a couple's marriage.
#ifndef QUILMARK_STORE_INSERTION_H
#define QUILMARK_STORE_INSERTION_H

struct Individual;
struct Marriage;

// Checks an individual against the store and inserts it: links it to its
// parents' marriage, gives it its generation and fixes the parents' sexes.
// Returns 1, or 0 after a "\nERROR: ..." line on stderr (store unchanged).
int add_individual(int idx, int father_idx, int mother_idx, int sex,
                   unsigned char r, unsigned char g, unsigned char b,
                   const char *id, const char *label);

// The couple's marriage: the first in the father's list whose mother is
// this one, else a new one pushed on both spouses' lists (nil_mar if full).
Marriage *find_or_add_marriage(Individual *father, Individual *mother);

#endif
