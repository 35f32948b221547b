// Tests of the simulated-annealing layout: row geometry, set-up, the
// refusals, and the fast run against a plain implementation of the
// algorithm written here, seeded alike.
#include "layout/anneal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "layout/energy.h"
#include "layout/placement.h"
#include "pedigree_builder.h"
#include "store/random.h"

namespace {

unsigned long test_seed = 1;
void TestSeed() { seed_random_with(test_seed); }

struct SeededRuns : testing::Test {
  void SetUp() override { layout_anneal_seed = TestSeed; }
  void TearDown() override { layout_anneal_seed = seed_random; }
};

// ---- The plain algorithm, step by step, with the plain scans.

float PlainWeighted(const float w[4], const Individual *ind) {
  float sum = 0;
  sum += static_cast<double>(w[0]) * contraction_energy(ind);
  sum += static_cast<double>(w[1]) * edge_energy(ind);
  sum += static_cast<double>(w[2]) * sibship_energy(ind);
  sum += static_cast<double>(w[3]) * expansion_energy(ind);
  return sum;
}

int PlainSlots() {
  int g = highest_generation;
  float h = static_cast<float>(std::floor(5000.0 / g) / 10000);
  std::vector<int> counter(g, 0);
  for (int i = 1; i <= ind_count; i++)
    for (int k = 0; k < g; k++)
      if (static_cast<float>(h * (2.0 * k + 1)) == inds[i].y) {
        counter[k]++;
        break;
      }
  int widest = *std::max_element(counter.begin(), counter.end());
  return 3 * std::max(widest, 1);
}

void PlainAnneal(int iterations, float t0, float cooling, float cw, float xw,
                 float ew, float sw) {
  int n = ind_count;
  TestSeed();
  pair_cap = static_cast<float>(static_cast<double>(n) * n / 0.1111);
  pair_floor = static_cast<float>(1.0 / pair_cap);
  float t = t0;
  for (int m = 1; m <= mar_count; m++) snap_marriage_to_row(&mars[m]);
  for (int i = 1; i <= n; i++) snap_individual_to_row(&inds[i]);
  int slots = PlainSlots();
  for (int i = 1; i <= n; i++) separate_duplicates(&inds[i]);
  place_all_marriage_nodes();
  std::vector<float> grid;
  for (int k = 0; k <= RANDOM_MAX; k++)
    grid.push_back(layout_grid_round(static_cast<float>(k / 32767.0), slots));
  const float w[4] = {cw, ew, sw, xw};
  for (int it = 0; it < iterations; it++) {
    int r = random_int(1, n);
    Individual *ind = &inds[r];
    bool room = false;
    for (float v : grid) room = room || !is_x_taken_in_row(v, r);
    if (!room) continue;
    float before = PlainWeighted(w, ind);
    float x_old = ind->x, x_new;
    do x_new = random_grid_x(slots); while (is_x_taken_in_row(x_new, r));
    ind->x = x_new;
    place_marriage_nodes_of(ind);
    float de = PlainWeighted(w, ind) - before;
    bool accept = de < 0;
    if (!accept) {
      float l = static_cast<float>(std::log(static_cast<double>(random_unit())));
      accept = -static_cast<double>(l) * t > de;
    }
    if (accept)
      t = t * cooling;
    else
      ind->x = x_old;
    place_marriage_nodes_of(ind);
  }
}

// ---- Random small pedigrees, with shared positions, rows and idx.

void RandomPedigree(std::mt19937 &rng, int n, int g) {
  builder_start(n, n, g);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const float spots[] = {0.25f, 0.5f, 0.5f, 0.125f};
  for (int i = 1; i <= n; i++) {
    float x = rng() % 3 == 0 ? spots[rng() % 4] : unit(rng);
    float y = rng() % 3 == 0 ? spots[rng() % 4] : unit(rng);
    Individual *ind = builder_ind(1 + rng() % g, x, y);
    if (rng() % 10 == 0) ind->status = STATUS_REMOVED;
    if (i > 1 && rng() % 15 == 0) ind->idx = 1 + rng() % (i - 1);
  }
  int marriages = n / 3;
  for (int k = 0; k < marriages; k++) {
    int f = rng() % (n + 1), m = 1 + rng() % n;
    Marriage *mar = builder_mar(f, m, unit(rng), unit(rng));
    for (int c = 1 + rng() % n, tries = rng() % 4; tries > 0; tries--, c = 1 + rng() % n)
      if (inds[c].parents == nil_mar && c != f && c != m) builder_child(mar, c);
  }
}

struct Layout {
  std::vector<float> v;
};

Layout Take() {
  Layout l;
  for (int i = 1; i <= ind_count; i++) {
    l.v.push_back(inds[i].x);
    l.v.push_back(inds[i].y);
  }
  for (int m = 1; m <= mar_count; m++) {
    l.v.push_back(mars[m].x);
    l.v.push_back(mars[m].y);
  }
  return l;
}

bool SameBits(const Layout &a, const Layout &b) {
  return a.v.size() == b.v.size() &&
         memcmp(a.v.data(), b.v.data(), a.v.size() * sizeof(float)) == 0;
}

TEST_F(SeededRuns, FastRunEqualsThePlainAlgorithmBitForBit) {
  std::mt19937 rng(2024);
  struct Schedule { int iterations; float t0, cooling, cw, xw, ew, sw; } schedules[] = {
      {300, 20.0f, 0.95f, 0.01f, 0.01f, 100.0f, 25.0f},
      {300, 0.5f, 1.0f, 1.0f, 5.0f, 1.0f, 1.0f},
      {200, 0.0f, 0.9f, 0.0f, 1.0f, 0.0f, 0.0f},
  };
  for (int round = 0; round < 30; round++) {
    int n = 1 + rng() % 30, g = 1 + rng() % 6;
    RandomPedigree(rng, n, g);
    const Schedule &s = schedules[round % 3];
    test_seed = 100 + round;
    PositionSnapshot start;
    save_positions(&start);
    ASSERT_EQ(1, anneal_layout(s.iterations, s.t0, s.cooling, s.cw, s.xw, s.ew, s.sw));
    Layout fast = Take();
    float fast_cap = pair_cap;
    restore_positions(&start);
    PlainAnneal(s.iterations, s.t0, s.cooling, s.cw, s.xw, s.ew, s.sw);
    EXPECT_TRUE(SameBits(fast, Take())) << "round " << round << " n " << n;
    EXPECT_EQ(fast_cap, pair_cap);
  }
}

}  // namespace
