// Reader and writer of the own and the trabeck pedigree formats.
#include "store/qlmc_format.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <vector>

#include "store/store.h"

// ---------------------------------------------------------------------
// Locale

// printf's %f and strtod follow the locale's decimal point. The program
// never calls setlocale, but the formats must not depend on that: both
// directions switch this thread to the C locale while they run.
static locale_t qlmc_use_c_locale() {
  static locale_t c_locale = newlocale(LC_ALL_MASK, "C", (locale_t)0);
  return uselocale(c_locale);  // a null c_locale only queries
}

// ---------------------------------------------------------------------
// Identities and labels

static bool qlmc_is_control(unsigned char c) { return c < 0x20 || c == 0x7f; }

// What may not stand in a word of a file: it would end the word there.
static bool qlmc_breaks_word(unsigned char c) {
  return c == ' ' || qlmc_is_control(c);
}

void store_clean_identity(char *id) {
  if (id == nullptr) return;
  if (strcmp(id, EMPTY_ID_MARK) == 0) id[0] = '\0';
  for (char *p = id; *p != '\0'; p++)
    if (qlmc_breaks_word(static_cast<unsigned char>(*p))) *p = '_';
}

void store_clean_label(char *label, bool keep_tab) {
  if (label == nullptr) return;
  for (char *p = label; *p != '\0'; p++) {
    unsigned char c = static_cast<unsigned char>(*p);
    if (qlmc_is_control(c) && !(keep_tab && c == '\t')) *p = ' ';
  }
  size_t skip = strspn(label, " ");
  if (skip > 0) memmove(label, label + skip, strlen(label + skip) + 1);
}

// ---------------------------------------------------------------------
// Lines

static bool qlmc_is_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

// Skips what is left of a physical line after its first 511 characters,
// so that the rest is never taken for the next line. c is the first
// character not stored.
static void qlmc_skip_rest(FILE *fp, int c) {
  while (c != '\n' && c != EOF) c = getc_unlocked(fp);
}

// One physical line into buf, as fgets with a size of DATA_LINE_SIZE
// would read it, but with the rest of a longer line skipped and "\r\n"
// made "\n". Returns 0, buf untouched, at end of file.
static int qlmc_read_line(FILE *fp, char *buf) {
  int c = getc_unlocked(fp);
  if (c == EOF) return 0;
  int n = 0;
  while (c != EOF) {
    if (n == DATA_LINE_SIZE - 1) {
      if (c == '\n' && buf[n - 1] == '\r') n--;  // "\r\n" just beyond
      qlmc_skip_rest(fp, c);
      break;
    }
    buf[n++] = static_cast<char>(c);
    if (c == '\n') break;
    c = getc_unlocked(fp);
  }
  if (n >= 2 && buf[n - 1] == '\n' && buf[n - 2] == '\r') {
    buf[n - 2] = '\n';
    n--;
  }
  buf[n] = '\0';
  return 1;
}

int read_data_line(FILE *fp, char *buf) {
  do {
    if (!qlmc_read_line(fp, buf)) return 0;
  } while (buf[0] == '.');
  return 1;
}

// ---------------------------------------------------------------------
// Conversions

// The integer at *p, leading white space skipped as %d does. Returns 0
// when there is none or it lies outside int; else stores it, advances *p.
static int qlmc_take_int(const char **p, int *out) {
  char *end;
  errno = 0;
  long v = strtol(*p, &end, 10);
  if (end == *p || errno == ERANGE || v < INT_MIN || v > INT_MAX) return 0;
  *out = static_cast<int>(v);
  *p = end;
  return 1;
}

// The real number at *p, as %f reads it. A value that is not finite, or
// beyond the range of a float, is taken as 0. Returns 0 when there is none.
static int qlmc_take_float(const char **p, float *out) {
  char *end;
  double v = strtod(*p, &end);
  if (end == *p) return 0;
  *out = (std::isfinite(v) && std::fabs(v) <= FLT_MAX) ? static_cast<float>(v)
                                                         : 0.0f;
  *p = end;
  return 1;
}

// The word at *p (leading white space skipped) into word, of at most
// ID_MAX_LENGTH characters. Returns 0 for a longer word; "" when none.
static int qlmc_take_word(const char **p, char *word) {
  const char *s = *p;
  while (qlmc_is_space(*s)) s++;
  const char *start = s;
  while (*s != '\0' && !qlmc_is_space(*s)) s++;
  size_t len = static_cast<size_t>(s - start);
  if (len > static_cast<size_t>(ID_MAX_LENGTH)) return 0;
  memcpy(word, start, len);
  word[len] = '\0';
  *p = s;
  return 1;
}

