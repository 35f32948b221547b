// The pedigree store: the one pedigree of a run, held in global arrays of
// fixed capacity that are filled by bump allocation.
#ifndef QUILMARK_STORE_STORE_H
#define QUILMARK_STORE_STORE_H

struct Marriage;
struct MarListNode;
struct IndListNode;

// Presence of a record (Individual::status, Marriage::status).
enum RecordStatus {
  STATUS_ABSENT = 0,   // not on screen: inds[0], nil_mar, fresh records
  STATUS_PRESENT = 1,
  STATUS_HIDDEN = 4,   // individuals only: symbol left out, edges drawn
  STATUS_REMOVED = 7   // left out of picking, drawing and output
};

enum Sex { SEX_UNKNOWN = 0, SEX_MALE = 1, SEX_FEMALE = 2 };

struct Individual {
  Individual *father;     // &inds[0] for a founder; nil_ind when unlinked
  Individual *mother;     // as father
  Marriage *parents;      // marriage this one is a child of; nil_mar if founder
  MarListNode *marriages; // marriages as a spouse; nil_marlist if none
  int idx;                // index number, unique; file column "idx"
  int sex;                // Sex
  int generation;         // 1 = top row
  int degree;             // 1 for having parents + 1 per marriage
  int status;             // RecordStatus
  float x;                // world x of the symbol's centre
  float y;                // world y of the symbol's centre
  unsigned char color[3]; // fill r, g, b
  char *id;               // owned heap string; null if never given
  char *label;            // owned heap string; null after a reset
};

struct Marriage {
  Individual *father;
  Individual *mother;
  IndListNode *children;  // sibship; nil_indlist if none
  int status;             // RecordStatus; also the visited mark of counting
  float x;                // world position of the marriage node
  float y;
};

struct IndListNode {
  Individual *ind;
  IndListNode *next;      // nil_indlist ends the list
};

struct MarListNode {
  Marriage *mar;
  MarListNode *next;      // nil_marlist ends the list
};

extern Individual *inds;          // [0] is the unknown individual; in use 1..ind_count
extern Marriage *mars;            // [0] is nil_mar; in use 1..mar_count
extern IndListNode *indlist_stack; // cells handed out from index 1
extern MarListNode *marlist_stack; // cells handed out from index 1
extern int ind_count;             // records handed out of inds
extern int mar_count;
extern int indlist_count;
extern int marlist_count;
extern int ind_stack_size;        // capacity of inds, not counting [0]
extern int mar_stack_size;
extern int indlist_stack_size;
extern int marlist_stack_size;
extern int idx_bound;             // largest idx that ind_by_idx can hold
extern Individual **ind_by_idx;   // slot k: individual with idx k, or nil_ind
extern Individual *const nil_ind;        // no individual (null)
extern IndListNode *const nil_indlist;   // end of an ind list (null)
extern MarListNode *const nil_marlist;   // end of a mar list (null)
extern Marriage *nil_mar;         // &mars[0]: parent marriage of every founder
extern int highest_label;         // largest idx in use
extern int highest_generation;    // G, the number of generation rows
extern int component_count;       // connected components; 0 = not counted
extern int coordinates_set;       // 1 once positions are a layout
extern int generations_reset;     // 1 once reset_generations has run
extern unsigned store_serial;     // changes with every new or cleared store,
                                  // so caches of it know when to start over

// Makes an empty store with these capacities, releasing any earlier arrays.
// Returns 1, or 0 (and an empty store without arrays) when memory cannot
// be had or a capacity is negative or too large.
int allocate_pedigree(int n_ind, int n_mar, int n_indlist, int n_marlist,
                      int idx_bound);

// Releases the arrays and strings and zeroes every count and header value.
void clear_pedigree();

// The four allocators: the next element of their array, initialised, or
// the nil value (after "\nERROR: no ... stack left\n" on stderr) when full.
Individual *new_individual();
Marriage *new_marriage();
IndListNode *new_indlist_node();
MarListNode *new_marlist_node();

// Clear a fresh record's data fields; links (and an individual's id) stay.
void reset_individual(Individual *ind);
void reset_marriage(Marriage *m);

// Number of cells in m's children list, whatever their status.
int indlist_length(const Marriage *m);
// 1 if some marriage of ind has a status other than STATUS_ABSENT.
int has_marriage(const Individual *ind);
// 1 if ind has no such marriage and its parents are nil_mar or absent.
int is_unlinked(const Individual *ind);

// Marks (status STATUS_PRESENT) every absent marriage connected to m.
void mark_component(Marriage *m);
// Sets component_count to the number of connected components of marriages.
void count_components();

// An id or label as text: a null string counts as empty.
inline const char *store_text(const char *s) { return s ? s : ""; }

#endif
