// Tests of the run's shared state: the current path and the drag limits.
#include "view/session.h"

#include <gtest/gtest.h>

#include <string>

#include "store/store.h"
#include "view/moves.h"

namespace {

TEST(Session, CurrentPathTakesAtMost511Characters) {
  // A first path is stored so that the later checks show it being replaced, not just set once.
  ASSERT_TRUE(set_current_path("first.qlmc"));
  // The two lengths sit on either side of the limit: 511 characters are taken, 512 refused.
  std::string fits(511, 'a'), too_long(512, 'b');
  EXPECT_TRUE(set_current_path(fits.c_str()));
  EXPECT_EQ(fits, current_path);
  EXPECT_FALSE(set_current_path(too_long.c_str()));
  EXPECT_EQ(fits, current_path);  // a refused path leaves the old one
}

TEST(Session, YLimitsFollowTheNumberOfGenerations) {
  struct {
    int generations;
    float y_max, y_min;
  } cases[] = {
      {1, static_cast<float>(1 - 0.27), static_cast<float>(0.07)},
      {2, static_cast<float>(1 - 0.27 / 2), static_cast<float>(0.07 / 2)},
      {7, static_cast<float>(1 - 0.27 / 7), static_cast<float>(0.07 / 7)},
      {0, static_cast<float>(1 - 0.27), static_cast<float>(0.07)},  // as 1
  };
  // The generation count is a global shared with other tests, so it is put back after the loop;
  // EXPECT_EQ does not return on failure, so the restore still runs.
  int saved = highest_generation;
  for (const auto &c : cases) {
    highest_generation = c.generations;
    set_y_limits();
    // Equality is exact, so the table narrows each double result to float once; 2 generations give
    // about 0.865 and 0.035.
    EXPECT_EQ(c.y_max, y_max_limit) << c.generations;
    EXPECT_EQ(c.y_min, y_min_limit) << c.generations;
  }
  highest_generation = saved;
}

}  // namespace
