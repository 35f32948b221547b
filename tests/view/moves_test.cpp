// Tests of the moves: limits, row snapping, drag steps and subtree moves.
#include "view/moves.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "view/session.h"
#include "support/pedigree_builder.h"
#include "view_test_painter.h"

using namespace test_pedigree;
using namespace view_test;

namespace {

// G rows and the limits the program sets at start and after a load.
void set_rows(int g) {
  highest_generation = g;
  x_min_limit = 0.02f;
  x_max_limit = 0.98f;
  set_y_limits();
}

class Moves : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fresh_store(400, 200));
    set_rows(3);
    motion_mode = MOTION_HORIZONTAL;
  }
};

TEST_F(Moves, IndividualsStopAtTheLimitsNodesLandInside) {
  Individual *f = person(SEX_MALE, 0.5f, 0.5f);
  Marriage *m = marry(person(SEX_MALE, 0.3f, 0.8f), person(SEX_FEMALE, 0.4f, 0.8f),
                      0.35f, 0.5f);
  const float big = 1e30f, inf = std::numeric_limits<float>::infinity();
  struct Case { float x, y, ind_x, ind_y, mar_x, mar_y; } cases[] = {
      {1.2f, 0.5f, 0.98f, 0.5f, 0.9506f, 0.5f},
      {-0.3f, 0.5f, 0.02f, 0.5f, 0.0206f, 0.5f},
      {0.5f, 0.99f, 0.5f, 0.91f, 0.5f, 0.8827f},  // y_max = 1 - 0.27 / 3
      {0.5f, 0.0f, 0.5f, 0.07f / 3, 0.5f, 0.02403333f},
      {big, -big, 0.98f, 0.07f / 3, 0.9506f, 0.02403333f},
      {-inf, inf, 0.02f, 0.91f, 0.0206f, 0.8827f},
  };
  motion_mode = MOTION_FREE;
  for (const Case &c : cases) {
    drag_step(f, nullptr, c.x, c.y);
    drag_step(nullptr, m, c.x, c.y);
    EXPECT_FLOAT_EQ(c.ind_x, f->x) << c.x << " " << c.y;
    EXPECT_FLOAT_EQ(c.ind_y, f->y) << c.x << " " << c.y;
    EXPECT_FLOAT_EQ(c.mar_x, m->x) << c.x << " " << c.y;
    EXPECT_FLOAT_EQ(c.mar_y, m->y) << c.x << " " << c.y;
  }
}

TEST_F(Moves, NotANumberKeepsThePosition) {
  Individual *f = person(SEX_MALE, 0.5f, 0.5f);
  Marriage *m = marry(f, person(SEX_FEMALE, 0.6f, 0.5f), 0.55f, 0.3f);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  motion_mode = MOTION_FREE;
  drag_step(f, nullptr, nan, 0.6f);
  EXPECT_EQ(0.5f, f->x);
  EXPECT_EQ(0.6f, f->y);
  drag_step(nullptr, m, 0.4f, nan);
  EXPECT_EQ(0.4f, m->x);
  EXPECT_EQ(0.3f, m->y);
  move_individual_subtree(f, nan, nan, VIEW_BLACK);
  EXPECT_EQ(0.5f, f->x);
  EXPECT_EQ(0.4f, m->x);
  motion_mode = MOTION_ROUNDING;
  drag_step(f, nullptr, 0.5f, nan);  // snaps to the top row, then the limits
  EXPECT_TRUE(std::isfinite(f->y));
}

