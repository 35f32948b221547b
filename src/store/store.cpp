// The pedigree store: globals, allocators, queries and component counting.
#include "store/store.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Keeps the pedigree in five zero-filled arrays and hands out elements by counting upwards; single
// records are not given back, and clear_pedigree releases all of them at once. allocate_pedigree
// has to succeed before the allocators can deliver, since with zero capacities they report a full
// stack. Slot 0 is set aside in the arrays, so records run from 1 to their count. Pointers between
// records lead straight into the arrays and die with the next allocation or clearing. A marriage's
// status doubles as the visited mark while components are counted.
Individual *inds = nullptr;
Marriage *mars = nullptr;
IndListNode *indlist_stack = nullptr;
MarListNode *marlist_stack = nullptr;
int ind_count = 0;
int mar_count = 0;
int indlist_count = 0;
int marlist_count = 0;
int ind_stack_size = 0;
int mar_stack_size = 0;
int indlist_stack_size = 0;
int marlist_stack_size = 0;
int idx_bound = 0;
Individual **ind_by_idx = nullptr;
Individual *const nil_ind = nullptr;
IndListNode *const nil_indlist = nullptr;
MarListNode *const nil_marlist = nullptr;
Marriage *nil_mar = nullptr;
int highest_label = 0;
int highest_generation = 0;
int component_count = 0;
int coordinates_set = 0;
int generations_reset = 0;
unsigned store_serial = 0;

static void store_free_strings() {
  if (!inds) return;
  // Includes slot 0, hence the <=. Strings never given are still null from calloc, which free
  // accepts.
  for (int i = 0; i <= ind_count; i++) {
    free(inds[i].id);
    free(inds[i].label);
  }
}

void clear_pedigree() {
  // The strings go first, because the only pointers to them lie in inds.
  store_free_strings();
  free(inds);
  free(mars);
  free(indlist_stack);
  free(marlist_stack);
  free(ind_by_idx);
  inds = nullptr;
  mars = nullptr;
  indlist_stack = nullptr;
  marlist_stack = nullptr;
  ind_by_idx = nullptr;
  nil_mar = nullptr;
  ind_count = mar_count = indlist_count = marlist_count = 0;
  ind_stack_size = mar_stack_size = indlist_stack_size = marlist_stack_size = 0;
  idx_bound = 0;
  highest_label = highest_generation = component_count = 0;
  coordinates_set = generations_reset = 0;
  // allocate_pedigree passes through here too, so a new store also gets a new serial.
  store_serial++;
}

// Zero-filled array of n + 1 elements, or null when n is out of reach.
static void *store_calloc(int n, size_t size) {
  // The extra element is slot 0, so capacity 0 still yields an array of one. INT_MAX is refused,
  // as a loop up to and including such a count could not end.
  if (n < 0 || n == INT_MAX) return nullptr;
  return calloc(static_cast<size_t>(n) + 1, size);
}

int allocate_pedigree(int n_ind, int n_mar, int n_indlist, int n_marlist,
                      int bound) {
  clear_pedigree();
  inds = static_cast<Individual *>(store_calloc(n_ind, sizeof(Individual)));
  indlist_stack =
      static_cast<IndListNode *>(store_calloc(n_indlist, sizeof(IndListNode)));
  mars = static_cast<Marriage *>(store_calloc(n_mar, sizeof(Marriage)));
  marlist_stack =
      static_cast<MarListNode *>(store_calloc(n_marlist, sizeof(MarListNode)));
  ind_by_idx = static_cast<Individual **>(store_calloc(bound, sizeof(Individual *)));
  if (!inds || !indlist_stack || !mars || !marlist_stack || !ind_by_idx) {
    // Some of the five may have been obtained; this frees those and leaves the rest null.
    clear_pedigree();
    return 0;
  }
  // Capacities are set only once all arrays exist, so no allocator can index a null one.
  ind_stack_size = n_ind;
  mar_stack_size = n_mar;
  indlist_stack_size = n_indlist;
  marlist_stack_size = n_marlist;
  idx_bound = bound;
  ind_by_idx[0] = &inds[0];
  nil_mar = &mars[0];
  // The parents here are the unknown individual, not null, so following a founder's parents to
  // their father ends at inds[0].
  nil_mar->father = nil_mar->mother = &inds[0];
  reset_individual(&inds[0]);
  return 1;
}

static void store_full(const char *what) {
  fprintf(stderr, "\nERROR: no %s stack left\n", what);
  fflush(stderr);
}

