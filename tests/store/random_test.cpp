// Tests of the random numbers: ranges, edges and wide ranges.
#include "store/random.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Checks the random source from raw draws up to unit floats and integer ranges, and its seeding on
// first use. The tests that look at drawn values fix the seed first, so a failure can be repeated.
TEST(Random, DrawsCoverTheWholeRange) {
  seed_random_with(1);
  int lo = RANDOM_MAX, hi = 0;
  for (int i = 0; i < 2000000; i++) {
    int r = random_draw();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, RANDOM_MAX);
    lo = std::min(lo, r);
    hi = std::max(hi, r);
  }
  EXPECT_EQ(0, lo);
  EXPECT_EQ(RANDOM_MAX, hi);
}

TEST(Random, UnitStaysInZeroToOne) {
  seed_random_with(2);
  for (int i = 0; i < 100000; i++) {
    float u = random_unit();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
}

TEST(Random, IntRanges) {
  seed_random_with(3);
  struct Case { int lo, hi; } cases[] = {
      {5, 5}, {1, 2}, {10000, 64000}, {1, 40000}, {-3, 3}, {0, 2000000000}};
  for (const Case &c : cases) {
    for (int i = 0; i < 20000; i++) {
      int v = random_int(c.lo, c.hi);
      ASSERT_GE(v, c.lo) << c.lo << " " << c.hi;
      ASSERT_LE(v, c.hi) << c.lo << " " << c.hi;
    }
  }
  // Reversed bounds give back the first argument, here 7.
  EXPECT_EQ(7, random_int(7, 3));
}

TEST(Random, WideRangeReachesEveryValue) {
  seed_random_with(4);
  const int n = 40000;  // wider than one draw
  std::set<int> seen;
  // The cap of 1,600,000 draws ends the loop even if some value never comes up; the size check
  // then fails.
  for (int i = 0; i < 40 * n && static_cast<int>(seen.size()) < n; i++)
    seen.insert(random_int(1, n));
  EXPECT_EQ(n, static_cast<int>(seen.size()));
}

TEST(Random, SeedsFromTheClockOnFirstUse) {
  // Clearing the flag makes the next draw count as the first.
  random_seeded = 0;
  random_unit();
  EXPECT_EQ(1, random_seeded);
}

}  // namespace