TEST_F(Moves, ClampKeepsAnIndividualBetweenItsNodes) {
  Individual *a = person(SEX_MALE, 0.3f, 0.8f), *b = person(SEX_FEMALE, 0.5f, 0.8f);
  Marriage *parents = marry(a, b, 0.4f, 0.6f);
  Individual *c = person(SEX_MALE, 0.4f, 0.5f);
  child_of(parents, c);
  Individual *s1 = person(SEX_FEMALE, 0.6f, 0.5f), *s2 = person(SEX_FEMALE, 0.7f, 0.5f);
  Marriage *first = marry(c, s1, 0.5f, 0.3f);   // later in c's list
  Marriage *second = marry(c, s2, 0.6f, 0.35f); // head of c's list
  struct Case { float asked, got; const char *why; } cases[] = {
      {0.7f, 0.6f, "above the parents' node"},
      {0.5f, 0.5f, "between the nodes"},
      {0.2f, 0.35f, "below the node at the head of the list"},
      {0.34f, 0.35f, "the head's node is the first one above"},
  };
  for (const Case &k : cases)
    EXPECT_EQ(k.got, clamp_individual_y(c, k.asked)) << k.why;
  second->y = 0.3f;  // only the first node above counts: below the other
  first->y = 0.35f;
  EXPECT_EQ(0.3f, clamp_individual_y(c, 0.2f));
  parents->status = STATUS_REMOVED;  // removed nodes still bound
  second->status = STATUS_REMOVED;
  EXPECT_EQ(0.6f, clamp_individual_y(c, 0.9f));
  EXPECT_EQ(0.3f, clamp_individual_y(c, 0.2f));
  Individual *lone = person(SEX_MALE, 0.1f, 0.5f);  // limits only
  EXPECT_EQ(y_max_limit, clamp_individual_y(lone, 0.95f));
  EXPECT_EQ(y_min_limit, clamp_individual_y(lone, 0.01f));
  EXPECT_EQ(0.3f, clamp_individual_y(lone, 0.3f));
}

TEST(Snapping, RowCentresAndBoundariesOnTheFourDecimalGrid) {
  struct Case { int g; float y, ind, mar; } cases[] = {
      {3, 0.9f, 0.8334f, 0.6667f},  {3, 0.95f, 0.8334f, 0.6667f},
      {3, 0.8f, 0.833f, 0.6667f},   {3, 0.6f, 0.4998f, 0.6666f},
      {3, 0.5f, 0.4998f, 0.3333f},  {3, 0.2f, 0.1666f, 0.3333f},
      {3, 0.05f, 0.1666f, 0.3333f}, {4, 0.9f, 0.875f, 0.75f},
      {4, 0.7f, 0.625f, 0.75f},     {4, 0.6f, 0.625f, 0.5f},
      {4, 0.4f, 0.375f, 0.5f},      {4, 0.375f, 0.375f, 0.25f},
      {4, 0.1f, 0.125f, 0.25f},     {2, 0.9f, 0.75f, 0.5f},
      {2, 0.5f, 0.25f, 0.5f},       {2, 0.1f, 0.25f, 0.5f},
      {1, 0.9f, 0.5f, 0.0f},        {1, 0.1f, 0.5f, 0.0f},
      {0, 0.1f, 0.5f, 0.0f},  // no generations: one row
  };
  for (const Case &c : cases) {
    highest_generation = c.g;
    EXPECT_FLOAT_EQ(c.ind, snap_individual_y(c.y)) << "G=" << c.g << " y=" << c.y;
    EXPECT_FLOAT_EQ(c.mar, snap_marriage_y(c.y)) << "G=" << c.g << " y=" << c.y;
  }
}

TEST(Snapping, ValuesOutOfReachNeverLeaveTheRows) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  int rows[] = {1, 3, 10007, INT_MAX};
  float ys[] = {nan, inf, -inf, 1e30f, -1e30f, 0.5f, 0.123f, 1e-30f};
  for (int g : rows) {
    highest_generation = g;
    for (float y : ys) {
      float a = snap_individual_y(y), b = snap_marriage_y(y);
      EXPECT_TRUE(a >= 0 && a <= 1) << g << " " << y << " " << a;
      EXPECT_TRUE(b >= 0 && b <= 1) << g << " " << y << " " << b;
    }
  }
  highest_generation = 3;
  EXPECT_FLOAT_EQ(0.8334f, snap_individual_y(nan));
  EXPECT_FLOAT_EQ(0.6667f, snap_marriage_y(nan));
}

