// The four energy terms by which the annealer judges a layout, their
// totals, and the spreading of individuals that share a position.
#ifndef QUILMARK_LAYOUT_ENERGY_H
#define QUILMARK_LAYOUT_ENERGY_H

#include <cstddef>

#include "store/store.h"

extern float pair_cap;    // expansion value of a pair too close; 0 until a run
extern float pair_floor;  // squared distance at or below which a pair is too close

// (1 / N) times the sum of the capped inverse squared distances from ind to
// every individual with another idx, accumulated in index order.
float expansion_energy(const Individual *ind);
// 1 / x^2 + 1 / (1 - x)^2 of ind's x: large near either edge.
float contraction_energy(const Individual *ind);
// Squared distances from ind to its parents' node and to its own nodes.
float edge_energy(const Individual *ind);
// Squared distances from ind to every child of its parents' marriage.
float sibship_energy(const Individual *ind);

// (1 / N) times the capped inverse squared distance summed over every
// unordered pair of individuals (j < i); 0 with fewer than two.
float total_expansion_energy();
// The four totals: expansion, and the index-order float sums of the other
// three terms over individuals 1..ind_count.
void compute_energy_terms(float *expansion, float *contraction, float *edges,
                          float *sibship);

// Shifts ind along x by random ten-thousandths until no individual with
// another idx stands at exactly its x and y; draws nothing when it is free.
void separate_duplicates(Individual *ind);

// The weighted energy of the dialog: the four weight texts read as numbers
// (a leading number, 0 otherwise) times energies e, summed as a float.
float layout_weighted_energy(const char *const weights[4], const float e[4]);
// v as an output stream prints a double by default (six significant
// digits, %g style) into buf of size n.
void layout_format_energy(float v, char *buf, size_t n);

#endif
