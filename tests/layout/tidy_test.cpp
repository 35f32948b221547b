// Tests of the Tidy layout.
#include "layout/tidy.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "layout/placement.h"
#include "store/qlmc_format.h"
#include "pedigree_builder.h"

namespace {

// G = 4: founders 1 and 2 (generation 1), their children 3 (generation 2),
// 4 (generation 3) and 5 (generation 4) under three marriages.
void FourGenerations() {
  // The y values given here are arbitrary, since the layout replaces them by rows; the x values
  // span exactly 0 to 1, which keeps the expected stretch simple.
  builder_start(6, 4, 4);
  builder_ind(1, 0.0f, 0.3f);
  builder_ind(1, 1.0f, 0.2f);
  builder_ind(2, 0.25f, 0.9f);
  builder_ind(3, 0.5f, 0.1f);
  builder_ind(4, 0.5f, 0.5f);
  builder_ind(2, 0.75f, 0.0f);
  // The same couple is married once for each child, so that one pair of spouses has children at
  // three different depths.
  builder_child(builder_mar(1, 2, 0.5f, 0.0f), 3);
  builder_child(builder_mar(1, 2, 0.5f, 0.0f), 4);
  builder_child(builder_mar(1, 2, 0.5f, 0.0f), 5);
  builder_mar(3, 6, 0.5f, 0.0f);  // no children
}

TEST(Tidy, RowsAndBoundariesForFourGenerations) {
  FourGenerations();
  // Removed records are laid out like the others: individual 4 and marriage 2 are still in the
  // expected values below.
  inds[4].status = STATUS_REMOVED;
  mars[2].status = STATUS_REMOVED;
  coordinates_set = 0;
  ASSERT_EQ(1, tidy_layout());
  // Generation g of 4 lies at 1 - (g - 0.5) / 4, so generation 2 gets 0.625. Eighths are exact in
  // float, which allows exact comparison.
  const float ind_y[] = {0.875f, 0.875f, 0.625f, 0.375f, 0.125f, 0.625f};
  for (int i = 1; i <= 6; i++) EXPECT_EQ(ind_y[i - 1], inds[i].y) << i;
  // Children one, two and three generations down; a childless marriage of
  // spouses of generation 2 takes their level.
  const float mar_y[] = {0.75f, 0.5f, 0.5f, 0.5f};
  // A node lies on a boundary between rows, 1 - level / 4: level 1 for the first marriage and
  // level 2 for the others.
  for (int m = 1; m <= 4; m++) EXPECT_EQ(mar_y[m - 1], mars[m].y) << m;
  // x from 0..1 stretched to a = 1/8 .. 7/8: 0.125 + 0.75 x.
  const float ind_x[] = {0.125f, 0.875f, 0.3125f, 0.5f, 0.5f, 0.6875f};
  for (int i = 1; i <= 6; i++) EXPECT_EQ(ind_x[i - 1], inds[i].x) << i;
  EXPECT_EQ(0.5f, mars[1].x);
  EXPECT_EQ(1, coordinates_set);
}

TEST(Tidy, SpousesOfDifferentGenerationsAndOutlyingNode) {
  builder_start(3, 1, 3);
  builder_ind(1, 0.2f, 0.5f);
  builder_ind(2, 0.4f, 0.5f);
  builder_ind(3, 0.6f, 0.5f);
  builder_child(builder_mar(1, 2, -0.2f, 0.5f), 3);  // node left of everyone
  ASSERT_EQ(1, tidy_layout());
  // D = 2, K = 3: level 2, y = 1 - 2/3.
  EXPECT_EQ(static_cast<float>(0.5 / 3 * 2 * 1), mars[1].y);
  // The node's x of -0.2 takes part in the range, so 0.8 is stretched to 2/3 and the scale is
  // about 0.833.
  double a = 0.5 / 3, scale = (1 - 2 * a) / (0.6f - -0.2f);
  EXPECT_FLOAT_EQ(static_cast<float>(a), mars[1].x);
  // Written with the terms grouped this way because the comparison is exact; the value is about
  // 1/6 + 0.4 * 0.833 = 0.5.
  EXPECT_EQ(static_cast<float>((a - -0.2f * scale) + scale * 0.2f), inds[1].x);
  EXPECT_FLOAT_EQ(static_cast<float>(1 - a), inds[3].x);
}

TEST(Tidy, OnePointGoesToTheMiddle) {
  builder_start(2, 0, 1);
  builder_ind(1, 0.3f, 0.1f);
  ASSERT_EQ(1, tidy_layout());
  EXPECT_EQ(0.5f, inds[1].x);
  EXPECT_EQ(0.5f, inds[1].y);
  // The second individual differs only in y, so the x range is still zero and there is nothing to
  // stretch; both go to the middle.
  builder_ind(1, 0.3f, 0.9f);
  ASSERT_EQ(1, tidy_layout());
  EXPECT_EQ(0.5f, inds[1].x);
  EXPECT_EQ(0.5f, inds[2].x);
}

TEST(Tidy, NoIndividualsChangesNothing) {
  builder_start(1, 1, 0);
  Marriage *m = new_marriage();
  // The marriage needs spouses although nobody exists, so both point at entry 0, which lies before
  // the first individual, index 1.
  m->father = m->mother = &inds[0];
  m->x = 0.3f;
  m->y = 0.4f;
  coordinates_set = 0;
  EXPECT_EQ(0, tidy_layout());
  EXPECT_EQ(0.3f, mars[1].x);
  EXPECT_EQ(0.4f, mars[1].y);
  EXPECT_EQ(0, coordinates_set);
}

TEST(Tidy, SnapshotGivesBackTheOldLayout) {
  FourGenerations();
  PositionSnapshot s;
  save_positions(&s);
  tidy_layout();
  restore_positions(&s);
  EXPECT_EQ(0.3f, inds[1].y);
  EXPECT_EQ(0.75f, inds[6].x);
  EXPECT_EQ(0.0f, mars[4].y);
  // Only positions go back. The flag reads 1 after the restore.
  EXPECT_EQ(1, coordinates_set);
}

TEST(Tidy, FixtureFromAFile) {
  FILE *f = fopen(QUILMARK_FIXTURES "/layout_family.qlmc", "r");
  ASSERT_TRUE(f);
  ASSERT_EQ(1, read_qlmc(f, FORMAT_QLMC));
  fclose(f);
  ASSERT_EQ(1, tidy_layout());
  // Half the height of one of 3 rows, and also the margin left at each side in x. The rows lie at
  // 5a, 3a and a.
  const double a = 1.0 / 6;
  const float ind_y[] = {static_cast<float>(5 * a), static_cast<float>(5 * a), 0.5f,
                         0.5f, 0.5f, static_cast<float>(a)};
  for (int i = 1; i <= 6; i++) EXPECT_EQ(ind_y[i - 1], inds[i].y) << i;
  // Children one row down, children two rows down, and no children.
  const float mar_y[] = {static_cast<float>(4 * a), static_cast<float>(2 * a),
                         static_cast<float>(2 * a)};
  // Boundary 1 of 3 is at 1 - 1/3 = 4a and boundary 2 at 1 - 2/3 = 2a.
  for (int m = 1; m <= 3; m++) EXPECT_EQ(mar_y[m - 1], mars[m].y) << m;
  // 0.1 .. 0.9 stretched to a .. 1 - a.
  EXPECT_FLOAT_EQ(static_cast<float>(a), inds[3].x);
  EXPECT_FLOAT_EQ(static_cast<float>(1 - a), inds[5].x);
  EXPECT_FLOAT_EQ(0.5f, inds[4].x);
  EXPECT_FLOAT_EQ(0.5f, mars[3].x);
}

}  // namespace
