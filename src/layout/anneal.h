// The simulated-annealing layout: rows snapped below parents, then random
// moves along x on an even grid, kept or undone by the Metropolis rule.
#ifndef QUILMARK_LAYOUT_ANNEAL_H
#define QUILMARK_LAYOUT_ANNEAL_H

#include <cstddef>

#include "store/store.h"

// Largest number of generation rows a run accepts (a smaller row height is
// no longer four decimals).
const int ANNEAL_MAX_GENERATIONS = 5000;
// Positions beyond these bounds are refused: the row lowering would take
// too long and the duplicate spreading could not move them in float steps.
const float ANNEAL_LOW_BOUND = -10.0f;
const float ANNEAL_HIGH_BOUND = 11.0f;

// Seeds the generator at the start of every run; seed_random unless a test
// or benchmark puts a fixed seed in its place.
extern void (*layout_anneal_seed)();

// A random x on the grid of n slots: random_unit rounded to the grid.
float random_grid_x(int n);
// Grid rounding of v to n slots: the nearest multiple of the four-decimal
// step (1 / n when that step would be 0), clamped to step .. 1 - step.
float layout_grid_round(float v, int n);
// Puts m's node on the nearest inner row boundary, lowered row by row
// until it is below both spouses.
void snap_marriage_to_row(Marriage *m);
// Puts ind on the centre of its row, lowered row by row until it is below
// its parents' node.
void snap_individual_to_row(Individual *ind);
// True when an individual other than r (an index) of r's row stands at x.
bool is_x_taken_in_row(float x, int r);

// 1 when a run can be made on the store as it is; otherwise 0 with the
// reason in msg (of size n; msg may be null).
int layout_check_annealing(char *msg, size_t n);
// Reads the iterations field as atoi would (a leading number, 0 when there
// is none) into *iterations; 0, leaving it unchanged, when out of int range.
int layout_read_iterations(const char *text, int *iterations);

// The sums of expansion_energy (before its factor 1 / N) of an individual
// with idx id at (x_before, y) and at (x_after, y), over the n positions
// xs, ys with idx ids, in one pass; the annealer's weighing of a move.
void layout_expansion_sums(const float *xs, const float *ys, const int *ids,
                           int n, int id, float y, float x_before,
                           float x_after, float *before, float *after);

// Snaps the rows, spreads duplicates, places the nodes, then makes
// iterations random moves. Returns 1, or 0 with nothing changed when
// layout_check_annealing refuses the store.
int anneal_layout(int iterations, float t0, float cooling, float contraction_w,
                  float expansion_w, float edges_w, float sibship_w);

#endif
