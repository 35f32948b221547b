// What the fuzz targets share.
#include "fuzz_support.h"

#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "store/qlmc_format.h"
#include "store/store.h"
#include "view/session.h"

// Counts the reader cannot allocate are refusals, not out-of-memory
// crashes: allocations beyond 64 MB fail and come back as null.
extern "C" const char *__asan_default_options() {
  return "allocator_may_return_null=1:max_allocation_size_mb=64";
}

// The standard error stream as the process started: the fuzzer may close
// the program's own (-close_fd_mask) to silence its diagnostics, and a
// failed check must still be told.
static const int fuzz_report_fd = dup(2);

// The declaration stands apart from the definition because GCC takes a trailing attribute only on
// a declaration; with it the compiler checks the arguments against the format.
static void fuzz_report(const char *format, ...)
    __attribute__((format(printf, 1, 2)));
static void fuzz_report(const char *format, ...) {
  va_list args;
  va_start(args, format);
  // dup gives -1 when it fails, and then descriptor 2 is used. vdprintf writes straight to the
  // descriptor, so nothing waits in a stdio buffer that abort could lose.
  vdprintf(fuzz_report_fd < 0 ? 2 : fuzz_report_fd, format, args);
  va_end(args);
}

std::string fuzz_context;

void fuzz_fail(const char *format, ...) {
  // A longer message is cut to 4095 characters and still ends in a NUL, so bulky text such as a
  // whole file has to go through fuzz_report directly.
  char text[4096];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  fuzz_report("\nFUZZ CHECK FAILED%s%s: %s\n", fuzz_context.empty() ? "" : " in ",
              fuzz_context.c_str(), text);
  // The abort signal is what makes the fuzzer record the input. Exit handlers do not run on this
  // path, so fuzz_remove_files is skipped and the temporary files stay on disk.
  abort();
}

// ---------------------------------------------------------------------
// Images

// Positions of the records an image takes: all of them, or only those the
// writer writes (status not absent), numbered from 1 in array order.
struct FuzzNumbering {
  std::vector<int> ind, mar;  // by array index; 0: not taken
};

// With written_only, statuses present, absent, present give ind = {0, 1, 0, 2}: the third record
// moves up to position 2. Entry 0 stays 0 because the record arrays count from 1.
static FuzzNumbering fuzz_number(bool written_only) {
  FuzzNumbering nb;
  nb.ind.assign(static_cast<size_t>(ind_count) + 1, 0);
  nb.mar.assign(static_cast<size_t>(mar_count) + 1, 0);
  int n = 0;
  for (int i = 1; i <= ind_count; i++)
    if (!written_only || inds[i].status != STATUS_ABSENT) nb.ind[i] = ++n;
  // Marriages have a numbering of their own, so the count starts again.
  n = 0;
  for (int i = 1; i <= mar_count; i++)
    if (!written_only || mars[i].status != STATUS_ABSENT) nb.mar[i] = ++n;
  return nb;
}

// Turns a link into a position, with 0 for null, for a pointer outside the array and for a record
// that was not numbered. The last record is inds + ind_count itself, hence > and not >= in the
// bound.
static int fuzz_ind_pos(const FuzzNumbering &nb, const Individual *p) {
  if (!p || !inds || p < inds || p > inds + ind_count) return 0;
  return nb.ind[static_cast<size_t>(p - inds)];
}

static int fuzz_mar_pos(const FuzzNumbering &nb, const Marriage *m) {
  if (!m || !mars || m < mars || m > mars + mar_count) return 0;
  return nb.mar[static_cast<size_t>(m - mars)];
}

static FuzzIndividual fuzz_individual(const FuzzNumbering &nb,
                                      const Individual &ind, bool expected) {
  FuzzIndividual f;
  f.idx = ind.idx;
  f.sex = ind.sex;
  f.generation = ind.generation;
  f.parents = fuzz_mar_pos(nb, ind.parents);
  f.father = fuzz_ind_pos(nb, ind.father);
  f.mother = fuzz_ind_pos(nb, ind.mother);
  // The lists end at a sentinel node, not at null. A marriage without a position is left out of
  // the list instead of being entered as 0.
  for (const MarListNode *c = ind.marriages; c != nil_marlist; c = c->next)
    if (int p = fuzz_mar_pos(nb, c->mar)) f.marriages.push_back(p);
  memcpy(f.color, ind.color, 3);
  // The text is copied into the image's own string, so an image taken before a load can still be
  // compared after the load has replaced the store.
  f.id = store_text(ind.id);
  const char *label = store_text(ind.label);
  // The reader drops a label's leading blanks.
  if (expected)
    while (*label == ' ') label++;
  f.label = label;
  f.x = ind.x;
  f.y = ind.y;
  return f;
}

