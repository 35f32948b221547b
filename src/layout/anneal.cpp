// The simulated-annealing layout.
//
// A move costs one pass over all individuals for the expansion term: the
// positions are copied into contiguous arrays, the terms before and after
// a move are summed in one pass, and the positions taken in each row are
// found in a hash table keyed by the exact float bits of row and x. The
// random draws come in exactly the order of the plain algorithm, so a
// seeded run gives the same layout as the plain one.
#include "layout/anneal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "layout/energy.h"
#include "layout/placement.h"
#include "store/random.h"
#include "store/text_numbers.h"

void (*layout_anneal_seed)() = seed_random;

// A four-decimal step of n slots; 1 / n where four decimals give 0.
static float anneal_step(int n, double unit) {
  float s = static_cast<float>(std::floor(unit / n) / 10000);
  if (s == 0) s = static_cast<float>(unit / 10000 / n);
  return s;
}

static float anneal_node_step() { return anneal_step(highest_generation, 10000); }
static float anneal_half_row() { return anneal_step(highest_generation, 5000); }

float layout_grid_round(float v, int n) {
  float step = anneal_step(n, 10000);
  float top = static_cast<float>(1.0 - step);
  if (v >= top) return top;
  if (v <= step) return step;
  float f = static_cast<float>(n * (1.0 - v));
  int k = static_cast<int>(std::trunc(f + 100.5)) - 100;
  return static_cast<float>(step * static_cast<double>(n - k));
}

float random_grid_x(int n) { return layout_grid_round(random_unit(), n); }

void snap_marriage_to_row(Marriage *m) {
  double s = anneal_node_step();
  double ny = layout_grid_round(m->y, highest_generation);
  while (ny >= m->father->y || ny >= m->mother->y) ny -= s;
  m->y = static_cast<float>(ny);
}

void snap_individual_to_row(Individual *ind) {
  int g = highest_generation;
  float h = anneal_half_row();
  float top = static_cast<float>(1.0 - h);
  double ny;
  if (ind->y >= top) {
    ny = top;
  } else if (ind->y <= h) {
    ny = h;
  } else {
    float f = static_cast<float>(g * (1.0 - ind->y) + 0.5);
    int k = static_cast<int>(std::trunc(f + 100.5)) - 100;
    ny = static_cast<float>(h * (2.0 * (g - k) + 1));
  }
  if (ind->parents != nil_mar) {
    double node = ind->parents->y;
    while (ny >= node) ny -= 2.0 * h;
  }
  ind->y = static_cast<float>(ny);
}

bool is_x_taken_in_row(float x, int r) {
  for (int j = 1; j <= ind_count; j++)
    if (j != r && inds[j].y == inds[r].y && inds[j].x == x) return true;
  return false;
}

static bool anneal_position_ok(float v, bool *finite) {
  if (!std::isfinite(v)) {
    *finite = false;
    return false;
  }
  return v >= ANNEAL_LOW_BOUND && v <= ANNEAL_HIGH_BOUND;
}

int layout_check_annealing(char *msg, size_t n) {
  char scratch[8];
  if (!msg) {
    msg = scratch;
    n = sizeof scratch;
  }
  if (ind_count < 1) {
    snprintf(msg, n, "Annealing needs at least one individual.");
    return 0;
  }
  if (highest_generation < 1 || highest_generation > ANNEAL_MAX_GENERATIONS) {
    snprintf(msg, n, "Annealing needs 1 to %d generation rows; this pedigree has %d.",
             ANNEAL_MAX_GENERATIONS, highest_generation);
    return 0;
  }
  bool finite = true, near = true;
  for (int i = 1; i <= ind_count; i++) {
    bool x_ok = anneal_position_ok(inds[i].x, &finite);
    bool y_ok = anneal_position_ok(inds[i].y, &finite);
    near = near && x_ok && y_ok;
  }
  for (int i = 1; i <= mar_count; i++) {
    bool x_ok = anneal_position_ok(mars[i].x, &finite);
    bool y_ok = anneal_position_ok(mars[i].y, &finite);
    near = near && x_ok && y_ok;
  }
  if (!finite) {
    snprintf(msg, n, "Annealing needs finite positions; this pedigree has one "
                     "that is not a number.");
    return 0;
  }
  if (!near) {
    snprintf(msg, n, "Annealing needs positions near the drawing; this pedigree "
                     "has one beyond %g or %g.",
             static_cast<double>(ANNEAL_LOW_BOUND), static_cast<double>(ANNEAL_HIGH_BOUND));
    return 0;
  }
  return 1;
}