// The label behind the id: up to LABEL_READ_LENGTH characters before the
// line end, counted from just behind the id, leading blanks then dropped.
// Control bytes become blanks first, as the writer writes them. An id
// ended by a tab leaves it in the label, which is then cut to what the
// next reading takes back whole.
static void qlmc_take_label(const char *p, char *label) {
  size_t len = 0;
  while (len < static_cast<size_t>(LABEL_READ_LENGTH) && p[len] != '\0' &&
         p[len] != '\n')
    len++;
  memcpy(label, p, len);
  label[len] = '\0';
  store_clean_label(label, true);
  label[LABEL_MAX_LENGTH] = '\0';
}

// ---------------------------------------------------------------------
// Reading

// The k-th (from 0) white-space separated word of s; its length in *len,
// 0 when the line has fewer words.
static const char *qlmc_word(const char *s, int k, size_t *len) {
  for (int i = 0;; i++) {
    while (qlmc_is_space(*s)) s++;
    const char *start = s;
    while (*s != '\0' && !qlmc_is_space(*s)) s++;
    *len = static_cast<size_t>(s - start);
    if (i == k || *len == 0) return start;
  }
}

static bool qlmc_word_is(const char *line, int k, const char *text) {
  size_t len;
  const char *w = qlmc_word(line, k, &len);
  return len == strlen(text) && memcmp(w, text, len) == 0;
}

static bool qlmc_header_accepted(const char *line, int format) {
  if (format == FORMAT_QLMC) return qlmc_word_is(line, 0, "]qlmc[");
  size_t len;
  const char *second = qlmc_word(line, 1, &len);
  return (len > 0 && second[0] == '=') || qlmc_word_is(line, 2, "name");
}

// The eleven count lines of the header.
struct QlmcHeader {
  int n_ind, n_mar, n_indlist, n_marlist;  // array sizes
  int highest_label;                       // largest idx, the idx bound
  int components, coordinates, generations_reset, highest_generation;
  int traits;                              // trabeck: trait lines to skip
};

static int qlmc_read_counts(FILE *fp, int format, char *line, QlmcHeader *h) {
  h->traits = 0;
  int *value[11] = {&h->n_ind, &h->n_mar, &h->n_indlist, &h->n_marlist,
                    &h->highest_label, &h->components, &h->coordinates,
                    nullptr, &h->generations_reset, &h->highest_generation,
                    format == FORMAT_TRABECK ? &h->traits : nullptr};
  for (int *v : value) {
    if (!read_data_line(fp, line)) return 0;
    const char *p = line;
    if (v && !qlmc_take_int(&p, v)) return 0;
  }
  // 1 + traits is the result, so traits must leave room for it.
  return h->n_ind >= 0 && h->n_mar >= 0 && h->n_indlist >= 0 &&
         h->n_marlist >= 0 && h->highest_label >= 0 && h->traits >= 0 &&
         h->traits < INT_MAX && h->highest_generation >= 1;
}

// Pushes m on spouse's marriages. The unknown individual stands for a
// missing spouse and is linked into no list.
static int qlmc_link_spouse(Individual *spouse, Marriage *m) {
  if (spouse == &inds[0]) return 1;
  MarListNode *cell = new_marlist_node();
  if (cell == nil_marlist) return 0;
  cell->mar = m;
  cell->next = spouse->marriages;
  spouse->marriages = cell;
  return 1;
}

static int qlmc_read_marriage(const char *line, Marriage *m, int n_ind) {
  const char *p = line;
  int f, w;
  float x, y;
  if (!qlmc_take_int(&p, &f) || !qlmc_take_int(&p, &w) ||
      !qlmc_take_float(&p, &x) || !qlmc_take_float(&p, &y))
    return 0;
  if (f < 0 || f > n_ind || w < 0 || w > n_ind) return 0;
  m->father = &inds[f];
  m->mother = &inds[w];
  m->x = x;
  m->y = y;
  return qlmc_link_spouse(m->father, m) && qlmc_link_spouse(m->mother, m);
}

