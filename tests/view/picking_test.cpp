// Tests of picking and of what the pointer's events do in each edit mode.
#include "view/picking.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "view/edits.h"
#include "view/mapping.h"
#include "view/moves.h"
#include "view/session.h"
#include "support/pedigree_builder.h"

namespace {

using test_pedigree::child_of;
using test_pedigree::marry;
using test_pedigree::person;

// Window pixel of a world point with the start geometry (610 x 590).
int Px(float x) { return static_cast<int>(std::lround(x * 610.0)); }
// World y grows upward and pixel y downward, below a strip of 20 pixels. Rounding to a whole pixel
// shifts a point by less than 0.001, far inside the 0.01 pick tolerance: an x of 0.25 becomes
// pixel 153, which is 0.2508. The constants hold only for the 610 by 610 window.
int Py(float y) { return static_cast<int>(std::lround(20 + (1 - y) * 590.0)); }

// Builds one family, f and w joined at node m with child c, plus a founder without relatives, all
// much farther apart than the pick tolerance. Mode, limits and picks are globals, so each test has
// to set them anew.
class Picking : public testing::Test {
 protected:
  Individual *f, *w, *c, *lone;
  Marriage *m;
  PickFields fields;
  void SetUp() override {
    ASSERT_TRUE(test_pedigree::fresh_store(10, 4));
    set_view_scale(610, 610);
    f = person(SEX_MALE, 0.25f, 0.75f);
    w = person(SEX_FEMALE, 0.75f, 0.75f);
    m = marry(f, w, 0.5f, 0.5f);
    c = person(SEX_UNKNOWN, 0.5f, 0.25f);
    child_of(m, c);
    lone = person(SEX_MALE, 0.1f, 0.9f);
    f->idx = 12;
    w->idx = 13;
    f->id = strdup("F1");
    f->label = strdup("founder");
    pedigree_loaded = true;
    edit_mode = EDIT_NONE;
    motion_mode = MOTION_HORIZONTAL;
    x_min_limit = 0.02f;
    x_max_limit = 0.98f;
    // These are the y limits for two generations, 0.07 / 2 and 1 - 0.27 / 2.
    y_min_limit = 0.035f;
    y_max_limit = 0.865f;
    picked_individual = nullptr;
    picked_marriage = nullptr;
    fields = PickFields{};
  }
  void TearDown() override {
    pedigree_loaded = false;
    edit_mode = EDIT_NONE;
    motion_mode = MOTION_HORIZONTAL;
  }
  PointerAction Press(int button, float x, float y) {
    return view_press(button, Px(x), Py(y), &fields);
  }
};

TEST_F(Picking, ToleranceIsAStrictSquare) {
  const float just_out = std::nextafter(0.26f, 1.0f);  // 0.01000005 from 0.25
  EXPECT_EQ(f, find_individual_at(0.26f, 0.75f));     // 0.00999999 away
  EXPECT_EQ(f, find_individual_at(0.2401f, 0.7401f));
  EXPECT_EQ(nullptr, find_individual_at(just_out, 0.75f));
  EXPECT_EQ(nullptr, find_individual_at(0.25f, 0.739f));
  // This point is 0.0113 away in a straight line, yet it is a hit, because each axis is compared
  // with 0.01 on its own.
  EXPECT_EQ(f, find_individual_at(0.258f, 0.758f));
  EXPECT_EQ(m, find_marriage_at(0.509f, 0.491f));
  EXPECT_EQ(nullptr, find_marriage_at(0.5f, 0.489f));
  EXPECT_EQ(nullptr, find_individual_at(NAN, 0.75f));
}

TEST_F(Picking, LowestIndexThenIndividualBeforeNode) {
  Individual *twin = person(SEX_MALE, 0.252f, 0.751f);
  // The twin is nearer to this point, 0.001 on each axis against 0.003 for f, but the earlier
  // record wins.
  EXPECT_EQ(f, find_individual_at(0.253f, 0.75f));
  f->status = STATUS_REMOVED;
  EXPECT_EQ(twin, find_individual_at(0.253f, 0.75f));
  twin->status = STATUS_HIDDEN;  // hidden ones are found
  EXPECT_EQ(twin, find_individual_at(0.253f, 0.75f));
  Individual *on_node = person(SEX_MALE, 0.5f, 0.5f);
  ASSERT_TRUE(view_pick(Px(0.5f), Py(0.5f), &fields));
  EXPECT_EQ(on_node, picked_individual);
  on_node->status = STATUS_REMOVED;
  ASSERT_TRUE(view_pick(Px(0.5f), Py(0.5f), &fields));
  EXPECT_EQ(nullptr, picked_individual);
  EXPECT_EQ(m, picked_marriage);
  m->status = STATUS_REMOVED;
  EXPECT_FALSE(view_pick(Px(0.5f), Py(0.5f), &fields));
}

TEST_F(Picking, FieldsFollowThePick) {
  ASSERT_TRUE(view_pick(Px(0.25f), Py(0.75f), &fields));
  EXPECT_EQ(f, picked_individual);
  EXPECT_TRUE(fields.search_fields_change);
  EXPECT_STREQ("12", fields.index_text);
  EXPECT_STREQ("F1", fields.identity_text);
  EXPECT_STREQ("founder", fields.label_text);
  EXPECT_FALSE(fields.index_active);
  EXPECT_FALSE(fields.identity_active);
  EXPECT_TRUE(fields.label_active);

  // The same fields object is passed again without a reset, so the empty texts show that a null id
  // or label overwrites F1 and founder.
  ASSERT_TRUE(view_pick(Px(0.75f), Py(0.75f), &fields));  // null id and label
  EXPECT_STREQ("13", fields.index_text);
  EXPECT_STREQ("", fields.identity_text);
  EXPECT_STREQ("", fields.label_text);

  ASSERT_TRUE(view_pick(Px(0.5f), Py(0.5f), &fields));
  EXPECT_EQ(nullptr, picked_individual);
  EXPECT_EQ(m, picked_marriage);
  EXPECT_STREQ("node", fields.index_text);
  EXPECT_STREQ("12 x 13", fields.identity_text);
  EXPECT_STREQ("", fields.label_text);
  EXPECT_FALSE(fields.index_active || fields.identity_active ||
               fields.label_active);

  edit_mode = EDIT_HIDE_COLOR;
  EXPECT_FALSE(view_pick(Px(0.9f), Py(0.1f), &fields));
  EXPECT_EQ(nullptr, picked_individual);
  EXPECT_TRUE(fields.search_fields_change);
  EXPECT_STREQ("", fields.index_text);
  EXPECT_STREQ("", fields.identity_text);
  EXPECT_STREQ("", fields.label_text);
  EXPECT_TRUE(fields.index_active && fields.identity_active);
  EXPECT_FALSE(fields.label_active);
  EXPECT_EQ(EDIT_NONE, edit_mode);
}

TEST_F(Picking, BeforeALoadAMissChangesOnlyTheLabelField) {
  pedigree_loaded = false;
  EXPECT_FALSE(view_pick(Px(0.9f), Py(0.1f), &fields));
  EXPECT_FALSE(fields.search_fields_change);
  EXPECT_STREQ("", fields.label_text);
  EXPECT_FALSE(fields.label_active);
}

TEST_F(Picking, PressWithoutEditModeSnapsUnderRoundingAndMayDrag) {
  motion_mode = MOTION_ROUNDING;
  // Two rows of height 0.5 have their centres at 0.75 and 0.25, so y = 0.8 falls in the upper row
  // and must visibly change. The x expected below comes from the pressed pixel, not from the
  // founder's old position.
  highest_generation = 2;
  lone->y = 0.8f;
  PointerAction a = Press(VIEW_LEFT, 0.1f, 0.8f);
  EXPECT_EQ(1, a.result);
  EXPECT_TRUE(a.picked);
  EXPECT_EQ(VIEW_CURSOR_MOVE, a.cursor);
  EXPECT_EQ(1, drag_button);
  EXPECT_EQ(Px(0.1f), press_x);
  EXPECT_EQ(Py(0.8f), press_y);
  EXPECT_FLOAT_EQ(0.75f, lone->y);  // the centre of row 1 of 2
  EXPECT_EQ(to_world_x(press_x), lone->x);

  // picked tells that a search was made, not that it hit: it is true here with result 0, and false
  // for a pointer move in an edit mode or an unknown button.
  a = Press(VIEW_LEFT, 0.9f, 0.1f);  // nothing there
  EXPECT_EQ(0, a.result);
  EXPECT_TRUE(a.picked);
  EXPECT_EQ(VIEW_CURSOR_KEEP, a.cursor);
}

// One row per edit mode: where the press goes and what must come of it.
struct EditCase {
  int mode;
  bool on_node;          // press on the node, else on the individual named
  int who;               // 0 father, 1 child, 2 lone founder
  const char *expect;    // what changed, as Describe writes it
  bool alert;
};

class PickingEdit : public Picking {
 protected:
  // Lists changes in a fixed order, individuals first and the node last, each with a trailing
  // space that the expected strings must repeat. A colour counts as changed when its second
  // channel is no longer 255, so the test restores that channel on its marked individual before
  // the call.
  std::string Describe() {
    std::string s;
    const Individual *all[] = {f, w, c, lone};
    const char *names[] = {"f", "w", "c", "lone"};
    for (int i = 0; i < 4; i++) {
      if (all[i]->status == STATUS_REMOVED) s += std::string(names[i]) + " removed ";
      if (all[i]->status == STATUS_HIDDEN) s += std::string(names[i]) + " hidden ";
      if (all[i]->color[1] != 255) s += std::string(names[i]) + " recoloured ";
    }
    if (m->status == STATUS_REMOVED) s += "m removed ";
    return s;
  }
};

TEST_F(PickingEdit, WhatALeftPressDoesInEachMode) {
  // A family removal reaches the same four records from the father, the child or the node.
  // Removing the married father is refused with an alert, while removing the only child takes the
  // node too and leaves the parents. The colour walks pass over the spouse going down and reach
  // both parents going up.
  const EditCase cases[] = {
      {EDIT_REMOVE_FAMILY, false, 1, "f removed w removed c removed m removed ", false},
      {EDIT_REMOVE_FAMILY, false, 0, "f removed w removed c removed m removed ", false},
      {EDIT_REMOVE_FAMILY, false, 2, "", false},
      {EDIT_REMOVE_FAMILY, true, 0, "f removed w removed c removed m removed ", false},
      {EDIT_REMOVE_INDIVIDUAL, false, 0, "", true},
      {EDIT_REMOVE_INDIVIDUAL, false, 1, "c removed m removed ", false},
      {EDIT_REMOVE_INDIVIDUAL, true, 0, "", false},
      {EDIT_REMOVE_MARRIAGE, false, 1, "", false},
      {EDIT_REMOVE_MARRIAGE, true, 0, "m removed ", false},
      {EDIT_DROP_DOWNWARD, false, 0, "c recoloured ", false},
      {EDIT_DROP_UPWARD, false, 1, "f recoloured w recoloured ", false},
      {EDIT_AND_DOWNWARD, false, 0, "c recoloured ", false},
      {EDIT_DROP_DOWNWARD, true, 0, "", false},
      {EDIT_HIDE_COLOR, false, 2, "lone hidden ", false},
      {EDIT_HIDE_COLOR, true, 0, "", false},
  };
  for (const EditCase &k : cases) {
    SetUp();
    // Each row needs a fresh store because removals and colours would carry over, and SetUp
    // assigns new pointers, so this array has to be filled after it.
    Individual *target[] = {f, c, lone};
    target[k.who]->color[0] = 7;  // the colour the walks pass on
    target[k.who]->color[1] = 0;
    for (Individual *p : {f, w, c})  // hide_color must not take the family
      if (k.mode == EDIT_HIDE_COLOR && p != target[k.who]) p->color[2] = 1;
    picked_marriage = m;  // stale: a press on an individual must not use it
    edit_mode = k.mode;
    PointerAction a = k.on_node ? Press(VIEW_LEFT, 0.5f, 0.5f)
                                : Press(VIEW_LEFT, target[k.who]->x,
                                        target[k.who]->y);
    target[k.who]->color[1] = 255;
    EXPECT_EQ(k.expect, Describe()) << "mode " << k.mode << " who " << k.who;
    // The result is 1 even on rows where nothing changed. With drag_button at 0 a following
    // view_drag moves nothing, and the unchanged mode lets the next press edit again.
    EXPECT_EQ(1, a.result) << k.mode;
    EXPECT_EQ(0, drag_button) << k.mode;
    EXPECT_EQ(k.alert, a.alert_married) << k.mode;
    EXPECT_EQ(k.alert ? VIEW_CURSOR_DEFAULT : VIEW_CURSOR_KEEP, a.cursor);
    EXPECT_EQ(k.mode, edit_mode);
  }
}

TEST_F(Picking, MiddleAndRightButtons) {
  edit_mode = EDIT_REMOVE_FAMILY;
  PointerAction a = Press(VIEW_MIDDLE, 0.25f, 0.75f);
  EXPECT_EQ(1, a.result);
  EXPECT_EQ(VIEW_CURSOR_SUBTREE, a.cursor);
  EXPECT_EQ(2, drag_button);
  EXPECT_EQ(STATUS_PRESENT, m->status);  // no removal with the middle button
  // The offset is 0.05 to the right and 0.05 down: the node's x goes from 0.5 to 0.55 and the
  // child's y from 0.25 to 0.2. Both axes move although motion_mode is MOTION_HORIZONTAL.
  EXPECT_EQ(1, view_drag(Px(0.3f), Py(0.7f)).result);
  EXPECT_NEAR(0.3, f->x, 1e-3);
  EXPECT_NEAR(0.55, m->x, 1e-3);   // the line of descent moved along
  EXPECT_NEAR(0.2, c->y, 1e-3);
  EXPECT_FLOAT_EQ(0.75f, w->x);    // the spouse stays

  // The node sits here only because of the drag above. A colour is chosen for individuals alone,
  // so hitting a node gives result 0.
  a = Press(VIEW_RIGHT, 0.55f, 0.45f);  // the node
  EXPECT_EQ(0, a.result);
  EXPECT_FALSE(a.choose_colour);
  a = Press(VIEW_RIGHT, 0.75f, 0.75f);
  EXPECT_EQ(1, a.result);
  EXPECT_TRUE(a.choose_colour);
  EXPECT_EQ(w, picked_individual);
  // drag_button held 2 after the middle press, so a right press must not leave that in force, or w
  // would follow the pointer.
  EXPECT_EQ(0, view_drag(Px(0.1f), Py(0.1f)).result);  // no drag after it
  EXPECT_FLOAT_EQ(0.75f, w->x);

  a = Press(VIEW_RIGHT, 0.9f, 0.1f);  // a miss ends the mode
  EXPECT_EQ(0, a.result);
  EXPECT_EQ(EDIT_NONE, edit_mode);
  a = Press(4, 0.75f, 0.75f);
  EXPECT_EQ(0, a.result);
  EXPECT_FALSE(a.picked);
}

TEST_F(Picking, DragStepsFollowThePressButton) {
  motion_mode = MOTION_FREE;
  ASSERT_EQ(1, Press(VIEW_LEFT, 0.1f, 0.9f).result);
  EXPECT_EQ(1, view_drag(Px(0.2f), Py(0.8f)).result);
  EXPECT_EQ(to_world_x(Px(0.2f)), lone->x);
  EXPECT_EQ(to_world_y(Py(0.8f)), lone->y);
  ASSERT_EQ(1, Press(VIEW_LEFT, 0.5f, 0.5f).result);  // the node
  EXPECT_EQ(1, view_drag(Px(0.6f), Py(0.4f)).result);
  EXPECT_NEAR(0.6, m->x, 2e-3);
  EXPECT_FLOAT_EQ(0.25f, f->x);
  // The press hits the founder where the first drag put it, but an edit mode leaves no drag
  // behind, so it stays at 0.2.
  edit_mode = EDIT_HIDE_COLOR;
  ASSERT_EQ(1, Press(VIEW_LEFT, 0.2f, 0.8f).result);
  EXPECT_EQ(0, view_drag(Px(0.5f), Py(0.5f)).result);
  EXPECT_NEAR(0.2, lone->x, 2e-3);
}

TEST_F(Picking, PointerMovesEntriesAndReleases) {
  PointerAction a = view_move(Px(0.25f), Py(0.75f), &fields);
  EXPECT_EQ(0, a.result);
  EXPECT_TRUE(a.picked);
  EXPECT_EQ(VIEW_CURSOR_HAND, a.cursor);
  EXPECT_EQ(f, picked_individual);
  a = view_move(Px(0.9f), Py(0.1f), &fields);
  EXPECT_EQ(VIEW_CURSOR_DEFAULT, a.cursor);
  EXPECT_EQ(nullptr, picked_individual);
  EXPECT_EQ(VIEW_CURSOR_KEEP, view_enter().cursor);
  EXPECT_EQ(1, view_enter().result);
  const int modes[] = {1, 2, 3, 4, 9, 10};
  for (int mode : modes) {
    edit_mode = mode;
    int want = mode <= 3 ? VIEW_CURSOR_NO_ENTRY : VIEW_CURSOR_CROSS;
    // The pointer is over f, which would be picked in EDIT_NONE. In an edit mode the move does not
    // search, so picked_individual keeps the null left by the miss above and no hand cursor shows.
    a = view_move(Px(0.25f), Py(0.75f), &fields);
    EXPECT_EQ(want, a.cursor) << mode;
    EXPECT_FALSE(a.picked) << mode;
    EXPECT_EQ(0, a.result);
    EXPECT_EQ(want, view_enter().cursor) << mode;
  }
  EXPECT_EQ(nullptr, picked_individual);
  // edit_mode is still 10 here, so a release gives the default cursor even while an edit mode is
  // on.
  a = view_release();
  EXPECT_EQ(1, a.result);
  EXPECT_EQ(VIEW_CURSOR_DEFAULT, a.cursor);
}

}  // namespace