// The drag step of each motion mode, on a child between its parents'
// node (y 0.8) and its own node (y 0.2), with G = 3.
TEST_F(Moves, DragStepTakesWhatTheMotionModeSays) {
  Marriage *parents = marry(person(SEX_MALE, 0.3f, 0.9f), person(SEX_FEMALE, 0.5f, 0.9f),
                            0.4f, 0.8f);
  Individual *c = person(SEX_MALE, 0.3f, 0.6f);
  child_of(parents, c);
  Marriage *own = marry(c, person(SEX_FEMALE, 0.6f, 0.6f), 0.45f, 0.2f);
  struct Case { int mode; float wx, wy, x, y; } ind_cases[] = {
      {MOTION_FREE, 0.4f, 0.5f, 0.4f, 0.5f},
      {MOTION_HORIZONTAL, 0.45f, 0.1f, 0.45f, 0.5f},
      {MOTION_VERTICAL, 0.9f, 0.55f, 0.45f, 0.55f},
      {MOTION_ROUNDING, 0.35f, 0.55f, 0.35f, 0.4998f},
      {MOTION_ROUNDING, 0.35f, 0.95f, 0.35f, 0.8f},  // the parents' node overrules
      {MOTION_FREE, 0.35f, 0.1f, 0.35f, 0.2f},       // the own node overrules
  };
  for (const Case &k : ind_cases) {
    motion_mode = k.mode;
    drag_step(c, own, k.wx, k.wy);
    EXPECT_FLOAT_EQ(k.x, c->x) << k.mode;
    EXPECT_FLOAT_EQ(k.y, c->y) << k.mode;
  }
  Case mar_cases[] = {
      {MOTION_FREE, 0.5f, 0.3f, 0.5f, 0.3f},
      {MOTION_HORIZONTAL, 0.55f, 0.9f, 0.55f, 0.3f},
      {MOTION_VERTICAL, 0.1f, 0.25f, 0.55f, 0.25f},
      {MOTION_ROUNDING, 0.6f, 0.5f, 0.6f, 0.3333f},
  };
  for (const Case &k : mar_cases) {
    motion_mode = k.mode;
    drag_step(nullptr, own, k.wx, k.wy);
    EXPECT_FLOAT_EQ(k.x, own->x) << k.mode;
    EXPECT_FLOAT_EQ(k.y, own->y) << k.mode;
  }
  drag_step(nullptr, nullptr, 0.5f, 0.5f);  // nothing picked: nothing moves
}

TEST_F(Moves, HorizontalStepDropsBelowALoweredParentsNode) {
  Marriage *parents = marry(person(SEX_MALE, 0.3f, 0.9f), person(SEX_FEMALE, 0.5f, 0.9f),
                            0.4f, 0.8f);
  Individual *c = person(SEX_MALE, 0.3f, 0.6f);
  child_of(parents, c);
  motion_mode = MOTION_FREE;
  drag_step(nullptr, parents, 0.4f, 0.5f);
  motion_mode = MOTION_HORIZONTAL;
  drag_step(c, nullptr, 0.32f, 0.9f);
  EXPECT_EQ(0.32f, c->x);
  EXPECT_EQ(0.5f, c->y);
}

TEST_F(Moves, PressSnapOnlyUnderRounding) {
  Individual *c = person(SEX_MALE, 0.3f, 0.62f);
  Marriage *m = marry(person(SEX_MALE, 0.1f, 0.9f), person(SEX_FEMALE, 0.2f, 0.9f),
                      0.15f, 0.62f);
  motion_mode = MOTION_FREE;
  press_snap(c, m, 0.305f);
  EXPECT_EQ(0.3f, c->x);
  EXPECT_EQ(0.62f, c->y);
  motion_mode = MOTION_ROUNDING;
  press_snap(c, m, 0.305f);  // y from its own y, x from the press
  EXPECT_EQ(0.305f, c->x);
  EXPECT_FLOAT_EQ(0.4998f, c->y);
  EXPECT_EQ(0.15f, m->x);  // an individual was picked: the node stays
  press_snap(nullptr, m, 0.155f);
  EXPECT_EQ(0.155f, m->x);
  EXPECT_FLOAT_EQ(0.6666f, m->y);
}

