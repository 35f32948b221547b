// Tests of the elbow-room spacing, against a literal form of the pass.
#include "postscript/elbow_room.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "ps_test_util.h"

namespace {

// One row of individuals at y 0.5 with these x values, in index order.
void Row(const std::vector<float> &xs) {
  std::vector<TestInd> people;
  // The shared y puts everybody in one row, and index i + 1 in the store belongs to element i of
  // xs.
  for (float x : xs) people.push_back({SEX_MALE, x, 0.5f, nullptr, nullptr, 0, 0, 0});
  build_test_pedigree(people, {});
}

// The pass as plainly written: rows found by searching, sorted by the
// exchange sort, blocks merged on a stack and placed.
void LiteralSpread(long double w) {
  std::vector<float> row_y;
  std::vector<std::vector<int>> rows;
  for (int i = 1; i <= ind_count; i++) {
    // Rows are matched by exact equality of y. A y that is NaN equals nothing, so it would open a
    // row of its own.
    size_t r = 0;
    while (r < row_y.size() && row_y[r] != inds[i].y) r++;
    if (r == row_y.size()) {
      row_y.push_back(inds[i].y);
      rows.emplace_back();
    }
    rows[r].push_back(i);
  }
  for (std::vector<int> &a : rows) {
    int n = static_cast<int>(a.size());
    for (int j = 0; j + 1 < n; j++)
      for (int k = j + 1; k < n; k++)
        if (inds[a[k]].x < inds[a[j]].x) std::swap(a[j], a[k]);
    // The stack of blocks, from left to right: how many individuals each holds and the sum of
    // their x values.
    std::vector<int> count;
    std::vector<float> sum;
    for (int k = 0; k < n; k++) {
      count.push_back(1);
      sum.push_back(inds[a[k]].x);
      // A merge moves the centre of the block on top, which may now crowd the one before it, so
      // the test repeats down the stack.
      while (count.size() >= 2) {
        size_t q = count.size() - 1, p = q - 1;
        long double mp = static_cast<long double>(sum[p]) / count[p];
        long double mq = static_cast<long double>(sum[q]) / count[q];
        // Centres must be at least half of both blocks' widths apart. With w = 0.25, x values 0.25
        // and 0.375 merge because 0.5 > 0.375, while 0.25 and 0.5 just fit and stay.
        if (!(mp + w * (count[p] + count[q]) * 0.5 > mq)) break;
        count[p] += count[q];
        // The sum goes back to float after every merge. Keeping it wider could change the last bit
        // of a position, and the results are compared bit for bit.
        sum[p] = static_cast<float>(static_cast<long double>(sum[p]) + sum[q]);
        count.pop_back();
        sum.pop_back();
      }
    }
    int cur = 0;
    for (size_t b = 0; b < count.size(); b++) {
      // A block of one keeps its x untouched, without passing through the arithmetic below.
      if (count[b] >= 2) {
        long double mean = static_cast<long double>(sum[b]) / count[b];
        // The block is centred on its mean: 0.25 and 0.375 have mean 0.3125, so they start at
        // 0.1875 and end at 0.4375.
        float start = static_cast<float>(mean - (count[b] - 1) * w * 0.5);
        for (int l = 0; l < count[b]; l++)
          inds[a[cur + l]].x = static_cast<float>(start + l * w);
      }
      cur += count[b];
    }
  }
}

TEST(ElbowRoom, ExamplesWithTheDistanceGiven) {
  struct Case {
    std::vector<float> in, out;
  };
  const Case cases[] = {
      {{0.25f, 0.375f}, {0.1875f, 0.4375f}},
      {{0.25f, 0.5f}, {0.25f, 0.5f}},
      {{0.125f, 0.25f, 0.75f}, {0.0625f, 0.3125f, 0.75f}},
  };
  for (const Case &c : cases) {
    Row(c.in);
    ps_spread_rows(0.25L);
    for (size_t i = 0; i < c.out.size(); i++) EXPECT_EQ(c.out[i], inds[i + 1].x) << i;
  }
  // A merge that spreads backwards: 0.5 and 0.625 merge to mean 0.5625, which is now too close to
  // 0.25. All three then centre on 0.4583.
  Row({0.25f, 0.5f, 0.625f});
  ps_spread_rows(0.25L);
  EXPECT_NEAR(0.2083, inds[1].x, 1e-4);
  EXPECT_NEAR(0.4583, inds[2].x, 1e-4);
  EXPECT_NEAR(0.7083, inds[3].x, 1e-4);
}

TEST(ElbowRoom, TiesEndInTheExchangeSortsOrder) {
  // The first exchange swaps 0.25 with the first 0.5, which carries that one behind its equal. A
  // stable sort would give 2, 0, 1 instead.
  const float x[] = {0.5f, 0.5f, 0.25f};
  int order[3];
  ps_exchange_order(x, 3, order);
  EXPECT_EQ(2, order[0]);
  EXPECT_EQ(1, order[1]);
  EXPECT_EQ(0, order[2]);
  // The two at 0.5 are spread in that order: the second one goes left.
  Row({0.5f, 0.5f, 0.25f});
  ps_spread_rows(0.1L);
  // The pair is centred on 0.5 at distance 0.1, so individual 2 goes to 0.45 and individual 1 to
  // 0.55.
  EXPECT_LT(inds[2].x, inds[1].x);
}

TEST(ElbowRoom, OrderMatchesTheExchangeSortOnRandomRows) {
  std::mt19937 gen(12345);
  for (int round = 0; round < 400; round++) {
    int n = 1 + static_cast<int>(gen() % 60);
    // At most 8 different values for up to 60 entries, so ties are frequent; they are where
    // sorting methods differ.
    int values = 1 + static_cast<int>(gen() % 8);
    std::vector<float> x(n);
    for (float &v : x) v = static_cast<float>(gen() % values) / 8;
    // Negative zero is neither less nor greater than zero, so it has to behave as a tie.
    if (round % 7 == 0) x[0] = -0.0f;
    std::vector<int> literal(n), fast(n);
    for (int i = 0; i < n; i++) literal[i] = i;
    for (int j = 0; j + 1 < n; j++)
      for (int k = j + 1; k < n; k++)
        if (x[literal[k]] < x[literal[j]]) std::swap(literal[j], literal[k]);
    ps_exchange_order(x.data(), n, fast.data());
    ASSERT_EQ(literal, fast) << "round " << round;
  }
}

TEST(ElbowRoom, PositionsMatchTheLiteralPassOnRandomPedigrees) {
  std::mt19937 gen(777);
  for (int round = 0; round < 150; round++) {
    int n = 1 + static_cast<int>(gen() % 120);
    int rows = 1 + static_cast<int>(gen() % 4);
    int values = 1 + static_cast<int>(gen() % 12);
    std::vector<TestInd> people;
    for (int i = 0; i < n; i++)
      people.push_back({SEX_MALE, static_cast<float>(gen() % values) / 11,
                        static_cast<float>(gen() % rows) / 4, nullptr, nullptr, 0, 0, 0});
    long double w = (gen() % 5 + 1) * 0.013L;
    build_test_pedigree(people, {});
    // Set for the tested pass only. The literal pass never looks at status, so equal results show
    // that a removed record keeps its place.
    if (n > 3) inds[2].status = STATUS_REMOVED;  // takes room all the same
    ps_spread_rows(w);
    std::vector<unsigned> fast = position_bits();
    // The same people again from their starting positions, because the first pass has moved them.
    build_test_pedigree(people, {});
    LiteralSpread(w);
    ASSERT_EQ(position_bits(), fast) << "round " << round;
  }
}

TEST(ElbowRoom, RowsAreExactYValues) {
  build_test_pedigree({{SEX_MALE, 0.5f, 0.5f, nullptr, nullptr, 0, 0, 0},
                       {SEX_MALE, 0.5f, std::nextafter(0.5f, 1.0f), nullptr, nullptr, 0, 0, 0}},
                      {});
  // The two y values are neighbouring floats, yet they count as different rows, so neither
  // individual is pushed aside.
  ps_spread_rows(0.25L);
  EXPECT_EQ(0.5f, inds[1].x);
  EXPECT_EQ(0.5f, inds[2].x);
}

TEST(ElbowRoom, WholeRangeZeroSpreadsOneWorldUnit) {
  build_test_pedigree({{SEX_MALE, 0.5f, 0.5f, nullptr, nullptr, 0, 0, 0},
                       {SEX_MALE, 0.5f, 0.5f, nullptr, nullptr, 0, 0, 0}},
                      {});
  apply_elbow_room(0.01f);
  // With no range to scale by, the distance is one whole unit: centred on 0.5, the pair goes to 0
  // and 1.
  EXPECT_EQ(0.0f, inds[1].x);  // no smaller x: they keep their index order
  EXPECT_EQ(1.0f, inds[2].x);
}

TEST(ElbowRoom, NodesPlacedAnewAndPositionsNotFiniteKept) {
  build_test_family();
  inds[3].x = 0.5f;
  inds[4].x = 0.5f;
  inds[1].y = NAN;
  apply_elbow_room(0.1f);
  EXPECT_TRUE(std::isnan(inds[1].y));
  EXPECT_EQ(0.25f, inds[1].x);
  // The crowded children are still spread although another individual has a y that is not a
  // number.
  EXPECT_NE(inds[3].x, inds[4].x);
  EXPECT_EQ(0.5f, mars[1].y);
}

TEST(ElbowRoom, NoIndividuals) {
  build_test_pedigree({}, {});
  apply_elbow_room(0.1f);
  SUCCEED();
}

}  // namespace
