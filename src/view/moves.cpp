// Moves of individuals and marriage nodes.
#include "view/moves.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "view/paint.h"
#include "view/walk_marks.h"

int motion_mode = MOTION_HORIZONTAL;
float x_min_limit = 0;
float x_max_limit = 1.0f;
float y_min_limit = 0;
float y_max_limit = 1.0f;

// Visited marks of one subtree move, by index into inds and mars.
static WalkMarks moves_ind_mark;
static WalkMarks moves_mar_mark;

// A record of the line of descent still to move: an individual or a
// marriage node, with the offset of the individual it was reached from.
struct MovesItem {
  Individual *ind;  // null for a marriage item
  Marriage *mar;    // null for an individual item
  float dx, dy;     // old position minus new one
};

float clamp_individual_y(const Individual *ind, float y) {
  if (ind->parents && ind->parents != nil_mar && y > ind->parents->y)
    return ind->parents->y;
  if (y > y_max_limit) return y_max_limit;
  for (const MarListNode *c = ind->marriages; c != nil_marlist; c = c->next)
    if (c->mar && c->mar->y > y) return c->mar->y;
  if (y < y_min_limit) return y_min_limit;
  return y;
}

void move_individual(Individual *ind, float x, float y, int colour) {
  if (std::isnan(x)) x = ind->x;
  if (std::isnan(y)) y = ind->y;
  float nx = x < x_min_limit ? x_min_limit : x > x_max_limit ? x_max_limit : x;
  float ny = clamp_individual_y(ind, y);
  // A removed record moves with its line but shows nothing.
  bool shown = ind->status != STATUS_REMOVED;
  if (shown) paint_individual_and_families(ind, VIEW_GRAY);
  ind->x = nx;
  ind->y = ny;
  if (shown) paint_individual_and_families(ind, colour);
}

// A coordinate pulled back inside [lo, hi]: a node past a limit lands
// just inside it.
static float moves_pull_inside(float v, float lo, float hi) {
  if (v < lo) return static_cast<float>(1.03 * lo);
  if (v > hi) return static_cast<float>(0.97 * hi);
  return v;
}

void move_marriage(Marriage *m, float x, float y, int colour) {
  if (std::isnan(x)) x = m->x;
  if (std::isnan(y)) y = m->y;
  float nx = moves_pull_inside(x, x_min_limit, x_max_limit);
  float ny = moves_pull_inside(y, y_min_limit, y_max_limit);
  draw_marriage(m, VIEW_GRAY);
  m->x = nx;
  m->y = ny;
  draw_marriage(m, colour);
}

// G for the row arithmetic; a pedigree without generations has one row.
static double moves_rows() {
  return highest_generation > 0 ? highest_generation : 1;
}

// The row arithmetic stays in doubles: trunc of a huge value is never
// converted to int.
float snap_individual_y(float y) {
  double g = moves_rows();
  float h = static_cast<float>(std::floor(5000 / g) / 10000);
  float top = static_cast<float>(1 - static_cast<double>(h));
  if (std::isnan(y) || y >= top) return top;
  if (y <= h) return h;
  float r = static_cast<float>(g * (1 - static_cast<double>(y)) + 0.5);
  double k = std::trunc(r + 100.5) - 100;
  return static_cast<float>(h * (2 * (g - k) + 1));
}

float snap_marriage_y(float y) {
  double g = moves_rows();
  float s = static_cast<float>(std::floor(10000 / g) / 10000);
  float top = static_cast<float>(1 - static_cast<double>(s));
  if (std::isnan(y) || y >= top) return top;
  if (y <= s) return s;
  float r = static_cast<float>(g * (1 - static_cast<double>(y)));
  double k = std::trunc(r + 100.5) - 100;
  return static_cast<float>(s * (g - k));
}

// Starts a subtree move: marks that reach every record, none set.
static void moves_begin_marks() {
  moves_ind_mark.begin(static_cast<size_t>(ind_count) + 1);
  moves_mar_mark.begin(static_cast<size_t>(mar_count) + 1);
}

// Old position minus new one; a NaN offset moves nothing.
static float moves_offset(float from, float to) {
  float d = static_cast<float>(from - static_cast<double>(to));
  return std::isnan(d) ? 0.0f : d;
}

