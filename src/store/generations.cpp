// Generation numbers after insertion and the first layout by rows.
#include "store/generations.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <vector>

#include "store/store.h"

// A married individual none of whose marriages has a child gets this less
// one, as it always did: there is no child row to put it above.
static const int GENERATIONS_CHILDLESS = 100;

void reset_generations() {
  for (int a = ind_count; a >= 1; a--) {
    Individual *ind = &inds[a];
    if (ind->marriages == nil_marlist) continue;
    int g = INT_MAX;  // above any generation, so deep pedigrees come out right
    for (MarListNode *c = ind->marriages; c != nil_marlist; c = c->next)
      for (IndListNode *k = c->mar->children; k != nil_indlist; k = k->next)
        if (k->ind->generation < g) g = k->ind->generation;
    if (g == INT_MAX) g = GENERATIONS_CHILDLESS;
    ind->generation = g - 1;
  }
  generations_reset = 1;
}

// State of one place_by_generation call.
struct GenerationsWork {
  int rows;                     // G
  double half;                  // h, half a row
  bool unique_idx;              // every idx names its own record in ind_by_idx
  std::vector<int> level;       // level of each marriage (0: none)
  std::vector<int> by_gen;      // individuals of rows 1..G by (generation, index)
  std::vector<int> by_level;    // marriages of levels 1..G by (level, index)
  std::vector<int> row;         // the row being built, left to right
  std::vector<int> in_row;      // k while the individual stands in row k
  std::vector<int> first_before, last_before, next_before;  // founders' chains
};

static int generations_of(const Individual *ind) {
  return ind == nil_ind ? 0 : ind->generation;
}

static void generations_bucket(GenerationsWork &w) {
  w.level.assign(mar_count + 1, 0);
  for (int i = 1; i <= mar_count; i++) {
    int lv = std::max(generations_of(mars[i].father),
                      generations_of(mars[i].mother));
    if (mars[i].father == nil_ind || mars[i].mother == nil_ind) lv = 0;
    w.level[i] = lv;
    if (lv >= 1 && lv <= w.rows) w.by_level.push_back(i);
  }
  for (int i = 1; i <= ind_count; i++)
    if (inds[i].generation >= 1 && inds[i].generation <= w.rows)
      w.by_gen.push_back(i);
  std::stable_sort(w.by_gen.begin(), w.by_gen.end(), [](int a, int b) {
    return inds[a].generation < inds[b].generation;
  });
  std::stable_sort(w.by_level.begin(), w.by_level.end(),
                   [&w](int a, int b) { return w.level[a] < w.level[b]; });
}

static bool generations_idx_unique() {
  if (ind_by_idx == nullptr) return false;
  for (int i = 1; i <= ind_count; i++) {
    int idx = inds[i].idx;
    if (idx < 0 || idx > idx_bound || ind_by_idx[idx] != &inds[i]) return false;
  }
  return true;
}

// Inserts ind before the first entry whose x is greater, else at the end.
static void generations_insert_by_x(std::vector<int> &row, int ind) {
  float x = inds[ind].x;
  auto at = std::find_if(row.begin(), row.end(),
                         [x](int e) { return inds[e].x > x; });
  row.insert(at, ind);
}

// Orders a row by x as insertion one by one would: a stable sort, unless
// a NaN (never greater, never less) makes the order not a sort at all.
static void generations_order_by_x(std::vector<int> &row) {
  bool nan = std::any_of(row.begin(), row.end(),
                         [](int e) { return std::isnan(inds[e].x); });
  if (!nan) {
    std::stable_sort(row.begin(), row.end(),
                     [](int a, int b) { return inds[a].x < inds[b].x; });
    return;
  }
  std::vector<int> sorted;
  for (int e : row) generations_insert_by_x(sorted, e);
  row.swap(sorted);
}

// Row 1 takes the mean x of its level-1 marriages, half a row above them.
static void generations_row_one(GenerationsWork &w, size_t &next) {
  w.row.clear();
  for (; next < w.by_gen.size() && inds[w.by_gen[next]].generation == 1; next++) {
    Individual *ind = &inds[w.by_gen[next]];
    int count = 0;
    double sum = 0, ymax = 0;
    for (MarListNode *c = ind->marriages; c != nil_marlist; c = c->next) {
      int m = static_cast<int>(c->mar - mars);
      if (m < 1 || m > mar_count || w.level[m] != 1) continue;
      count++;
      sum += c->mar->x;
      if (c->mar->y > ymax) ymax = c->mar->y;
    }
    if (count > 0) {
      ind->x = static_cast<float>(sum / count);
      ind->y = static_cast<float>(ymax + w.half);
    } else {
      // Without a marriage to stand above it still belongs on row 1, not
      // at y = 0 below the drawing.
      printf("ind of gen 0 has no marriage in level 1!!!\n");
      ind->y = static_cast<float>(1.0 - w.half);
    }
    w.row.push_back(w.by_gen[next]);
  }
  generations_order_by_x(w.row);
  size_t n = w.row.size();
  for (size_t r = 1; r <= n; r++)
    inds[w.row[r - 1]].x = static_cast<float>(static_cast<double>(r) / (n + 1));
}

// Level-1 marriages, spread evenly in index order on the first boundary.
static void generations_level_one(GenerationsWork &w, size_t &next) {
  size_t first = next;
  while (next < w.by_level.size() && w.level[w.by_level[next]] == 1) next++;
  double m_count = static_cast<double>(next - first);
  for (size_t t = 1; first + t - 1 < next; t++) {
    Marriage *m = &mars[w.by_level[first + t - 1]];
    m->y = static_cast<float>(1.0 - 1.0 / w.rows);
    m->x = static_cast<float>(static_cast<double>(t) / (m_count + 1));
  }
}