static FuzzMarriage fuzz_marriage(const FuzzNumbering &nb, const Marriage &m) {
  FuzzMarriage f;
  f.father = fuzz_ind_pos(nb, m.father);
  f.mother = fuzz_ind_pos(nb, m.mother);
  for (const IndListNode *c = m.children; c != nil_indlist; c = c->next)
    if (int p = fuzz_ind_pos(nb, c->ind)) f.children.push_back(p);
  f.x = m.x;
  f.y = m.y;
  return f;
}

// A position as the file holds it: four decimals, read back as a float.
static float fuzz_four_decimals(float v, const char *what, size_t k) {
  // This must come before any comparison: a NaN is unequal even to itself and would show up later
  // as a misleading difference.
  if (!std::isfinite(v))
    fuzz_fail("%s %zu has a position that is not finite (%g)", what, k + 1,
              static_cast<double>(v));
  // The largest float has 39 digits before the point, so with sign, point, four decimals and NUL
  // it needs 46 bytes.
  char text[64];
  snprintf(text, sizeof text, "%.4f", static_cast<double>(v));
  return static_cast<float>(strtod(text, nullptr));
}

// The reader's rescaling: when the largest value is 1 or more, every value
// is divided by 1.01 times it (a single-precision divisor).
template <typename T>
static void fuzz_rescale(std::vector<T> *records, float T::*field) {
  // Starting from 0 means that negative values have no say in the divisor, though they are divided
  // like the rest. With values 2 and 1 the divisor is 2.02, and they become about 0.9901 and
  // 0.4950.
  float largest = 0;
  for (const T &r : *records)
    if (r.*field > largest) largest = r.*field;
  if (!(largest >= 1)) return;
  double d = static_cast<double>(largest) * 1.01;
  // For a largest value close to FLT_MAX the product no longer fits a float, and converting it
  // would be undefined, so the divisor is capped.
  float divisor = d > FLT_MAX ? FLT_MAX : static_cast<float>(d);
  for (T &r : *records) r.*field = r.*field / divisor;
}

template <typename T>
static void fuzz_file_positions(std::vector<T> *records, const char *what) {
  // Rounding comes before rescaling because the file holds the rounded decimals and the reader
  // scales what it has read; the other order would give slightly different floats.
  for (size_t k = 0; k < records->size(); k++) {
    (*records)[k].x = fuzz_four_decimals((*records)[k].x, what, k);
    (*records)[k].y = fuzz_four_decimals((*records)[k].y, what, k);
  }
  // x and y are scaled apart, each by its own largest value, and individuals apart from marriages,
  // since each call sees one vector only.
  fuzz_rescale(records, &T::x);
  fuzz_rescale(records, &T::y);
}

// What the trabeck format gives every individual in place of its own.
static void fuzz_trabeck_texts(FuzzIndividual *f) {
  f->color[0] = 200;
  f->color[1] = 220;
  f->color[2] = 240;
  f->id.clear();
  f->label.clear();
}

// The writer leaves absent records out: after a load or an import no
// record may be absent, whatever was done to it.
static void fuzz_check_nothing_absent() {
  for (int i = 1; i <= ind_count; i++)
    if (inds[i].status == STATUS_ABSENT)
      fuzz_fail("individual %d is absent and would not be saved", i);
  for (int i = 1; i <= mar_count; i++)
    if (mars[i].status == STATUS_ABSENT)
      fuzz_fail("marriage %d is absent and would not be saved", i);
}

static FuzzImage fuzz_image(bool expected, int format) {
  // Without this check an absent record would drop out of both the expected image and the written
  // file, and the comparison would pass despite the loss.
  if (expected) fuzz_check_nothing_absent();
  FuzzNumbering nb = fuzz_number(expected);
  FuzzImage image;
  for (int i = 1; i <= ind_count; i++) {
    if (!nb.ind[i]) continue;
    image.inds.push_back(fuzz_individual(nb, inds[i], expected));
    if (expected && format == FORMAT_TRABECK) fuzz_trabeck_texts(&image.inds.back());
  }
  for (int i = 1; i <= mar_count; i++)
    if (nb.mar[i]) image.mars.push_back(fuzz_marriage(nb, mars[i]));
  // This waits until both vectors are complete, because the rescaling needs the largest value over
  // all records.
  if (expected) {
    fuzz_file_positions(&image.inds, "individual");
    fuzz_file_positions(&image.mars, "marriage");
  }
  image.coordinates_set = coordinates_set;
  image.generations_reset = generations_reset;
  return image;
}

