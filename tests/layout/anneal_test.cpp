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
#include <set>
#include <vector>

#include "layout/energy.h"
#include "layout/placement.h"
#include "pedigree_builder.h"
#include "store/random.h"

namespace {

// The seed hook takes no argument, so the seed travels through this variable. A test sets it
// before a run, and TestSeed reads it at the moment of the call.
unsigned long test_seed = 1;
void TestSeed() { seed_random_with(test_seed); }

// Makes anneal_layout start from test_seed. PlainAnneal calls TestSeed itself, so both runs draw
// the same sequence.
struct SeededRuns : testing::Test {
  void SetUp() override { layout_anneal_seed = TestSeed; }
  void TearDown() override { layout_anneal_seed = seed_random; }
};

// ---- The plain algorithm, step by step, with the plain scans.

float PlainWeighted(const float w[4], const Individual *ind) {
  // The products are double but the sum is float, so it is rounded after each addition. Another
  // order or a wider sum would change the last bits and break the bitwise comparison.
  float sum = 0;
  sum += static_cast<double>(w[0]) * contraction_energy(ind);
  sum += static_cast<double>(w[1]) * edge_energy(ind);
  sum += static_cast<double>(w[2]) * sibship_energy(ind);
  sum += static_cast<double>(w[3]) * expansion_energy(ind);
  return sum;
}

// Three slots for each individual in the fullest row, and 3 when no row counts anybody. It needs
// at least one generation and rows that are already snapped, since y is compared with the row
// centres exactly.
int PlainSlots() {
  int g = highest_generation;
  // Half a row's height, cut to four decimals: 3 generations give floor(1666.67) / 10000 = 0.1666,
  // and the centres are 1, 3 and 5 times that.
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
  // Seeding comes before the set-up because separate_duplicates already draws random numbers.
  TestSeed();
  // The cap grows with the square of n: 3 individuals give 9 / 0.1111, about 81. The floor is its
  // reciprocal, the squared distance at or below which a pair counts as the cap.
  pair_cap = static_cast<float>(static_cast<double>(n) * n / 0.1111);
  pair_floor = static_cast<float>(1.0 / pair_cap);
  float t = t0;
  // Marriages are snapped first, because a child's row has to lie below the node of its parents.
  for (int m = 1; m <= mar_count; m++) snap_marriage_to_row(&mars[m]);
  for (int i = 1; i <= n; i++) snap_individual_to_row(&inds[i]);
  int slots = PlainSlots();
  for (int i = 1; i <= n; i++) separate_duplicates(&inds[i]);
  place_all_marriage_nodes();
  std::vector<float> grid;
  // Collects the grid position of each fraction k / 32767, so that the loop below can tell whether
  // a row has any free place left.
  for (int k = 0; k <= RANDOM_MAX; k++)
    grid.push_back(layout_grid_round(static_cast<float>(k / 32767.0), slots));
  // The order differs from the parameters: expansion is second there but last here, as
  // PlainWeighted expects.
  const float w[4] = {cw, ew, sw, xw};
  for (int it = 0; it < iterations; it++) {
    // The order of the draws matters: first the individual, then positions until one is free, then
    // a unit number only if the energy did not fall. One extra draw would shift the rest of the
    // run.
    int r = random_int(1, n);
    Individual *ind = &inds[r];
    bool room = false;
    for (float v : grid) room = room || !is_x_taken_in_row(v, r);
    // Without a free place the do loop below would never end. Such a turn uses up only the draw of
    // the individual.
    if (!room) continue;
    float before = PlainWeighted(w, ind);
    float x_old = ind->x, x_new;
    do x_new = random_grid_x(slots); while (is_x_taken_in_row(x_new, r));
    ind->x = x_new;
    // The nodes depend on x, so they must follow the move before the energy is taken again.
    place_marriage_nodes_of(ind);
    float de = PlainWeighted(w, ind) - before;
    bool accept = de < 0;
    if (!accept) {
      // The usual test u < exp(-de / t) in logarithmic form. With u = 0.5 and t = 20 a rise below
      // about 13.86 is accepted. At t = 0 a positive u gives 0 > de, so neither a rise nor an
      // equal energy passes.
      float l = static_cast<float>(std::log(static_cast<double>(random_unit())));
      accept = -static_cast<double>(l) * t > de;
    }
    // The temperature drops only on an accepted move, not on each iteration: with cooling 0.95 the
    // first acceptance takes 20 to 19.
    if (accept)
      t = t * cooling;
    else
      ind->x = x_old;
    // After a rejection this brings the nodes back to where the old x puts them.
    place_marriage_nodes_of(ind);
  }
}

// ---- Random small pedigrees, with shared positions, rows and idx.

void RandomPedigree(std::mt19937 &rng, int n, int g) {
  builder_start(n, n, g);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // About a third of the coordinates come from this short list, so exact duplicates occur, which
  // uniform draws would hardly give.
  const float spots[] = {0.25f, 0.5f, 0.5f, 0.125f};
  for (int i = 1; i <= n; i++) {
    float x = rng() % 3 == 0 ? spots[rng() % 4] : unit(rng);
    float y = rng() % 3 == 0 ? spots[rng() % 4] : unit(rng);
    Individual *ind = builder_ind(1 + rng() % g, x, y);
    if (rng() % 10 == 0) ind->status = STATUS_REMOVED;
    // Gives some individuals a number from 1 to i - 1 as idx, so that two can share one. The test
    // i > 1 also keeps the modulus from being zero.
    if (i > 1 && rng() % 15 == 0) ind->idx = 1 + rng() % (i - 1);
  }
  int marriages = n / 3;
  for (int k = 0; k < marriages; k++) {
    // f can be 0, which is no individual of the pedigree, so marriages with only one partner occur
    // too.
    int f = rng() % (n + 1), m = 1 + rng() % n;
    Marriage *mar = builder_mar(f, m, unit(rng), unit(rng));
    // Up to three tries: a candidate is taken only if it has no parents yet and is not a partner
    // in this marriage.
    for (int c = 1 + rng() % n, tries = rng() % 4; tries > 0; tries--, c = 1 + rng() % n)
      if (inds[c].parents == nil_mar && c != f && c != m) builder_child(mar, c);
  }
}

struct Layout {
  std::vector<float> v;
};

// Individual i has its x at v[2 * (i - 1)] and its y right behind it; tests below index the vector
// that way. The marriages follow the individuals.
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
  // Three kinds of run: ordinary cooling, a temperature that stays at 0.5 because cooling is 1,
  // and a start at temperature 0 where only falls in the expansion energy are accepted.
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
    // PlainAnneal sets pair_cap again, so the value of the fast run is kept for the comparison.
    float fast_cap = pair_cap;
    restore_positions(&start);
    PlainAnneal(s.iterations, s.t0, s.cooling, s.cw, s.xw, s.ew, s.sw);
    EXPECT_TRUE(SameBits(fast, Take())) << "round " << round << " n " << n;
    EXPECT_EQ(fast_cap, pair_cap);
  }
}

