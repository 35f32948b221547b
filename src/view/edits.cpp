// Removal, colour and alignment edits.
#include "view/edits.h"

int edit_mode = EDIT_NONE;
