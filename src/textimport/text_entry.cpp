// Reading the lines of a plain-text pedigree list.
#include "textimport/text_entry.h"

#include <climits>
#include <cstdlib>
#include <cstring>

// Turns the lines of a pedigree list into entries that own their strings. read_text_entry gathers
// the bytes up to a line feed and passes them to parse_text_line, which takes three words, then
// the optional sex and affection numbers, then the label, in that order. The three flags below are
// shared by every parse and decide how the text after the third word is understood, so they must
// be set before the first line is read. Results travel as a TextLineStatus, which
// text_line_message puts into words.
bool text_has_sex = false;
bool text_has_affection = false;
bool text_has_label = false;

// Takes a length because the words lie inside a line buffer that has no terminator. The copy comes
// from malloc, so release() can free it.
static char *text_copy(const char *s, size_t len) {
  char *c = static_cast<char *>(malloc(len + 1));
  memcpy(c, s, len);
  c[len] = '\0';
  return c;
}

TextEntry::~TextEntry() { release(); }

TextEntry::TextEntry(TextEntry &&other) noexcept
    : name(other.name), label(other.label), father(other.father),
      mother(other.mother), sex(other.sex), affection(other.affection),
      line(other.line) {
  // Without this both destructors would free the same strings. The three numbers are copied and
  // keep their values in the source.
  other.name = other.label = other.father = other.mother = nullptr;
}

TextEntry &TextEntry::operator=(TextEntry &&other) noexcept {
  // Moving an entry onto itself would otherwise free the strings it is about to take.
  if (this != &other) {
    release();
    name = other.name;
    label = other.label;
    father = other.father;
    mother = other.mother;
    sex = other.sex;
    affection = other.affection;
    line = other.line;
    other.name = other.label = other.father = other.mother = nullptr;
  }
  return *this;
}

void TextEntry::release() {
  free(name);
  free(label);
  free(father);
  free(mother);
  // Nulling the pointers lets release() run again, as the destructor does after a move, since free
  // ignores null.
  name = label = father = mother = nullptr;
}

void TextEntry::set(const char *n, const char *f, const char *m, int s, int a,
                    const char *l) {
  release();
  name = text_copy(n, strlen(n));
  if (f) father = text_copy(f, strlen(f));
  if (m) mother = text_copy(m, strlen(m));
  if (l) label = text_copy(l, strlen(l));
  sex = s;
  affection = a;
}