// A larger pedigree and a long run: many accepted moves churn the table of
// taken positions.
TEST_F(SeededRuns, LongRunEqualsThePlainAlgorithm) {
  std::mt19937 rng(77);
  RandomPedigree(rng, 150, 4);
  test_seed = 9;
  PositionSnapshot start;
  save_positions(&start);
  ASSERT_EQ(1, anneal_layout(2000, 50.0f, 0.999f, 0.01f, 0.01f, 100.0f, 25.0f));
  Layout fast = Take();
  restore_positions(&start);
  PlainAnneal(2000, 50.0f, 0.999f, 0.01f, 0.01f, 100.0f, 25.0f);
  EXPECT_TRUE(SameBits(fast, Take()));
}


TEST(RowGeometry, FourGenerations) {
  builder_start(3, 1, 4);
  builder_ind(1, 0.3f, 0.9f);
  builder_ind(1, 0.5f, 0.9f);
  builder_ind(2, 0.4f, 0.9f);
  Marriage *m = builder_mar(1, 2, 0.4f, 0.6f);
  builder_child(m, 3);
  // Four generations have row centres 0.125 apart from the edges and 0.25 from each other. With
  // both partners at 0.9 the node goes to the border between two rows, here 0.5.
  snap_marriage_to_row(m);
  EXPECT_EQ(0.5f, m->y);
  m->y = 0.6f;
  // With one partner lowered to the row at 0.375, the node must drop to the border below it, 0.375
  // - 0.125 = 0.25.
  inds[2].y = 0.375f;
  snap_marriage_to_row(m);
  EXPECT_EQ(0.25f, m->y);
  // Row centres 0.875, 0.625, 0.375, 0.125; below the node when a child.
  struct Case { float y, snapped; } cases[] = {
      {0.99f, 0.875f}, {0.7f, 0.625f}, {0.5f, 0.375f}, {0.2f, 0.125f}, {0.0f, 0.125f}};
  // A y on a border goes to the row below, as 0.5 gives 0.375, and 0.0 stays in the lowest row.
  for (const Case &c : cases) {
    inds[1].y = c.y;
    snap_individual_to_row(&inds[1]);
    EXPECT_EQ(c.snapped, inds[1].y) << c.y;
  }
  inds[3].y = 0.7f;  // node at 0.25: lowered two rows
  snap_individual_to_row(&inds[3]);
  EXPECT_EQ(0.125f, inds[3].y);
}

