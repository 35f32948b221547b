// Checked insertion of individuals, parents before children, and the
// lookup or creation of a couple's marriage.
#ifndef QUILMARK_STORE_INSERTION_H
#define QUILMARK_STORE_INSERTION_H

struct Individual;
struct Marriage;

// Why add_individual last refused an individual, one code per check.
enum InsertionRejection {
  INSERTION_ACCEPTED = 0,     // the last call inserted its individual
  INSERTION_BAD_INDEX,        // idx outside 1 to idx_bound
  INSERTION_INDEX_USED,       // idx already holds an individual
  INSERTION_FATHER_BOUNDS,    // father_idx outside 0 to idx_bound
  INSERTION_FATHER_ABSENT,    // no individual at father_idx
  INSERTION_MOTHER_BOUNDS,    // mother_idx outside 0 to idx_bound
  INSERTION_MOTHER_ABSENT,    // no individual at mother_idx
  INSERTION_ONE_PARENT,       // one parent index 0, the other not
  INSERTION_FATHER_FEMALE,    // the father is female
  INSERTION_MOTHER_MALE,      // the mother is male
  INSERTION_SAME_PARENTS,     // one individual as father and mother
  INSERTION_BAD_SEX,          // sex outside 0 to 2
  INSERTION_NO_ROOM           // a full allocator (it wrote its own message)
};

// Checks an individual against the store and inserts it: links it to its
// parents' marriage, gives it its generation and fixes the parents' sexes.
// Returns 1, or 0 after a "\nERROR: ..." line on stderr (store unchanged).
int add_individual(int idx, int father_idx, int mother_idx, int sex,
                   unsigned char r, unsigned char g, unsigned char b,
                   const char *id, const char *label);

// The InsertionRejection of the last add_individual call.
int insertion_rejection();

// The couple's marriage: the first in the father's list whose mother is
// this one, else a new one pushed on both spouses' lists (nil_mar if full).
Marriage *find_or_add_marriage(Individual *father, Individual *mother);

#endif
