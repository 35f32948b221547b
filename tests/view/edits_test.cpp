// Tests of the removal, colour and alignment edits.
#include "view/edits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "support/pedigree_builder.h"
#include "view_test_painter.h"

using namespace test_pedigree;
using namespace view_test;

namespace {

// Runs the removal, colour, hiding and alignment edits on small pedigrees in the global store and
// checks statuses, colours, heights and painted calls. The literal_ functions are plain recursive
// or quadratic models of the same edits. The random colour and removal tests build one pedigree
// twice from the same seed, run the model on the first and the edit on the second, and compare the
// two. Since inds, mars and their counts are global, results must be copied out before the store
// is rebuilt. Records count from 1 in order of creation, and inds[0] is the unknown individual.
struct Rgb { unsigned char r, g, b; };

void paint(Individual *p, Rgb c) {
  p->color[0] = c.r;
  p->color[1] = c.g;
  p->color[2] = c.b;
}

::testing::AssertionResult has_color(const Individual *p, Rgb c) {
  if (p->color[0] == c.r && p->color[1] == c.g && p->color[2] == c.b)
    return ::testing::AssertionSuccess();
  // p - inds turns the pointer back into the record number, so p must point into the store.
  return ::testing::AssertionFailure()
         << "individual " << p - inds << " has " << int(p->color[0]) << ","
         << int(p->color[1]) << "," << int(p->color[2]);
}

const Rgb WHITE = {255, 255, 255}, RED = {255, 0, 0}, GREEN = {0, 255, 0},
          BLUE = {0, 0, 255}, MAGENTA = {255, 0, 255}, YELLOW = {255, 255, 0};

class Edits : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fresh_store(400, 200));
    // align_rows derives its tolerance from this as 0.07 divided by the value, so a test of
    // alignment sets its own.
    highest_generation = 3;
  }
};

// Grandparents a (1), b (2) at node 1; their child c (3) marries d (4) at
// node 2; grandchild e (5).
struct Line {
  Individual *a, *b, *c, *d, *e;
  Marriage *ab, *cd;
  // The order of these calls fixes the numbers used in the painter strings: a to e are individuals
  // 1 to 5, ab and cd are marriages 1 and 2. This holds only in a fresh store.
  Line() {
    a = person(SEX_MALE, 0.3f, 0.8f);
    b = person(SEX_FEMALE, 0.5f, 0.8f);
    ab = marry(a, b, 0.4f, 0.7f);
    c = person(SEX_MALE, 0.4f, 0.5f);
    child_of(ab, c);
    d = person(SEX_FEMALE, 0.6f, 0.5f);
    cd = marry(c, d, 0.5f, 0.4f);
    e = person(SEX_MALE, 0.5f, 0.2f);
    child_of(cd, e);
  }
};

TEST_F(Edits, RemoveFamilyTakesTheWholeNetworkAndPaintsItGrey) {
  Line l;
  Individual *x = person(SEX_MALE, 0.8f, 0.8f), *y = person(SEX_FEMALE, 0.9f, 0.8f);
  Marriage *other = marry(x, y, 0.85f, 0.7f);  // a second network
  RecordingPainter rec;
  // From cd (mG2) the removal enters c, and through c's parents ab (mG1) with a and b (eG1 eG2).
  // Only then is c itself erased (eG3), followed by d and e.
  remove_family(l.cd);
  // Node first, then each member after everything it reaches.
  EXPECT_EQ("mG2 mG1 eG1 eG2 eG3 eG4 eG5", rec.text());
  for (int i = 1; i <= 5; i++) EXPECT_EQ(STATUS_REMOVED, inds[i].status) << i;
  EXPECT_EQ(STATUS_REMOVED, l.ab->status);
  EXPECT_EQ(STATUS_PRESENT, other->status);
  EXPECT_EQ(STATUS_PRESENT, x->status);
  rec.calls.clear();
  remove_family(l.cd);  // already removed: nothing
  EXPECT_EQ("", rec.text());
}

