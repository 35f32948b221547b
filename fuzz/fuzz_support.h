// What the fuzz targets share: the sanitizer options, loading and writing
// the store in memory, and the write-back check that compares a store with
// the one its own-format file reads back as.
#ifndef QUILMARK_FUZZ_FUZZ_SUPPORT_H
#define QUILMARK_FUZZ_FUZZ_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// An individual as the own format should give it back: links are the
// positions the writer numbers records by (0: none, or not written).
struct FuzzIndividual {
  int idx, sex, generation;
  int parents, father, mother;  // positions
  std::vector<int> marriages;   // positions, in list order
  unsigned char color[3];
  std::string id, label;        // the label without its leading blanks
  float x, y;                   // as the reader will make them
};

struct FuzzMarriage {
  int father, mother;          // positions
  std::vector<int> children;   // positions, in list order
  float x, y;
};

// The written records of a store, in position order, with what the own
// format is meant to keep of them.
struct FuzzImage {
  std::vector<FuzzIndividual> inds;
  std::vector<FuzzMarriage> mars;
  int coordinates_set, generations_reset;
};

// What the target is doing, told with a failed check ("" for nothing).
extern std::string fuzz_context;

// Reports a failed check with the text given and ends the run, so that
// the fuzzer keeps the input.
[[noreturn]] void fuzz_fail(const char *format, ...)
    __attribute__((format(printf, 1, 2)));

// The image a file of the format (a FileFormat) should give back of the
// store as it is now. Fails when the store holds a record that the writer
// leaves out (an absent one) or a position that is not finite.
FuzzImage fuzz_expected_image(int format = 0);

// The image of the store as it is now, read as it stands.
FuzzImage fuzz_current_image();

// The store written in the format, as Save (or Export) writes it.
std::string fuzz_write_file_text(int format = 0);

// Reads data as the open command does: the store is replaced, every record
// made present and the y limits set. Returns read_qlmc's result; *end (when
// not null) gets the offset behind the last line the reader took.
int fuzz_load(const void *data, size_t size, int format, size_t *end);

// Reads file, of the format, into the store and fails, naming the first
// difference, unless it reads back as want; then finishes the load as
// fuzz_load does.
void fuzz_check_reads_back(const std::string &file, const FuzzImage &want,
                           int format = 0);

// fuzz_expected_image, fuzz_write_file_text, then fuzz_check_reads_back:
// the store must survive a save and a load. Leaves the store read back
// and opened.
void fuzz_check_round_trip(int format = 0);

// A path in a folder of this process's own, for a file a target writes.
std::string fuzz_temp_path(const char *name);

// Writes size bytes of data to path; fails when that cannot be done.
void fuzz_write_file(const std::string &path, const uint8_t *data,
                     size_t size);

#endif
