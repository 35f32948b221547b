// Mapping between world coordinates and window pixels.
#include "view/mapping.h"

float view_scale_x = 1.0f;
float view_scale_y = 1.0f;

void set_view_scale(int w, int h) {
  view_scale_x = static_cast<float>(w);
  view_scale_y = static_cast<float>(h - 20);
}

// A NaN fails both comparisons and lands on the near edge of the reach.
static int mapping_to_pixel(double v) {
  if (!(v > -VIEW_PIXEL_REACH)) return -VIEW_PIXEL_REACH;
  if (v > VIEW_PIXEL_REACH) return VIEW_PIXEL_REACH;
  return static_cast<int>(v);
}

int to_screen_x(float x) {
  return mapping_to_pixel(static_cast<double>(x) * view_scale_x + 0.5);
}

int to_screen_y(float y) {
  return mapping_to_pixel((1.0 - y) * view_scale_y + 0.5) + VIEW_TOP_OFFSET;
}

float to_world_x(int px) {
  return static_cast<float>(px / static_cast<double>(view_scale_x));
}

float to_world_y(int py) {
  return static_cast<float>(
      1.0 - (py - VIEW_TOP_OFFSET) / static_cast<double>(view_scale_y));
}