int layout_read_iterations(const char *text, int *iterations) {
  return read_leading_int(text, iterations);
}

// Positions taken in each row: (row number, x bits) -> number of
// individuals there. Open addressing with linear probing; a key whose count
// drops to 0 is deleted by backward shift, so at most N keys live at once.
struct AnnealTable {
  std::vector<uint64_t> keys;  // key of each slot
  std::vector<int> counts;     // individuals at that key; 0 = empty slot
  uint64_t mask;               // slots - 1, slots a power of two
};

// Float bits with -0 taken as +0, so that equal floats give equal keys.
static uint32_t anneal_bits(float v) {
  v += 0.0f;
  uint32_t b;
  memcpy(&b, &v, sizeof b);
  return b;
}

static uint64_t anneal_key(int row, float x) {
  return (static_cast<uint64_t>(row) << 32) | anneal_bits(x);
}

static uint64_t anneal_hash(uint64_t k) {
  k ^= k >> 33;
  k *= 0xff51afd7ed558ccdULL;
  k ^= k >> 33;
  return k;
}

static void anneal_table_init(AnnealTable *t, int n) {
  uint64_t size = 16;
  while (size < 2 * static_cast<uint64_t>(n)) size <<= 1;
  t->keys.assign(size, 0);
  t->counts.assign(size, 0);
  t->mask = size - 1;
}

static uint64_t anneal_slot(const AnnealTable *t, uint64_t key) {
  uint64_t i = anneal_hash(key) & t->mask;
  while (t->counts[i] != 0 && t->keys[i] != key) i = (i + 1) & t->mask;
  return i;
}

static int anneal_count(const AnnealTable *t, uint64_t key) {
  return t->counts[anneal_slot(t, key)];
}

static void anneal_add(AnnealTable *t, uint64_t key) {
  uint64_t i = anneal_slot(t, key);
  t->keys[i] = key;
  t->counts[i]++;
}

static void anneal_remove(AnnealTable *t, uint64_t key) {
  uint64_t i = anneal_slot(t, key);
  if (t->counts[i] == 0 || --t->counts[i] > 0) return;
  // Shift later members of the probe run back into the hole.
  for (uint64_t j = (i + 1) & t->mask; t->counts[j] != 0; j = (j + 1) & t->mask) {
    uint64_t home = anneal_hash(t->keys[j]) & t->mask;
    bool stays = i <= j ? (home > i && home <= j) : (home > i || home <= j);
    if (stays) continue;
    t->keys[i] = t->keys[j];
    t->counts[i] = t->counts[j];
    t->counts[j] = 0;
    i = j;
  }
}

// The state of one run, kept between runs so that nothing is allocated
// inside the loop; arrays are indexed like inds (entry 0 unused).
struct AnnealRun {
  std::vector<float> xs, ys;     // positions copied out of the records
  std::vector<int> ids;          // idx of each individual
  std::vector<int> row;          // row number of each individual (by exact y)
  std::vector<int> row_size;     // individuals in each row
  std::vector<char> shared_idx;  // 1 when another individual has the same idx
  std::vector<float> grid;       // distinct x values random_grid_x can give
  AnnealTable taken;             // positions taken in each row
  int slots;                     // grid of the moves
};

static AnnealRun run;  // the state of the present (or last) run

// slots = 3 x the largest number of individuals on one row centre; at
// least one individual per row, so that the grid has a step.
static int anneal_count_slots() {
  int g = highest_generation;
  float h = anneal_half_row();
  std::unordered_map<uint32_t, int> centre;
  std::vector<int> counter(g, 0);
  for (int k = 0; k < g; k++)
    centre.emplace(anneal_bits(static_cast<float>(h * (2.0 * k + 1))), k);
  for (int i = 1; i <= ind_count; i++) {
    auto it = centre.find(anneal_bits(inds[i].y));
    if (it != centre.end()) counter[it->second]++;
  }
  int widest = 1;
  for (int c : counter) widest = std::max(widest, c);
  return 3 * widest;
}

