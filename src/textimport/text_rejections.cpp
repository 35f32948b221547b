// The entries of a pedigree list that the store refused, in words.
#include "textimport/text_rejections.h"

#include "store/insertion.h"
#include "store/store.h"

// A name as the alert shows it: a long one is cut, at a character start,
// so that ten lines of the alert stay within a screen's width and
// within the alert's buffer.
static std::string text_alert_name(const char *name) {
  std::string s = store_text(name);
  if (s.size() <= static_cast<size_t>(TEXT_ALERT_NAME_MAX)) return s;
  size_t cut = TEXT_ALERT_NAME_MAX - 3;
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) cut--;
  return s.substr(0, cut) + "...";
}

// "F is listed as father of N but is female" when F's own line says
// female, else "... and as a mother": F became female as a mother of
// another child (an added founder has the sex of its first role).
static std::string text_wrong_sex(const TextPedigree &t, int parent,
                                  const std::string &child, bool as_father) {
  std::string words = text_alert_name(t.names[parent]) +
                      (as_father ? " is listed as father of "
                                 : " is listed as mother of ") +
                      child;
  int wrong = as_father ? SEX_FEMALE : SEX_MALE;
  if (t.lines[parent] > 0 && t.sexes[parent] == wrong)
    return words + (as_father ? " but is female" : " but is male");
  return words + (as_father ? " and as a mother" : " and as a father");
}

static std::string text_reason_words(const TextPedigree &t, int entry,
                                     int reason) {
  std::string n = text_alert_name(t.names[entry]);
  int f = t.father_idx[entry], m = t.mother_idx[entry];
  switch (reason) {
    // The table numbers its entries 1..count within the store's bounds,
    // once each: these four do not arise from a list.
    case INSERTION_BAD_INDEX: return n + " has no place in the pedigree";
    case INSERTION_INDEX_USED: return n + " is listed twice";
    case INSERTION_FATHER_BOUNDS:
      return n + "'s father has no place in the pedigree";
    case INSERTION_MOTHER_BOUNDS:
      return n + "'s mother has no place in the pedigree";
    case INSERTION_FATHER_ABSENT:
      return n + "'s father " + text_alert_name(t.names[f]) +
             " was rejected before";
    case INSERTION_MOTHER_ABSENT:
      return n + "'s mother " + text_alert_name(t.names[m]) +
             " was rejected before";
    case INSERTION_ONE_PARENT: return n + " names only one parent";
    case INSERTION_FATHER_FEMALE: return text_wrong_sex(t, f, n, true);
    case INSERTION_MOTHER_MALE: return text_wrong_sex(t, m, n, false);
    case INSERTION_SAME_PARENTS:
      return text_alert_name(t.names[f]) +
             " is listed as both father and mother of " + n;
    case INSERTION_BAD_SEX:
      return n + " has sex " + std::to_string(t.sexes[entry]) +
             ", not 0 to 2";
    default: return "no room left in the pedigree for " + n;
  }
}

std::string text_rejection_words(const TextPedigree &t, int entry, int reason) {
  std::string words = text_reason_words(t, entry, reason);
  if (t.lines[entry] <= 0) return words;
  return "line " + std::to_string(t.lines[entry]) + ": " + words;
}

std::string text_rejections_alert(const std::string *shown, int count,
                                  int total) {
  std::string text = "Pedigree indexing error.";
  for (int k = 0; k < count; k++) text += "\n" + shown[k];
  if (total > count) text += "\nand " + std::to_string(total - count) + " more";
  return text;
}
