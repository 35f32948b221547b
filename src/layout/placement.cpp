// Position snapshots and marriage-node placement.
#include "layout/placement.h"

#include <cmath>
#include <cstdlib>

// Copies the positions of the whole store for a later undo, and sets the x of marriage nodes from
// their spouses and children. A snapshot owns arrays sized at construction, with one extra slot
// because the store counts from 1, so the counts must not grow before it is saved or restored. If
// an allocation fails, saving leaves saved false and restoring changes nothing. Node placement
// reads the individuals' positions, so it has to follow any move of them.
PositionSnapshot::PositionSnapshot() : saved(false) {
  size_t nm = static_cast<size_t>(mar_count) + 1;
  size_t ni = static_cast<size_t>(ind_count) + 1;
  mar_x = static_cast<float *>(calloc(nm, sizeof(float)));
  mar_y = static_cast<float *>(calloc(nm, sizeof(float)));
  ind_x = static_cast<float *>(calloc(ni, sizeof(float)));
  ind_y = static_cast<float *>(calloc(ni, sizeof(float)));
}

PositionSnapshot::~PositionSnapshot() {
  free(mar_x);
  free(mar_y);
  free(ind_x);
  free(ind_y);
}

void save_positions(PositionSnapshot *s) {
  if (!s->mar_x || !s->mar_y || !s->ind_x || !s->ind_y) return;
  for (int i = 1; i <= mar_count; i++) {
    s->mar_x[i] = mars[i].x;
    s->mar_y[i] = mars[i].y;
  }
  for (int i = 1; i <= ind_count; i++) {
    s->ind_x[i] = inds[i].x;
    s->ind_y[i] = inds[i].y;
  }
  s->saved = true;
}

void restore_positions(const PositionSnapshot *s) {
  if (!s->saved) return;
  for (int i = 1; i <= mar_count; i++) {
    mars[i].x = s->mar_x[i];
    mars[i].y = s->mar_y[i];
  }
  for (int i = 1; i <= ind_count; i++) {
    inds[i].x = s->ind_x[i];
    inds[i].y = s->ind_y[i];
  }
}

void place_marriage_node(Marriage *m) {
  float e = static_cast<float>((static_cast<double>(m->father->x) + m->mother->x) * 0.5);
  float f = static_cast<float>((static_cast<double>(m->father->y) + m->mother->y) * 0.5);
  int n = 0;
  double sx = 0, sy = 0;
  for (IndListNode *c = m->children; c != nil_indlist; c = c->next) {
    n++;
    sx += c->ind->x;
    sy += c->ind->y;
  }
  if (n == 0) {
    m->x = e;
    return;
  }
  double cx = sx / n, cy = sy / n;
  double x = e;
  // When the midpoint and the centroid have equal heights, the division below would be by zero, so
  // x stays at the midpoint.
  if (f != cy) {
    // t is the fraction of the way down from midpoint to centroid at the node's height. Midpoint
    // (0.4, 0.9), centroid (0.6, 0.5) and node height 0.7 give t = 0.2 / 0.4 = 0.5 and x = 0.5.
    double t = (f - static_cast<double>(m->y)) / (f - cy);
    x = e - t * (e - cx);
  }
  // A position that is not finite would poison every later computation.
  if (!std::isfinite(static_cast<float>(x))) x = e;
  m->x = static_cast<float>(x);
}

void place_marriage_nodes_of(Individual *ind) {
  if (ind->parents != nil_mar && ind->parents != nullptr)
    place_marriage_node(ind->parents);
  for (MarListNode *c = ind->marriages; c != nil_marlist; c = c->next)
    place_marriage_node(c->mar);
}

void place_all_marriage_nodes() {
  for (int i = 1; i <= mar_count; i++) place_marriage_node(&mars[i]);
}