// Copies the positions out and builds the rows and the taken table.
static void anneal_build_rows() {
  int n = ind_count;
  run.xs.assign(n + 1, 0);
  run.ys.assign(n + 1, 0);
  run.ids.assign(n + 1, 0);
  run.row.assign(n + 1, 0);
  run.row_size.clear();
  std::unordered_map<uint32_t, int> rows;
  std::unordered_map<int, int> idx_uses;
  for (int i = 1; i <= n; i++) {
    run.xs[i] = inds[i].x;
    run.ys[i] = inds[i].y;
    run.ids[i] = inds[i].idx;
    auto it = rows.emplace(anneal_bits(inds[i].y), static_cast<int>(rows.size()));
    if (it.second) run.row_size.push_back(0);
    run.row[i] = it.first->second;
    run.row_size[run.row[i]]++;
    idx_uses[inds[i].idx]++;
  }
  run.shared_idx.assign(n + 1, 0);
  for (int i = 1; i <= n; i++) run.shared_idx[i] = idx_uses[inds[i].idx] > 1;
  anneal_table_init(&run.taken, n);
  for (int i = 1; i <= n; i++) anneal_add(&run.taken, anneal_key(run.row[i], run.xs[i]));
}

// Every value random_grid_x can give, once each.
static void anneal_build_grid() {
  run.grid.resize(RANDOM_MAX + 1);
  for (int k = 0; k <= RANDOM_MAX; k++)
    run.grid[k] = layout_grid_round(static_cast<float>(k / 32767.0), run.slots);
  std::sort(run.grid.begin(), run.grid.end());
  run.grid.erase(std::unique(run.grid.begin(), run.grid.end()), run.grid.end());
}

static void anneal_set_x(int i, float x) {
  inds[i].x = x;
  run.xs[i] = x;
}

// Moves i in the taken table from its present x to x.
static void anneal_retake(int i, float x) {
  anneal_remove(&run.taken, anneal_key(run.row[i], run.xs[i]));
  anneal_add(&run.taken, anneal_key(run.row[i], x));
  anneal_set_x(i, x);
}

// Another individual with another idx stands exactly at i's position.
static bool anneal_has_duplicate(int i) {
  if (!run.shared_idx[i])
    return anneal_count(&run.taken, anneal_key(run.row[i], run.xs[i])) > 1;
  for (int j = 1; j <= ind_count; j++)
    if (run.ids[j] != run.ids[i] && run.xs[j] == run.xs[i] && run.ys[j] == run.ys[i])
      return true;
  return false;
}

// separate_duplicates through the table.
static void anneal_separate(int i) {
  while (anneal_has_duplicate(i)) {
    double u = random_unit();
    anneal_retake(i, static_cast<float>(run.xs[i] + std::floor((u - 0.5) * 100) / 10000));
  }
}

// is_x_taken_in_row through the table.
static bool anneal_taken(float x, int r) {
  int c = anneal_count(&run.taken, anneal_key(run.row[r], x));
  return c - (run.xs[r] == x ? 1 : 0) > 0;
}

// Whether r's row has a grid value that no other individual takes; only a
// row with at least as many others as grid values can lack one.
static bool anneal_row_has_room(int r) {
  if (run.row_size[run.row[r]] - 1 < static_cast<int>(run.grid.size())) return true;
  for (float v : run.grid)
    if (!anneal_taken(v, r)) return true;
  return false;
}

typedef double AnnealPair __attribute__((vector_size(16)));       // before, after
typedef float AnnealPairF __attribute__((vector_size(8)));
typedef long long AnnealPairMask __attribute__((vector_size(16)));

