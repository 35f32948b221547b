// Page geometry, title and mapping of a PostScript document.
#include "postscript/ps_page.h"

#include <cmath>

#include "postscript/elbow_room.h"
#include "store/store.h"

// Computes the page geometry of one document and maps world positions onto it. layout_ps_page
// fills these globals from the settings, writes header and title, and measures the pedigree,
// spreading its rows first if elbow room is asked for. map_ps_x and map_ps_y then read the
// globals, so they answer for the last layout only. Page units are tenths of a point, 720 to the
// inch.
int page_left = 0;
int page_bottom = 0;
int page_right = 0;
int page_top = 0;
int draw_top = 0;
int draw_bottom = 0;
// The map range is the part of the page that positions fall in; it lies inside the frame by the
// allowance ps_find_mapping works out for symbols and texts.
int map_x0 = 0;
int map_x1 = 0;
int map_y0 = 0;
int map_y1 = 0;
int title_height = 0;
float bound_xmin = 0;
float bound_xmax = 0;
float bound_ymin = 0;
float bound_ymax = 0;
int frame_gap = 0;

static void ps_write_title(std::ostream &out, const PsSettings &s) {
  // scalefont multiplies the current font, so the factor is a ratio: title size 18 over text size
  // 9 gives 2. The gsave and grestore keep the change to the title.
  double scale = static_cast<long double>(s.title_size) / s.text_size;
  int x = ps_add(page_left, static_cast<int>(
                                (static_cast<long long>(page_right) - page_left) / 2));
  int y = ps_add(title_height / 2, draw_top);
  out.precision(4);
  out << "gsave\n";
  out << "currentfont " << scale << " scalefont setfont\n";
  out << '(';
  write_ps_string_text(out, s.title, PS_TITLE_SIZE - 1);
  // The PostScript computes -(width / 2 - x), which is x - width / 2, so the text is centred on x
  // whatever its width in the font.
  out << ") dup stringwidth pop 2.0 div " << x << " sub neg " << y
      << " moveto show\n";
  out << "grestore\n";
}

static void ps_widen(float v, float *lo, float *hi) {
  // A position that is not finite would spoil the whole mapping.
  if (!std::isfinite(v)) return;
  // Two separate tests, because the first position measured has to set both ends of the range.
  if (v > *hi) *hi = v;
  if (v < *lo) *lo = v;
}

static void ps_find_extent() {
  // The ends start crossed over, so a pedigree without any finite position keeps lo above hi,
  // which ps_map takes as an empty range.
  bound_xmin = bound_ymin = 10000;
  bound_xmax = bound_ymax = -10000;
  for (int i = 1; i <= ind_count; i++) {
    ps_widen(inds[i].x, &bound_xmin, &bound_xmax);
    ps_widen(inds[i].y, &bound_ymin, &bound_ymax);
  }
  for (int i = 1; i <= mar_count; i++) {
    ps_widen(mars[i].x, &bound_xmin, &bound_xmax);
    ps_widen(mars[i].y, &bound_ymin, &bound_ymax);
  }
}

static void ps_find_mapping(const PsSettings &s) {
  long long across = static_cast<long long>(page_right) - page_left;
  long long up = static_cast<long long>(draw_top) - draw_bottom;
  // The allowances follow the shorter side, so they are the same in both directions.
  long double sz = across < up ? across : up;
  frame_gap = ps_trunc(sz * 0.01);
  // Half a circle's radius plus 4% of the shorter side. On a letter page with margins 0.5 and icon
  // size 9, sz is 5400 and t is 25.4 + 216, cut to 241.
  int t = ps_trunc((static_cast<long double>(s.icon_size) / 1.772454) * 10 * 0.5 +
                   sz * 0.04);
  int u = ps_trunc((1.9 * static_cast<long double>(s.text_size)) * 10);
  long double extra = static_cast<long double>(s.extra_margin) * 10;
  // With those numbers and no extra margin the x range is 360 + 54 + 241 = 655 to 5760 - 241 =
  // 5519.
  map_x0 = ps_trunc((static_cast<long double>(page_left) + frame_gap + t) + extra);
  map_x1 = ps_trunc((static_cast<long double>(page_right) - t) - extra);
  // Only the vertical range gives up u as well, which leaves room for the texts above and below
  // the symbols.
  map_y0 = ps_add(ps_add(draw_bottom, t), u);
  map_y1 = ps_sub(ps_sub(draw_top, t), u);
}

void layout_ps_page(std::ostream &out, const char *creator,
                    const PsSettings &s) {
  bool has_title = s.title[0] != '\0';
  long double ten_sizes = 10 * static_cast<long double>(s.title_size);
  // The title strip is twice the title size: 18 points give 360 units. Without a title it is 0 and
  // draw_top equals page_top.
  title_height = has_title ? ps_trunc(ten_sizes + ten_sizes) : 0;
  int m = ps_trunc(720 * static_cast<long double>(s.margins));
  page_left = page_bottom = draw_bottom = m;
  int across = ps_trunc(720 * static_cast<long double>(s.width));
  int along = ps_trunc(720 * static_cast<long double>(s.height));
  // Landscape swaps the two lengths. Upright letter paper with margins 0.5 gives right 6120 - 360
  // = 5760 and top 7920 - 360 = 7560.
  page_right = ps_sub(s.landscape ? along : across, m);
  page_top = ps_sub(s.landscape ? across : along, m);
  draw_top = ps_sub(page_top, title_height);
  write_ps_header(out, creator, page_left, page_bottom, page_right, page_top, s);
  if (has_title) ps_write_title(out, s);
  ps_find_extent();
  ps_find_mapping(s);
  // Needs the mapping just found, since the distance in page units is turned into a fraction of
  // the x range: elbow room 9 and icon size 9 give 180 / 4864, about 0.037. Equal ends would
  // divide by zero.
  if (s.elbow_room > 0 && map_x1 != map_x0) {
    long double room = (static_cast<long double>(s.elbow_room) + s.icon_size) * 10;
    apply_elbow_room(static_cast<float>(
        room / (static_cast<long double>(map_x1) - map_x0)));
  }
  // Spreading can widen the rows and moves the marriage nodes, so the extent is measured again;
  // with the old one, positions would map outside the page range.
  ps_find_extent();
  ps_find_mapping(s);
}

// One axis: the world range lo..hi onto the page range p0..p1.
static long double ps_map(float v, float lo, float hi, int p0, int p1) {
  long double d = static_cast<long double>(hi) - lo;
  // Linear: lo lands on p0 and hi on p1.
  if (d > 0)
    return p0 + (static_cast<long double>(static_cast<long long>(p1) - p0) *
                 (static_cast<long double>(v) - lo)) / d;
  // With no extent, as for a single individual or an empty pedigree, everything goes to the
  // middle: 655 and 5519 give 3087. This also avoids dividing by zero.
  return static_cast<float>((static_cast<long long>(p0) + p1) * 0.5);
}

long double map_ps_x(float x) {
  return ps_map(x, bound_xmin, bound_xmax, map_x0, map_x1);
}

long double map_ps_y(float y) {
  return ps_map(y, bound_ymin, bound_ymax, map_y0, map_y1);
}