// Old picture grey (with the larger grey symbol), new one black; the grey
// pass shows the old position and the black pass the new one.
TEST_F(Moves, MovePaintsTheFamiliesGreyThenBlack) {
  RecordingPainter rec;
  Marriage *parents = marry(person(SEX_MALE, 0.3f, 0.9f), person(SEX_FEMALE, 0.5f, 0.9f),
                            0.4f, 0.8f);
  Individual *c = person(SEX_MALE, 0.3f, 0.6f);
  child_of(parents, c);
  Marriage *own = marry(c, person(SEX_FEMALE, 0.6f, 0.6f), 0.45f, 0.2f);
  motion_mode = MOTION_HORIZONTAL;
  drag_step(c, nullptr, 0.35f, 0.0f);
  EXPECT_EQ("iG3 mG1 mG2 eG3 iB3 mB1 mB2", rec.text());
  EXPECT_EQ(0.3f, rec.calls[0].x);
  EXPECT_EQ(0.35f, rec.calls[4].x);
  rec.calls.clear();
  drag_step(nullptr, own, 0.5f, 0.0f);
  EXPECT_EQ("mG2 mB2", rec.text());
  rec.calls.clear();
  Individual *lone = person(SEX_UNKNOWN, 0.7f, 0.5f);
  drag_step(lone, nullptr, 0.75f, 0.0f);
  EXPECT_EQ("iG5 eG5 iB5", rec.text());
  rec.calls.clear();
  lone->status = STATUS_REMOVED;  // moves, shows nothing
  drag_step(lone, nullptr, 0.8f, 0.0f);
  EXPECT_EQ(0.8f, lone->x);
  EXPECT_EQ("", rec.text());
}

// The records a painting sequence moved, in order: a move of an individual
// starts with its grey edges, a node's move is its grey then black family.
std::string moved_records(const RecordingPainter &rec) {
  std::string s;
  for (size_t i = 0; i < rec.calls.size(); i++) {
    const PaintCall &c = rec.calls[i];
    bool ind_move = c.what == 'i' && c.colour == VIEW_GRAY;
    bool mar_move = c.what == 'm' && c.colour == VIEW_GRAY && i + 1 < rec.calls.size() &&
                    rec.calls[i + 1].what == 'm' && rec.calls[i + 1].rec == c.rec &&
                    rec.calls[i + 1].colour == VIEW_BLACK;
    if (!ind_move && !mar_move) continue;
    if (!s.empty()) s += ' ';
    s += ind_move ? 'i' : 'm';
    s += std::to_string(ind_move ? static_cast<const Individual *>(c.rec) - inds
                                 : static_cast<const Marriage *>(c.rec) - mars);
  }
  return s;
}

// a (1) and b (2) under node 1 with children c1 (3) and c2 (4); c1 marries
// d (5) at node 2 with child e (6); a also married w (7) later at node 3
// with child k (8).
struct Tree {
  Individual *a, *b, *c1, *c2, *d, *e, *w, *k;
  Marriage *ab, *cd, *aw;
  Tree() {
    a = person(SEX_MALE, 0.3f, 0.9f);
    b = person(SEX_FEMALE, 0.5f, 0.9f);
    ab = marry(a, b, 0.4f, 0.75f);
    c1 = person(SEX_MALE, 0.35f, 0.6f);
    c2 = person(SEX_FEMALE, 0.45f, 0.6f);
    child_of(ab, c2);
    child_of(ab, c1);  // c1 heads the list
    d = person(SEX_FEMALE, 0.55f, 0.6f);
    cd = marry(c1, d, 0.45f, 0.5f);
    e = person(SEX_MALE, 0.45f, 0.4f);
    child_of(cd, e);
    w = person(SEX_FEMALE, 0.1f, 0.9f);
    aw = marry(a, w, 0.2f, 0.75f);
    k = person(SEX_MALE, 0.2f, 0.6f);
    child_of(aw, k);
  }
};