FuzzImage fuzz_expected_image(int format) { return fuzz_image(true, format); }
// The format has no effect here: fuzz_image looks at it only for an expected image.
FuzzImage fuzz_current_image() { return fuzz_image(false, FORMAT_QLMC); }

// ---------------------------------------------------------------------
// Files in memory

std::string fuzz_write_file_text(int format) {
  char *data = nullptr;
  size_t size = 0;
  FILE *out = open_memstream(&data, &size);
  if (!out) fuzz_fail("open_memstream failed");
  write_qlmc(out, "fuzz round trip", format);
  // The stream must be closed before data and size are used, as open_memstream brings them up to
  // date only on a flush or close. The buffer is then the caller's to free.
  fclose(out);
  std::string file(data, size);
  free(data);
  return file;
}

static int fuzz_read(const void *data, size_t size, int format, size_t *end) {
  // fmemopen refuses an empty buffer: an empty file reads from /dev/null.
  FILE *fp = size ? fmemopen(const_cast<void *>(data), size, "r")
                  : fopen("/dev/null", "r");
  if (!fp) fuzz_fail("cannot open the input as a file");
  int result = read_qlmc(fp, format);
  // The offset has to be asked for while the stream is still open.
  if (end) *end = static_cast<size_t>(ftell(fp));
  fclose(fp);
  return result;
}

// What the open command does after a read.
static void fuzz_open_read(int result) {
  pedigree_loaded = result > 0;
  // Marking the records present is what lets a following fuzz_expected_image pass its check for
  // absent ones.
  for (int k = 1; k <= mar_count; k++) mars[k].status = STATUS_PRESENT;
  for (int k = 1; k <= ind_count; k++) inds[k].status = STATUS_PRESENT;
  set_y_limits();
}

int fuzz_load(const void *data, size_t size, int format, size_t *end) {
  int result = fuzz_read(data, size, format, end);
  fuzz_open_read(result);
  return result;
}

// ---------------------------------------------------------------------
// The write-back check

static std::string fuzz_text(const std::string &s) {
  // The bytes A, " and 0xe9 come out as "A\x22\xe9" (3 bytes). The loop variable is unsigned so
  // that bytes from 0x80 up keep two hex digits instead of being sign-extended.
  std::string out;
  for (unsigned char c : s) {
    char esc[8];
    if (c < 0x20 || c >= 0x7f || c == '\\' || c == '"') {
      snprintf(esc, sizeof esc, "\\x%02x", c);
      out += esc;
    } else {
      out += static_cast<char>(c);
    }
  }
  return "\"" + out + "\" (" + std::to_string(s.size()) + " bytes)";
}

static std::string fuzz_list(const std::vector<int> &v) {
  std::string out;
  for (int p : v) out += (out.empty() ? "" : " ") + std::to_string(p);
  return "[" + out + "]";
}

// The first field in which got differs from want, or "".
static std::string fuzz_compare_individual(const FuzzIndividual &w,
                                           const FuzzIndividual &g) {
  auto num = [](const char *f, long long a, long long b) {
    return a == b ? std::string() : std::string(f) + " " + std::to_string(a) +
                                        " became " + std::to_string(b);
  };
  // Each step runs only while d is still empty, so the first difference found is the one reported.
  std::string d;
  if (d.empty()) d = num("idx", w.idx, g.idx);
  if (d.empty()) d = num("sex", w.sex, g.sex);
  if (d.empty()) d = num("generation", w.generation, g.generation);
  if (d.empty()) d = num("parents", w.parents, g.parents);
  if (d.empty()) d = num("father", w.father, g.father);
  if (d.empty()) d = num("mother", w.mother, g.mother);
  for (int k = 0; k < 3 && d.empty(); k++) d = num("colour", w.color[k], g.color[k]);
  if (d.empty() && w.marriages != g.marriages)
    d = "marriages " + fuzz_list(w.marriages) + " became " + fuzz_list(g.marriages);
  if (d.empty() && w.id != g.id)
    d = "identity " + fuzz_text(w.id) + " became " + fuzz_text(g.id);
  if (d.empty() && w.label != g.label)
    d = "label " + fuzz_text(w.label) + " became " + fuzz_text(g.label);
  // Written as a negated equality so that a NaN counts as a difference. The comparison is exact
  // while the message shows six decimals, so two positions that differ may print alike.
  if (d.empty() && !(w.x == g.x && w.y == g.y))
    d = "position " + std::to_string(w.x) + " " + std::to_string(w.y) +
        " became " + std::to_string(g.x) + " " + std::to_string(g.y);
  return d;
}