TEST(RowGeometry, ThreeGenerationsOnTheFourDecimalGrid) {
  builder_start(2, 1, 3);
  builder_ind(1, 0.3f, 0.95f);
  builder_ind(1, 0.5f, 0.95f);
  Marriage *m = builder_mar(1, 2, 0.4f, 0.7f);
  snap_marriage_to_row(m);
  EXPECT_EQ(0.6667f, m->y);
  inds[1].y = 0.9f;
  snap_individual_to_row(&inds[1]);
  // The top row ends up at 1 - 0.1666 = 0.8334, while the centre computed from below is 5 * 0.1666
  // = 0.8330.
  EXPECT_EQ(0.8334f, inds[1].y);
  inds[1].y = 0.5f;
  snap_individual_to_row(&inds[1]);
  EXPECT_EQ(static_cast<float>(0.1666f * 3.0), inds[1].y);  // 0.4998
  // 0.8334 is no row centre, so that individual counts in no row.
  for (int k = 0; k < 3; k++) EXPECT_NE(0.8334f, static_cast<float>(0.1666f * (2.0 * k + 1)));
}

TEST(RowGeometry, GridOfSixSlots) {
  EXPECT_EQ(static_cast<float>(0.1666f * 3.0), layout_grid_round(0.5f, 6));
  // The ends are held one step of 0.1666 away from the edges: 0.95 gives 1 - 0.1666, and 0.0 gives
  // 0.1666.
  EXPECT_EQ(0.8334f, layout_grid_round(0.95f, 6));
  EXPECT_EQ(0.1666f, layout_grid_round(0.1f, 6));
  EXPECT_EQ(0.1666f, layout_grid_round(0.0f, 6));
  // Beyond 10000 slots the step is 1 / n instead of 0.
  EXPECT_EQ(static_cast<float>(1.0 / 20000), layout_grid_round(0.0f, 20000));
  // The step is rounded to float before the subtraction; leaving out the inner cast could change
  // the last bit of the expected value.
  EXPECT_EQ(static_cast<float>(1 - static_cast<float>(1.0 / 20000)),
            layout_grid_round(1.0f, 20000));
}

