// Small pedigrees built straight in the store for the layout tests.
#ifndef QUILMARK_TESTS_LAYOUT_PEDIGREE_BUILDER_H
#define QUILMARK_TESTS_LAYOUT_PEDIGREE_BUILDER_H

#include "store/store.h"

// Makes an empty store with room for n_ind individuals and n_mar marriages
// and sets G.
inline void builder_start(int n_ind, int n_mar, int g) {
  allocate_pedigree(n_ind, n_mar, n_ind + 1, 2 * n_mar + 1, n_ind + 1);
  highest_generation = g;
}

// A present individual with the next idx.
inline Individual *builder_ind(int generation, float x, float y) {
  Individual *ind = new_individual();
  ind->father = ind->mother = &inds[0];
  ind->idx = ind_count;
  ind->generation = generation;
  ind->status = STATUS_PRESENT;
  ind->x = x;
  ind->y = y;
  ind->degree = 0;
  return ind;
}

// A present marriage of father f and mother m (indices) at (x, y).
inline Marriage *builder_mar(int f, int m, float x, float y) {
  Marriage *mar = new_marriage();
  mar->father = &inds[f];
  mar->mother = &inds[m];
  mar->status = STATUS_PRESENT;
  mar->x = x;
  mar->y = y;
  for (int s : {f, m}) {
    if (s == 0) continue;
    MarListNode *c = new_marlist_node();
    c->mar = mar;
    c->next = inds[s].marriages;
    inds[s].marriages = c;
  }
  return mar;
}

// Makes individual c a child of marriage mar.
inline void builder_child(Marriage *mar, int c) {
  IndListNode *cell = new_indlist_node();
  cell->ind = &inds[c];
  cell->next = mar->children;
  mar->children = cell;
  inds[c].parents = mar;
  inds[c].father = mar->father;
  inds[c].mother = mar->mother;
}

#endif
