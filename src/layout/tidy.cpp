// The Tidy layout.
#include "layout/tidy.h"

#include "store/store.h"

// Level of a marriage node: the lower spouse's generation, lowered by half
// the generations between the spouses and their highest child.
static long long tidy_marriage_level(const Marriage *m) {
  int d = m->father->generation > m->mother->generation ? m->father->generation
                                                         : m->mother->generation;
  if (m->children == nil_indlist) return d;  // childless: the spouses' level
  int k = m->children->ind->generation;
  for (const IndListNode *c = m->children; c != nil_indlist; c = c->next)
    if (c->ind->generation < k) k = c->ind->generation;
  // Generations come unchecked from a file: no int overflow.
  return d + (static_cast<long long>(k) - d) / 2;
}

// Stretches every x linearly so that the extreme records land at a and 1 - a.
static void tidy_stretch_x(double a) {
  float xmin = inds[1].x, xmax = inds[1].x;
  for (int i = 1; i <= ind_count; i++) {
    if (inds[i].x < xmin) xmin = inds[i].x;
    if (inds[i].x > xmax) xmax = inds[i].x;
  }
  for (int i = 1; i <= mar_count; i++) {
    if (mars[i].x < xmin) xmin = mars[i].x;
    if (mars[i].x > xmax) xmax = mars[i].x;
  }
  double scale = 0, offset = 0.5;
  if (xmax > xmin) {
    scale = (1 - 2 * a) / (static_cast<double>(xmax) - xmin);
    offset = a - xmin * scale;
  }
  for (int i = 1; i <= ind_count; i++)
    inds[i].x = static_cast<float>(offset + scale * inds[i].x);
  for (int i = 1; i <= mar_count; i++)
    mars[i].x = static_cast<float>(offset + scale * mars[i].x);
}

int tidy_layout() {
  int g = highest_generation;
  if (ind_count < 1 || g < 1) return 0;
  double a = 0.5 / g;
  for (int i = 1; i <= ind_count; i++)
    inds[i].y = static_cast<float>(a * (2.0 * (static_cast<double>(g) - inds[i].generation) + 1));
  for (int i = 1; i <= mar_count; i++)
    mars[i].y = static_cast<float>(a * 2 * static_cast<double>(g - tidy_marriage_level(&mars[i])));
  tidy_stretch_x(a);
  coordinates_set = 1;
  return 1;
}