TEST(Iterations, ReadLikeAtoiWithARangeCheck) {
  struct Case { const char *text; int ok, value; } cases[] = {
      {"1000", 1, 1000}, {" 12abc", 1, 12}, {"abc", 1, 0}, {"", 1, 0},
      {"-5", 1, -5}, {"2147483647", 1, INT_MAX}, {"-2147483648", 1, INT_MIN},
      {"2147483648", 0, 7}, {"-2147483649", 0, 7}, {"99999999999999999999", 0, 7}};
  for (const Case &c : cases) {
    // The 7 shows that a refused text leaves the output untouched. A text without digits is not
    // refused: it succeeds with 0.
    int v = 7;
    EXPECT_EQ(c.ok, layout_read_iterations(c.text, &v)) << c.text;
    EXPECT_EQ(c.value, v) << c.text;
  }
}

TEST(Refusals, NothingChangesAndTheReasonIsGiven) {
  struct Case { int n, g; float y; const char *why; } cases[] = {
      {0, 2, 0.5f, "Annealing needs at least one individual."},
      {2, 0, 0.5f, "Annealing needs 1 to 5000 generation rows; this pedigree has 0."},
      {2, 5001, 0.5f, "Annealing needs 1 to 5000 generation rows; this pedigree has 5001."},
      {2, 2, NAN, "Annealing needs finite positions; this pedigree has one that is not a number."},
      {2, 2, INFINITY, "Annealing needs finite positions; this pedigree has one that is not a number."},
      {2, 2, -20.0f, "Annealing needs positions near the drawing; this pedigree has one beyond -10 or 11."},
  };
  for (const Case &c : cases) {
    builder_start(2, 1, c.g);
    for (int i = 0; i < c.n; i++) builder_ind(1, 0.2f * (i + 1), 0.5f);
    Marriage *m = builder_mar(0, 0, 0.5f, 0.5f);
    // Without individuals there is no inds[1] to spoil, so the marriage is written instead, with
    // the value it already has.
    if (c.n > 0) inds[1].y = c.y; else m->y = 0.5f;
    Layout before = Take();
    // An arbitrary marker: a refused run must not get as far as setting the cap.
    pair_cap = 3.0f;
    char why[256] = "";
    EXPECT_EQ(0, layout_check_annealing(why, sizeof why));
    EXPECT_STREQ(c.why, why);
    // The run makes the check itself, so a caller that skips layout_check_annealing is still
    // refused.
    EXPECT_EQ(0, anneal_layout(100, 20, 0.95f, 1, 1, 1, 1));
    // Comparing bytes matters here: a NaN position equals itself bit for bit, but would fail a
    // comparison with ==.
    EXPECT_TRUE(SameBits(before, Take())) << c.why;
    EXPECT_EQ(3.0f, pair_cap);
  }
}

// Set-up only: rows snapped, the node lowered, the duplicate spread,
// the node placed.
TEST_F(SeededRuns, ZeroIterationsGiveTheSetUp) {
  builder_start(3, 1, 2);
  builder_ind(1, 0.3f, 0.8f);
  builder_ind(1, 0.3f, 0.8f);
  builder_ind(2, 0.6f, 0.9f);
  Marriage *m = builder_mar(1, 2, 0.1f, 0.9f);
  builder_child(m, 3);
  test_seed = 5;
  ASSERT_EQ(1, anneal_layout(0, 20, 0.95f, 1, 1, 1, 1));
  EXPECT_EQ(0.5f, m->y);
  EXPECT_EQ(0.75f, inds[1].y);
  EXPECT_EQ(0.75f, inds[2].y);
  EXPECT_EQ(0.25f, inds[3].y);  // below the node
  EXPECT_EQ(0.3f, inds[2].x);   // the first of a pair is the one that moves
  // Seeding again replays the numbers the run drew, of which the first served to move the
  // duplicate.
  TestSeed();
  float x = 0.3f;
  // The shift is a multiple of 0.0001 between -0.005 and 0.005: a draw of 0.75 gives floor(25) /
  // 10000, so x becomes 0.3025. A shift of zero is drawn again.
  do x = static_cast<float>(x + std::floor((random_unit() - 0.5) * 100) / 10000);
  while (x == 0.3f);
  EXPECT_EQ(x, inds[1].x);
  EXPECT_EQ(0.6f, inds[3].x);
  // The node lies halfway between the middle of the partners and the child. Partners at 0.3025 and
  // 0.3 have the middle 0.30125, which with the child at 0.6 gives about 0.4506.
  double e = static_cast<float>((static_cast<double>(x) + 0.3f) * 0.5);
  EXPECT_EQ(static_cast<float>(e - 0.5 * (e - 0.6f)), m->x);
  EXPECT_EQ(static_cast<float>(3.0 * 3 / 0.1111), pair_cap);
}

