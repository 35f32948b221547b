// Small pedigrees built straight in the store, and a drawing surface that
// records the calls, for the view widget's tests.
#ifndef QUILMARK_TESTS_VIEW_WIDGET_TEST_PEDIGREE_H
#define QUILMARK_TESTS_VIEW_WIDGET_TEST_PEDIGREE_H

#include <cstdio>
#include <string>
#include <vector>

#include "store/store.h"
#include "view/drawing_core.h"

namespace widget_test {

inline bool fresh_store(int n, int m) {
  return allocate_pedigree(n, m, n + 1, 2 * m + 1, n + 1) == 1;
}

// A present founder at (x, y) whose idx is its array index.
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

// A present marriage with its node at (x, y), at the front of both
// spouses' lists (the unknown individual gets none).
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

inline void child_of(Marriage *m, Individual *c) {
  IndListNode *cell = new_indlist_node();
  cell->ind = c;
  cell->next = m->children;
  m->children = cell;
  c->parents = m;
  c->father = m->father;
  c->mother = m->mother;
}

// Records every call as a line of text, e.g. "rectf 300 310 10 10".
class RecordingSurface : public ViewSurface {
 public:
  std::vector<std::string> calls;
  void color_index(int c) override { add("colour %d", c); }
  void color_rgb(unsigned char r, unsigned char g, unsigned char b) override {
    add("rgb %d %d %d", r, g, b);
  }
  void line(int a, int b, int c, int d) override {
    add("line %d %d %d %d", a, b, c, d);
  }
  void rect(int x, int y, int w, int h) override {
    add("rect %d %d %d %d", x, y, w, h);
  }
  void rectf(int x, int y, int w, int h) override {
    add("rectf %d %d %d %d", x, y, w, h);
  }
  void pie(int x, int y, int w, int h, double a1, double a2) override {
    add("pie %d %d %d %d %g %g", x, y, w, h, a1, a2);
  }
  void arc(int x, int y, int w, int h, double a1, double a2) override {
    add("arc %d %d %d %d %g %g", x, y, w, h, a1, a2);
  }
  void polygon(int a, int b, int c, int d, int e, int f, int g,
               int h) override {
    add("polygon %d %d %d %d %d %d %d %d", a, b, c, d, e, f, g, h);
  }
  void loop(int a, int b, int c, int d, int e, int f, int g, int h) override {
    add("loop %d %d %d %d %d %d %d %d", a, b, c, d, e, f, g, h);
  }

 private:
  template <typename... T>
  void add(const char *format, T... v) {
    char buf[128];
    snprintf(buf, sizeof buf, format, v...);
    calls.push_back(buf);
  }
};

}  // namespace widget_test

#endif
