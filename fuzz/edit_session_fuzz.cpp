// Fuzz target of what a user does with an opened file. The input is an
// own-format file; the bytes behind its last record line are an edit
// script of four-byte steps (a default script when there are none):
// presses and drags in the view under each motion mode, subtree drags,
// removals, colour walks and hiding, Align, Set all and Unhide all. Then
// Tidy and, when the pedigree qualifies, the annealing dialog's energies
// and a short seeded annealing run.
// The EPS document is written to memory with and without elbow room after
// the edits and at the end, and must leave every position bit for bit as
// it was; the pedigree must survive a save and a load at both points.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "layout/anneal.h"
#include "layout/energy.h"
#include "layout/tidy.h"
#include "postscript/ps_document.h"
#include "postscript/ps_settings.h"
#include "store/qlmc_format.h"
#include "store/random.h"
#include "store/store.h"
#include "view/drawing_core.h"
#include "view/edits.h"
#include "view/mapping.h"
#include "view/moves.h"
#include "view/paint.h"
#include "view/picking.h"

// The view's size in pixels, as the main window first shows it.
static const int edit_fuzz_view_size = 610;

// ---------------------------------------------------------------------
// The view: what moves and edits paint, and the whole draw, go through
// the view's own drawing code onto a surface that only checks that every
// pixel coordinate fits the 16 bits the window system draws with.

class EditFuzzSurface : public ViewSurface {
 public:
  void color_index(int) override {}
  void color_rgb(unsigned char, unsigned char, unsigned char) override {}
  void line(int x1, int y1, int x2, int y2) override { check({x1, y1, x2, y2}); }
  void rect(int x, int y, int w, int h) override { check({x, y, w, h}); }
  void rectf(int x, int y, int w, int h) override { check({x, y, w, h}); }
  void pie(int x, int y, int w, int h, double, double) override {
    check({x, y, w, h});
  }
  void arc(int x, int y, int w, int h, double, double) override {
    check({x, y, w, h});
  }
  void polygon(int x0, int y0, int x1, int y1, int x2, int y2, int x3,
               int y3) override {
    check({x0, y0, x1, y1, x2, y2, x3, y3});
  }
  void loop(int x0, int y0, int x1, int y1, int x2, int y2, int x3,
            int y3) override {
    check({x0, y0, x1, y1, x2, y2, x3, y3});
  }

 private:
  static void check(std::initializer_list<int> values) {
    for (int v : values)
      if (v < -32768 || v > 32767)
        fuzz_fail("the view draws at the pixel coordinate %d", v);
  }
};

class EditFuzzPainter : public ViewPainter {
 public:
  void draw_individual(Individual *ind, int colour) override {
    view_draw_individual(ind, colour);
  }
  void draw_marriage(Marriage *m, int colour) override {
    view_draw_marriage(m, colour);
  }
  void erase_individual_symbol(Individual *ind, int colour) override {
    view_erase_individual_symbol(ind, colour);
  }
};

static EditFuzzSurface edit_fuzz_surface;
static EditFuzzPainter edit_fuzz_painter;

// ---------------------------------------------------------------------
// The edit script

// The window point of an individual (a below 128) or of a marriage node,
// chosen by a among those there are.
static void edit_fuzz_object_point(uint8_t a, int *px, int *py) {
  float x = 0.5f, y = 0.5f;
  if ((a & 0x80) && mar_count > 0) {
    const Marriage &m = mars[(a & 0x7f) % mar_count + 1];
    x = m.x, y = m.y;
  } else if (ind_count > 0) {
    const Individual &ind = inds[(a & 0x7f) % ind_count + 1];
    x = ind.x, y = ind.y;
  }
  *px = to_screen_x(x);
  *py = to_screen_y(y);
}

// A window point from two bytes, reaching a little beyond the view.
static int edit_fuzz_pixel(uint8_t b) { return b * 3 - 80; }

static void edit_fuzz_press(int button, uint8_t a) {
  int px, py;
  edit_fuzz_object_point(a, &px, &py);
  PickFields fields;
  view_press(button, px, py, &fields);
}

static void edit_fuzz_drag(int button, uint8_t a, uint8_t b, uint8_t c) {
  edit_mode = EDIT_NONE;
  edit_fuzz_press(button, a);
  view_drag(edit_fuzz_pixel(b), edit_fuzz_pixel(c));
  view_release();
}

// One step: op picks the command, a the object, b and c the rest.
static void edit_fuzz_step(uint8_t op, uint8_t a, uint8_t b, uint8_t c) {
  switch (op % 10) {
    case 0: case 1: case 2: case 3:  // a drag under each motion mode
      motion_mode = op % 10;
      edit_fuzz_drag(VIEW_LEFT, a, b, c);
      break;
    case 4: edit_fuzz_drag(VIEW_MIDDLE, a, b, c); break;
    case 5:  // remove family, individual or marriage
      edit_mode = EDIT_REMOVE_FAMILY + b % 3;
      edit_fuzz_press(VIEW_LEFT, a);
      break;
    case 6:  // the six colour walks and Hide color
      edit_mode = EDIT_DROP_DOWNWARD + b % 7;
      edit_fuzz_press(VIEW_LEFT, a);
      break;
    case 7: align_rows(); break;
    case 8: set_all_colors(a, b, c); break;
    case 9: unhide_all(); break;
  }
  edit_mode = EDIT_NONE;
}