TEST_F(Edits, RemoveFamilyStopsAtARemovedMarriage) {
  Line l;
  // With ab gone, c has no live link to a and b, so the removal from cd ends at c, d and e.
  remove_marriage(l.ab);
  remove_family(l.cd);
  EXPECT_EQ(STATUS_REMOVED, l.c->status);
  EXPECT_EQ(STATUS_REMOVED, l.e->status);
  EXPECT_EQ(STATUS_PRESENT, l.a->status);
  EXPECT_EQ(STATUS_PRESENT, l.b->status);
}

TEST_F(Edits, RemoveFamilyPassesOverTheUnknownSpouse) {
  Individual *w = person(SEX_FEMALE, 0.5f, 0.8f);
  Marriage *m = marry(&inds[0], w, 0.4f, 0.7f);
  Individual *k = person(SEX_MALE, 0.4f, 0.5f);
  child_of(m, k);
  k->status = STATUS_HIDDEN;  // hidden members go too
  remove_family(m);
  // Marriages with an unknown spouse share this one record, so removing a family must not change
  // its status.
  EXPECT_EQ(STATUS_ABSENT, inds[0].status);
  EXPECT_EQ(STATUS_REMOVED, w->status);
  EXPECT_EQ(STATUS_REMOVED, k->status);
}

TEST_F(Edits, RemoveIndividualRefusesMarriedOnes) {
  Line l;
  RecordingPainter rec;
  EXPECT_EQ(0, remove_individual(l.c));
  remove_marriage(l.cd);  // a removed marriage still counts
  // Removing the marriage painted its node; clearing leaves the recorder to the refused call
  // alone.
  rec.calls.clear();
  EXPECT_EQ(0, remove_individual(l.d));
  EXPECT_EQ(STATUS_PRESENT, l.c->status);
  EXPECT_EQ(STATUS_PRESENT, l.d->status);
  EXPECT_EQ("", rec.text());
}

TEST_F(Edits, RemoveIndividualTakesTheEmptyNodeWithTheLastChild) {
  Line l;
  Individual *f = person(SEX_MALE, 0.5f, 0.2f);
  child_of(l.cd, f);
  RecordingPainter rec;
  // Marriage 2 is painted grey between the two calls for e, although it stays present because f
  // still belongs to it.
  EXPECT_EQ(1, remove_individual(l.e));
  EXPECT_EQ("iG5 mG2 eG5", rec.text());
  EXPECT_EQ(STATUS_REMOVED, l.e->status);
  EXPECT_EQ(STATUS_PRESENT, l.cd->status);  // f is still a child
  EXPECT_EQ(1, remove_individual(f));
  EXPECT_EQ(STATUS_REMOVED, l.cd->status);
  rec.calls.clear();
  // Individual 7, after the five of Line and f. Without parents there is no node to paint, so the
  // m call is missing below.
  Individual *lone = person(SEX_UNKNOWN, 0.1f, 0.5f);
  EXPECT_EQ(1, remove_individual(lone));
  EXPECT_EQ("iG7 eG7", rec.text());
}

TEST_F(Edits, RemoveMarriageKeepsSpousesAndChildren) {
  Line l;
  RecordingPainter rec;
  remove_marriage(l.cd);
  EXPECT_EQ("mG2", rec.text());
  EXPECT_EQ(STATUS_REMOVED, l.cd->status);
  EXPECT_EQ(STATUS_PRESENT, l.c->status);
  EXPECT_EQ(STATUS_PRESENT, l.e->status);
}