// One lane per position of the moving individual: each is the float sum of
// its own term in index order (the addition in double, the running sum
// rounded to float), exactly as two separate passes would give; one
// division and one step of the addition chain serve both.
void layout_expansion_sums(const float *xs, const float *ys, const int *ids,
                           int n, int id, float y, float x_before,
                           float x_after, float *before, float *after) {
  const AnnealPair px = {x_before, x_after};
  const AnnealPair floor_ = {pair_floor, pair_floor};
  const AnnealPair cap = {pair_cap, pair_cap};
  const AnnealPair one = {1.0, 1.0};
  const AnnealPairMask zero = {0, 0};
  const double yd = y;
  AnnealPair sum = {0, 0};
  for (int j = 0; j < n; j++) {
    double dy = yd - ys[j];
    AnnealPair dx = px - static_cast<double>(xs[j]);
    AnnealPair d2 = dx * dx + dy * dy;
    AnnealPairMask far = d2 > floor_;
    AnnealPair q = far ? one / (far ? d2 : one) : cap;
    AnnealPairMask other = zero - static_cast<long long>(ids[j] != id);
    q = reinterpret_cast<AnnealPair>(reinterpret_cast<AnnealPairMask>(q) & other);
    sum = __builtin_convertvector(__builtin_convertvector(sum + q, AnnealPairF),
                                  AnnealPair);
  }
  *before = static_cast<float>(sum[0]);
  *after = static_cast<float>(sum[1]);
}

// Weighted energy of one individual: a float sum in the order
// contraction, edges, sibship, expansion.
static float anneal_weighted(const float w[4], float c, float e, float s, float x) {
  float sum = 0;
  sum += static_cast<double>(w[0]) * c;
  sum += static_cast<double>(w[1]) * e;
  sum += static_cast<double>(w[2]) * s;
  sum += static_cast<double>(w[3]) * x;
  return sum;
}

// Steps 1 to 9 of a run: seed, pair values, rows, slots, duplicates, nodes.
static void anneal_set_up() {
  int n = ind_count;
  layout_anneal_seed();
  pair_cap = static_cast<float>(static_cast<double>(n) * n / 0.1111);
  pair_floor = static_cast<float>(1.0 / pair_cap);
  for (int m = 1; m <= mar_count; m++) snap_marriage_to_row(&mars[m]);
  for (int i = 1; i <= n; i++) snap_individual_to_row(&inds[i]);
  run.slots = anneal_count_slots();
  anneal_build_rows();
  for (int i = 1; i <= n; i++) anneal_separate(i);
  place_all_marriage_nodes();
  anneal_build_grid();
}

// One move of a random individual; returns true when it was accepted.
static bool anneal_move(const float w[4], float temperature) {
  const int n = ind_count;
  int r = random_int(1, n);
  Individual *ind = &inds[r];
  // A row without a free grid value would make the draw endless.
  if (!anneal_row_has_room(r)) return false;
  float c0 = contraction_energy(ind), e0 = edge_energy(ind), s0 = sibship_energy(ind);
  float x_old = ind->x, x_new;
  do {
    x_new = random_grid_x(run.slots);
  } while (anneal_taken(x_new, r));
  anneal_set_x(r, x_new);
  place_marriage_nodes_of(ind);
  float c1 = contraction_energy(ind), e1 = edge_energy(ind), s1 = sibship_energy(ind);
  float sum0, sum1;
  layout_expansion_sums(run.xs.data() + 1, run.ys.data() + 1, run.ids.data() + 1, n,
                        run.ids[r], run.ys[r], x_old, x_new, &sum0, &sum1);
  float before = anneal_weighted(w, c0, e0, s0, static_cast<float>((1.0 / n) * sum0));
  float after = anneal_weighted(w, c1, e1, s1, static_cast<float>((1.0 / n) * sum1));
  float de = after - before;
  bool accept = de < 0;
  if (!accept) {
    float l = static_cast<float>(std::log(static_cast<double>(random_unit())));
    accept = -static_cast<double>(l) * temperature > de;
  }
  anneal_set_x(r, x_old);
  if (accept) anneal_retake(r, x_new);
  place_marriage_nodes_of(ind);
  return accept;
}

int anneal_layout(int iterations, float t0, float cooling, float contraction_w,
                  float expansion_w, float edges_w, float sibship_w) {
  if (!layout_check_annealing(nullptr, 0)) return 0;
  anneal_set_up();
  const float w[4] = {contraction_w, edges_w, sibship_w, expansion_w};
  float temperature = t0;
  for (int it = 0; it < iterations; it++)
    if (anneal_move(w, temperature)) temperature *= cooling;
  return 1;
}