// A founder's spouse in its first marriage (nil_ind when it has none).
static const Individual *generations_spouse(const Individual *ind) {
  if (ind->marriages == nil_marlist) return nil_ind;
  const Marriage *m = ind->marriages->mar;
  if (m == nullptr || m->father == nil_ind || m->mother == nil_ind) return nil_ind;
  if (ind->idx != m->father->idx && ind->idx != m->mother->idx)
    fputs("ind is not a spouse in its own marriage!", stdout);
  return ind->idx == m->father->idx ? m->mother : m->father;
}

static int generations_index_of(const Individual *ind) {
  if (ind == nil_ind || ind <= inds || ind > inds + ind_count) return 0;
  return static_cast<int>(ind - inds);
}

// Each founder in turn goes just before the first entry with its spouse's
// idx, one scan per founder: for a store whose idx values are not unique.
static void generations_founders_literal(GenerationsWork &w,
                                         const std::vector<int> &founders) {
  for (int f : founders) {
    const Individual *s = generations_spouse(&inds[f]);
    auto at = w.row.end();
    if (s != nil_ind)
      at = std::find_if(w.row.begin(), w.row.end(),
                        [s](int e) { return inds[e].idx == s->idx; });
    w.row.insert(at, f);
  }
}

// The same order without shifting: a founder joins the chain of those
// standing before its spouse (or the row's tail), and the row is read
// out with every chain before its anchor, depth first.
static void generations_founders_fast(GenerationsWork &w, int k,
                                      const std::vector<int> &founders) {
  for (int e : w.row) w.in_row[e] = k;
  std::vector<int> roots(w.row);
  for (int f : founders) {
    int a = generations_index_of(generations_spouse(&inds[f]));
    if (a != 0 && w.in_row[a] == k) {
      if (w.first_before[a] == 0) w.first_before[a] = f;
      else w.next_before[w.last_before[a]] = f;
      w.last_before[a] = f;
    } else {
      roots.push_back(f);
    }
    w.in_row[f] = k;
  }
  w.row.clear();
  std::vector<std::pair<int, int>> stack;  // entry, next of its chain to read
  for (int r : roots) {
    stack.push_back({r, w.first_before[r]});
    while (!stack.empty()) {
      int entry = stack.back().first, before = stack.back().second;
      if (before == 0) {
        w.row.push_back(entry);
        stack.pop_back();
      } else {
        stack.back().second = w.next_before[before];
        stack.push_back({before, w.first_before[before]});
      }
    }
  }
}

// Row k: children under their parents' node ordered by x, then the
// married-in founders beside their spouses; spread evenly.
static void generations_row(GenerationsWork &w, int k, size_t &next) {
  w.row.clear();
  std::vector<int> founders;
  for (; next < w.by_gen.size() && inds[w.by_gen[next]].generation == k; next++) {
    int i = w.by_gen[next];
    Individual *ind = &inds[i];
    if (ind->parents != nil_mar && ind->parents != nullptr) {
      ind->x = ind->parents->x;
      ind->y = static_cast<float>(ind->parents->y - w.half);
      w.row.push_back(i);
    } else {
      founders.push_back(i);
    }
  }
  generations_order_by_x(w.row);
  if (w.unique_idx) generations_founders_fast(w, k, founders);
  else generations_founders_literal(w, founders);
  float founder_y = static_cast<float>(1.0 - static_cast<double>(k) / w.rows + w.half);
  for (int f : founders) inds[f].y = founder_y;
  size_t n = w.row.size();
  double step = 1.0 / static_cast<double>(n + 1);
  for (size_t r = 1; r <= n; r++)
    inds[w.row[r - 1]].x = static_cast<float>(static_cast<double>(r) * step);
}

// Marriages of level k, between their spouses on the boundary below row k.
static void generations_marriages(GenerationsWork &w, int k, size_t &next) {
  float y = static_cast<float>(1.0 - static_cast<double>(k) / w.rows);
  for (; next < w.by_level.size() && w.level[w.by_level[next]] == k; next++) {
    Marriage *m = &mars[w.by_level[next]];
    m->x = static_cast<float>((static_cast<double>(m->father->x) + m->mother->x) * 0.5);
    m->y = y;
  }
}

// Rows are built by sorting and chaining, not by insertion into shifting
// arrays, and only the rows and levels that occur are visited: n log n.
void place_by_generation() {
  reset_generations();
  if (highest_generation < 1) return;
  GenerationsWork w;
  w.rows = highest_generation;
  w.half = 0.5 / w.rows;
  w.unique_idx = generations_idx_unique();
  generations_bucket(w);
  w.in_row.assign(ind_count + 1, 0);
  w.first_before.assign(ind_count + 1, 0);
  w.last_before.assign(ind_count + 1, 0);
  w.next_before.assign(ind_count + 1, 0);
  size_t ni = 0, nm = 0;
  generations_level_one(w, nm);
  generations_row_one(w, ni);
  while (ni < w.by_gen.size() || nm < w.by_level.size()) {
    int k = INT_MAX;
    if (ni < w.by_gen.size()) k = inds[w.by_gen[ni]].generation;
    if (nm < w.by_level.size()) k = std::min(k, w.level[w.by_level[nm]]);
    generations_row(w, k, ni);
    if (k == w.rows) break;
    generations_marriages(w, k, nm);
  }
}
