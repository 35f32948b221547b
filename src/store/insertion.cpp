// Checked insertion of individuals and the marriage of a couple.
#include "store/insertion.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "store/qlmc_format.h"
#include "store/store.h"

// (father, mother) to marriage, so a father with many partners is not
// walked once per child. The marriages of the store are indexed as they
// appear; a couple with several marriages (only a file can make one) is
// marked and looked up by the list walk, which decides then.
struct InsertionCouple {
  const Individual *father;
  const Individual *mother;
  bool operator==(const InsertionCouple &o) const {
    return father == o.father && mother == o.mother;
  }
};

// Father and mother enter the hash differently, as a swapped pair is another key; the last shift
// folds high bits into the low ones.
struct InsertionCoupleHash {
  size_t operator()(const InsertionCouple &c) const {
    uint64_t a = reinterpret_cast<uintptr_t>(c.father);
    uint64_t b = reinterpret_cast<uintptr_t>(c.mother);
    uint64_t h = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6));
    return static_cast<size_t>(h ^ (h >> 29));
  }
};

static const int INSERTION_SEVERAL = -1;  // couple with several marriages

static std::unordered_map<InsertionCouple, int, InsertionCoupleHash>
    insertion_couples;                 // couple -> index in mars, or SEVERAL
static unsigned insertion_serial = 0;  // store_serial the index belongs to
static int insertion_seen = -1;        // mars[1..seen] are indexed; -1: none

// emplace leaves an existing entry alone, so a couple at mars[3] and again at mars[7] maps first
// to 3 and then to INSERTION_SEVERAL, which no later index replaces. Noting the same index twice
// changes nothing.
static void insertion_note(InsertionCouple key, int index) {
  auto r = insertion_couples.emplace(key, index);
  if (!r.second && r.first->second != index) r.first->second = INSERTION_SEVERAL;
}

// Brings the index up to date with a new store or marriages made elsewhere.
static void insertion_sync() {
  // Keys are addresses, so entries of an earlier store could match individuals of a later one; a
  // changed serial, or fewer marriages than were indexed, therefore starts the index again.
  if (insertion_seen < 0 || insertion_serial != store_serial ||
      insertion_seen > mar_count) {
    insertion_couples.clear();
    insertion_serial = store_serial;
    insertion_seen = 0;
  }
  for (int i = insertion_seen + 1; i <= mar_count; i++)
    insertion_note(InsertionCouple{mars[i].father, mars[i].mother}, i);
  insertion_seen = mar_count;
}

// Takes the first match in the order of the father's list, which decides for a couple with several
// marriages.
static Marriage *insertion_walk(const Individual *father,
                                const Individual *mother) {
  for (MarListNode *c = father->marriages; c != nil_marlist; c = c->next)
    if (c->mar->mother == mother) return c->mar;
  return nil_mar;
}

// The cell is obtained before anything changes, so a failure leaves the spouse's list and degree
// as they were.
static int insertion_push(Individual *spouse, Marriage *m) {
  MarListNode *cell = new_marlist_node();
  if (cell == nil_marlist) return 0;
  cell->mar = m;
  cell->next = spouse->marriages;
  spouse->marriages = cell;
  spouse->degree++;
  return 1;
}

Marriage *find_or_add_marriage(Individual *father, Individual *mother) {
  // Must precede the lookup, or a marriage made elsewhere would be missed and the couple would get
  // a second one.
  insertion_sync();
  InsertionCouple key{father, mother};
  auto it = insertion_couples.find(key);
  if (it != insertion_couples.end()) {
    if (it->second != INSERTION_SEVERAL) return &mars[it->second];
    Marriage *found = insertion_walk(father, mother);
    if (found != nil_mar) return found;
  }
  Marriage *m = new_marriage();
  if (m == nil_mar) return nil_mar;
  insertion_seen = mar_count;  // indexed below, once the father's list has it
  m->father = father;
  m->mother = mother;
  if (!insertion_push(father, m)) return nil_mar;
  insertion_note(key, static_cast<int>(m - mars));
  if (!insertion_push(mother, m)) return nil_mar;
  return m;
}

static int insertion_last = INSERTION_ACCEPTED;  // of the last add_individual

// The attribute lets the compiler check the arguments against fmt; the fixed result 0 allows a
// check to return this call directly.
__attribute__((format(printf, 2, 3)))
static int insertion_reject(int reason, const char *fmt, ...) {
  insertion_last = reason;
  va_list ap;
  va_start(ap, fmt);
  vfprintf(stderr, fmt, ap);
  va_end(ap);
  fflush(stderr);
  return 0;
}

static char *insertion_copy(const char *s) {
  if (s == nullptr) return nullptr;
  size_t n = strlen(s) + 1;
  char *copy = static_cast<char *>(malloc(n));
  if (copy != nullptr) memcpy(copy, s, n);
  return copy;
}

