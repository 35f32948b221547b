// The document body: frame, marriages, individuals, trailer.
#include "postscript/ps_document.h"

#include <climits>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>

#include "layout/placement.h"
#include "postscript/ps_page.h"

// Page position of a world position, rounded to single precision.
static float ps_page_x(float x) { return static_cast<float>(map_ps_x(x)); }
// Uses the ranges the last layout_ps_page left in globals, so a layout must have come before.
static float ps_page_y(float y) { return static_cast<float>(map_ps_y(y)); }

static bool ps_finite(float x, float y) {
  return std::isfinite(x) && std::isfinite(y);
}

// The marriage node is the first point and the individual the second. If either is not finite the
// whole edge is dropped, as it has no place on the page.
void write_ps_edge(std::ostream &out, const Marriage *m, const Individual *ind) {
  float mx = ps_page_x(m->x), my = ps_page_y(m->y);
  float ix = ps_page_x(ind->x), iy = ps_page_y(ind->y);
  if (!ps_finite(mx, my) || !ps_finite(ix, iy)) return;
  out << ps_trunc(mx) << ' ' << ps_trunc(my) << ' ' << ps_trunc(ix) << ' '
      << ps_trunc(iy) << " edge\n";
}

void write_ps_sibship_edges(std::ostream &out, const Marriage *m) {
  // The list ends at the nil_indlist sentinel, not at null, and a marriage without children starts
  // with it. Removed children stay in the list and are skipped here.
  for (const IndListNode *c = m->children; c != nil_indlist; c = c->next)
    if (c->ind && c->ind->status != STATUS_REMOVED) write_ps_edge(out, m, c->ind);
}

void write_ps_dot(std::ostream &out, const Marriage *m) {
  float x = ps_page_x(m->x), y = ps_page_y(m->y);
  if (!ps_finite(x, y)) return;
  out << ps_trunc(x) << ' ' << ps_trunc(y) << " dot\n";
}

void write_ps_color(std::ostream &out, const Individual *ind) {
  out.precision(4);
  // Dividing by 255.0 maps 0..255 to 0..1 without integer division: 128 gives 0.502 at four
  // digits. The trailing space separates the number from the coordinates that follow.
  for (int k = 0; k < 3; k++) out << ind->color[k] / 255.0 << ' ';
}

// Writes the colour and the point (x, y) truncated, then the procedure.
static void ps_write_symbol(std::ostream &out, const Individual *ind,
                            long double x, long double y, const char *proc) {
  write_ps_color(out, ind);
  out << ps_trunc(x) << ' ' << ps_trunc(y) << ' ' << proc << '\n';
}

void write_ps_square(std::ostream &out, float x, float y, const PsSettings &s,
                     const Individual *ind) {
  // Half the side in page units, ten to the point: icon size 9 gives 45. The point written is the
  // lower left corner, so a square at (1000, 1000) starts at 955 955.
  float e = static_cast<float>(10 * static_cast<long double>(s.icon_size) * 0.5);
  ps_write_symbol(out, ind, static_cast<long double>(x) - e,
                  static_cast<long double>(y) - e, "squ");
}

void write_ps_diamond(std::ostream &out, float x, float y, const PsSettings &s,
                      const Individual *ind) {
  // Half the diagonal of a square with side icon_size: size 9 gives 63.6. The point written is the
  // lower tip, so y 1000 becomes 936.
  float e = static_cast<float>(10 * static_cast<long double>(s.icon_size) * 0.707107);
  ps_write_symbol(out, ind, x, static_cast<long double>(y) - e, "dia");
}

void write_ps_circle(std::ostream &out, float x, float y, const PsSettings &s,
                     const Individual *ind) {
  (void)s;
  // The circle is given by its centre, so the icon size plays no part in the numbers written here.
  ps_write_symbol(out, ind, x, y, "cir");
}

void write_ps_text(std::ostream &out, float x, float y, const char *text) {
  out << '(';
  // INT_MAX sets no practical length limit, unlike the title, which is limited by PS_TITLE_SIZE.
  write_ps_string_text(out, text, INT_MAX);
  out << ") " << ps_trunc(x) << ' ' << ps_trunc(y) << " tex\n";
}

// The frame reaches up to draw_top and not page_top, so the title strip stays above it.
void write_ps_frame(std::ostream &out) {
  out << "N\n"
      << page_left << ' ' << draw_bottom << " M\n"
      << page_left << ' ' << draw_top << " L\n"
      << page_right << ' ' << draw_top << " L\n"
      << page_right << ' ' << draw_bottom << " L\n"
      << page_left << ' ' << draw_bottom << " L\n"
      << "C Sk\n";
}