TEST_F(SeededRuns, NoWeightsAndNoTemperatureMoveNothingBeyondTheSetUp) {
  std::mt19937 rng(7);
  for (int round = 0; round < 10; round++) {
    RandomPedigree(rng, 2 + rng() % 25, 1 + rng() % 5);
    test_seed = round;
    PositionSnapshot start;
    save_positions(&start);
    anneal_layout(0, 0, 0.95f, 0, 0, 0, 0);
    Layout set_up = Take();
    restore_positions(&start);
    // With zero weights each move leaves the energy equal, and at temperature 0 the test 0 > 0
    // fails, so the moves are rejected.
    anneal_layout(500, 0, 0.95f, 0, 0, 0, 0);
    EXPECT_TRUE(SameBits(set_up, Take())) << round;
  }
}

TEST_F(SeededRuns, EveryRunKeepsRowsGridFreePositionsAndNodes) {
  std::mt19937 rng(99);
  for (int round = 0; round < 12; round++) {
    RandomPedigree(rng, 2 + rng() % 40, 1 + rng() % 6);
    test_seed = 1000 + round;
    PositionSnapshot start;
    save_positions(&start);
    Layout before = Take();
    // A run of no iterations with the same seed records the set-up that the long run also starts
    // from.
    anneal_layout(0, 20, 0.95f, 0.01f, 0.01f, 100, 25);
    Layout set_up = Take();
    // Must be counted before the positions are restored, since only snapped rows match the row
    // centres.
    int slots = PlainSlots();
    restore_positions(&start);
    anneal_layout(400, 20, 0.95f, 0.01f, 0.01f, 100, 25);
    for (int i = 1; i <= ind_count; i++) {
      EXPECT_EQ(set_up.v[2 * (i - 1) + 1], inds[i].y);
      float x = inds[i].x;
      bool on_grid = false;
      // An individual that was moved sits on the grid; one that never had a move accepted still
      // has its set-up x, which may lie off the grid.
      for (int k = 0; k <= RANDOM_MAX && !on_grid; k++)
        on_grid = layout_grid_round(static_cast<float>(k / 32767.0), slots) == x;
      EXPECT_TRUE(on_grid || x == set_up.v[2 * (i - 1)]) << i;
      for (int j = 1; j < i; j++) {
        // Individuals that share an idx count as the same one, so they may stand on the same spot.
        if (inds[j].idx == inds[i].idx) continue;
        EXPECT_FALSE(inds[j].x == x && inds[j].y == inds[i].y) << i << " " << j;
      }
    }
    for (int m = 1; m <= mar_count; m++) {
      float x = mars[m].x;
      // Placing the node again from the final positions must change nothing; otherwise the run
      // left a stale node behind.
      place_marriage_node(&mars[m]);
      EXPECT_EQ(x, mars[m].x) << m;
    }
    restore_positions(&start);
    EXPECT_TRUE(SameBits(before, Take()));
  }
}