// The colour, id and label of an own-format line, from just behind y.
// Colour numbers missing from the line leave the default white.
static int qlmc_read_texts(const char *p, Individual *ind) {
  int rgb[3] = {255, 255, 255};
  int n = 0;
  while (n < 3 && qlmc_take_int(&p, &rgb[n])) n++;
  for (int i = 0; i < 3; i++) ind->color[i] = static_cast<unsigned char>(rgb[i] & 0xff);
  char id[ID_MAX_LENGTH + 1] = "";
  char label[LABEL_READ_LENGTH + 1] = "";
  if (n == 3) {
    if (!qlmc_take_word(&p, id)) return 0;
    qlmc_take_label(p, label);
  }
  store_clean_identity(id);
  ind->id = strdup(id);
  ind->label = strdup(label);
  return ind->id != nullptr && ind->label != nullptr;
}

static int qlmc_read_individual(const char *line, int format, Individual *ind,
                                const QlmcHeader *h) {
  const char *p = line;
  int idx, par;
  if (!qlmc_take_int(&p, &idx) || !qlmc_take_int(&p, &par) ||
      !qlmc_take_int(&p, &ind->sex) || !qlmc_take_int(&p, &ind->generation) ||
      !qlmc_take_int(&p, &ind->degree) || !qlmc_take_float(&p, &ind->x) ||
      !qlmc_take_float(&p, &ind->y))
    return 0;
  if (par < 0 || par > h->n_mar || idx < 1 || idx > h->highest_label) return 0;
  if (format == FORMAT_TRABECK) {
    ind->color[0] = 200;
    ind->color[1] = 220;
    ind->color[2] = 240;
    ind->id = strdup("");
    ind->label = strdup("");
    if (!ind->id || !ind->label) return 0;
  } else if (!qlmc_read_texts(p, ind)) {
    return 0;
  }
  ind->idx = idx;
  ind_by_idx[idx] = ind;
  ind->parents = &mars[par];
  ind->father = mars[par].father;
  ind->mother = mars[par].mother;
  if (par == 0) return 1;
  IndListNode *cell = new_indlist_node();
  if (cell == nil_indlist) return 0;
  cell->ind = ind;
  cell->next = mars[par].children;
  mars[par].children = cell;
  return 1;
}

// The divisor that brings values whose largest is `largest` below 1, or 0
// when they need no rescaling.
static float qlmc_scale_divisor(float largest) {
  if (!(largest >= 1)) return 0;
  double d = static_cast<double>(largest) * 1.01;
  return d > FLT_MAX ? FLT_MAX : static_cast<float>(d);
}

// Rescales the x and y fields of n records of type T from first[1].
template <typename T>
static void qlmc_rescale(T *records, int n) {
  float max_x = 0, max_y = 0;
  for (int k = 1; k <= n; k++) {
    if (records[k].x > max_x) max_x = records[k].x;
    if (records[k].y > max_y) max_y = records[k].y;
  }
  float dx = qlmc_scale_divisor(max_x), dy = qlmc_scale_divisor(max_y);
  for (int k = 1; k <= n; k++) {
    if (dx != 0) records[k].x = records[k].x / dx;
    if (dy != 0) records[k].y = records[k].y / dy;
  }
}

// Reads the records. The counts grow as records are read so that a
// refusal frees the strings read so far.
static int qlmc_read_records(FILE *fp, int format, char *line,
                             const QlmcHeader *h) {
  for (int k = 1; k <= h->n_mar; k++) {
    reset_marriage(&mars[k]);
    mar_count = k;
    if (!read_data_line(fp, line) || !qlmc_read_marriage(line, &mars[k], h->n_ind))
      return 0;
  }
  qlmc_rescale(mars, h->n_mar);
  for (int k = 1; k <= h->n_ind; k++) {
    reset_individual(&inds[k]);
    ind_count = k;
    if (!read_data_line(fp, line) ||
        !qlmc_read_individual(line, format, &inds[k], h))
      return 0;
  }
  qlmc_rescale(inds, h->n_ind);
  return 1;
}

static int qlmc_refuse() {
  clear_pedigree();
  return 0;
}