// Moves ind to (x, y) and queues its own marriages, last one deepest.
static void moves_move_and_queue(Individual *ind, float x, float y, int colour,
                                 std::vector<MovesItem> &stack) {
  if (std::isnan(x)) x = ind->x;
  if (std::isnan(y)) y = ind->y;
  float dx = moves_offset(ind->x, x), dy = moves_offset(ind->y, y);
  move_individual(ind, x, y, colour);
  size_t first = stack.size();
  for (MarListNode *c = ind->marriages; c != nil_marlist; c = c->next)
    if (c->mar) stack.push_back({nullptr, c->mar, dx, dy});
  std::reverse(stack.begin() + first, stack.end());
}

// Queues m's children with the offset they move by, first child on top.
static void moves_queue_children(Marriage *m, float dx, float dy,
                                 std::vector<MovesItem> &stack) {
  size_t first = stack.size();
  for (IndListNode *c = m->children; c != nil_indlist; c = c->next)
    if (c->ind) stack.push_back({c->ind, nullptr, dx, dy});
  std::reverse(stack.begin() + first, stack.end());
}

// Depth first in list order, as a recursive walk would go, but each record
// is moved once: on an inbred line a descendant moves by the offset only.
static void moves_walk(std::vector<MovesItem> &stack, int colour) {
  while (!stack.empty()) {
    MovesItem it = stack.back();
    stack.pop_back();
    if (it.mar) {
      if (!moves_mar_mark.mark(it.mar - mars)) continue;
      move_marriage(it.mar, static_cast<float>(it.mar->x - static_cast<double>(it.dx)),
                    static_cast<float>(it.mar->y - static_cast<double>(it.dy)), colour);
      moves_queue_children(it.mar, it.dx, it.dy, stack);
    } else {
      if (!moves_ind_mark.mark(it.ind - inds)) continue;
      moves_move_and_queue(it.ind,
                           static_cast<float>(it.ind->x - static_cast<double>(it.dx)),
                           static_cast<float>(it.ind->y - static_cast<double>(it.dy)),
                           colour, stack);
    }
  }
}

void move_individual_subtree(Individual *ind, float x, float y, int colour) {
  moves_begin_marks();
  moves_ind_mark.mark(ind - inds);
  std::vector<MovesItem> stack;
  moves_move_and_queue(ind, x, y, colour, stack);
  moves_walk(stack, colour);
}

void move_marriage_subtree(Marriage *m, float x, float y, int colour) {
  moves_begin_marks();
  moves_mar_mark.mark(m - mars);
  if (std::isnan(x)) x = m->x;
  if (std::isnan(y)) y = m->y;
  float dx = moves_offset(m->x, x), dy = moves_offset(m->y, y);
  move_marriage(m, x, y, colour);
  std::vector<MovesItem> stack;
  moves_queue_children(m, dx, dy, stack);
  moves_walk(stack, colour);
}

void drag_step(Individual *ind, Marriage *m, float wx, float wy) {
  if (ind) {
    switch (motion_mode) {
      case MOTION_FREE: move_individual(ind, wx, wy, VIEW_BLACK); break;
      case MOTION_HORIZONTAL: move_individual(ind, wx, ind->y, VIEW_BLACK); break;
      case MOTION_VERTICAL: move_individual(ind, ind->x, wy, VIEW_BLACK); break;
      case MOTION_ROUNDING:
        move_individual(ind, wx, snap_individual_y(wy), VIEW_BLACK);
        break;
    }
  } else if (m) {
    switch (motion_mode) {
      case MOTION_FREE: move_marriage(m, wx, wy, VIEW_BLACK); break;
      case MOTION_HORIZONTAL: move_marriage(m, wx, m->y, VIEW_BLACK); break;
      case MOTION_VERTICAL: move_marriage(m, m->x, wy, VIEW_BLACK); break;
      case MOTION_ROUNDING:
        move_marriage(m, wx, snap_marriage_y(wy), VIEW_BLACK);
        break;
    }
  }
}

void subtree_drag_step(Individual *ind, Marriage *m, float wx, float wy) {
  if (ind)
    move_individual_subtree(ind, wx, wy, VIEW_BLACK);
  else if (m)
    move_marriage_subtree(m, wx, wy, VIEW_BLACK);
}

void press_snap(Individual *ind, Marriage *m, float press_world_x) {
  if (motion_mode != MOTION_ROUNDING) return;
  if (ind)
    move_individual(ind, press_world_x, snap_individual_y(ind->y), VIEW_BLACK);
  else if (m)
    move_marriage(m, press_world_x, snap_marriage_y(m->y), VIEW_BLACK);
}
