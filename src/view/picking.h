// Picking in the pedigree view and what the pointer's events do, kept
// apart from the toolkit: each function returns a plain record that the
// view widget applies to the fields, the cursor and its own result.
#ifndef QUILMARK_VIEW_PICKING_H
#define QUILMARK_VIEW_PICKING_H

#include "store/store.h"

const double PICK_TOLERANCE = 0.01;  // hit square's half side, world units

// Cursor numbers of the view: the toolkit's named cursors it uses and the
// two it has no shape for (set_view_cursor gives them one).
enum ViewCursor {
  VIEW_CURSOR_KEEP = -1,      // leave the cursor as it is
  VIEW_CURSOR_DEFAULT = 0,
  VIEW_CURSOR_SUBTREE = 19,   // middle-button drag of a line of descent
  VIEW_CURSOR_MOVE = 27,
  VIEW_CURSOR_HAND = 31,
  VIEW_CURSOR_NO_ENTRY = 45,  // the three removal modes
  VIEW_CURSOR_CROSS = 66
};

// Mouse buttons as the toolkit numbers them.
enum ViewButton { VIEW_LEFT = 1, VIEW_MIDDLE = 2, VIEW_RIGHT = 3 };

extern Individual *picked_individual;  // found by the last pick; null: none
extern Marriage *picked_marriage;      // node found by the last pick that found
                                       // no individual; counts only while
                                       // picked_individual is null
extern int press_x;                    // window column of the last press
extern int press_y;                    // window row of the last press
extern int drag_button;                // button of the last press (1..3);
                                       // 0 after an edit press: no drag

// What the three fields show after a pick. Texts stay valid until the
// next pick or store change.
struct PickFields {
  bool hit;                   // an individual or a node was found
  bool search_fields_change;  // false: index and identity keep text and state
  const char *index_text;     // idx in decimal, "node" or ""
  bool index_active;
  const char *identity_text;  // id, "12 x 13" for a node, or ""
  bool identity_active;
  const char *label_text;     // the individual's label, or ""
  bool label_active;
};

// The first individual (lowest index, removed ones skipped) lying less
// than PICK_TOLERANCE from (x, y) in x and in y; null when none.
Individual *find_individual_at(float x, float y);

// The same over the marriage nodes.
Marriage *find_marriage_at(float x, float y);

// The logic of a pick at window point (px, py): sets picked_individual or
// picked_marriage, fills *fields, and on a miss ends the edit mode.
// Returns fields->hit.
bool view_pick(int px, int py, PickFields *fields);

// What the widget does after an event besides applying a pick.
struct PointerAction {
  int result;           // the event handler's return value, 0 or 1
  bool picked;          // a pick was made: apply the fields
  int cursor;           // ViewCursor to set, or VIEW_CURSOR_KEEP
  bool alert_married;   // first show "cannot remove married individuals"
  bool choose_colour;   // open the colour chooser on picked_individual's colour
};

// A press of button at window point (px, py): records it, picks, and does
// what the edit mode says (snap, removal, colour walk, hide).
PointerAction view_press(int button, int px, int py, PickFields *fields);

// A drag step to window point (ex, ey) with the button of the last press:
// result 1 when something was moved (the view is then redrawn).
PointerAction view_drag(int ex, int ey);

// Pointer moves over the view: picks while no edit mode is set; result 0.
PointerAction view_move(int ex, int ey, PickFields *fields);

// The pointer enters the view: the edit mode's cursor; result 1.
PointerAction view_enter();

// A button released: the default cursor; result 1.
PointerAction view_release();

#endif