TEST_F(Moves, SubtreeMovesTheLineOfDescentInListOrder) {
  set_rows(4);
  Tree t;
  RecordingPainter rec;
  move_individual_subtree(t.a, 0.35f, 0.85f, VIEW_BLACK);
  // Depth first: the newest marriage first, each child's line in turn.
  EXPECT_EQ("i1 m3 i8 m1 i3 m2 i6 i4", moved_records(rec));
  const float dx = -0.05f, dy = 0.05f;
  EXPECT_EQ(0.35f, t.a->x);
  EXPECT_FLOAT_EQ(0.85f, t.a->y);
  EXPECT_FLOAT_EQ(0.4f - dx, t.ab->x);
  EXPECT_FLOAT_EQ(0.75f - dy, t.ab->y);
  EXPECT_FLOAT_EQ(0.45f - dx, t.e->x);
  EXPECT_FLOAT_EQ(0.4f - dy, t.e->y);
  EXPECT_FLOAT_EQ(0.2f - dx, t.k->x);
  EXPECT_EQ(0.5f, t.b->x);  // spouses stay
  EXPECT_EQ(0.55f, t.d->x);
  EXPECT_EQ(0.1f, t.w->x);
}

TEST_F(Moves, SubtreeKeepsTheFullOffsetWhenTheRootIsStopped) {
  set_rows(4);
  Tree t;
  t.a->x = 0.05f;
  move_individual_subtree(t.a, -0.05f, 0.9f, VIEW_BLACK);  // a stops at 0.02
  EXPECT_EQ(0.02f, t.a->x);
  EXPECT_FLOAT_EQ(0.3f, t.ab->x);
  EXPECT_FLOAT_EQ(0.25f, t.c1->x);
  EXPECT_FLOAT_EQ(0.35f, t.c2->x);
  EXPECT_FLOAT_EQ(0.35f, t.e->x);
  EXPECT_FLOAT_EQ(0.1f, t.k->x);
}

TEST_F(Moves, MarriageSubtreeLeavesBothSpouses) {
  set_rows(4);
  Tree t;
  move_marriage_subtree(t.ab, 0.5f, 0.7f, VIEW_BLACK);
  EXPECT_EQ(0.5f, t.ab->x);
  EXPECT_EQ(0.7f, t.ab->y);
  EXPECT_EQ(0.3f, t.a->x);
  EXPECT_EQ(0.5f, t.b->x);
  EXPECT_FLOAT_EQ(0.45f, t.c1->x);
  EXPECT_FLOAT_EQ(0.55f, t.c2->x);
  EXPECT_FLOAT_EQ(0.35f, t.e->y);
  EXPECT_EQ(0.2f, t.k->x);  // a's other line stays
}

TEST_F(Moves, RemovedDescendantMovesUnpainted) {
  set_rows(4);
  Tree t;
  t.e->status = STATUS_REMOVED;
  RecordingPainter rec;
  move_individual_subtree(t.a, 0.35f, 0.9f, VIEW_BLACK);
  EXPECT_FLOAT_EQ(0.5f, t.e->x);
  for (const PaintCall &c : rec.calls)
    EXPECT_FALSE(c.what != 'm' && c.rec == t.e) << c.what;
}

