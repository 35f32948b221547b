// Removal, colour and alignment edits.
#ifndef QUILMARK_VIEW_EDITS_H
#define QUILMARK_VIEW_EDITS_H

#include "store/store.h"

enum EditMode {
  EDIT_NONE = 0,
  EDIT_REMOVE_FAMILY = 1,
  EDIT_REMOVE_INDIVIDUAL = 2,
  EDIT_REMOVE_MARRIAGE = 3,
  EDIT_DROP_DOWNWARD = 4,
  EDIT_DROP_UPWARD = 5,
  EDIT_OR_DOWNWARD = 6,
  EDIT_OR_UPWARD = 7,
  EDIT_AND_DOWNWARD = 8,
  EDIT_AND_UPWARD = 9,
  EDIT_HIDE_COLOR = 10
};

extern int edit_mode;  // EditMode: what a left press on an object does

#endif