// Edges to the spouses and children, the node dot, and the stroke. The
// unknown individual (inds[0]) is no spouse to draw an edge to.
static void ps_write_marriage(std::ostream &out, const Marriage *m) {
  const Individual *spouses[2] = {m->father, m->mother};
  for (const Individual *p : spouses)
    if (p && p != &inds[0] && p->status != STATUS_REMOVED)
      write_ps_edge(out, m, p);
  write_ps_sibship_edges(out, m);
  write_ps_dot(out, m);
  out << "Sk\n";
}

// r of the text offsets: the diamond's half-diagonal or the circle's radius.
static long double ps_symbol_reach(const PsSettings &s, const Individual *ind) {
  // Result in points; callers multiply by 10 for page units. Size 9 gives 6.36 for the diamond and
  // 5.08 for the others.
  long double icon = s.icon_size;
  return ind->sex == SEX_UNKNOWN ? icon * 0.707107 : icon / 1.772454;
}

static void ps_write_individual(std::ostream &out, const Individual *ind,
                                const PsSettings &s) {
  float x = ps_page_x(ind->x), y = ps_page_y(ind->y);
  if (!ps_finite(x, y)) return;
  // An individual that is neither present nor removed gets no symbol, but its texts below are
  // still written.
  if (ind->status == STATUS_PRESENT) {
    if (ind->sex == SEX_FEMALE) write_ps_circle(out, x, y, s, ind);
    else if (ind->sex == SEX_MALE) write_ps_square(out, x, y, s, ind);
    else if (ind->sex == SEX_UNKNOWN) write_ps_diamond(out, x, y, s, ind);
  }
  long double r = ps_symbol_reach(s, ind);
  long double text = s.text_size;
  const char *id = store_text(ind->id), *label = store_text(ind->label);
  if (s.identity == 1 && id[0]) {
    // The identity goes above the symbol. With text and icon size 9 and a circle the offset is
    // (3.6 + 5.08) * 10, about 86.8, so y 1000 becomes 1086.
    float h = static_cast<float>((0.4 * text + r) * 10);
    float ty = static_cast<float>(static_cast<long double>(y) + h);
    // A finite y plus the offset can still overflow a float, so the sum is tested again.
    if (std::isfinite(ty)) write_ps_text(out, x, ty, id);
  }
  if (s.labels == 1 && label[0]) {
    // The label goes below, with a larger share of the text size: (10.35 + 5.08) * 10 is about
    // 154.3, so y 1000 becomes 845.
    float h = static_cast<float>((1.15 * text + r) * 10);
    float ty = static_cast<float>(static_cast<long double>(y) - h);
    if (std::isfinite(ty)) write_ps_text(out, x, ty, label);
  }
}

static void ps_write_body(std::ostream &out, const char *creator,
                          const PsSettings &s) {
  // Must come first: it writes header and title, sets the mapping all emitters use, and may move
  // the individuals to give elbow room.
  layout_ps_page(out, creator, s);
  if (s.frame) write_ps_frame(out);
  // Marriages come before individuals because later marks in PostScript paint over earlier ones.
  // Both arrays are used from index 1 up to and including the count.
  for (int i = 1; i <= mar_count; i++)
    if (mars[i].status != STATUS_REMOVED) ps_write_marriage(out, &mars[i]);
  // This option governs the texts as well: with icons off, neither identities nor labels are
  // written.
  if (s.icons == 1)
    for (int i = 1; i <= ind_count; i++)
      if (inds[i].status != STATUS_REMOVED) ps_write_individual(out, &inds[i], s);
  out << "showpage\n%%Trailer\ngrestore\nend\n%%EOF\n";
}

void write_ps_document(std::ostream &out, const char *creator,
                       const PsSettings &s) {
  // The classic locale keeps the decimal point and leaves out digit grouping, whatever the
  // program's locale; a comma in 0.502 would break the PostScript.
  out.imbue(std::locale::classic());
  // Written as a negation so that NaN also takes this path, which moves nothing and needs no
  // snapshot.
  if (!(s.elbow_room > 0)) {
    ps_write_body(out, creator, s);
    return;
  }
  PositionSnapshot snapshot;
  save_positions(&snapshot);
  if (!snapshot.saved) {
    // Without a copy the spread rows could not be put back: no elbow room.
    PsSettings plain = s;
    // With 0 here layout_ps_page skips apply_elbow_room, so the positions stay as they are.
    plain.elbow_room = 0;
    ps_write_body(out, creator, plain);
    return;
  }
  ps_write_body(out, creator, s);
  // Must follow the body, since every edge and symbol is mapped from the spread positions.
  restore_positions(&snapshot);
}

void write_ps_to_file(FILE *fp, const char *creator, const PsSettings &s) {
  if (!fp) return;
  std::ostringstream out;
  write_ps_document(out, creator, s);
  // The reference keeps the temporary string alive to the end of the function.
  const std::string &text = out.str();
  // The document is built in memory and written in one go. The stream stays open; closing it and
  // checking for errors are the caller's part.
  fwrite(text.data(), 1, text.size(), fp);
}
