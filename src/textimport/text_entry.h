// One line of a plain-text pedigree list: name, father, mother and, by the
// column options, sex, affection status and label.
#ifndef QUILMARK_TEXTIMPORT_TEXT_ENTRY_H
#define QUILMARK_TEXTIMPORT_TEXT_ENTRY_H

#include <cstddef>
#include <cstdio>
#include <string>

// Affection status codes of the list; any other value counts as normal.
enum AffectionStatus {
  AFFECTION_UNKNOWN = 0,
  AFFECTION_NORMAL = 1,
  AFFECTION_AFFECTED = 2
};

const int TEXT_LINE_MAX = 1023;   // characters of a line before its line end
const int TEXT_WORD_MAX = 127;    // characters of a word
const int TEXT_LABEL_MAX = 127;   // characters of a label a .qlmc reader takes whole

extern bool text_has_sex;         // the list carries the sex column
extern bool text_has_affection;   // the list carries the affection column
extern bool text_has_label;       // the list carries labels

// What reading one line gave.
enum TextLineStatus {
  TEXT_LINE_OK = 0,         // an entry was read
  TEXT_LINE_BLANK,          // a line without any word: skipped
  TEXT_LINE_END,            // end of file, no character taken
  TEXT_LINE_TOO_LONG,       // more than TEXT_LINE_MAX characters
  TEXT_LINE_WORD_TOO_LONG,  // a column word of more than TEXT_WORD_MAX
  TEXT_LINE_NUL,            // a NUL byte in the line
  TEXT_LINE_FEW_WORDS,      // fewer than three words
  TEXT_LINE_BAD_SEX,        // sex column asked for but missing or not a number
  TEXT_LINE_BAD_AFFECTION,  // likewise the affection column
  TEXT_LINE_LABEL_TOO_LONG, // a label of more than TEXT_LABEL_MAX
  TEXT_LINE_READ_FAILED     // the stream failed
};

// One line of a list. The strings are heap copies owned by the entry (null
// when absent); entries never share a string.
class TextEntry {
 public:
  char *name = nullptr;    // column 1
  char *label = nullptr;   // the label, or the line's first word without labels
  char *father = nullptr;  // column 2; "0" = not given
  char *mother = nullptr;  // column 3; "0" = not given
  int sex = 0;             // column 4; 0 without the sex option
  int affection = 0;       // column 5; 0 without the affection option
  int line = 0;            // line of the list it came from, from 1; 0 = unknown

  TextEntry() = default;
  ~TextEntry();
  // Moving hands the strings over; the source is left empty.
  TextEntry(TextEntry &&other) noexcept;
  TextEntry &operator=(TextEntry &&other) noexcept;
  TextEntry(const TextEntry &) = delete;
  TextEntry &operator=(const TextEntry &) = delete;

  // Releases the four strings, then stores copies of the given ones (a null
  // father, mother or label stays absent); line is kept. The strings must
  // not be our own.
  void set(const char *name, const char *father, const char *mother, int sex,
           int affection, const char *label);

 private:
  void release();
};

// Reads one line of fp into entry (replacing what it held; line becomes 0,
// the caller counts lines) and sets *status to a TextLineStatus. The entry
// changes only for TEXT_LINE_OK.
FILE *read_text_entry(FILE *fp, TextEntry &entry, int *status);

// Parses one line of len characters (line end removed) under the column
// options. Returns a TextLineStatus; entry changes only for TEXT_LINE_OK,
// its line then 0.
int parse_text_line(const char *line, size_t len, TextEntry &entry);

// False for a word that is empty or "0" after any leading spaces, else true.
bool is_known_name(const char *word);

// The alert text for a failed line status, naming the line and the file.
std::string text_line_message(int status, int line_no, const char *path);

#endif
