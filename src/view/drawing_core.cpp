// The pedigree view's drawing on a ViewSurface.
#include "view/drawing_core.h"

#include "view/mapping.h"
#include "view/paint.h"
#include "view/session.h"

// Draws the pedigree on the surface that view_surface points to; while it is null the drawing
// calls do nothing. view_draw sets the scale and draw_pedigree visits the individuals, each
// drawing its edges and then its symbol. Positions are converted to screen pixels, but symbol
// sizes are fixed in pixels and do not follow the scale. selected_individual and highlight_shown
// carry the highlight from one draw to the next.
ViewSurface *view_surface = nullptr;
int selected_individual = 0;
bool highlight_shown = false;

void draw_edge(float x1, float y1, float x2, float y2, int colour) {
  if (!view_surface) return;
  view_surface->color_index(colour);
  view_surface->line(to_screen_x(x1), to_screen_y(y1), to_screen_x(x2),
                     to_screen_y(y2));
}

void draw_square(float x, float y, unsigned char r, unsigned char g,
                 unsigned char b, int outline) {
  if (!view_surface) return;
  int X = to_screen_x(x), Y = to_screen_y(y);
  view_surface->color_rgb(r, g, b);
  // Filled first, so that the outline drawn next stays visible.
  view_surface->rectf(X - 5, Y - 5, 10, 10);
  view_surface->color_index(outline);
  view_surface->rect(X - 5, Y - 5, 10, 10);
}

void draw_circle(float x, float y, unsigned char r, unsigned char g,
                 unsigned char b, int outline) {
  if (!view_surface) return;
  int X = to_screen_x(x), Y = to_screen_y(y);
  view_surface->color_rgb(r, g, b);
  view_surface->pie(X - 5, Y - 5, 11, 11, 0.0, 360.0);
  view_surface->color_index(outline);
  view_surface->arc(X - 5, Y - 5, 11, 11, 0.0, 360.0);
}

void draw_diamond(float x, float y, unsigned char r, unsigned char g,
                  unsigned char b, int outline) {
  if (!view_surface) return;
  int X = to_screen_x(x), Y = to_screen_y(y);
  view_surface->color_rgb(r, g, b);
  view_surface->polygon(X, Y - 7, X + 7, Y, X, Y + 7, X - 7, Y);
  view_surface->color_index(outline);
  view_surface->loop(X, Y - 7, X + 7, Y, X, Y + 7, X - 7, Y);
}

void erase_square(float x, float y, int colour) {
  if (!view_surface) return;
  int X = to_screen_x(x), Y = to_screen_y(y);
  view_surface->color_index(colour);
  // One pixel wider on each side than draw_square: for X = 100 it starts at 94 and is 12 wide,
  // against 95 and 10.
  view_surface->rectf(X - 6, Y - 6, 12, 12);
}

// The box starts at X - 7 so that it ends where the symbol's box ends.
void erase_circle(float x, float y, int colour) {
  if (!view_surface) return;
  int X = to_screen_x(x), Y = to_screen_y(y);
  view_surface->color_index(colour);
  // For X = 100 this box covers 93 to 105 and the symbol's box 95 to 105.
  view_surface->pie(X - 7, Y - 7, 13, 13, 0.0, 360.0);
}

void erase_diamond(float x, float y, int colour) {
  if (!view_surface) return;
  int X = to_screen_x(x), Y = to_screen_y(y);
  view_surface->color_index(colour);
  view_surface->polygon(X - 1, Y - 8, X + 8, Y, X, Y + 8, X - 8, Y);
}

// The fill comes from the caller, so normal and highlighted symbols share the choice of shape. Any
// other sex value draws nothing.
static void drawing_symbol(const Individual *ind, unsigned char r,
                           unsigned char g, unsigned char b, int outline) {
  switch (ind->sex) {
    case SEX_UNKNOWN: draw_diamond(ind->x, ind->y, r, g, b, outline); break;
    case SEX_MALE: draw_square(ind->x, ind->y, r, g, b, outline); break;
    case SEX_FEMALE: draw_circle(ind->x, ind->y, r, g, b, outline); break;
    default: break;
  }
}

void draw_individual_symbol(const Individual *ind, int outline) {
  drawing_symbol(ind, ind->color[0], ind->color[1], ind->color[2], outline);
}

void draw_highlighted_symbol(const Individual *ind) {
  drawing_symbol(ind, HIGHLIGHT_R, HIGHLIGHT_G, HIGHLIGHT_B, VIEW_BLUE);
}

// Picks the shape from the current sex and position, so it must run before either is changed, or
// the old symbol is not the one covered.
void view_erase_individual_symbol(const Individual *ind, int colour) {
  switch (ind->sex) {
    case SEX_UNKNOWN: erase_diamond(ind->x, ind->y, colour); break;
    case SEX_MALE: erase_square(ind->x, ind->y, colour); break;
    case SEX_FEMALE: erase_circle(ind->x, ind->y, colour); break;
    default: break;
  }
}

void view_draw_individual(const Individual *ind, int colour) {
  // An unlinked individual gets its symbol but no edges.
  if (!is_unlinked(ind)) {
    if (has_shown_node(ind->parents))
      draw_edge(ind->parents->x, ind->parents->y, ind->x, ind->y, colour);
    // The list ends at the nil_marlist sentinel, not at null.
    for (const MarListNode *c = ind->marriages; c != nil_marlist; c = c->next)
      if (has_shown_node(c->mar))
        draw_edge(ind->x, ind->y, c->mar->x, c->mar->y, colour);
  }
  // Drawn after the edges, which run to the symbol's centre, so that it covers their ends. An
  // individual with another status gets edges only.
  if (ind->status == STATUS_PRESENT) draw_individual_symbol(ind, colour);
}

// A spouse may be the unknown individual, inds[0], which is never drawn.
static void drawing_member(const Individual *ind, int colour) {
  if (ind == nullptr || ind == &inds[0] || ind->status == STATUS_REMOVED)
    return;
  view_draw_individual(ind, colour);
}

// Draws no mark for the marriage itself; its edges appear because each member draws its own,
// including those to its other marriages.
void view_draw_marriage(const Marriage *m, int colour) {
  drawing_member(m->father, colour);
  drawing_member(m->mother, colour);
  for (const IndListNode *c = m->children; c != nil_indlist; c = c->next)
    drawing_member(c->ind, colour);
}

void draw_pedigree(int colour) {
  // Starts at 1 because inds[0] is the unknown individual.
  for (int i = 1; i <= ind_count; i++)
    if (inds[i].status != STATUS_REMOVED) view_draw_individual(&inds[i], colour);
  if (selected_individual == 0) return;
  // Comes after the loop so that the highlight lies on top. A selection out of range draws nothing
  // but still passes through the steps below.
  if (selected_individual > 0 && selected_individual <= ind_count)
    draw_highlighted_symbol(&inds[selected_individual]);
  // A highlight lasts for two draws: with 5 selected, the first sets highlight_shown, the second
  // highlights again and then clears both, and the third returns early above.
  if (highlight_shown) {
    selected_individual = 0;
    highlight_shown = false;
  } else {
    highlight_shown = true;
  }
}

void view_draw(int w, int h) {
  // Set before any coordinate is converted, and also when no pedigree is loaded.
  set_view_scale(w, h);
  if (pedigree_loaded) draw_pedigree(VIEW_BLACK);
}