TEST_F(Edits, ColourWalksOfTheExamples) {
  Line l;
  struct Case {
    void (*walk)(Individual *);
    bool from_top;  // start at a (downward) or at e (upward)
    // start, c and e_or_a are painted before the walk, e_or_a on the record at the far end; want_c
    // and want_far are expected after it.
    Rgb start, c, e_or_a, want_c, want_far;
  } cases[] = {
      {drop_color_downward, true, WHITE, RED, GREEN, WHITE, WHITE},
      {or_color_downward, true, BLUE, RED, GREEN, MAGENTA, WHITE},
      {and_color_downward, true, RED, YELLOW, YELLOW, RED, RED},
      {and_color_upward, false, RED, YELLOW, YELLOW, RED, RED},
      {or_color_upward, false, BLUE, RED, GREEN, MAGENTA, WHITE},
      {drop_color_upward, false, GREEN, RED, BLUE, GREEN, GREEN},
      // A record that keeps its colour still passes it on.
      {drop_color_downward, true, WHITE, WHITE, RED, WHITE, WHITE},
      {or_color_downward, true, BLUE, MAGENTA, GREEN, MAGENTA, WHITE},
  };
  for (const Case &k : cases) {
    Individual *from = k.from_top ? l.a : l.e, *far = k.from_top ? l.e : l.a;
    // One pedigree serves all cases, so the checked records are repainted each time. Upward walks
    // also change b and d, but no checked colour derives from those two.
    paint(from, k.start);
    paint(l.c, k.c);
    paint(far, k.e_or_a);
    // Each step passes on the combined colour, not the start colour. In the second case BLUE or
    // RED makes c MAGENTA, and MAGENTA or GREEN makes e WHITE; BLUE alone would have given e {0,
    // 255, 255}.
    k.walk(from);
    EXPECT_TRUE(has_color(l.c, k.want_c));
    EXPECT_TRUE(has_color(far, k.want_far));
    EXPECT_TRUE(has_color(from, k.start));
  }
}

TEST_F(Edits, UpwardWalkStopsAtARemovedParent) {
  // f (1) x m (2) -> k (3); f's parents p (4) x q (5); m's parents r (6) x s (7).
  Individual *f = person(SEX_MALE, 0, 0), *m = person(SEX_FEMALE, 0, 0);
  Marriage *fm = marry(f, m, 0, 0);
  Individual *k = person(SEX_MALE, 0, 0);
  child_of(fm, k);
  Individual *p = person(SEX_MALE, 0, 0), *q = person(SEX_FEMALE, 0, 0);
  child_of(marry(p, q, 0, 0), f);
  Individual *r = person(SEX_MALE, 0, 0), *s = person(SEX_FEMALE, 0, 0);
  child_of(marry(r, s, 0, 0), m);
  for (int i = 1; i <= 7; i++) paint(&inds[i], GREEN);
  paint(k, RED);
  // Skipping f also cuts off p and q, whom k reaches only through f, while m's branch goes on to r
  // and s.
  f->status = STATUS_REMOVED;
  drop_color_upward(k);
  EXPECT_TRUE(has_color(m, RED));
  EXPECT_TRUE(has_color(r, RED));
  EXPECT_TRUE(has_color(s, RED));
  EXPECT_TRUE(has_color(f, GREEN));
  EXPECT_TRUE(has_color(p, GREEN));
  EXPECT_TRUE(has_color(q, GREEN));
}

TEST_F(Edits, ColourWalksEndOnACycle) {
  Line l;
  child_of(l.cd, l.a);  // a hand-edited file: a is its own grandchild
  void (*walks[])(Individual *) = {drop_color_downward, or_color_downward,
                                   and_color_downward, drop_color_upward,
                                   or_color_upward, and_color_upward};
  // This loop checks only that each walk returns; the colours are looked at further down.
  for (auto walk : walks) {
    paint(l.a, RED);
    paint(l.c, GREEN);
    paint(l.e, BLUE);
    walk(l.c);
  }
  paint(l.a, BLUE);
  paint(l.c, GREEN);
  // GREEN from c turns a's BLUE into {0, 255, 255}, and a, as a parent of c, hands that back to c.
  // Another round would change nothing.
  or_color_downward(l.c);
  EXPECT_TRUE(has_color(l.a, {0, 255, 255}));
  EXPECT_TRUE(has_color(l.c, {0, 255, 255}));  // it came round again
}

// The walks as they read, path by path: a record reached along two lines
// is combined twice; combine a child, then walk from it.
void literal_walk(Individual *v, bool down, int how) {
  // how is 0 for drop, 1 for or, 2 for and, matching the columns of the walks table below. Nothing
  // marks visited records, so the recursion needs a pedigree without cycles.
  auto combine = [&](Individual *t) {
    for (int b = 0; b < 3; b++) {
      unsigned char &x = t->color[b];
      x = how == 0 ? v->color[b] : how == 1 ? (x | v->color[b]) : (x & v->color[b]);
    }
  };
  if (down) {
    // Going down, no status is looked at: removed children, and children of removed marriages, are
    // coloured and walked through too.
    for (MarListNode *c = v->marriages; c; c = c->next)
      for (IndListNode *k = c->mar->children; k; k = k->next) {
        combine(k->ind);
        literal_walk(k->ind, down, how);
      }
    return;
  }
  // An unknown parent is coloured by its child's step, as only removed parents are skipped there,
  // but the walk ends at it.
  if (v->status == STATUS_ABSENT) return;
  Individual *ps[2] = {v->father, v->mother};
  for (Individual *p : ps) {
    if (!p || p->status == STATUS_REMOVED) continue;
    combine(p);
    literal_walk(p, down, how);
  }
}

