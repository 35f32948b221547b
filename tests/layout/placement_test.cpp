// Tests of the position snapshot and marriage-node placement.
#include "layout/placement.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/pedigree_builder.h"

namespace {

// Father 1 and mother 2 with children 3 and 4 under marriage 1.
void Family() {
  ASSERT_EQ(1, allocate_pedigree(4, 1, 2, 2, 4));
  for (int i = 0; i < 4; i++) new_individual();
  Marriage *m = test_pedigree::link_marriage(&inds[1], &inds[2]);
  for (int k = 3; k <= 4; k++) test_pedigree::link_child(m, &inds[k]);
}

TEST(Snapshot, RestoresEveryPositionBitForBit) {
  Family();
  inds[1].x = 0.1f;
  mars[1].y = 0.7f;
  inds[4].status = STATUS_REMOVED;
  inds[4].y = 0.3f;
  PositionSnapshot s;
  save_positions(&s);
  inds[1].x = 0.9f;
  mars[1].y = 0.2f;
  inds[4].y = 0.8f;
  restore_positions(&s);
  restore_positions(&s);
  EXPECT_EQ(0.1f, inds[1].x);
  EXPECT_EQ(0.7f, mars[1].y);
  EXPECT_EQ(0.3f, inds[4].y);
}

TEST(Snapshot, UnsavedRestoreChangesNothing) {
  Family();
  inds[2].x = 0.4f;
  PositionSnapshot s;
  inds[2].x = 0.6f;
  restore_positions(&s);
  EXPECT_EQ(0.6f, inds[2].x);
}

TEST(Placement, NodeOnTheLineFromSpousesToChildren) {
  Family();
  inds[1].x = 0.2f; inds[1].y = 0.8f;
  inds[2].x = 0.4f; inds[2].y = 0.8f;
  inds[3].x = 0.6f; inds[3].y = 0.2f;
  inds[4].x = 0.8f; inds[4].y = 0.2f;
  struct Case { float node_y, x; } cases[] = {
      {0.8f, 0.3f},   // at the spouses' height: their midpoint
      {0.2f, 0.7f},   // at the children's height: their centroid
      {0.5f, 0.5f},   // half way
  };
  for (const Case &c : cases) {
    mars[1].y = c.node_y;
    place_marriage_node(&mars[1]);
    EXPECT_NEAR(c.x, mars[1].x, 1e-6) << c.node_y;
    EXPECT_EQ(c.node_y, mars[1].y);
  }
}

TEST(Placement, NoCrossingKeepsTheMidpoint) {
  Family();
  inds[1].x = 0.2f; inds[2].x = 0.4f;
  for (int k = 1; k <= 4; k++) inds[k].y = 0.5f;  // children level with spouses
  inds[3].x = 0.9f; inds[4].x = 0.9f;
  mars[1].y = 0.3f;
  place_marriage_node(&mars[1]);
  EXPECT_FLOAT_EQ(0.3f, mars[1].x);
  // Far off values that would overflow keep the midpoint too.
  inds[3].y = 0.5f + 1e-7f;
  inds[4].y = 0.5f;
  inds[3].x = 3e38f;
  inds[4].x = 3e38f;
  mars[1].y = -3e38f;
  place_marriage_node(&mars[1]);
  const float midpoint = static_cast<float>((static_cast<double>(0.2f) + 0.4f) * 0.5);
  EXPECT_EQ(midpoint, mars[1].x);
  // An infinite child position, and a line through a node at infinity.
  struct Case { float child_x, node_y; } cases[] = {
      {INFINITY, 0.3f}, {-INFINITY, 0.3f}, {0.9f, INFINITY}, {0.9f, -INFINITY}};
  for (const Case &c : cases) {
    inds[3].y = 0.1f;
    inds[4].y = 0.1f;
    inds[3].x = c.child_x;
    inds[4].x = 0.9f;
    mars[1].y = c.node_y;
    place_marriage_node(&mars[1]);
    EXPECT_EQ(midpoint, mars[1].x) << c.child_x << " " << c.node_y;
  }
}

TEST(Placement, FounderPlacesOnlyItsOwnMarriages) {
  Family();
  inds[1].x = 0.2f; inds[2].x = 0.4f;
  mars[1].x = 0.0f;
  place_marriage_nodes_of(&inds[1]);
  EXPECT_NE(0.0f, mars[1].x);
}

}  // namespace