static int qlmc_read(FILE *fp, int format) {
  char line[DATA_LINE_SIZE];
  if (!read_data_line(fp, line) || !qlmc_header_accepted(line, format))
    return qlmc_refuse();
  QlmcHeader h;
  if (!qlmc_read_counts(fp, format, line, &h)) return qlmc_refuse();
  if (!allocate_pedigree(h.n_ind, h.n_mar, h.n_indlist, h.n_marlist,
                         h.highest_label))
    return qlmc_refuse();
  highest_label = h.highest_label;
  component_count = h.components;
  coordinates_set = h.coordinates;
  generations_reset = h.generations_reset;
  highest_generation = h.highest_generation;
  for (int t = 0; t < h.traits; t++)
    if (!read_data_line(fp, line)) return qlmc_refuse();
  if (!qlmc_read_records(fp, format, line, &h)) return qlmc_refuse();
  ind_count = h.n_ind;
  mar_count = h.n_mar;
  if (component_count == 0) count_components();
  return 1 + h.traits;
}

int read_qlmc(FILE *fp, int format) {
  locale_t old = qlmc_use_c_locale();
  int result = qlmc_read(fp, format);
  uselocale(old);
  return result;
}

// ---------------------------------------------------------------------
// Writing

// Positions the writer gives the records it writes (0: not written). They
// are kept here, not in the records' status, which stays as it was.
struct QlmcNumbering {
  std::vector<int> ind_pos;  // by array index into inds
  std::vector<int> mar_pos;  // by array index into mars
  int n_ind, n_mar;          // records written
};

static int qlmc_ind_position(const QlmcNumbering &nb, const Individual *p) {
  if (p == nullptr || inds == nullptr || p < inds || p > inds + ind_count) return 0;
  return nb.ind_pos[static_cast<size_t>(p - inds)];
}

static int qlmc_mar_position(const QlmcNumbering &nb, const Marriage *m) {
  if (m == nullptr || mars == nullptr || m < mars || m > mars + mar_count) return 0;
  return nb.mar_pos[static_cast<size_t>(m - mars)];
}

static void qlmc_number(QlmcNumbering *nb) {
  nb->ind_pos.assign(static_cast<size_t>(ind_count) + 1, 0);
  nb->mar_pos.assign(static_cast<size_t>(mar_count) + 1, 0);
  nb->n_ind = nb->n_mar = 0;
  for (int i = 1; i <= ind_count; i++)
    if (inds[i].status != STATUS_ABSENT) nb->ind_pos[i] = ++nb->n_ind;
  for (int i = 1; i <= mar_count; i++)
    if (mars[i].status != STATUS_ABSENT) nb->mar_pos[i] = ++nb->n_mar;
}

// Marriages of ind that are written, for the degree column.
static int qlmc_written_marriages(const QlmcNumbering &nb, const Individual *ind) {
  int n = 0;
  for (const MarListNode *c = ind->marriages; c != nil_marlist; c = c->next)
    if (qlmc_mar_position(nb, c->mar) != 0) n++;
  return n;
}

// Writes s with every control character as a blank: a line break would
// split the record. keep_tab keeps tabs, which are harmless in a label.
// The store's texts hold none (store_clean_identity, store_clean_label);
// this keeps the file whole whatever a caller put there.
static void qlmc_put_text(FILE *fp, const char *s, bool keep_tab) {
  for (; *s != '\0'; s++) {
    unsigned char c = static_cast<unsigned char>(*s);
    putc_unlocked(qlmc_is_control(c) && !(keep_tab && c == '\t') ? ' ' : *s, fp);
  }
}

// Writes s as one word: every blank or control byte as '_'.
static void qlmc_put_word(FILE *fp, const char *s) {
  for (; *s != '\0'; s++)
    putc_unlocked(qlmc_breaks_word(static_cast<unsigned char>(*s)) ? '_' : *s, fp);
}

// The header's name. A trabeck header is recognised by its second and
// third words, so there every blank of the name is written as '_' (and an
// empty name as "_").
static void qlmc_put_name(FILE *fp, const char *name, int format) {
  name = store_text(name);
  if (format == FORMAT_QLMC) {
    fputs("]qlmc[ ", fp);
    qlmc_put_text(fp, name, false);
    return;
  }
  if (name[0] == '\0') fputc('_', fp);
  qlmc_put_word(fp, name);
  fputs(" = name", fp);
}