// A random pedigree without cycles, inbred at will: every marriage joins
// two earlier records (or the unknown individual), every child is new.
void random_pedigree(unsigned seed, int n, int marriages) {
  // mt19937 gives the same sequence for the same seed, which lets the tests rebuild an identical
  // pedigree. Nothing here may draw on another source of chance.
  std::mt19937 rng(seed);
  ASSERT_TRUE(fresh_store(n, marriages));
  auto pick = [&](int hi) { return static_cast<int>(rng() % hi) + 1; };
  // Founders come first because pick divides by the number of individuals, which must not be zero.
  for (int i = 0; i < 5; i++) person(1 + i % 2, 0.1f * i, 0.9f);
  while (ind_count < n && mar_count < marriages) {
    // The two picks are independent, so a record may marry its own parent or even itself.
    Individual *f = &inds[pick(ind_count)], *w = &inds[pick(ind_count)];
    if (rng() % 10 == 0) f = &inds[0];
    Marriage *m = marry(f, w, 0.5f, 0.5f);
    int kids = static_cast<int>(rng() % 3);
    // Checked again here because the last marriage may draw more children than the store has room
    // for.
    for (int k = 0; k < kids && ind_count < n; k++)
      child_of(m, person(SEX_UNKNOWN, 0.5f, 0.4f));
  }
  for (int i = 1; i <= ind_count; i++) {
    // Few colours, so that a walk often meets the colour it brings.
    static const unsigned char bytes[] = {0x00, 0x0f, 0xf0, 0xff};
    for (int b = 0; b < 3; b++) inds[i].color[b] = bytes[rng() % 4];
    unsigned s = rng() % 10;
    inds[i].status = s == 0 ? STATUS_REMOVED : s == 1 ? STATUS_HIDDEN : STATUS_PRESENT;
  }
  for (int i = 1; i <= mar_count; i++)
    if (rng() % 8 == 0) mars[i].status = STATUS_REMOVED;
}

std::vector<unsigned char> all_colours() {
  std::vector<unsigned char> v;
  // Starts at 0 so that the unknown individual's colour, which an upward walk can change, is
  // compared as well.
  for (int i = 0; i <= ind_count; i++) v.insert(v.end(), inds[i].color, inds[i].color + 3);
  return v;
}

TEST(EditsRandom, ColourWalksMatchThePathByPathResult) {
  // Indexed as walks[down][how], so the upward walks form row 0.
  void (*walks[2][3])(Individual *) = {
      {drop_color_upward, or_color_upward, and_color_upward},
      {drop_color_downward, or_color_downward, and_color_downward}};
  for (unsigned seed = 1; seed <= 300; seed++) {
    for (int down = 0; down < 2; down++)
      for (int how = 0; how < 3; how++) {
        random_pedigree(seed, 45, 30);
        // Stays within 1 to ind_count: with 45 records, seed 10 and how 1 give 1 + 71 % 45 = 27.
        int start = 1 + static_cast<int>(seed * 7 + how) % ind_count;
        literal_walk(&inds[start], down, how);
        // Copied out now, as the next call overwrites the same store.
        std::vector<unsigned char> want = all_colours();
        random_pedigree(seed, 45, 30);
        walks[down][how](&inds[start]);
        ASSERT_EQ(want, all_colours()) << "seed " << seed << " down " << down << " how " << how;
      }
  }
}

