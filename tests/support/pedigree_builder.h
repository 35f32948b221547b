// Small pedigrees built straight in the store, for the tests and the
// benchmarks: the links a loaded file would make, without the checks.
#ifndef QUILMARK_TESTS_SUPPORT_PEDIGREE_BUILDER_H
#define QUILMARK_TESTS_SUPPORT_PEDIGREE_BUILDER_H

#include "store/store.h"

namespace test_pedigree {

// An empty store with room for n individuals and m marriages; false when
// it cannot be allocated.
inline bool fresh_store(int n, int m) {
  return allocate_pedigree(n, m, n + 1, 2 * m + 1, n + 1) == 1;
}

// A present founder at (x, y) whose idx is its array index.
inline Individual *person(int sex, float x, float y) {
  Individual *p = new_individual();
  p->idx = static_cast<int>(p - inds);
  p->sex = sex;
  p->status = STATUS_PRESENT;
  p->father = p->mother = &inds[0];
  p->x = x;
  p->y = y;
  return p;
}

// Puts m at the front of s's marriage list.
inline void link_spouse(Individual *s, Marriage *m) {
  MarListNode *c = new_marlist_node();
  c->mar = m;
  c->next = s->marriages;
  s->marriages = c;
}

// A marriage of f and w at the front of both spouses' lists, left absent
// and at (0, 0) as new_marriage makes it.
inline Marriage *link_marriage(Individual *f, Individual *w) {
  Marriage *m = new_marriage();
  m->father = f;
  m->mother = w;
  link_spouse(f, m);
  link_spouse(w, m);
  return m;
}

// A present marriage with its node at (x, y), at the front of both
// spouses' lists (the unknown individual gets none).
inline Marriage *marry(Individual *f, Individual *w, float x, float y) {
  Marriage *m = new_marriage();
  m->status = STATUS_PRESENT;
  m->father = f;
  m->mother = w;
  m->x = x;
  m->y = y;
  if (f != &inds[0]) link_spouse(f, m);
  if (w != &inds[0]) link_spouse(w, m);
  return m;
}

// Puts c at the front of m's children with m as its parents; c's father
// and mother are left as they are.
inline void link_child(Marriage *m, Individual *c) {
  IndListNode *cell = new_indlist_node();
  cell->ind = c;
  cell->next = m->children;
  m->children = cell;
  c->parents = m;
}

// Makes c a child of m, at the front of m's children, with m's spouses as
// its father and mother.
inline void child_of(Marriage *m, Individual *c) {
  link_child(m, c);
  c->father = m->father;
  c->mother = m->mother;
}

}  // namespace test_pedigree

#endif
