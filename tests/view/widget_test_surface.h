// A drawing surface that records the calls, for the view widget's tests.
#ifndef QUILMARK_TESTS_VIEW_WIDGET_TEST_SURFACE_H
#define QUILMARK_TESTS_VIEW_WIDGET_TEST_SURFACE_H

#include <cstdio>
#include <string>
#include <vector>

#include "store/store.h"
#include "view/drawing_core.h"

namespace widget_test {

// Records every call as a line of text, e.g. "rectf 300 310 10 10".
class RecordingSurface : public ViewSurface {
 public:
  // Holds the calls in the order they were made, oldest first, so a test can check the drawing
  // order as well as the shapes.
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
    // %g drops trailing zeros, so angles 0.0 and 360.0 are recorded as "0 360".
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
  // The arguments go unchanged into a C format, so their number and types must match it: %d for
  // int, %g for double. An unsigned char is promoted to int.
  template <typename... T>
  void add(const char *format, T... v) {
    // The longest line, a polygon with eight 11-character ints, needs 7 + 8 * 12 = 103 characters
    // and the terminator.
    char buf[128];
    snprintf(buf, sizeof buf, format, v...);
    calls.push_back(buf);
  }
};

}  // namespace widget_test

#endif