// The checks in their fixed order; 1 when the individual may be inserted.
static int insertion_check(int idx, int father_idx, int mother_idx, int sex,
                           const char *id) {
  // Comes before idx is used as an array index; 0 is refused because as a parent's index it stands
  // for no parent.
  if (idx < 1 || idx > idx_bound)
    return insertion_reject(INSERTION_BAD_INDEX,
                            "\nERROR: index %d is outside acceptable bounds %d - %d",
                            idx, 1, idx_bound);
  if (ind_by_idx[idx] != nil_ind)
    return insertion_reject(INSERTION_INDEX_USED,
                            "\nERROR: name %s already used", store_text(id));
  if (father_idx < 0 || father_idx > idx_bound)
    return insertion_reject(INSERTION_FATHER_BOUNDS,
                            "\nERROR: father's index outside bounds %d - %d", 0,
                            idx_bound);
  // For a founder both parent indices are 0, and slot 0 goes through the same tests. It must
  // therefore hold an entry other than nil_ind whose sex is neither female nor male, or no founder
  // could be inserted.
  const Individual *father = ind_by_idx[father_idx];
  if (father == nil_ind)
    return insertion_reject(INSERTION_FATHER_ABSENT,
                            "\nERROR: index %d, father of %s not in pedigree",
                            father_idx, store_text(id));
  if (mother_idx < 0 || mother_idx > idx_bound)
    return insertion_reject(INSERTION_MOTHER_BOUNDS,
                            "\nERROR: mother's index outside bounds %d - %d", 0,
                            idx_bound);
  const Individual *mother = ind_by_idx[mother_idx];
  if (mother == nil_ind)
    return insertion_reject(INSERTION_MOTHER_ABSENT,
                            "\nERROR: index %d, mother of %s not in pedigree",
                            mother_idx, store_text(id));
  // Compares two truth values: 0 with 0 and 5 with 6 pass, 5 with 0 is refused.
  if ((father_idx == 0) != (mother_idx == 0))
    return insertion_reject(INSERTION_ONE_PARENT,
                            "\nERROR: cannot have one founder parent %d %d %d",
                            idx, father_idx, mother_idx);
  // An unknown sex passes here, and add_individual settles it once the child is linked.
  if (father->sex == SEX_FEMALE)
    return insertion_reject(INSERTION_FATHER_FEMALE,
                            "\nERROR: %s, father of %s already listed as female",
                            store_text(father->id), store_text(id));
  if (mother->sex == SEX_MALE)
    return insertion_reject(INSERTION_MOTHER_MALE,
                            "\nERROR: %s, mother of %s already listed as male",
                            store_text(mother->id), store_text(id));
  // One individual as both parents would become its own spouse.
  if (father_idx != 0 && father == mother)
    return insertion_reject(INSERTION_SAME_PARENTS,
                            "\nERROR: %s cannot be both father and mother of %s",
                            store_text(father->id), store_text(id));
  if (sex < SEX_UNKNOWN || sex > SEX_FEMALE)
    return insertion_reject(INSERTION_BAD_SEX,
                            "\nERROR: %d not a possible sex", sex);
  return 1;
}

// The checks all run before the first change, so refused input leaves the store as it was. Parents
// have to be inserted before their children, since they are looked up by index.
int add_individual(int idx, int father_idx, int mother_idx, int sex,
                   unsigned char r, unsigned char g, unsigned char b,
                   const char *id, const char *label) {
  if (!insertion_check(idx, father_idx, mother_idx, sex, id)) return 0;
  insertion_last = INSERTION_NO_ROOM;  // until the last allocation worked
  Individual *ind = new_individual();
  if (ind == nil_ind) return 0;
  if (idx > highest_label) highest_label = idx;
  ind_by_idx[idx] = ind;
  ind->father = ind_by_idx[father_idx];
  ind->mother = ind_by_idx[mother_idx];
  ind->idx = idx;
  ind->sex = sex;
  ind->color[0] = r;
  ind->color[1] = g;
  ind->color[2] = b;
  // Held as a file can hold them, so that a save changes nothing.
  ind->id = insertion_copy(id);
  store_clean_identity(ind->id);
  ind->label = insertion_copy(label);
  store_clean_label(ind->label, true);
  // One more than the larger of the parents' generations: 1 and 3 give 4. A founder counts from
  // the generation of slot 0.
  int above = ind->father->generation > ind->mother->generation
                  ? ind->father->generation
                  : ind->mother->generation;
  ind->generation = above + 1;
  if (ind->generation > highest_generation) highest_generation = ind->generation;
  // Testing the father is enough, as the checks let 0 pass only for both parents together.
  if (father_idx == 0) {
    insertion_last = INSERTION_ACCEPTED;
    return 1;
  }
  Marriage *m = find_or_add_marriage(ind->father, ind->mother);
  if (m == nil_mar) return 0;
  ind->parents = m;
  IndListNode *cell = new_indlist_node();
  if (cell == nil_indlist) return 0;
  cell->ind = ind;
  // New children go to the head, so those inserted as A, B, C are listed as C, B, A.
  cell->next = m->children;
  m->children = cell;
  // The checks have refused a female father and a male mother, so this can fill in an unknown sex
  // but not reverse a known one.
  ind->father->sex = SEX_MALE;
  ind->mother->sex = SEX_FEMALE;
  // Counts the link to the parents' marriage; insertion_push counts those to the individual's own
  // marriages.
  ind->degree++;
  insertion_last = INSERTION_ACCEPTED;
  return 1;
}

// The value holds until the next add_individual; a direct call of find_or_add_marriage does not
// change it.
int insertion_rejection() { return insertion_last; }