// A row that is no row centre holds more individuals than the grid has
// values: moves there are rejected instead of drawing for ever.
TEST_F(SeededRuns, CrowdedRowEndsTheDraw) {
  builder_start(4, 0, 3);
  // The individuals snap to 0.8334, which counts in no row, so the grid has the minimum of 3
  // slots. Its three values are taken here, and the fourth individual stands off the grid at 0.5.
  const float xs[] = {layout_grid_round(0.0f, 3), layout_grid_round(0.6f, 3),
                      layout_grid_round(1.0f, 3), 0.5f};
  for (float x : xs) builder_ind(1, x, 0.9f);
  ASSERT_EQ(3u, std::set<float>(xs, xs + 3).size());
  Layout before = Take();
  test_seed = 3;
  ASSERT_EQ(1, anneal_layout(300, 20, 0.95f, 1, 1, 1, 1));
  for (int i = 1; i <= 4; i++) {
    EXPECT_EQ(0.8334f, inds[i].y);
    // The fourth individual finds no free value, and each of the others could at best draw the x
    // it already has.
    EXPECT_EQ(before.v[2 * (i - 1)], inds[i].x);
  }
}
// The one-pass sums of a move equal two plain passes, bit for bit, on
// sums long enough for float rounding to matter in every step.
TEST(ExpansionSums, EqualThePlainTermBeforeAndAfter) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const int n = 3000;
  builder_start(n, 0, 1);
  for (int i = 0; i < n; i++) builder_ind(1, unit(rng), unit(rng));
  for (int i = 1; i <= 40; i++) inds[i].x = inds[i + 40].x;  // some coincide
  // Individuals 7 and 9 now share an idx, so each is left out of the other's sum; both are among
  // the r tried below.
  inds[7].idx = 9;
  std::vector<float> xs, ys;
  std::vector<int> ids;
  for (int i = 1; i <= n; i++) {
    xs.push_back(inds[i].x);
    ys.push_back(inds[i].y);
    ids.push_back(inds[i].idx);
  }
  // The cap 0 comes with floor 0, so coinciding points add nothing; the other cap is the one an
  // annealing run of n individuals sets.
  for (float cap : {0.0f, static_cast<float>(n * 1.0 * n / 0.1111)}) {
    pair_cap = cap;
    pair_floor = cap > 0 ? 1 / cap : 0;
    for (int r : {1, 7, 9, 500, n}) {
      float x_old = inds[r].x, x_new = unit(rng), before, after;
      // Both sums come from one pass over the arrays without moving the individual, while the
      // plain term needs inds[r].x changed and put back.
      layout_expansion_sums(xs.data(), ys.data(), ids.data(), n, inds[r].idx,
                            inds[r].y, x_old, x_new, &before, &after);
      float plain_before = expansion_energy(&inds[r]);
      inds[r].x = x_new;
      float plain_after = expansion_energy(&inds[r]);
      inds[r].x = x_old;
      // The factor 1 / n is applied in double after the float sum is complete, as the plain term
      // does; scaling each addend would round differently.
      EXPECT_EQ(plain_before, static_cast<float>((1.0 / n) * before)) << r;
      EXPECT_EQ(plain_after, static_cast<float>((1.0 / n) * after)) << r;
      // Summed in double the result differs: the test can tell.
      double wide = 0;
      // Repeats the sum before the move with a double accumulator. The inequality below proves
      // that the data are long enough to expose a sum kept in the wrong width.
      for (int j = 1; j <= n; j++) {
        if (inds[j].idx == inds[r].idx) continue;
        double dx = static_cast<double>(x_old) - inds[j].x;
        double dy = static_cast<double>(inds[r].y) - inds[j].y;
        double d2 = dx * dx + dy * dy;
        wide += d2 > pair_floor ? 1 / d2 : pair_cap;
      }
      EXPECT_NE(static_cast<float>(wide), before) << r;
    }
  }
  // The total over all pairs is the plain float sum in its order.
  float total = 0;
  // Takes each pair once, the later individual outside and the earlier ones inside; a float sum
  // depends on this order.
  for (int i = 2; i <= n; i++)
    for (int j = 1; j < i; j++) {
      double dx = static_cast<double>(inds[i].x) - inds[j].x;
      double dy = static_cast<double>(inds[i].y) - inds[j].y;
      double d2 = dx * dx + dy * dy;
      total += d2 > pair_floor ? 1 / d2 : pair_cap;
    }
  EXPECT_EQ(static_cast<float>((1.0 / n) * total), total_expansion_energy());
}

}  // namespace
