// Tests of checked insertion: the checks and their messages, the links,
// degrees, sexes and generations of inserted individuals.
#include "store/insertion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/store.h"
#include "support/pedigree_builder.h"

namespace {

// Drives add_individual and find_or_add_marriage on the global store and reads the links, counts
// and messages they leave behind. Each test allocates its store first and adds founders before
// children, since parents are named by the idx of somebody already present. The idx given by the
// caller is separate from the position in inds, which follows the order of insertion. For
// rejections the state of the store is recorded before and compared after the call.
int Add(int idx, int father, int mother, int sex, const char *id) {
  return add_individual(idx, father, mother, sex, 10, 20, 30, id, "lab");
}

// The counts and slots that a rejected insertion must leave alone.
struct StoreState {
  int ind_count, mar_count, indlist_count, marlist_count;
  int highest_label, highest_generation;
  std::vector<int> sexes, degrees;
  std::vector<Individual *> slots;
};

StoreState State() {
  StoreState s{ind_count, mar_count, indlist_count, marlist_count,
               highest_label, highest_generation, {}, {}, {}};
  // Starts at 0 so that the unknown individual is covered too; its sex and degree must not change
  // either.
  for (int i = 0; i <= ind_count; i++) {
    s.sexes.push_back(inds[i].sex);
    s.degrees.push_back(inds[i].degree);
  }
  // Takes in every slot up to the bound, so an entry left behind under a refused idx would be
  // noticed.
  for (int i = 0; i <= idx_bound; i++) s.slots.push_back(ind_by_idx[i]);
  return s;
}

void ExpectSame(const StoreState &a, const StoreState &b) {
  // Non-fatal checks throughout, so one failure still shows everything else that changed.
  EXPECT_EQ(a.ind_count, b.ind_count);
  EXPECT_EQ(a.mar_count, b.mar_count);
  EXPECT_EQ(a.indlist_count, b.indlist_count);
  EXPECT_EQ(a.marlist_count, b.marlist_count);
  EXPECT_EQ(a.highest_label, b.highest_label);
  EXPECT_EQ(a.highest_generation, b.highest_generation);
  EXPECT_EQ(a.sexes, b.sexes);
  EXPECT_EQ(a.degrees, b.degrees);
  EXPECT_EQ(a.slots, b.slots);
}

struct RejectCase {
  int idx, father, mother, sex;
  // May be null; the messages then show an empty name, as in "name  already used" with its two
  // spaces.
  const char *id;
  int reason;  // InsertionRejection
  const char *message;
};

// Founders F (1, male), M (2, female), U (3, sex not given); bound 10.
const RejectCase kRejects[] = {
    {0, 0, 0, 1, "kid", INSERTION_BAD_INDEX,
     "\nERROR: index 0 is outside acceptable bounds 1 - 10"},
    {11, 0, 0, 1, "kid", INSERTION_BAD_INDEX,
     "\nERROR: index 11 is outside acceptable bounds 1 - 10"},
    {-1, 0, 0, 1, "kid", INSERTION_BAD_INDEX,
     "\nERROR: index -1 is outside acceptable bounds 1 - 10"},
    {1, 0, 0, 1, "dup", INSERTION_INDEX_USED,
     "\nERROR: name dup already used"},
    {1, 0, 0, 1, nullptr, INSERTION_INDEX_USED,
     "\nERROR: name  already used"},
    {5, -1, 2, 1, "kid", INSERTION_FATHER_BOUNDS,
     "\nERROR: father's index outside bounds 0 - 10"},
    {5, 11, 2, 1, "kid", INSERTION_FATHER_BOUNDS,
     "\nERROR: father's index outside bounds 0 - 10"},
    {5, 7, 2, 1, "kid", INSERTION_FATHER_ABSENT,
     "\nERROR: index 7, father of kid not in pedigree"},
    {5, 7, 2, 1, nullptr, INSERTION_FATHER_ABSENT,
     "\nERROR: index 7, father of  not in pedigree"},
    {5, 1, -1, 1, "kid", INSERTION_MOTHER_BOUNDS,
     "\nERROR: mother's index outside bounds 0 - 10"},
    {5, 1, 11, 1, "kid", INSERTION_MOTHER_BOUNDS,
     "\nERROR: mother's index outside bounds 0 - 10"},
    {5, 1, 8, 1, "kid", INSERTION_MOTHER_ABSENT,
     "\nERROR: index 8, mother of kid not in pedigree"},
    {5, 0, 2, 1, "kid", INSERTION_ONE_PARENT,
     "\nERROR: cannot have one founder parent 5 0 2"},
    {5, 1, 0, 1, "kid", INSERTION_ONE_PARENT,
     "\nERROR: cannot have one founder parent 5 1 0"},
    {5, 2, 3, 1, "kid", INSERTION_FATHER_FEMALE,
     "\nERROR: M, father of kid already listed as female"},
    {5, 2, 1, 1, "kid", INSERTION_FATHER_FEMALE,
     "\nERROR: M, father of kid already listed as female"},
    {5, 3, 1, 1, "kid", INSERTION_MOTHER_MALE,
     "\nERROR: F, mother of kid already listed as male"},
    {5, 3, 3, 1, "kid", INSERTION_SAME_PARENTS,
     "\nERROR: U cannot be both father and mother of kid"},
    {5, 3, 3, 9, "kid", INSERTION_SAME_PARENTS,
     "\nERROR: U cannot be both father and mother of kid"},
    {5, 2, 2, 1, "kid", INSERTION_FATHER_FEMALE,
     "\nERROR: M, father of kid already listed as female"},
    {5, 1, 1, 1, "kid", INSERTION_MOTHER_MALE,
     "\nERROR: F, mother of kid already listed as male"},
    {5, 1, 2, 3, "kid", INSERTION_BAD_SEX,
     "\nERROR: 3 not a possible sex"},
    {5, 1, 2, -1, "kid", INSERTION_BAD_SEX,
     "\nERROR: -1 not a possible sex"},
    {5, 7, 2, 3, "kid", INSERTION_FATHER_ABSENT,
     "\nERROR: index 7, father of kid not in pedigree"},
};

TEST(AddIndividual, EachCheckRejectsWithItsMessageAndChangesNothing) {
  for (const RejectCase &c : kRejects) {
    // Every case gets a new store, so that none depends on the cases before it.
    ASSERT_EQ(1, allocate_pedigree(10, 10, 10, 20, 10));
    ASSERT_EQ(1, Add(1, 0, 0, SEX_MALE, "F"));
    ASSERT_EQ(1, Add(2, 0, 0, SEX_FEMALE, "M"));
    ASSERT_EQ(1, Add(3, 0, 0, SEX_UNKNOWN, "U"));
    StoreState before = State();
    testing::internal::CaptureStderr();
    // Cases with two faults pin the order of the checks: 5 with parents 2 and 1 complains of the
    // father though the mother is wrong too, and an absent father is reported ahead of the
    // impossible sex 3.
    int result = Add(c.idx, c.father, c.mother, c.sex, c.id);
    EXPECT_EQ(c.message, testing::internal::GetCapturedStderr()) << c.message;
    EXPECT_EQ(0, result) << c.message;
    EXPECT_EQ(c.reason, insertion_rejection()) << c.message;
    // The comparison comes before the next insertion, which changes the store on purpose.
    ExpectSame(before, State());
    // An insertion that works clears the reason.
    ASSERT_EQ(1, Add(4, 1, 2, SEX_MALE, "ok"));
    EXPECT_EQ(INSERTION_ACCEPTED, insertion_rejection());
  }
}

TEST(AddIndividual, IndexAndParentAtTheBoundAreAccepted) {
  // Puts the person with the highest idx in the father's role once and in the mother's once, since
  // each parent has its own bounds check.
  for (int father_at_bound = 0; father_at_bound <= 1; father_at_bound++) {
    ASSERT_EQ(1, allocate_pedigree(10, 10, 10, 20, 5));
    ASSERT_EQ(1, Add(5, 0, 0, father_at_bound ? SEX_MALE : SEX_FEMALE, "top"));
    ASSERT_EQ(1, Add(4, 0, 0, father_at_bound ? SEX_FEMALE : SEX_MALE, "w"));
    int father = father_at_bound ? 5 : 4, mother = father_at_bound ? 4 : 5;
    ASSERT_EQ(1, Add(1, father, mother, SEX_MALE, "a"));
    EXPECT_EQ(5, highest_label);
    // The person with idx 5 was added first and so sits at position 1; the child with idx 1 is at
    // position 3.
    EXPECT_EQ(&inds[1], ind_by_idx[5]);
    EXPECT_EQ(ind_by_idx[father], inds[3].father);
    EXPECT_EQ(ind_by_idx[mother], inds[3].mother);
  }
}

TEST(AddIndividual, FounderIsLinkedToTheUnknownIndividualOnly) {
  // The bound 9 is larger than the room for 4 people, so idx 7 is valid although there is no
  // position 7.
  ASSERT_EQ(1, allocate_pedigree(4, 4, 4, 8, 9));
  const char id[] = "F1";
  ASSERT_EQ(1, add_individual(7, 0, 0, SEX_FEMALE, 1, 2, 3, id, nullptr));
  Individual *f = ind_by_idx[7];
  ASSERT_EQ(&inds[1], f);
  EXPECT_EQ(&inds[0], f->father);
  EXPECT_EQ(&inds[0], f->mother);
  // Missing links are sentinels, not null pointers: the unknown individual for the parents,
  // nil_mar and nil_marlist for the marriages.
  EXPECT_EQ(nil_mar, f->parents);
  EXPECT_EQ(nil_marlist, f->marriages);
  EXPECT_EQ(0, f->degree);
  EXPECT_EQ(1, f->generation);
  EXPECT_EQ(STATUS_ABSENT, f->status);
  EXPECT_EQ(0.0f, f->x);
  EXPECT_EQ(0.0f, f->y);
  EXPECT_EQ(1, f->color[0]);
  EXPECT_EQ(3, f->color[2]);
  // A different address with equal text shows that the store keeps its own copy; a null label
  // stays null.
  EXPECT_NE(id, f->id);
  EXPECT_STREQ("F1", f->id);
  EXPECT_EQ(nullptr, f->label);
  EXPECT_EQ(0, mar_count);
  EXPECT_EQ(7, highest_label);
  EXPECT_EQ(1, highest_generation);
}

TEST(AddIndividual, TwoChildrenShareOneMarriageLastFirst) {
  ASSERT_EQ(1, allocate_pedigree(10, 10, 10, 20, 10));
  ASSERT_EQ(1, Add(1, 0, 0, SEX_MALE, "F"));
  ASSERT_EQ(1, Add(2, 0, 0, SEX_FEMALE, "M"));
  ASSERT_EQ(1, Add(3, 1, 2, SEX_MALE, "c1"));
  ASSERT_EQ(1, Add(4, 1, 2, SEX_FEMALE, "c2"));
  ASSERT_EQ(1, mar_count);
  Marriage *m = &mars[1];
  EXPECT_EQ(&inds[1], m->father);
  EXPECT_EQ(&inds[2], m->mother);
  ASSERT_EQ(2, indlist_length(m));
  // Children are pushed at the front, so the list runs from the last added to the first.
  EXPECT_EQ(&inds[4], m->children->ind);
  EXPECT_EQ(&inds[3], m->children->next->ind);
  // The second child reuses the marriage, so the parents stay at 1. A child counts the marriage it
  // comes from, which is why inds[3] has 1 without a partner.
  EXPECT_EQ(1, inds[1].degree);
  EXPECT_EQ(1, inds[2].degree);
  EXPECT_EQ(1, inds[3].degree);
  EXPECT_EQ(m, inds[3].parents);
  EXPECT_EQ(m, inds[4].parents);
  EXPECT_EQ(m, inds[1].marriages->mar);
  EXPECT_EQ(nil_marlist, inds[1].marriages->next);
  EXPECT_EQ(2, inds[4].generation);
}

TEST(AddIndividual, FatherWithTwoMothersHasTwoMarriages) {
  ASSERT_EQ(1, allocate_pedigree(10, 10, 10, 20, 10));
  ASSERT_EQ(1, Add(1, 0, 0, SEX_MALE, "F"));
  ASSERT_EQ(1, Add(2, 0, 0, SEX_FEMALE, "M1"));
  ASSERT_EQ(1, Add(3, 0, 0, SEX_FEMALE, "M2"));
  ASSERT_EQ(1, Add(4, 1, 2, SEX_MALE, "a"));
  ASSERT_EQ(1, Add(5, 1, 3, SEX_MALE, "b"));
  ASSERT_EQ(1, Add(6, 1, 2, SEX_MALE, "c"));
  ASSERT_EQ(2, mar_count);
  EXPECT_EQ(2, inds[1].degree);
  // The newest marriage heads the father's list, so the third child with M1 has to be matched
  // beyond the first node.
  EXPECT_EQ(&mars[2], inds[1].marriages->mar);
  EXPECT_EQ(&mars[1], inds[1].marriages->next->mar);
  EXPECT_EQ(&mars[1], inds[6].parents);
  EXPECT_EQ(2, indlist_length(&mars[1]));
  // Both couples exist already, so the search must return their marriages whatever their place in
  // the list.
  EXPECT_EQ(&mars[1], find_or_add_marriage(&inds[1], &inds[2]));
  EXPECT_EQ(&mars[2], find_or_add_marriage(&inds[1], &inds[3]));
}

TEST(AddIndividual, ParentOfUnknownSexTakesItsFirstRole) {
  ASSERT_EQ(1, allocate_pedigree(10, 10, 10, 20, 10));
  ASSERT_EQ(1, Add(1, 0, 0, SEX_UNKNOWN, "U"));
  ASSERT_EQ(1, Add(2, 0, 0, SEX_UNKNOWN, "V"));
  // Names individual 2 as father and 1 as mother, against the order of insertion, so the sexes can
  // only come from the roles. The child has played no role and stays unknown.
  ASSERT_EQ(1, Add(3, 2, 1, SEX_UNKNOWN, "kid"));
  EXPECT_EQ(SEX_FEMALE, inds[1].sex);
  EXPECT_EQ(SEX_MALE, inds[2].sex);
  EXPECT_EQ(SEX_UNKNOWN, inds[3].sex);
  testing::internal::CaptureStderr();
  // With the roles exchanged both parents are now wrong, and the father's check speaks first.
  EXPECT_EQ(0, Add(4, 1, 2, SEX_MALE, "kid2"));
  EXPECT_EQ("\nERROR: U, father of kid2 already listed as female",
            testing::internal::GetCapturedStderr());
}

TEST(AddIndividual, GenerationIsOneBelowTheLowerParent) {
  ASSERT_EQ(1, allocate_pedigree(10, 10, 10, 20, 10));
  ASSERT_EQ(1, Add(1, 0, 0, SEX_MALE, "a"));
  ASSERT_EQ(1, Add(2, 0, 0, SEX_FEMALE, "b"));
  ASSERT_EQ(1, Add(3, 1, 2, SEX_MALE, "c"));  // 2
  ASSERT_EQ(1, Add(4, 0, 0, SEX_FEMALE, "d"));
  ASSERT_EQ(1, Add(5, 3, 4, SEX_FEMALE, "e"));  // 3
  ASSERT_EQ(1, Add(6, 0, 0, SEX_MALE, "f"));    // 1
  ASSERT_EQ(1, Add(7, 6, 5, SEX_MALE, "g"));
  // The parents are in generations 1 and 3, and the larger number counts: 3 + 1 = 4.
  EXPECT_EQ(4, inds[7].generation);
  EXPECT_EQ(4, highest_generation);
  EXPECT_EQ(7, highest_label);
}

TEST(AddIndividual, FullMarriageStackRejectsWithoutFurtherMessage) {
  // There is room for one marriage only, and the couple of 1 and 2 uses it up.
  ASSERT_EQ(1, allocate_pedigree(10, 1, 10, 20, 10));
  ASSERT_EQ(1, Add(1, 0, 0, SEX_MALE, "F"));
  ASSERT_EQ(1, Add(2, 0, 0, SEX_FEMALE, "M"));
  ASSERT_EQ(1, Add(3, 0, 0, SEX_FEMALE, "N"));
  ASSERT_EQ(1, Add(4, 1, 2, SEX_MALE, "a"));
  testing::internal::CaptureStderr();
  // Every check of the arguments passes here; the refusal comes only when the second couple needs
  // a marriage of its own.
  EXPECT_EQ(0, Add(5, 1, 3, SEX_MALE, "b"));
  // The single line on stderr tells of the full stack, and the reason code alone says that the
  // insertion failed for lack of room.
  EXPECT_EQ("\nERROR: no mar stack left\n", testing::internal::GetCapturedStderr());
  EXPECT_EQ(INSERTION_NO_ROOM, insertion_rejection());
  EXPECT_EQ(1, mar_count);
}

// Marriages linked by hand, as the file reader links them.
using test_pedigree::link_marriage;

TEST(FindOrAddMarriage, FindsMarriagesMadeElsewhereAndStartsOverPerStore) {
  ASSERT_EQ(1, allocate_pedigree(10, 10, 10, 20, 10));
  ASSERT_EQ(1, Add(1, 0, 0, SEX_MALE, "F"));
  ASSERT_EQ(1, Add(2, 0, 0, SEX_FEMALE, "M"));
  // Made without find_or_add_marriage, so the search has to see couples that it did not create
  // itself.
  Marriage *by_hand = link_marriage(&inds[1], &inds[2]);
  EXPECT_EQ(by_hand, find_or_add_marriage(&inds[1], &inds[2]));
  // A couple with two marriages: the one met first in the father's list.
  Marriage *second = link_marriage(&inds[1], &inds[2]);
  // The later marriage was put at the front of the father's list and is therefore met first.
  EXPECT_EQ(second, find_or_add_marriage(&inds[1], &inds[2]));
  // Still two, so none of the searches above added a marriage.
  EXPECT_EQ(2, mar_count);

  // A new store at the same addresses must not see the old couples.
  ASSERT_EQ(1, allocate_pedigree(10, 10, 10, 20, 10));
  ASSERT_EQ(1, Add(1, 0, 0, SEX_MALE, "F"));
  ASSERT_EQ(1, Add(2, 0, 0, SEX_FEMALE, "M"));
  // The couple has the same addresses as before but no marriage yet, so anything remembered by
  // address from the old store would return a stale result here.
  Marriage *fresh = find_or_add_marriage(&inds[1], &inds[2]);
  EXPECT_EQ(&mars[1], fresh);
  EXPECT_EQ(1, mar_count);
  // A new marriage counts once for each spouse.
  EXPECT_EQ(1, inds[1].degree);
  EXPECT_EQ(1, inds[2].degree);
  // Asking again finds the marriage just made and adds nothing, as the unchanged count confirms.
  EXPECT_EQ(fresh, find_or_add_marriage(&inds[1], &inds[2]));
  EXPECT_EQ(1, mar_count);
}

}  // namespace