static std::string fuzz_compare_marriage(const FuzzMarriage &w,
                                         const FuzzMarriage &g) {
  if (w.father != g.father || w.mother != g.mother)
    return "spouses " + std::to_string(w.father) + " " + std::to_string(w.mother) +
           " became " + std::to_string(g.father) + " " + std::to_string(g.mother);
  if (w.children != g.children)
    return "children " + fuzz_list(w.children) + " became " + fuzz_list(g.children);
  if (!(w.x == g.x && w.y == g.y))
    return "position " + std::to_string(w.x) + " " + std::to_string(w.y) +
           " became " + std::to_string(g.x) + " " + std::to_string(g.y);
  return "";
}

static std::string fuzz_compare(const FuzzImage &w, const FuzzImage &g) {
  // Equal sizes are settled first, since the loops below index g by the size of w.
  if (w.inds.size() != g.inds.size() || w.mars.size() != g.mars.size())
    return "counts " + std::to_string(w.inds.size()) + " individuals and " +
           std::to_string(w.mars.size()) + " marriages became " +
           std::to_string(g.inds.size()) + " and " + std::to_string(g.mars.size());
  for (size_t k = 0; k < w.inds.size(); k++) {
    std::string d = fuzz_compare_individual(w.inds[k], g.inds[k]);
    if (!d.empty()) return "individual " + std::to_string(k + 1) + ": " + d;
  }
  for (size_t k = 0; k < w.mars.size(); k++) {
    std::string d = fuzz_compare_marriage(w.mars[k], g.mars[k]);
    if (!d.empty()) return "marriage " + std::to_string(k + 1) + ": " + d;
  }
  if (w.coordinates_set != g.coordinates_set ||
      w.generations_reset != g.generations_reset)
    return "header flags changed";
  return "";
}

void fuzz_check_reads_back(const std::string &file, const FuzzImage &want,
                           int format) {
  // The comparison sees the store straight from the reader; fuzz_open_read changes the statuses
  // only once it has passed.
  int result = fuzz_read(file.data(), file.size(), format, nullptr);
  std::string d = result == 1 ? fuzz_compare(want, fuzz_current_image())
                              : "the written file is refused";
  if (d.empty()) {
    fuzz_open_read(result);
    return;
  }
  // The file is reported on its own because fuzz_fail would cut it and does not return. The output
  // stops at the first NUL byte.
  fuzz_report("\nwritten file:\n%.*s\n", static_cast<int>(file.size()),
              file.data());
  fuzz_fail("the store does not read back as it was written: %s", d.c_str());
}

void fuzz_check_round_trip(int format) {
  // The image must be taken before the check, whose read replaces the store. After a trabeck trip
  // the store has lost its own identities, labels and colours, so an own-format check of them
  // belongs before it.
  FuzzImage want = fuzz_expected_image(format);
  fuzz_check_reads_back(fuzz_write_file_text(format), want, format);
}

// ---------------------------------------------------------------------
// Files on disk

static std::string fuzz_folder;               // made on first use
static std::vector<std::string> fuzz_files;    // written into it

// Leaves no files behind when the run ends normally.
static void fuzz_remove_files() {
  // The files go first, as rmdir removes only an empty folder. A path recorded twice, or not
  // written at all, merely makes unlink fail, which is ignored.
  for (const std::string &f : fuzz_files) unlink(f.c_str());
  if (!fuzz_folder.empty()) rmdir(fuzz_folder.c_str());
}

std::string fuzz_temp_path(const char *name) {
  std::string &folder = fuzz_folder;
  if (folder.empty()) {
    const char *tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") +
                          "/quilmark-fuzz-XXXXXX";
    // mkdtemp replaces the six X in place, so it needs a writable copy that ends in a NUL.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) fuzz_fail("cannot make a temporary folder");
    folder = buf.data();
    // Registered once, as the folder is set from here on. Since fuzz_folder and fuzz_files already
    // exist at this point, the handler runs before they are destroyed.
    atexit(fuzz_remove_files);
  }
  std::string path = folder + "/" + name;
  fuzz_files.push_back(path);
  return path;
}

void fuzz_write_file(const std::string &path, const uint8_t *data,
                     size_t size) {
  // Opening with "w" empties an earlier file, so a shorter input written to the same path keeps no
  // tail of a longer one.
  FILE *fp = fopen(path.c_str(), "w");
  // The result of fclose counts too, because buffered bytes may fail to reach the disk only then.
  // A size of 0 passes and leaves an empty file.
  if (!fp || fwrite(data, 1, size, fp) != size || fclose(fp) != 0)
    fuzz_fail("cannot write %s", path.c_str());
}
