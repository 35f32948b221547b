// Small pedigrees built straight in the store for the layout tests, by
// individual indices.
#ifndef QUILMARK_TESTS_LAYOUT_PEDIGREE_BUILDER_H
#define QUILMARK_TESTS_LAYOUT_PEDIGREE_BUILDER_H

#include "store/store.h"
#include "support/pedigree_builder.h"

// Makes an empty store with room for n_ind individuals and n_mar marriages
// and sets G.
inline void builder_start(int n_ind, int n_mar, int g) {
  test_pedigree::fresh_store(n_ind, n_mar);
  highest_generation = g;
}

// A present individual with the next idx.
inline Individual *builder_ind(int generation, float x, float y) {
  Individual *ind = test_pedigree::person(SEX_UNKNOWN, x, y);
  ind->generation = generation;
  return ind;
}

// A present marriage of father f and mother m (indices) at (x, y).
inline Marriage *builder_mar(int f, int m, float x, float y) {
  return test_pedigree::marry(&inds[f], &inds[m], x, y);
}

// Makes individual c a child of marriage mar.
inline void builder_child(Marriage *mar, int c) {
  test_pedigree::child_of(mar, &inds[c]);
}

#endif
