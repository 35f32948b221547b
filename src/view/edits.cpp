// Removal, colour and alignment edits.
#include "view/edits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include "view/paint.h"
#include "view/walk_marks.h"

int edit_mode = EDIT_NONE;

// A spouse or child that stands for a real person: not the unknown
// individual of element 0, not a missing pointer.
static bool edits_real(const Individual *ind) {
  return ind && ind != &inds[0];
}

// One pending call of the depth-first removal: a family (m set) going
// through father, mother and children, or a member (ind set) going
// through its parents' marriage and its own marriages.
struct EditsFrame {
  Marriage *m;        // family frame, or null
  Individual *ind;    // member frame, or null
  int phase;          // family: 0 father, 1 mother, 2 children; member: 0 parents, 1 marriages
  IndListNode *child; // next child of a family frame
  MarListNode *mar;   // next own marriage of a member frame
};

static void edits_enter_family(Marriage *m, std::vector<EditsFrame> &st) {
  if (m->status == STATUS_REMOVED) return;
  draw_marriage(m, VIEW_GRAY);
  m->status = STATUS_REMOVED;
  st.push_back({m, nullptr, 0, nil_indlist, nil_marlist});
}

static void edits_enter_member(Individual *ind, std::vector<EditsFrame> &st) {
  if (ind->status == STATUS_REMOVED) return;
  ind->status = STATUS_REMOVED;
  st.push_back({nullptr, ind, 0, nil_indlist, nil_marlist});
}

// Next step of the family frame on top; pops it when it is done.
static void edits_family_step(std::vector<EditsFrame> &st) {
  EditsFrame &f = st.back();
  Individual *next;
  if (f.phase == 0) {
    f.phase = 1;
    next = f.m->father;
  } else if (f.phase == 1) {
    f.phase = 2;
    f.child = f.m->children;
    next = f.m->mother;
  } else if (f.child != nil_indlist) {
    next = f.child->ind;
    f.child = f.child->next;
  } else {
    st.pop_back();
    return;
  }
  if (edits_real(next)) edits_enter_member(next, st);  // f is stale now
}

// Next step of the member frame on top; its symbol is painted over when
// every marriage it reaches has been handled.
static void edits_member_step(std::vector<EditsFrame> &st) {
  EditsFrame &f = st.back();
  if (f.phase == 0) {
    f.phase = 1;
    f.mar = f.ind->marriages;
    if (has_shown_node(f.ind->parents)) edits_enter_family(f.ind->parents, st);
  } else if (f.mar != nil_marlist) {
    Marriage *m = f.mar->mar;
    f.mar = f.mar->next;
    if (m) edits_enter_family(m, st);
  } else {
    Individual *ind = f.ind;
    st.pop_back();
    erase_individual_symbol(ind, VIEW_GRAY);
  }
}

// The removal walk, depth first as mutual recursion would go, on a stack
// of its own so that a deep pedigree cannot exhaust the call stack.
static void edits_remove_walk(std::vector<EditsFrame> &st) {
  while (!st.empty()) {
    if (st.back().m)
      edits_family_step(st);
    else
      edits_member_step(st);
  }
}

void remove_family(Marriage *m) {
  std::vector<EditsFrame> st;
  edits_enter_family(m, st);
  edits_remove_walk(st);
}

void remove_family_member(Individual *ind) {
  std::vector<EditsFrame> st;
  edits_enter_member(ind, st);
  edits_remove_walk(st);
}

int remove_individual(Individual *ind) {
  if (has_marriage(ind)) return 0;
  paint_individual_and_families(ind, VIEW_GRAY);
  ind->status = STATUS_REMOVED;
  if (has_shown_node(ind->parents)) {
    Marriage *p = ind->parents;
    bool all_removed = true;
    for (IndListNode *c = p->children; c != nil_indlist; c = c->next)
      if (c->ind && c->ind->status != STATUS_REMOVED) all_removed = false;
    if (all_removed) p->status = STATUS_REMOVED;
  }
  return 1;
}

void remove_marriage(Marriage *m) {
  draw_marriage(m, VIEW_GRAY);
  m->status = STATUS_REMOVED;
}

// How a walk combines a colour byte into the one it reaches.
enum EditsCombine { EDITS_DROP, EDITS_OR, EDITS_AND };

// Marks of one colour walk, by index into inds: reached at least once,
// and waiting on the stack.
static WalkMarks edits_reached;
static WalkMarks edits_waiting;

// Combines src into target's colour. Target passes its colour on when it
// is reached for the first time or its colour changed, so every line of
// descent ends up with the colour it would get walked path by path.
static void edits_offer(Individual *target, const unsigned char *src, int how,
                        std::vector<Individual *> &stack) {
  long i = target - inds;
  if (!edits_reached.covers(i)) return;
  bool changed = false;
  for (int b = 0; b < 3; b++) {
    unsigned char v = how == EDITS_DROP ? src[b]
                      : how == EDITS_OR ? (target->color[b] | src[b])
                                        : (target->color[b] & src[b]);
    if (v != target->color[b]) changed = true;
    target->color[b] = v;
  }
  bool first = edits_reached.mark(i);
  if ((first || changed) && edits_waiting.mark(i)) stack.push_back(target);
}

