// Mapping between world coordinates (0..1, y upward) and window pixels.
#ifndef QUILMARK_VIEW_MAPPING_H
#define QUILMARK_VIEW_MAPPING_H

const int VIEW_TOP_OFFSET = 20;  // window row of world y = 1

// Pixel positions are kept within this distance of the window's origin,
// well inside the 16-bit coordinates that X11 draws with.
const int VIEW_PIXEL_REACH = 16384;

extern float view_scale_x;  // the view's width at the last draw, pixels; 1 at start
extern float view_scale_y;  // the view's height less 20 at the last draw; 1 at start

// Takes the view's size at a draw: view_scale_x = w, view_scale_y = h - 20.
void set_view_scale(int w, int h);

// World to window: trunc(x * view_scale_x + 0.5), and for y
// trunc((1 - y) * view_scale_y + 0.5) + VIEW_TOP_OFFSET. A value that is
// not finite or lies beyond VIEW_PIXEL_REACH is clamped before truncation.
int to_screen_x(float x);
int to_screen_y(float y);

// Window to world: px / view_scale_x and 1 - (py - 20) / view_scale_y,
// rounded to float.
float to_world_x(int px);
float to_world_y(int py);

#endif
