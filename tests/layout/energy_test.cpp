// Tests of the annealing energy terms and the spreading of duplicates.
#include "layout/energy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "pedigree_builder.h"
#include "store/random.h"

namespace {

// Checks the layout's energy terms and the spreading of duplicates against values worked out by
// hand on pedigrees of a few individuals. A test builds its people and marriages in the global
// store and then reads energies or positions back through inds. The cap and floor of the expansion
// term are globals too and outlive a test, so tests whose expansion values depend on them set them
// first.
struct PairValues {
  float cap, floor_;
};

void SetPairValues(PairValues v) {
  pair_cap = v.cap;
  pair_floor = v.floor_;
}

TEST(Energy, ExpansionOfOneAndOfCoincidentPairs) {
  SetPairValues({0, 0});
  builder_start(3, 0, 1);
  builder_ind(1, 0.5f, 0.5f);
  EXPECT_EQ(0.0f, expansion_energy(&inds[1]));
  EXPECT_EQ(0.0f, total_expansion_energy());
  builder_ind(1, 0.5f, 0.5f);
  // Before any run: coincident individuals add 0 ...
  EXPECT_EQ(0.0f, expansion_energy(&inds[1]));
  // ... and a run's cap counts them at the cap, the pair once in the total.
  SetPairValues({2 * 2 / 0.1111f, 0.1111f / 4});
  // The one pair sits at the cap and is divided by the 2 individuals, so each gets half the cap.
  // The total is half the cap as well, not the sum of both shares.
  EXPECT_EQ(static_cast<float>(0.5 * pair_cap), expansion_energy(&inds[1]));
  EXPECT_EQ(static_cast<float>(0.5 * pair_cap), expansion_energy(&inds[2]));
  EXPECT_EQ(static_cast<float>(0.5 * pair_cap), total_expansion_energy());
}

TEST(Energy, UncappedBeforeTheFirstRunAndTotalIsHalfTheSum) {
  SetPairValues({0, 0});
  builder_start(3, 0, 1);
  builder_ind(1, 0.5f, 0.5f);
  builder_ind(1, 0.75f, 0.5f);  // distance 0.25: 16
  builder_ind(1, 0.5f, 1.0f);   // distance 0.5 from 1: 4
  // A pair adds 1 / distance squared, and the sum is divided by the 3 individuals: (16 + 4) / 3,
  // about 6.67.
  EXPECT_EQ(static_cast<float>((16.0 + 4.0) / 3), expansion_energy(&inds[1]));
  float per[3];
  for (int i = 0; i < 3; i++) per[i] = expansion_energy(&inds[i + 1]);
  // Every pair is seen from both its ends, hence the half: 6.67 + 6.4 + 2.4 = 15.47 gives a total
  // of 7.73.
  EXPECT_FLOAT_EQ((per[0] + per[1] + per[2]) / 2, total_expansion_energy());
}

TEST(Energy, ContractionAtTheMiddleAndTheEdges) {
  builder_start(3, 0, 1);
  builder_ind(1, 0.5f, 0.5f);
  builder_ind(1, 0.0f, 0.5f);
  builder_ind(1, 1.0f, 0.5f);
  EXPECT_EQ(8.0f, contraction_energy(&inds[1]));
  // Reaching either edge in x alone is enough for infinity; y is still in the middle here.
  EXPECT_TRUE(std::isinf(contraction_energy(&inds[2])));
  EXPECT_TRUE(std::isinf(contraction_energy(&inds[3])));
}

// 1 and 2 parents of 3 and 4; 3 married to 5 and to 6.
void TwoMarriages() {
  builder_start(6, 3, 2);
  builder_ind(1, 0.2f, 0.8f);
  builder_ind(1, 0.4f, 0.8f);
  builder_ind(2, 0.3f, 0.3f);
  builder_ind(2, 0.4f, 0.3f);
  builder_ind(2, 0.6f, 0.3f);
  builder_ind(2, 0.9f, 0.3f);
  Marriage *m = builder_mar(1, 2, 0.3f, 0.5f);
  builder_child(m, 3);
  builder_child(m, 4);
  builder_mar(3, 5, 0.5f, 0.3f);
  builder_mar(3, 6, 0.3f, 0.1f);
}

TEST(Energy, EdgesAndSibship) {
  TwoMarriages();
  // Parents' node (0.3, 0.5): 0.04; (0.5, 0.3): 0.04; (0.3, 0.1): 0.04.
  EXPECT_FLOAT_EQ(0.12f, edge_energy(&inds[3]));
  // Two siblings 0.1 apart give each other 0.01; founders have none.
  EXPECT_FLOAT_EQ(0.01f, sibship_energy(&inds[3]));
  EXPECT_FLOAT_EQ(0.01f, sibship_energy(&inds[4]));
  EXPECT_EQ(0.0f, sibship_energy(&inds[1]));
  inds[4].status = STATUS_REMOVED;  // removed records count all the same
  EXPECT_FLOAT_EQ(0.01f, sibship_energy(&inds[3]));
}

TEST(Energy, TotalsAreIndexOrderFloatSums) {
  TwoMarriages();
  // The cap is about 324. The closest pair, 3 and 4 at distance 0.1, adds 100, so no pair is
  // capped in this pedigree.
  SetPairValues({36 / 0.1111f, 0.1111f / 36});
  inds[2].status = STATUS_REMOVED;
  float x, c, e, s;
  compute_energy_terms(&x, &c, &e, &s);
  // Float sums in index order, because the comparisons below are exact and float addition depends
  // on order and precision.
  float cs = 0, es = 0, ss = 0;
  for (int i = 1; i <= 6; i++) {
    cs += contraction_energy(&inds[i]);
    es += edge_energy(&inds[i]);
    ss += sibship_energy(&inds[i]);
  }
  EXPECT_EQ(total_expansion_energy(), x);
  EXPECT_EQ(cs, c);
  EXPECT_EQ(es, e);
  EXPECT_EQ(ss, s);
}

TEST(Energy, SeparateDuplicatesDrawsOnlyWhenShared) {
  builder_start(3, 0, 1);
  builder_ind(1, 0.5f, 0.5f);
  builder_ind(1, 0.6f, 0.5f);
  builder_ind(1, 0.5f, 0.4f);  // same x, other row
  seed_random_with(7);
  separate_duplicates(&inds[1]);
  // Had the call above used the generator, this draw would be a later one in the sequence than the
  // first draw after reseeding.
  int next = random_draw();
  seed_random_with(7);
  EXPECT_EQ(next, random_draw());  // nothing was drawn
  EXPECT_EQ(0.5f, inds[1].x);
  inds[2].x = 0.5f;
  separate_duplicates(&inds[1]);
  EXPECT_NE(0.5f, inds[1].x);
  EXPECT_EQ(0.5f, inds[1].y);
  double steps = (inds[1].x - 0.5) * 10000;
  // The shift is a whole number of 1/10000 steps; the tolerance covers the rounding of x to float,
  // below 0.001 step here.
  EXPECT_NEAR(std::round(steps), steps, 1e-2);
}

TEST(Energy, SameIdxIsNoDuplicate) {
  builder_start(2, 0, 1);
  builder_ind(1, 0.5f, 0.5f);
  // The second record poses as individual 1 by its idx, so it must not count as somebody else at
  // the same spot.
  builder_ind(1, 0.5f, 0.5f)->idx = 1;
  separate_duplicates(&inds[1]);
  EXPECT_EQ(0.5f, inds[1].x);
  // With a cap of 10 a counted pair would give 5, so the 0 below can only mean that the pair was
  // skipped.
  SetPairValues({10, 0.1f});
  EXPECT_EQ(0.0f, expansion_energy(&inds[1]));
}

TEST(Energy, WeightedEnergyAndItsFormat) {
  const float e[4] = {1000, 8, 0.5f, 0.25f};
  const char *w[4] = {"0.01", "0.01", "100.0", "25.0"};
  float expect = 0;
  // Each product is a double and the running sum is rounded to float: 10 + 0.08 + 50 + 6.25 =
  // 66.33.
  for (int j = 0; j < 4; j++) expect += atof(w[j]) * e[j];
  EXPECT_EQ(expect, layout_weighted_energy(w, e));
  const char *junk[4] = {"", "2abc", "x", "1e999"};
  EXPECT_TRUE(std::isinf(layout_weighted_energy(junk, e)));
  const char *lead[4] = {"", "2abc", "x", " 1"};
  // Text without a leading number weighs 0 and trailing letters are ignored: 0 + 2 * 8 + 0 + 1 *
  // 0.25 = 16.25.
  EXPECT_EQ(16.25f, layout_weighted_energy(lead, e));
  struct Case { float v; const char *text; } cases[] = {
      {8, "8"}, {0.1f, "0.1"}, {1234567.0f, "1.23457e+06"}, {0.0001f, "0.0001"},
      {0.00001f, "1e-05"}, {std::numeric_limits<float>::infinity(), "inf"}};
  for (const Case &c : cases) {
    char buf[32];
    layout_format_energy(c.v, buf, sizeof buf);
    std::ostringstream os;
    // A stream's default format has six significant digits, which is the form expected of the
    // buffer.
    os << static_cast<double>(c.v);
    EXPECT_STREQ(c.text, buf);
    EXPECT_EQ(os.str(), buf);
  }
}

}  // namespace