// Brother and sister marrying for 60 generations: 2^60 lines of descent.
TEST(EditsLarge, InbredLadderAndDeepChainAreQuick) {
  // Two founders and 60 pairs need 122 individuals and 61 marriages.
  ASSERT_TRUE(fresh_store(130, 70));
  Individual *p = person(SEX_MALE, 0, 0), *q = person(SEX_FEMALE, 0, 0);
  Marriage *m = marry(p, q, 0, 0);
  for (int gen = 0; gen < 60; gen++) {
    Individual *a = person(SEX_MALE, 0, 0), *b = person(SEX_FEMALE, 0, 0);
    child_of(m, a);
    child_of(m, b);
    m = marry(a, b, 0, 0);
  }
  paint(p, RED);
  or_color_downward(p);
  // New records are white, so or-ing RED into them leaves them white. What counts is that the walk
  // ends in reasonable time, which following each path would not.
  for (int i = 3; i <= ind_count; i++) EXPECT_TRUE(has_color(&inds[i], WHITE));
  paint(&inds[ind_count], GREEN);
  drop_color_upward(&inds[ind_count]);
  // Stops before ind_count - 1, the sibling of the starting record, since a sibling is no ancestor
  // and keeps its colour.
  for (int i = 1; i < ind_count - 1; i++) EXPECT_TRUE(has_color(&inds[i], GREEN));
  remove_family(&mars[1]);
  for (int i = 1; i <= ind_count; i++) EXPECT_EQ(STATUS_REMOVED, inds[i].status);

  const int n = 200000;  // deeper than the call stack could follow
  // The top individual plus a wife and a son for each of n steps make 2n + 1 individuals.
  ASSERT_TRUE(fresh_store(2 * n + 2, n + 1));
  Individual *top = person(SEX_MALE, 0, 0), *cur = top;
  for (int i = 0; i < n; i++) {
    Marriage *mm = marry(cur, person(SEX_FEMALE, 0, 0), 0, 0);
    cur = person(SEX_MALE, 0, 0);
    child_of(mm, cur);
  }
  paint(top, BLUE);
  drop_color_downward(top);
  EXPECT_TRUE(has_color(cur, BLUE));
  paint(cur, RED);
  // RED and BLUE share no bit, so the first ancestors turn black, and black is carried all the way
  // to top.
  and_color_upward(cur);
  EXPECT_TRUE(has_color(top, {0, 0, 0}));
  remove_family_member(cur);
  EXPECT_EQ(STATUS_REMOVED, top->status);
  EXPECT_EQ(STATUS_REMOVED, mars[1].status);
}

// The removal as it reads, by mutual recursion.
void literal_family(Marriage *m);
void literal_member(Individual *ind) {
  if (ind->status == STATUS_REMOVED) return;
  // Marked before going further, so that a path leading back here stops at the check above instead
  // of recursing without end.
  ind->status = STATUS_REMOVED;
  // nil_mar stands for no parents. Entering it would paint it and mark it removed.
  if (ind->parents != nil_mar && ind->parents->status != STATUS_REMOVED)
    literal_family(ind->parents);
  for (MarListNode *c = ind->marriages; c; c = c->next)
    if (c->mar->status != STATUS_REMOVED) literal_family(c->mar);
  erase_individual_symbol(ind, VIEW_GRAY);
}
void literal_family(Marriage *m) {
  if (m->status == STATUS_REMOVED) return;
  draw_marriage(m, VIEW_GRAY);
  m->status = STATUS_REMOVED;
  // Without this test the unknown individual would be marked removed and the removal would spread
  // through any marriages listed on it.
  if (m->father != &inds[0]) literal_member(m->father);
  if (m->mother != &inds[0]) literal_member(m->mother);
  for (IndListNode *c = m->children; c; c = c->next) literal_member(c->ind);
}

std::vector<int> all_statuses() {
  std::vector<int> v;
  // Both loops start at 0, so a change to either of the zero records shows up as a difference.
  for (int i = 0; i <= ind_count; i++) v.push_back(inds[i].status);
  for (int i = 0; i <= mar_count; i++) v.push_back(mars[i].status);
  return v;
}

