// Picking and what the pointer's events do in the pedigree view.
#include "view/picking.h"

#include <cmath>
#include <cstdio>

#include "view/edits.h"
#include "view/mapping.h"
#include "view/moves.h"
#include "view/paint.h"
#include "view/session.h"

// Turns pointer events into picks, moves and edits, and returns records telling the widget what to
// show. A press converts its pixel to world coordinates, looks for an individual first and a
// marriage node second, then snaps, removes or colours according to edit_mode. The picked record
// and the button stay in the variables below, so a later drag moves what the press found without
// picking again. A press must therefore come before its drags.
Individual *picked_individual = nullptr;
Marriage *picked_marriage = nullptr;
int press_x = 0;
int press_y = 0;
int drag_button = 0;

// PickFields points into these buffers, so a later pick can overwrite the text it shows. A 32-bit
// int takes at most 11 characters, so an index needs 12 bytes of 16, and a pair 11 + 3 + 11 + 1 =
// 26 of 40.
static char picking_index_text[16];     // idx of the picked individual
static char picking_identity_text[40];  // "%d x %d" of a picked node

// The bounds are strict: for a record at x = 0.5, a pointer at 0.505 is near and one at 0.52 is
// not. A NaN coordinate fails the comparison and so gives no hit.
static bool picking_near(float x, float y, float ox, float oy) {
  return std::fabs(static_cast<double>(x) - ox) < PICK_TOLERANCE &&
         std::fabs(static_cast<double>(y) - oy) < PICK_TOLERANCE;
}

Individual *find_individual_at(float x, float y) {
  for (int i = 1; i <= ind_count; i++)
    if (inds[i].status != STATUS_REMOVED &&
        picking_near(x, y, inds[i].x, inds[i].y))
      return &inds[i];
  return nullptr;
}

Marriage *find_marriage_at(float x, float y) {
  for (int i = 1; i <= mar_count; i++)
    if (mars[i].status != STATUS_REMOVED &&
        picking_near(x, y, mars[i].x, mars[i].y))
      return &mars[i];
  return nullptr;
}

static int picking_idx(const Individual *ind) { return ind ? ind->idx : 0; }

static void picking_show_individual(const Individual *ind, PickFields *f) {
  snprintf(picking_index_text, sizeof picking_index_text, "%d", ind->idx);
  f->index_text = picking_index_text;
  f->identity_text = store_text(ind->id);
  f->label_text = store_text(ind->label);
  f->label_active = true;
}

static void picking_show_node(const Marriage *m, PickFields *f) {
  snprintf(picking_identity_text, sizeof picking_identity_text, "%d x %d",
           picking_idx(m->father), picking_idx(m->mother));
  f->index_text = "node";
  f->identity_text = picking_identity_text;
}

bool view_pick(int px, int py, PickFields *f) {
  float x = to_world_x(px), y = to_world_y(py);
  *f = PickFields{false, true, "", false, "", false, "", false};
  picked_individual = find_individual_at(x, y);
  if (picked_individual) {
    picking_show_individual(picked_individual, f);
  } else if ((picked_marriage = find_marriage_at(x, y)) != nullptr) {
    picking_show_node(picked_marriage, f);
  } else {
    // Before a load the index and identity fields stay as they are.
    f->search_fields_change = pedigree_loaded;
    f->index_active = f->identity_active = true;
    edit_mode = EDIT_NONE;
    return false;
  }
  f->hit = true;
  return true;
}

static PointerAction picking_action(int result, int cursor) {
  return PointerAction{result, false, cursor, false, false};
}

// view_pick leaves the previous picked_marriage in place when it finds an individual, so the node
// counts only if no individual was picked.
static Marriage *picking_marriage_of_press() {
  return picked_individual ? nullptr : picked_marriage;
}

// The family that a remove-family press on ind takes: its parents' node,
// else its first own node that is not removed; null when neither.
static Marriage *picking_family_of(const Individual *ind) {
  Marriage *p = ind->parents;
  if (has_shown_node(p)) return p;
  for (const MarListNode *c = ind->marriages; c != nil_marlist; c = c->next)
    if (c->mar->status != STATUS_REMOVED) return c->mar;
  return nullptr;
}

