// Small pedigrees built straight in the store, and a painter that records
// what the moves and edits paint, for the view's unit tests.
#ifndef QUILMARK_TESTS_VIEW_VIEW_TEST_PEDIGREE_H
#define QUILMARK_TESTS_VIEW_VIEW_TEST_PEDIGREE_H

#include <string>
#include <vector>

#include "store/store.h"
#include "view/paint.h"

namespace view_test {

// An empty store with room for n individuals and m marriages.
inline bool fresh_store(int n, int m) {
  return allocate_pedigree(n, m, n + 1, 2 * m + 1, n + 1) == 1;
}

// A present founder at (x, y).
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

// A present marriage of f and w with its node at (x, y), pushed at the
// front of both spouses' lists.
inline Marriage *marry(Individual *f, Individual *w, float x, float y) {
  Marriage *m = new_marriage();
  m->status = STATUS_PRESENT;
  m->father = f;
  m->mother = w;
  m->x = x;
  m->y = y;
  Individual *sp[2] = {f, w};
  for (Individual *s : sp) {
    if (s == &inds[0]) continue;
    MarListNode *c = new_marlist_node();
    c->mar = m;
    c->next = s->marriages;
    s->marriages = c;
  }
  return m;
}

// Makes c a child of m, at the front of m's children.
inline void child_of(Marriage *m, Individual *c) {
  IndListNode *cell = new_indlist_node();
  cell->ind = c;
  cell->next = m->children;
  m->children = cell;
  c->parents = m;
  c->father = m->father;
  c->mother = m->mother;
}

// Records every painting call with the record's position at that moment.
struct PaintCall {
  char what;        // 'i' draw_individual, 'm' draw_marriage, 'e' erase
  const void *rec;  // the individual or marriage
  int colour;
  float x, y;       // its position when painted
};

class RecordingPainter : public ViewPainter {
 public:
  std::vector<PaintCall> calls;
  RecordingPainter() { view_painter = this; }
  ~RecordingPainter() override { view_painter = nullptr; }
  void draw_individual(Individual *ind, int colour) override {
    calls.push_back({'i', ind, colour, ind->x, ind->y});
  }
  void draw_marriage(Marriage *m, int colour) override {
    calls.push_back({'m', m, colour, m->x, m->y});
  }
  void erase_individual_symbol(Individual *ind, int colour) override {
    calls.push_back({'e', ind, colour, ind->x, ind->y});
  }
  // The calls as text, e.g. "iG1 mG1 eG1 iB1 mB1" (G grey, B black, then
  // the index of the record in its array).
  std::string text() const {
    std::string s;
    for (const PaintCall &c : calls) {
      if (!s.empty()) s += ' ';
      s += c.what;
      s += c.colour == VIEW_GRAY ? 'G' : c.colour == VIEW_BLACK ? 'B' : '?';
      long k = c.what == 'm' ? static_cast<const Marriage *>(c.rec) - mars
                             : static_cast<const Individual *>(c.rec) - inds;
      s += std::to_string(k);
    }
    return s;
  }
};

}  // namespace view_test

#endif
