// Tests of the pedigree store: allocators, queries, component counting.
#include "store/store.h"

#include <gtest/gtest.h>

#include <string>

#include "support/pedigree_builder.h"

namespace {

using test_pedigree::child_of;
using test_pedigree::link_marriage;

// Exercises the store's global arrays: each test calls allocate_pedigree for a store of its own,
// takes records from the new_ functions, and links them by hand or through the pedigree builder.
// The later tests run count_components over such graphs and read the result from component_count.
// Slot 0 of inds stands for the unknown individual, so real records start at index 1.
TEST(Store, AllocatorReachesCapacityThenFails) {
  ASSERT_EQ(1, allocate_pedigree(2, 1, 1, 1, 5));
  EXPECT_EQ(&inds[1], new_individual());
  EXPECT_EQ(&inds[2], new_individual());
  testing::internal::CaptureStderr();
  EXPECT_EQ(nil_ind, new_individual());
  EXPECT_EQ("\nERROR: no ind stack left\n", testing::internal::GetCapturedStderr());
  // The refused third request must not advance the count, since loops run up to ind_count.
  EXPECT_EQ(2, ind_count);
  EXPECT_EQ(&mars[1], new_marriage());
  testing::internal::CaptureStderr();
  EXPECT_EQ(nil_mar, new_marriage());
  // The comma operator drops the first node, which uses up the only slot, and compares the second.
  EXPECT_EQ(nil_indlist, (new_indlist_node(), new_indlist_node()));
  EXPECT_EQ(nil_marlist, (new_marlist_node(), new_marlist_node()));
  EXPECT_EQ("\nERROR: no mar stack left\n\nERROR: no indlist stack left\n"
            "\nERROR: no marlist stack left\n",
            testing::internal::GetCapturedStderr());
}

TEST(Store, FreshRecordsAndTheUnknownIndividual) {
  ASSERT_EQ(1, allocate_pedigree(1, 1, 1, 1, 1));
  Individual *ind = new_individual();
  EXPECT_EQ(STATUS_ABSENT, ind->status);
  EXPECT_EQ(255, ind->color[0]);
  EXPECT_EQ(255, ind->color[2]);
  EXPECT_EQ(nil_mar, ind->parents);
  EXPECT_EQ(nil_marlist, ind->marriages);
  EXPECT_EQ(nullptr, ind->id);
  EXPECT_EQ(&inds[0], ind_by_idx[0]);
  EXPECT_EQ(&inds[0], nil_mar->father);
  EXPECT_EQ(255, inds[0].color[1]);
}

TEST(Store, RefusesCapacitiesItCannotHold) {
  EXPECT_EQ(0, allocate_pedigree(-1, 1, 1, 1, 1));
  EXPECT_EQ(nullptr, inds);
  EXPECT_EQ(0, ind_stack_size);
  // Each count fits an int, but together they make 4,000,000,000, which does not.
  EXPECT_EQ(0, allocate_pedigree(2000000000, 2000000000, 1, 1, 1));
  EXPECT_EQ(nullptr, inds);
}

TEST(Store, HasMarriageAndIsUnlinked) {
  ASSERT_EQ(1, allocate_pedigree(5, 2, 5, 5, 5));
  Individual *f = new_individual(), *m = new_individual();
  Individual *c = new_individual(), *lone = new_individual();
  Marriage *mar = link_marriage(f, m);
  child_of(mar, c);
  EXPECT_EQ(0, has_marriage(f));  // the marriage is still absent
  EXPECT_EQ(1, is_unlinked(c));   // parents absent, no marriage
  // A removed marriage still counts as one, both for its spouse f and for its child c.
  mar->status = STATUS_REMOVED;
  EXPECT_EQ(1, has_marriage(f));
  EXPECT_EQ(0, is_unlinked(c));
  EXPECT_EQ(1, is_unlinked(lone));
  EXPECT_EQ(1, indlist_length(mar));
}

TEST(Store, CountComponents) {
  ASSERT_EQ(1, allocate_pedigree(10, 5, 10, 10, 10));
  count_components();
  EXPECT_EQ(0, component_count);
  Individual *a[10];
  for (auto &p : a) p = new_individual();
  Marriage *m1 = link_marriage(a[0], a[1]);
  Marriage *m2 = link_marriage(a[2], a[3]);
  child_of(m1, a[4]);
  child_of(m2, a[5]);
  link_marriage(a[4], a[5]);   // joins the two families
  link_marriage(a[6], a[7]);   // a second network
  count_components();
  // a[0] to a[5] form one component, a[6] and a[7] the other; a[8] and a[9] have no marriage and
  // add nothing.
  EXPECT_EQ(2, component_count);
  // link_marriage left these absent; counting also marks them present.
  for (int i = 1; i <= mar_count; i++) EXPECT_EQ(STATUS_PRESENT, mars[i].status);
}

TEST(Store, CountComponentsSkipsTheUnknownSpouse) {
  ASSERT_EQ(1, allocate_pedigree(3, 2, 3, 3, 3));
  Individual *a = new_individual(), *b = new_individual();
  Marriage *m1 = new_marriage();
  // Both marriages share inds[0], so following it as a real spouse would merge a and b into one
  // component.
  m1->father = &inds[0];  // a file can name the unknown individual
  m1->mother = a;
  Marriage *m2 = new_marriage();
  m2->father = &inds[0];
  m2->mother = b;
  count_components();
  EXPECT_EQ(2, component_count);
}

TEST(Store, DeepPedigreeDoesNotRecurse) {
  const int n = 200000;  // generations, each a couple and one child
  // One founder plus a spouse and a child per generation makes 2 * n + 1 individuals, here
  // 400,001.
  ASSERT_EQ(1, allocate_pedigree(2 * n + 1, n, n, 2 * n, 2 * n + 1));
  Individual *prev = new_individual();
  for (int i = 0; i < n; i++) {
    Marriage *m = link_marriage(prev, new_individual());
    prev = new_individual();
    child_of(m, prev);
  }
  // With one stack frame or more per generation, a chain of 200,000 could exhaust the call stack.
  count_components();
  EXPECT_EQ(1, component_count);
}

}  // namespace