// Cousins' marriage: their child is reached along two lines of descent
// and must move by the offset once.
TEST_F(Moves, InbredLineMovesEveryRecordOnce) {
  set_rows(4);
  Individual *a = person(SEX_MALE, 0.3f, 0.9f), *b = person(SEX_FEMALE, 0.5f, 0.9f);
  Marriage *ab = marry(a, b, 0.4f, 0.75f);
  Individual *s = person(SEX_MALE, 0.3f, 0.65f), *t = person(SEX_FEMALE, 0.5f, 0.65f);
  child_of(ab, s);
  child_of(ab, t);
  Marriage *st = marry(s, t, 0.4f, 0.5f);
  Individual *g = person(SEX_MALE, 0.4f, 0.4f);
  child_of(st, g);
  RecordingPainter rec;
  move_individual_subtree(a, 0.4f, 0.9f, VIEW_BLACK);
  EXPECT_EQ("i1 m1 i4 m2 i5 i3", moved_records(rec));
  EXPECT_FLOAT_EQ(0.5f, st->x);
  EXPECT_FLOAT_EQ(0.5f, g->x);
  rec.calls.clear();
  move_marriage_subtree(ab, 0.4f, 0.7f, VIEW_BLACK);
  EXPECT_FLOAT_EQ(0.35f, g->y);
  EXPECT_FLOAT_EQ(0.45f, st->y);
}

// Brother and sister marrying, generation after generation: 2^60 lines of
// descent to the last couple, which a walk without marks never finishes.
TEST_F(Moves, SiblingLadderIsLinear) {
  ASSERT_TRUE(fresh_store(130, 70));
  set_rows(62);
  Individual *p = person(SEX_MALE, 0.3f, 0.99f), *q = person(SEX_FEMALE, 0.6f, 0.99f);
  Marriage *m = marry(p, q, 0.45f, 0.98f);
  for (int gen = 0; gen < 60; gen++) {
    float y = 0.95f - gen * 0.015f;
    Individual *a = person(SEX_MALE, 0.3f, y), *b = person(SEX_FEMALE, 0.6f, y);
    child_of(m, a);
    child_of(m, b);
    m = marry(a, b, 0.45f, y - 0.005f);
  }
  move_individual_subtree(p, 0.31f, 0.99f, VIEW_BLACK);
  for (int i = 3; i <= ind_count; i++) EXPECT_FLOAT_EQ(i % 2 ? 0.31f : 0.61f, inds[i].x) << i;
  for (int i = 1; i <= mar_count; i++) EXPECT_FLOAT_EQ(0.46f, mars[i].x) << i;
}

TEST_F(Moves, CycleOfDescentEnds) {
  set_rows(3);
  Individual *a = person(SEX_MALE, 0.3f, 0.8f), *b = person(SEX_FEMALE, 0.5f, 0.8f);
  Marriage *ab = marry(a, b, 0.4f, 0.7f);
  Individual *c = person(SEX_MALE, 0.4f, 0.6f), *d = person(SEX_FEMALE, 0.6f, 0.6f);
  child_of(ab, c);
  Marriage *cd = marry(c, d, 0.5f, 0.5f);
  child_of(cd, a);  // a hand-edited file: a is its own grandchild
  move_individual_subtree(a, 0.35f, 0.5f, VIEW_BLACK);
  EXPECT_EQ(0.35f, a->x);
  EXPECT_FLOAT_EQ(0.45f, ab->x);
  EXPECT_FLOAT_EQ(0.45f, c->x);
  EXPECT_FLOAT_EQ(0.55f, cd->x);
  move_marriage_subtree(cd, 0.5f, 0.5f, VIEW_BLACK);
  EXPECT_FLOAT_EQ(0.5f, cd->x);
}

// A line of descent far deeper than the call stack could follow.
TEST(MovesDeep, LongChainNeedsNoDeepRecursion) {
  const int n = 200000;
  ASSERT_TRUE(fresh_store(2 * n + 2, n + 1));
  set_rows(3);
  Individual *top = person(SEX_MALE, 0.5f, 0.5f), *cur = top;
  for (int i = 0; i < n; i++) {
    Marriage *m = marry(cur, person(SEX_FEMALE, 0.6f, 0.5f), 0.55f, 0.5f);
    cur = person(SEX_MALE, 0.5f, 0.5f);
    child_of(m, cur);
  }
  move_individual_subtree(top, 0.4f, 0.5f, VIEW_BLACK);
  EXPECT_FLOAT_EQ(0.4f, cur->x);
  EXPECT_FLOAT_EQ(0.45f, mars[mar_count].x);
  EXPECT_EQ(0.6f, inds[2].x);
}

}  // namespace