// Used when the input holds no script: two bytes for the annealing run,
// then each kind of step once or twice.
static const uint8_t edit_fuzz_default_script[] = {
    100, 1,  // annealing: 200 iterations, seed 1
    0,   1,   100, 100, 1,   2,    150, 90,  2, 3,   60,  200,
    3,   128, 120, 120, 3,   1,    0,   0,   4, 1,   130, 140,
    4,   129, 90,  90,  6,   0,    0,   0,   6, 4,   1,   0,
    6,   2,   6,   0,   7,   0,    0,   0,   9, 0,   0,   0,
    5,   3,   1,   0,   5,   130,  2,   0,   5, 2,   0,   0,
    8,   255, 0,   128};

// ---------------------------------------------------------------------
// Layouts and output

static void edit_fuzz_seed() {}  // the script seeds before the run

// What the annealing dialog shows before a run: the four energy terms and
// their sum under its default weights.
static void edit_fuzz_dialog_energies() {
  float e[4];
  compute_energy_terms(&e[0], &e[1], &e[2], &e[3]);
  const char *weights[4] = {"0.01", "0.01", "100.0", "25.0"};
  char text[64];
  for (float v : e) layout_format_energy(v, text, sizeof text);
  layout_format_energy(layout_weighted_energy(weights, e), text, sizeof text);
}

static void edit_fuzz_layouts(const uint8_t *script, size_t n) {
  tidy_layout();
  if (!layout_check_annealing(nullptr, 0)) return;
  edit_fuzz_dialog_energies();
  int iterations = n > 0 ? 2 * script[0] : 100;
  seed_random_with(n > 1 ? script[1] : 1);
  // The annealing dialog's defaults.
  anneal_layout(iterations, 20.0f, 0.95f, 0.01f, 0.01f, 100.0f, 25.0f);
}

static std::vector<float> edit_fuzz_positions() {
  std::vector<float> p;
  for (int i = 1; i <= ind_count; i++) p.insert(p.end(), {inds[i].x, inds[i].y});
  for (int i = 1; i <= mar_count; i++) p.insert(p.end(), {mars[i].x, mars[i].y});
  return p;
}

// The EPS document with identities and labels, without and with elbow room.
static void edit_fuzz_eps() {
  for (float elbow : {0.0f, 20.0f}) {
    PsSettings s = default_ps_settings();
    s.labels = 1;
    s.elbow_room = elbow;
    std::vector<float> before = edit_fuzz_positions();
    std::ostringstream out;
    write_ps_document(out, "quilmark", s);
    std::vector<float> after = edit_fuzz_positions();
    if (!before.empty() &&
        memcmp(before.data(), after.data(), before.size() * sizeof(float)) != 0)
      fuzz_fail("the EPS document (elbow room %g) changes a position",
                static_cast<double>(elbow));
    const std::string &text = out.str();
    if (text.size() < 6 || text.compare(text.size() - 6, 6, "%%EOF\n") != 0)
      fuzz_fail("the EPS document (elbow room %g) does not end with %%%%EOF",
                static_cast<double>(elbow));
  }
}

// The whole view drawn, the EPS documents, and what a save writes now.
static void edit_fuzz_outputs(FuzzImage *image, std::string *file) {
  view_draw(edit_fuzz_view_size, edit_fuzz_view_size);
  edit_fuzz_eps();
  *image = fuzz_expected_image();
  *file = fuzz_write_file_text();
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  view_surface = &edit_fuzz_surface;
  view_painter = &edit_fuzz_painter;
  layout_anneal_seed = edit_fuzz_seed;
  x_min_limit = 0.02f;  // as the program sets them at start
  x_max_limit = 0.98f;
  set_view_scale(edit_fuzz_view_size, edit_fuzz_view_size);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz_context = "the load";
  picked_individual = nullptr;
  picked_marriage = nullptr;
  clear_pedigree();
  size_t end = 0;
  if (fuzz_load(data, size, FORMAT_QLMC, &end) != 1) return 0;
  const uint8_t *script = data + end;
  size_t n = size - end;
  if (n == 0) {
    script = edit_fuzz_default_script;
    n = sizeof edit_fuzz_default_script;
  }
  fuzz_context = "the edits";
  for (size_t k = 2; k + 4 <= n; k += 4)
    edit_fuzz_step(script[k], script[k + 1], script[k + 2], script[k + 3]);
  FuzzImage edited, laid_out;
  std::string edited_file, laid_out_file;
  edit_fuzz_outputs(&edited, &edited_file);
  fuzz_context = "Tidy and Annealing";
  edit_fuzz_layouts(script, n);
  edit_fuzz_outputs(&laid_out, &laid_out_file);
  fuzz_context = "the save after the edits";
  fuzz_check_reads_back(edited_file, edited);
  fuzz_context = "the save after the layouts";
  fuzz_check_reads_back(laid_out_file, laid_out);
  clear_pedigree();
  return 0;
}
