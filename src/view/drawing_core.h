// The pedigree view's drawing, kept apart from the toolkit: shapes, edges
// and the whole pedigree are drawn on a ViewSurface, which the view widget
// implements with the toolkit's drawing calls and a test can record.
#ifndef QUILMARK_VIEW_DRAWING_CORE_H
#define QUILMARK_VIEW_DRAWING_CORE_H

#include "store/store.h"

// The drawing calls the view makes, in window pixels. Colours are the
// toolkit's colour indices (color_index) or r, g, b (color_rgb).
class ViewSurface {
 public:
  virtual ~ViewSurface() = default;
  virtual void color_index(int colour) = 0;
  virtual void color_rgb(unsigned char r, unsigned char g, unsigned char b) = 0;
  virtual void line(int x1, int y1, int x2, int y2) = 0;
  virtual void rect(int x, int y, int w, int h) = 0;
  virtual void rectf(int x, int y, int w, int h) = 0;
  virtual void pie(int x, int y, int w, int h, double a1, double a2) = 0;
  virtual void arc(int x, int y, int w, int h, double a1, double a2) = 0;
  virtual void polygon(int x0, int y0, int x1, int y1, int x2, int y2, int x3,
                       int y3) = 0;
  virtual void loop(int x0, int y0, int x1, int y1, int x2, int y2, int x3,
                    int y3) = 0;
};

extern ViewSurface *view_surface;  // where the view draws; null: nowhere

extern int selected_individual;  // index into inds of the last search's find; 0 none
extern bool highlight_shown;     // the highlight has been drawn once

// Highlight fill and outline.
const unsigned char HIGHLIGHT_R = 255, HIGHLIGHT_G = 105, HIGHLIGHT_B = 180;

// An edge from world point (x1, y1) to (x2, y2) in the colour index.
void draw_edge(float x1, float y1, float x2, float y2, int colour);

// The three symbols centred on a world point: filled with (r, g, b),
// outlined in the colour index.
void draw_square(float x, float y, unsigned char r, unsigned char g,
                 unsigned char b, int outline);
void draw_circle(float x, float y, unsigned char r, unsigned char g,
                 unsigned char b, int outline);
void draw_diamond(float x, float y, unsigned char r, unsigned char g,
                  unsigned char b, int outline);

// The grey shapes that paint over each symbol, filled in one colour.
void erase_square(float x, float y, int colour);
void erase_circle(float x, float y, int colour);
void erase_diamond(float x, float y, int colour);

// The symbol of ind's sex in its own colour with the outline given; the
// same in pink with a blue outline; the grey shape of its symbol. Nothing
// for a sex other than 0, 1, 2.
void draw_individual_symbol(const Individual *ind, int outline);
void draw_highlighted_symbol(const Individual *ind);
void view_erase_individual_symbol(const Individual *ind, int colour);

// ind's edges to its parents' node and its own nodes (not to removed ones;
// none when unlinked), then its symbol when it is present.
void view_draw_individual(const Individual *ind, int colour);

// view_draw_individual of m's spouses and children that are not removed;
// the unknown individual is never drawn.
void view_draw_marriage(const Marriage *m, int colour);

// Every individual that is not removed in index order, then the highlight
// of selected_individual, which is cleared after its second draw.
void draw_pedigree(int colour);

// What the view's draw does: takes the view's size (set_view_scale), then
// draws the pedigree in black when one is loaded.
void view_draw(int w, int h);

#endif