// White space between words: the line feed never reaches a line.
static bool text_is_space(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

// The next word from *pos: its start and length (0 when the line ends).
static size_t text_word(const char *line, size_t len, size_t *pos,
                        size_t *start) {
  // With "Ann 0 0" and *pos 0 the word starts at 0, has length 3 and leaves *pos at 3; the next
  // call skips the space and finds "0" at 4.
  size_t p = *pos;
  while (p < len && text_is_space(line[p])) p++;
  *start = p;
  while (p < len && !text_is_space(line[p])) p++;
  *pos = p;
  return p - *start;
}

// A 32-bit whole number from *pos as formatted input reads it: leading
// white space, an optional sign, the digits. False when none or too large.
static bool text_number(const char *line, size_t len, size_t *pos, int *value) {
  // Works on a local position, so a failed read leaves *pos and *value as they were.
  size_t p = *pos;
  while (p < len && text_is_space(line[p])) p++;
  bool negative = false;
  if (p < len && (line[p] == '+' || line[p] == '-')) negative = line[p++] == '-';
  size_t digits = p;
  long long v = 0;
  bool overflow = false;
  while (p < len && line[p] >= '0' && line[p] <= '9') {
    v = v * 10 + (line[p++] - '0');
    // Stops v at 2147483648, so that a long run of digits cannot overflow long long. Reaching
    // exactly that value does not set overflow, because with a minus sign it is INT_MIN and valid.
    if (v > 1LL + INT_MAX) overflow = true, v = 1LL + INT_MAX;
  }
  if (p == digits) return false;
  if (negative) v = -v;
  if (overflow || v > INT_MAX || v < INT_MIN) return false;
  *value = static_cast<int>(v);
  *pos = p;
  // Reading stops at the first non-digit without complaint: "1.5" gives 1 and leaves ".5" for the
  // next column.
  return true;
}

// Reads the name, father and mother words into starts/lengths.
static int text_columns(const char *line, size_t len, size_t *pos,
                        size_t start[3], size_t wlen[3]) {
  for (int k = 0; k < 3; k++) {
    wlen[k] = text_word(line, len, pos, &start[k]);
    // Only a missing first word makes the line blank, which text_read_all skips; a missing second
    // or third word is an error.
    if (wlen[k] == 0) return k == 0 ? TEXT_LINE_BLANK : TEXT_LINE_FEW_WORDS;
    if (wlen[k] > static_cast<size_t>(TEXT_WORD_MAX))
      return TEXT_LINE_WORD_TOO_LONG;
  }
  return TEXT_LINE_OK;
}

int parse_text_line(const char *line, size_t len, TextEntry &entry) {
  // The copies are read as C strings later, so a NUL inside a word would cut it short.
  if (memchr(line, '\0', len)) return TEXT_LINE_NUL;
  size_t pos = 0, start[3], wlen[3];
  int status = text_columns(line, len, &pos, start, wlen);
  if (status != TEXT_LINE_OK) return status;
  int sex = 0, affection = 0;
  // A column whose flag is off is not skipped: with labels on and sex off, "Ann 0 0 2" gets the
  // label "2".
  if (text_has_sex && !text_number(line, len, &pos, &sex))
    return TEXT_LINE_BAD_SEX;
  if (text_has_affection && !text_number(line, len, &pos, &affection))
    return TEXT_LINE_BAD_AFFECTION;
  size_t lstart = 0, lend = 0;
  // The label is the rest of the line, inner and trailing blanks included. It may be empty but is
  // not null, which TextPedigree::append relies on when it copies it.
  if (text_has_label) {
    lstart = pos;
    while (lstart < len && (line[lstart] == ' ' || line[lstart] == '\t'))
      lstart++;
    lend = len;
  } else {
    while (lend < len && line[lend] != ' ' && line[lend] != '\t') lend++;
  }
  if (lend - lstart > static_cast<size_t>(TEXT_LABEL_MAX))
    return TEXT_LINE_LABEL_TOO_LONG;
  // Filled apart and moved in only after the checks have passed, so a refused line leaves entry
  // unchanged.
  TextEntry fresh;
  fresh.name = text_copy(line + start[0], wlen[0]);
  fresh.father = text_copy(line + start[1], wlen[1]);
  fresh.mother = text_copy(line + start[2], wlen[2]);
  fresh.label = text_copy(line + lstart, lend - lstart);
  fresh.sex = sex;
  fresh.affection = affection;
  entry = std::move(fresh);
  return TEXT_LINE_OK;
}

FILE *read_text_entry(FILE *fp, TextEntry &entry, int *status) {
  // Two spare bytes: a carriage return before the line feed, and one more
  // to tell an over-long line.
  char line[TEXT_LINE_MAX + 3];
  size_t len = 0;
  // took tells an empty line, which parses as blank, from the end of the file. A last line without
  // a line feed is still parsed.
  bool took = false, too_long = false;
  int c;
  while ((c = getc_unlocked(fp)) != EOF) {
    took = true;
    if (c == '\n') break;
    // The buffer takes 1025 bytes. Past that the rest of the line stays unread in the stream, so
    // the caller must stop at TEXT_LINE_TOO_LONG, as text_read_all does.
    if (len == sizeof line - 1) {
      too_long = true;
      break;
    }
    line[len++] = static_cast<char>(c);
  }
  if (ferror(fp)) {
    *status = TEXT_LINE_READ_FAILED;
  } else if (!took) {
    *status = TEXT_LINE_END;
  } else {
    // Dropped before the length check, so 1023 characters and a carriage return still fit.
    if (len > 0 && line[len - 1] == '\r') len--;
    if (too_long || len > static_cast<size_t>(TEXT_LINE_MAX))
      *status = TEXT_LINE_TOO_LONG;
    else
      *status = parse_text_line(line, len, entry);
  }
  return fp;
}

bool is_known_name(const char *word) {
  while (*word == ' ') word++;
  // "0" and "  0" are not known names, but "00" is.
  return !(word[0] == '\0' || (word[0] == '0' && word[1] == '\0'));
}

std::string text_line_message(int status, int line_no, const char *path) {
  // The limits are written out in these texts and must change together with the TEXT_*_MAX
  // constants.
  const char *format;
  switch (status) {
    case TEXT_LINE_TOO_LONG:
      format = "ERROR: line %d of %s is longer than 1023 characters."; break;
    case TEXT_LINE_WORD_TOO_LONG:
      format = "ERROR: line %d of %s has a word longer than 127 characters.";
      break;
    case TEXT_LINE_NUL: format = "ERROR: line %d of %s holds a NUL byte."; break;
    case TEXT_LINE_FEW_WORDS:
      format = "ERROR: line %d of %s has fewer than three words."; break;
    case TEXT_LINE_BAD_SEX:
      format = "ERROR: line %d of %s has no whole number in its sex column.";
      break;
    case TEXT_LINE_BAD_AFFECTION:
      format = "ERROR: line %d of %s has no whole number in its affection "
               "status column.";
      break;
    case TEXT_LINE_LABEL_TOO_LONG:
      format = "ERROR: line %d of %s has a label longer than 127 characters.";
      break;
    default: format = "ERROR: reading line %d of %s failed."; break;
  }
  // The first call only measures, so a path of any length fits; the second needs one byte more for
  // the terminator.
  int n = snprintf(nullptr, 0, format, line_no, path);
  std::string text(static_cast<size_t>(n), '\0');
  snprintf(&text[0], text.size() + 1, format, line_no, path);
  return text;
}
