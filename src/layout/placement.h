// Position snapshots and marriage-node placement, shared by the layouts
// and the PostScript writer.
#ifndef QUILMARK_LAYOUT_PLACEMENT_H
#define QUILMARK_LAYOUT_PLACEMENT_H

#include "store/store.h"

// Copies of every position, sized at the counts of its creation.
struct PositionSnapshot {
  float *mar_x;  // x of marriage i at index i; [0] unused
  float *mar_y;
  float *ind_x;  // x of individual i at index i; [0] unused
  float *ind_y;
  bool saved;    // true once save_positions has filled the arrays

  PositionSnapshot();
  ~PositionSnapshot();
  PositionSnapshot(const PositionSnapshot &) = delete;
  PositionSnapshot &operator=(const PositionSnapshot &) = delete;
};

// Copies x and y of every marriage and individual into s; sets saved.
void save_positions(PositionSnapshot *s);
// Writes the saved positions back when saved; otherwise does nothing.
void restore_positions(const PositionSnapshot *s);

// Sets m's x on the line from its spouses' midpoint to its children's
// centroid, at m's own height; the midpoint's x when there is no such point.
void place_marriage_node(Marriage *m);
// Places ind's parent marriage (unless a founder), then its own marriages.
void place_marriage_nodes_of(Individual *ind);
// Places marriages 1..mar_count in index order.
void place_all_marriage_nodes();

#endif
