// The entries of a pedigree list that the store refused, in words for the
// alert of the build.
#ifndef QUILMARK_TEXTIMPORT_TEXT_REJECTIONS_H
#define QUILMARK_TEXTIMPORT_TEXT_REJECTIONS_H

#include <string>

#include "textimport/text_pedigree.h"

const int TEXT_REJECTIONS_SHOWN = 10;  // entries the alert names, at most
const int TEXT_ALERT_NAME_MAX = 40;    // bytes of a name the alert shows whole

// Why entry (1..t.count) was refused, reason an InsertionRejection, naming
// people by name: "line 12: Ann names only one parent". An entry without a
// line (an added founder) is named without one.
std::string text_rejection_words(const TextPedigree &t, int entry, int reason);

// The alert of a build whose insertions were refused: "Pedigree indexing
// error." then, one a line, the words of the shown entries and, when total
// is larger than their number, "and N more".
std::string text_rejections_alert(const std::string *shown, int count,
                                  int total);

#endif