// A left press that hit something, in an edit mode. Sets *married when a
// removal was refused.
static void picking_edit_press(bool *married) {
  Individual *ind = picked_individual;
  Marriage *m = picking_marriage_of_press();
  if (edit_mode == EDIT_REMOVE_FAMILY) {
    Marriage *family = ind ? picking_family_of(ind) : m;
    if (family) remove_family(family);
  } else if (edit_mode == EDIT_REMOVE_INDIVIDUAL) {
    if (ind && !remove_individual(ind)) *married = true;
  } else if (edit_mode == EDIT_REMOVE_MARRIAGE) {
    if (m) remove_marriage(m);
  } else if (ind) {
    apply_color_mode(edit_mode, ind);
  }
}

static PointerAction picking_left_press(PickFields *f) {
  PointerAction a = picking_action(0, VIEW_CURSOR_KEEP);
  a.picked = true;
  // A miss returns 0, which declines the press, so the toolkit sends no drags for it. picked is
  // already set, so the cleared fields are still applied.
  if (!view_pick(press_x, press_y, f)) return a;
  a.result = 1;
  if (edit_mode == EDIT_NONE) {
    press_snap(picked_individual, picking_marriage_of_press(),
               to_world_x(press_x));
    a.cursor = VIEW_CURSOR_MOVE;
    return a;
  }
  picking_edit_press(&a.alert_married);
  if (a.alert_married) a.cursor = VIEW_CURSOR_DEFAULT;
  // The result stays 1, so drags can still arrive. Zero matches neither button in view_drag, which
  // keeps them from moving a record that was just removed.
  drag_button = 0;
  return a;
}

PointerAction view_press(int button, int px, int py, PickFields *f) {
  press_x = px;
  press_y = py;
  drag_button = button;
  if (button == VIEW_LEFT) return picking_left_press(f);
  PointerAction a = picking_action(0, VIEW_CURSOR_KEEP);
  if (button != VIEW_MIDDLE && button != VIEW_RIGHT) return a;
  a.picked = true;
  if (!view_pick(px, py, f)) return a;
  if (button == VIEW_MIDDLE) {
    a.result = 1;
    a.cursor = VIEW_CURSOR_SUBTREE;
  } else if (picked_individual) {
    a.result = 1;
    a.choose_colour = true;
  }
  return a;
}

PointerAction view_drag(int ex, int ey) {
  float wx = to_world_x(ex), wy = to_world_y(ey);
  if (drag_button == VIEW_LEFT)
    drag_step(picked_individual, picking_marriage_of_press(), wx, wy);
  else if (drag_button == VIEW_MIDDLE)
    subtree_drag_step(picked_individual, picking_marriage_of_press(), wx, wy);
  else
    return picking_action(0, VIEW_CURSOR_KEEP);
  return picking_action(1, VIEW_CURSOR_KEEP);
}

static int picking_mode_cursor() {
  // Relies on the order of the edit codes: the removal modes lie between these two bounds, and
  // codes from EDIT_DROP_DOWNWARD up get the cross.
  if (edit_mode >= EDIT_REMOVE_FAMILY && edit_mode <= EDIT_REMOVE_MARRIAGE)
    return VIEW_CURSOR_NO_ENTRY;
  if (edit_mode >= EDIT_DROP_DOWNWARD) return VIEW_CURSOR_CROSS;
  return VIEW_CURSOR_KEEP;
}

PointerAction view_move(int ex, int ey, PickFields *f) {
  // Returns before picking because view_pick resets edit_mode on a miss: crossing empty space on
  // the way to a target would otherwise end the mode.
  if (edit_mode != EDIT_NONE) return picking_action(0, picking_mode_cursor());
  PointerAction a = picking_action(0, VIEW_CURSOR_DEFAULT);
  a.picked = true;
  if (view_pick(ex, ey, f)) a.cursor = VIEW_CURSOR_HAND;
  return a;
}

// The toolkit sends move events only to a widget that accepted the enter event, hence the 1.
PointerAction view_enter() { return picking_action(1, picking_mode_cursor()); }

PointerAction view_release() {
  return picking_action(1, VIEW_CURSOR_DEFAULT);
}