// Passes v's colour to its children (downward) or to its parents that are
// not removed (upward; an absent record passes nothing on).
static void edits_pass_on(Individual *v, bool downward, int how,
                          std::vector<Individual *> &stack) {
  unsigned char src[3] = {v->color[0], v->color[1], v->color[2]};
  if (downward) {
    for (MarListNode *c = v->marriages; c != nil_marlist; c = c->next) {
      if (!c->mar) continue;
      for (IndListNode *k = c->mar->children; k != nil_indlist; k = k->next)
        if (k->ind) edits_offer(k->ind, src, how, stack);
    }
    return;
  }
  if (v->status == STATUS_ABSENT) return;
  Individual *parents[2] = {v->father, v->mother};
  for (Individual *p : parents)
    if (p && p->status != STATUS_REMOVED) edits_offer(p, src, how, stack);
}

static void edits_color_walk(Individual *ind, bool downward, int how) {
  size_t n = static_cast<size_t>(ind_count) + 1;
  edits_reached.begin(n);
  edits_waiting.begin(n);
  long i = ind - inds;
  if (!edits_reached.covers(i)) return;
  edits_reached.mark(i);
  edits_waiting.mark(i);
  std::vector<Individual *> stack(1, ind);
  while (!stack.empty()) {
    Individual *v = stack.back();
    stack.pop_back();
    edits_waiting.unmark(v - inds);
    edits_pass_on(v, downward, how, stack);
  }
}

void drop_color_downward(Individual *ind) { edits_color_walk(ind, true, EDITS_DROP); }
void drop_color_upward(Individual *ind) { edits_color_walk(ind, false, EDITS_DROP); }
void or_color_downward(Individual *ind) { edits_color_walk(ind, true, EDITS_OR); }
void or_color_upward(Individual *ind) { edits_color_walk(ind, false, EDITS_OR); }
void and_color_downward(Individual *ind) { edits_color_walk(ind, true, EDITS_AND); }
void and_color_upward(Individual *ind) { edits_color_walk(ind, false, EDITS_AND); }

void hide_color(Individual *ind) {
  unsigned char c[3] = {ind->color[0], ind->color[1], ind->color[2]};
  for (int i = 1; i <= ind_count; i++) {
    Individual *p = &inds[i];
    if (p->status == STATUS_REMOVED) continue;
    if (p->color[0] != c[0] || p->color[1] != c[1] || p->color[2] != c[2])
      continue;
    p->status = STATUS_HIDDEN;
    erase_individual_symbol(p, VIEW_GRAY);
  }
}

int apply_color_mode(int mode, Individual *ind) {
  switch (mode) {
    case EDIT_DROP_DOWNWARD: drop_color_downward(ind); return 1;
    case EDIT_DROP_UPWARD: drop_color_upward(ind); return 1;
    case EDIT_OR_DOWNWARD: or_color_downward(ind); return 1;
    case EDIT_OR_UPWARD: or_color_upward(ind); return 1;
    case EDIT_AND_DOWNWARD: and_color_downward(ind); return 1;
    case EDIT_AND_UPWARD: and_color_upward(ind); return 1;
    case EDIT_HIDE_COLOR: hide_color(ind); return 1;
    default: return 0;
  }
}

void set_all_colors(unsigned char r, unsigned char g, unsigned char b) {
  for (int i = 1; i <= ind_count; i++) {
    if (inds[i].status == STATUS_REMOVED) continue;
    inds[i].color[0] = r;
    inds[i].color[1] = g;
    inds[i].color[2] = b;
  }
}

void unhide_all() {
  for (int i = 1; i <= ind_count; i++)
    if (inds[i].status == STATUS_HIDDEN) inds[i].status = STATUS_PRESENT;
}

static bool edits_close(float a, float b, float t) {
  return std::fabs(static_cast<double>(a) - static_cast<double>(b)) < t;
}

// In index order every height is pulled to the first earlier height that
// kept its own value and lies within t. Those values lie at least t apart,
// so a sorted map of them finds the candidates of a height in O(log n):
// the same result as comparing every pair in place.
static void edits_align_values(std::vector<float> &y, float t) {
  std::map<float, size_t> kept;  // heights that kept their value -> index
  for (size_t j = 0; j < y.size(); j++) {
    float v = y[j];
    if (!std::isfinite(v)) continue;  // NaN and infinities never compare close
    auto it = kept.lower_bound(v);
    size_t best = SIZE_MAX;
    for (auto k = it; k != kept.end() && edits_close(k->first, v, t); ++k)
      best = std::min(best, k->second);
    for (auto k = it; k != kept.begin();) {
      --k;
      if (!edits_close(k->first, v, t)) break;
      best = std::min(best, k->second);
    }
    if (best != SIZE_MAX)
      y[j] = y[best];
    else
      kept.emplace(v, j);
  }
}

void align_rows() {
  double g = highest_generation > 0 ? highest_generation : 1;
  float t = static_cast<float>(0.07 / g);
  std::vector<float> y;
  for (int i = 1; i <= ind_count; i++) y.push_back(inds[i].y);
  edits_align_values(y, t);
  for (int i = 1; i <= ind_count; i++) inds[i].y = y[i - 1];
  y.clear();
  for (int i = 1; i <= mar_count; i++) y.push_back(mars[i].y);
  edits_align_values(y, t);
  for (int i = 1; i <= mar_count; i++) mars[i].y = y[i - 1];
}