Individual *new_individual() {
  // The count is also the last index in use: with capacity 3, slots 1, 2 and 3 are handed out and
  // the fourth call is refused.
  if (ind_count >= ind_stack_size) {
    store_full("ind");
    return nil_ind;
  }
  Individual *ind = &inds[++ind_count];
  ind->father = ind->mother = nil_ind;
  ind->parents = nil_mar;
  ind->marriages = nil_marlist;
  reset_individual(ind);
  return ind;
}

Marriage *new_marriage() {
  if (mar_count >= mar_stack_size) {
    store_full("mar");
    // Unlike the other nil values this is not null but &mars[0], so callers must compare with
    // nil_mar to notice a full store.
    return nil_mar;
  }
  Marriage *m = &mars[++mar_count];
  m->father = m->mother = nil_ind;
  m->children = nil_indlist;
  reset_marriage(m);
  return m;
}

IndListNode *new_indlist_node() {
  if (indlist_count >= indlist_stack_size) {
    store_full("indlist");
    return nil_indlist;
  }
  IndListNode *cell = &indlist_stack[++indlist_count];
  cell->ind = nil_ind;
  cell->next = nil_indlist;
  return cell;
}

MarListNode *new_marlist_node() {
  if (marlist_count >= marlist_stack_size) {
    store_full("marlist");
    return nil_marlist;
  }
  MarListNode *cell = &marlist_stack[++marlist_count];
  cell->mar = nil_mar;
  cell->next = nil_marlist;
  return cell;
}

void reset_individual(Individual *ind) {
  ind->idx = ind->sex = ind->generation = ind->degree = 0;
  ind->status = STATUS_ABSENT;
  ind->x = ind->y = 0;
  ind->color[0] = ind->color[1] = ind->color[2] = 255;
  // Overwrites the pointer without freeing it, so the record must not own a label at this point.
  ind->label = nullptr;
}

void reset_marriage(Marriage *m) {
  m->status = STATUS_ABSENT;
  m->x = m->y = 0;
}

int indlist_length(const Marriage *m) {
  int n = 0;
  for (const IndListNode *c = m->children; c != nil_indlist; c = c->next) n++;
  return n;
}

int has_marriage(const Individual *ind) {
  for (const MarListNode *c = ind->marriages; c != nil_marlist; c = c->next)
    if (c->mar->status != STATUS_ABSENT) return 1;
  return 0;
}

int is_unlinked(const Individual *ind) {
  if (has_marriage(ind)) return 0;
  // A null parents pointer is what calloc leaves in inds[0], which new_individual never sets up.
  return ind->parents == nil_mar || ind->parents == nullptr ||
         ind->parents->status == STATUS_ABSENT;
}

// The unknown individual stands for a missing spouse and links nothing.
static bool store_is_known(const Individual *ind) {
  // If inds[0] were followed, families that merely share a missing spouse would count as
  // connected.
  return ind != nullptr && ind != &inds[0];
}

static void store_push_absent(std::vector<Marriage *> &stack, Marriage *m) {
  if (m != nullptr && m != nil_mar && m->status == STATUS_ABSENT)
    stack.push_back(m);
}

static void store_push_spouse_links(std::vector<Marriage *> &stack,
                                    Individual *ind, bool with_parents) {
  if (!store_is_known(ind)) return;
  if (with_parents) store_push_absent(stack, ind->parents);
  for (MarListNode *c = ind->marriages; c != nil_marlist; c = c->next)
    store_push_absent(stack, c->mar);
}

// An explicit stack instead of recursion: a deep pedigree must not
// exhaust the call stack.
void mark_component(Marriage *start) {
  std::vector<Marriage *> stack;
  store_push_absent(stack, start);
  while (!stack.empty()) {
    Marriage *m = stack.back();
    stack.pop_back();
    // Several relatives can push the same marriage before it is popped; later copies are dropped
    // here, which also ends the walk around loops.
    if (m->status != STATUS_ABSENT) continue;
    m->status = STATUS_PRESENT;
    store_push_spouse_links(stack, m->father, true);
    store_push_spouse_links(stack, m->mother, true);
    // Children are followed only to their own marriages, since their parents' marriage is the one
    // being visited.
    for (IndListNode *c = m->children; c != nil_indlist; c = c->next)
      store_push_spouse_links(stack, c->ind, false);
  }
}

void count_components() {
  component_count = 0;
  // Wipes whatever status the marriages had; after the count they are all STATUS_PRESENT.
  for (int i = 1; i <= mar_count; i++) mars[i].status = STATUS_ABSENT;
  for (int i = 1; i <= mar_count; i++) {
    if (mars[i].status != STATUS_ABSENT) continue;
    // Marks the whole component, so its other members are skipped later. With marriages 1 and 3
    // linked and 2 apart, the passes for 1 and 2 count and the one for 3 does not: two components.
    mark_component(&mars[i]);
    component_count++;
  }
}