TEST(EditsRandom, RemovalPaintsAndMarksInTheRecursiveOrder) {
  for (unsigned seed = 1; seed <= 200; seed++) {
    for (int from_member = 0; from_member < 2; from_member++) {
      std::string want_paint, got_paint;
      std::vector<int> want;
      {
        random_pedigree(seed, 60, 25);
        // This recorder lives only inside the block, so it is gone before the second one is
        // created.
        RecordingPainter rec;
        // The chosen record may already be removed by random_pedigree; then nothing is painted,
        // and the edit has to agree with that too.
        int k = 1 + static_cast<int>(seed) % (from_member ? ind_count : mar_count);
        if (from_member) literal_member(&inds[k]); else literal_family(&mars[k]);
        want_paint = rec.text();
        want = all_statuses();
      }
      random_pedigree(seed, 60, 25);
      RecordingPainter rec;
      int k = 1 + static_cast<int>(seed) % (from_member ? ind_count : mar_count);
      if (from_member) remove_family_member(&inds[k]); else remove_family(&mars[k]);
      ASSERT_EQ(want_paint, rec.text()) << "seed " << seed;
      ASSERT_EQ(want, all_statuses()) << "seed " << seed;
    }
  }
}

TEST_F(Edits, HideColourHidesExactlyThatColour) {
  Individual *p[5];
  for (int i = 0; i < 5; i++) p[i] = person(SEX_MALE, 0.1f * i, 0.5f);
  paint(p[0], RED);
  paint(p[1], RED);
  paint(p[2], RED);
  paint(p[3], {255, 0, 1});
  paint(p[4], RED);
  p[1]->status = STATUS_HIDDEN;
  p[2]->status = STATUS_REMOVED;
  RecordingPainter rec;
  hide_color(p[4]);
  // Record 2 was already hidden and is painted again, record 3 is removed and left out, and record
  // 4 differs by one in a single byte.
  EXPECT_EQ("eG1 eG2 eG5", rec.text());
  EXPECT_EQ(STATUS_HIDDEN, p[0]->status);
  EXPECT_EQ(STATUS_HIDDEN, p[1]->status);
  EXPECT_EQ(STATUS_REMOVED, p[2]->status);
  EXPECT_EQ(STATUS_PRESENT, p[3]->status);
  EXPECT_EQ(STATUS_HIDDEN, p[4]->status);
  // Goes by status alone, so p[1], hidden before hide_color ran, comes back as well.
  unhide_all();
  EXPECT_EQ(STATUS_PRESENT, p[0]->status);
  EXPECT_EQ(STATUS_PRESENT, p[4]->status);
  EXPECT_EQ(STATUS_REMOVED, p[2]->status);
  unhide_all();  // nothing hidden: nothing changes
  EXPECT_EQ(STATUS_PRESENT, p[1]->status);
  EXPECT_EQ(STATUS_PRESENT, p[3]->status);
}

TEST_F(Edits, SetAllLeavesRemovedOnesAlone) {
  Individual *a = person(SEX_MALE, 0, 0), *b = person(SEX_MALE, 0, 0);
  paint(b, GREEN);
  b->status = STATUS_REMOVED;
  set_all_colors(1, 2, 3);
  EXPECT_TRUE(has_color(a, {1, 2, 3}));
  EXPECT_TRUE(has_color(b, GREEN));
}

TEST_F(Edits, ColourModesApplyTheirOperation) {
  Line l;
  paint(l.a, RED);
  // These modes are not colour modes: the call returns 0 and changes no colour, so c is still
  // white.
  for (int mode = EDIT_NONE; mode <= EDIT_REMOVE_MARRIAGE; mode++)
    EXPECT_EQ(0, apply_color_mode(mode, l.a));
  EXPECT_TRUE(has_color(l.c, WHITE));
  EXPECT_EQ(1, apply_color_mode(EDIT_DROP_DOWNWARD, l.a));
  EXPECT_TRUE(has_color(l.e, RED));
  paint(l.e, GREEN);
  // GREEN and c's RED have no bit in common, so c turns black, and a's RED and-ed with black is
  // black.
  EXPECT_EQ(1, apply_color_mode(EDIT_AND_UPWARD, l.e));
  EXPECT_TRUE(has_color(l.a, {0, 0, 0}));
  EXPECT_EQ(1, apply_color_mode(EDIT_HIDE_COLOR, l.e));
  EXPECT_EQ(STATUS_HIDDEN, l.e->status);
  EXPECT_EQ(0, apply_color_mode(11, l.e));
}

