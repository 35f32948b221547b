// A painter that records what the moves and edits paint, for the view's
// unit tests.
#ifndef QUILMARK_TESTS_VIEW_VIEW_TEST_PAINTER_H
#define QUILMARK_TESTS_VIEW_VIEW_TEST_PAINTER_H

#include <string>
#include <vector>

#include "store/store.h"
#include "view/paint.h"

namespace view_test {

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