static void qlmc_write_header(FILE *fp, const char *name, int format,
                              const QlmcNumbering &nb) {
  int n_indlist = 0, n_marlist = 0, top_label = 0, top_generation = 0;
  // The list counts are those the reader will push: one ind-list cell per
  // individual with a written parent marriage, one mar-list cell per
  // known spouse of a written marriage.
  for (int i = 1; i <= ind_count; i++) {
    if (nb.ind_pos[i] == 0) continue;
    if (qlmc_mar_position(nb, inds[i].parents) != 0) n_indlist++;
    if (inds[i].idx > top_label) top_label = inds[i].idx;
    if (inds[i].generation > top_generation) top_generation = inds[i].generation;
  }
  for (int i = 1; i <= mar_count; i++) {
    if (nb.mar_pos[i] == 0) continue;
    if (qlmc_ind_position(nb, mars[i].father) != 0) n_marlist++;
    if (qlmc_ind_position(nb, mars[i].mother) != 0) n_marlist++;
  }
  // The reader refuses a highest generation below 1.
  if (top_generation < 1) top_generation = 1;
  qlmc_put_name(fp, name, format);
  fprintf(fp, "\n%5d = # individuals", nb.n_ind);
  fprintf(fp, "\n%5d = # marriages", nb.n_mar);
  fprintf(fp, "\n%5d = # ind lists", n_indlist);
  fprintf(fp, "\n%5d = # mar lists", n_marlist);
  fprintf(fp, "\n%5d = highest label", top_label);
  fprintf(fp, "\n%5d = # components", component_count);
  fprintf(fp, "\n%5d = coordinates set", coordinates_set);
  fprintf(fp, "\n%5d = %s ", 0, format == FORMAT_QLMC ? "not used" : "inbreding set");
  fprintf(fp, "\n%5d = generations reset", generations_reset);
  fprintf(fp, "\n%5d = highest generation", top_generation);
  fprintf(fp, "\n%5d = %s ", 0, format == FORMAT_QLMC ? "not used" : "# traits set");
}

static void qlmc_write_marriages(FILE *fp, const QlmcNumbering &nb) {
  fputs("\n.Marriages", fp);
  fprintf(fp, "\n.%4s%5s%7s%7s", "pa", "ma", "xcoord", "ycoord");
  for (int i = 1; i <= mar_count; i++) {
    if (nb.mar_pos[i] == 0) continue;
    const Marriage &m = mars[i];
    fprintf(fp, "\n %4d %4d %6.4f %6.4f", qlmc_ind_position(nb, m.father),
            qlmc_ind_position(nb, m.mother), static_cast<double>(m.x),
            static_cast<double>(m.y));
  }
}

// The id and label columns. An empty id before a label is written as
// EMPTY_ID_MARK, which reads back as an empty id.
static void qlmc_write_texts(FILE *fp, const Individual &ind) {
  const char *id = store_text(ind.id), *label = store_text(ind.label);
  fprintf(fp, " %3d %3d %3d ", ind.color[0], ind.color[1], ind.color[2]);
  // An id is one word: a blank in it would move the label's start.
  qlmc_put_word(fp, id[0] == '\0' && label[0] != '\0' ? EMPTY_ID_MARK : id);
  putc_unlocked(' ', fp);
  qlmc_put_text(fp, label, true);
}

static void qlmc_write_individuals(FILE *fp, int format, const QlmcNumbering &nb) {
  fputs("\n.Individuals", fp);
  fputs("\n. idx  par sx gn dg xcoord ycoord", fp);
  fputs(format == FORMAT_QLMC ? "   r   g   b     id  label" : "  inbreeding Traits", fp);
  for (int i = 1; i <= ind_count; i++) {
    if (nb.ind_pos[i] == 0) continue;
    const Individual &ind = inds[i];
    int par = qlmc_mar_position(nb, ind.parents);
    int degree = (par != 0) + qlmc_written_marriages(nb, &ind);
    fprintf(fp, "\n %4d %4d %2d %2d %2d", ind.idx, par, ind.sex, ind.generation,
            degree);
    fprintf(fp, " %6.4f %6.4f", static_cast<double>(ind.x), static_cast<double>(ind.y));
    if (format == FORMAT_QLMC)
      qlmc_write_texts(fp, ind);
    else
      fputs(" -1.0000e+00", fp);
  }
}

void write_qlmc(FILE *fp, const char *name, int format) {
  locale_t old = qlmc_use_c_locale();
  QlmcNumbering nb;
  qlmc_number(&nb);
  qlmc_write_header(fp, name, format, nb);
  qlmc_write_marriages(fp, nb);
  qlmc_write_individuals(fp, format, nb);
  fputc('\n', fp);
  uselocale(old);
}