TEST_F(Edits, AlignPullsNearHeightsWithoutFollowingChains) {
  highest_generation = 2;  // t = 0.035
  float ys[] = {0.50f, 0.52f, 0.54f, 0.566f, 0.9f};
  for (float y : ys) person(SEX_MALE, 0.5f, y);
  marry(&inds[1], &inds[2], 0.1f, 0.51f);
  marry(&inds[1], &inds[3], 0.2f, 0.53f);
  marry(&inds[1], &inds[4], 0.3f, 0.60f);
  // 0.50 pulls 0.52 down, but 0.54 is 0.04 away and stays. Record 2 now stands at 0.50, so it no
  // longer reaches 0.54 on its turn. Then 0.54 pulls 0.566, which is 0.026 away.
  align_rows();
  float want[] = {0.50f, 0.50f, 0.54f, 0.54f, 0.9f};
  for (int i = 0; i < 5; i++) EXPECT_EQ(want[i], inds[i + 1].y) << i;
  EXPECT_EQ(0.51f, mars[1].y);  // nodes align among themselves only
  EXPECT_EQ(0.51f, mars[2].y);
  EXPECT_EQ(0.60f, mars[3].y);
  EXPECT_EQ(0.5f, inds[2].x);
}

// Align as it reads: every later record against the present value of
// every earlier one.
void literal_align(std::vector<float> &y, float t) {
  // Written as i + 1 < size because size() - 1 would wrap around for an empty vector.
  for (size_t i = 0; i + 1 < y.size(); i++) {
    // Read on i's own turn, so it holds any value that an earlier record has given it.
    float b = y[i];
    // The comparison is strict, so heights exactly t apart stay apart, and a difference that is
    // NaN never counts as near.
    for (size_t j = i + 1; j < y.size(); j++)
      if (std::fabs(static_cast<double>(y[j]) - b) < t) y[j] = b;
  }
}

TEST(EditsRandom, AlignMatchesTheQuadraticResult) {
  std::mt19937 rng(7);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (int round = 0; round < 400; round++) {
    int g = 1 + static_cast<int>(rng() % 6);
    // Divided in double and then rounded to float; heights placed exactly t apart make the last
    // bit matter.
    float t = static_cast<float>(0.07 / g);
    int n = 1 + static_cast<int>(rng() % 120);
    ASSERT_TRUE(fresh_store(n, n));
    std::vector<float> ys;
    for (int i = 0; i < n; i++) {
      // Values on a coarse grid (ties), at exactly t apart, a hair either
      // side of it, and the odd value that is not finite.
      float base = static_cast<float>(rng() % 8) * (rng() % 2 ? t : 0.01f);
      float y = base;
      switch (rng() % 6) {
        case 0: y = std::nextafter(base, 2.0f); break;
        case 1: y = std::nextafter(base, -2.0f); break;
        case 2: y = base + t; break;
        case 3: y = static_cast<float>(rng() % 1000) / 1000; break;
        case 4: y = rng() % 20 ? base : (rng() % 2 ? nan : -inf); break;
        default: break;
      }
      ys.push_back(y);
      person(SEX_MALE, 0.5f, y);
      Marriage *m = new_marriage();
      // Takes one of the individuals' heights so far; the push_back above ensures that there is at
      // least one.
      m->y = ys[rng() % ys.size()];
    }
    std::vector<float> mar_ys;
    // Copied before align_rows changes the heights in place, to give the model the same input.
    for (int i = 1; i <= mar_count; i++) mar_ys.push_back(mars[i].y);
    highest_generation = g;
    align_rows();
    literal_align(ys, t);
    literal_align(mar_ys, t);
    for (int i = 0; i < n; i++) {
      // Compared as bytes because NaN is unequal to itself, so EXPECT_EQ on the floats would fail
      // even for identical values.
      EXPECT_EQ(0, memcmp(&ys[i], &inds[i + 1].y, sizeof(float))) << round << " " << i;
      EXPECT_EQ(0, memcmp(&mar_ys[i], &mars[i + 1].y, sizeof(float))) << round << " " << i;
    }
  }
}

}  // namespace
