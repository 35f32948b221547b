// The options of a PostScript document, the paper media, the number and
// text formats of the document, and its header, prolog and setup.
#ifndef QUILMARK_POSTSCRIPT_PS_SETTINGS_H
#define QUILMARK_POSTSCRIPT_PS_SETTINGS_H

#include <ctime>
#include <ostream>
#include <string>

// Paper media; the position of an item in the print dialog's choice.
enum Medium {
  MEDIUM_DEFAULT = 0,  // an EPS document: no media comment, no page size
  MEDIUM_LETTER = 1,
  MEDIUM_A4 = 2,
  MEDIUM_LEGAL = 3,
  MEDIUM_STATEMENT = 4,
  MEDIUM_TABLOID = 5,
  MEDIUM_LEDGER = 6,
  MEDIUM_FOLIO = 7,
  MEDIUM_QUARTO = 8,
  MEDIUM_10X14 = 9
};

const int MEDIUM_COUNT = 10;   // codes 0 .. MEDIUM_COUNT - 1
const int PS_TITLE_SIZE = 512; // PsSettings::title: at most 511 characters

// Everything a document is written with, filled by the two dialogs.
struct PsSettings {
  int frame;            // not 0: frame around the drawing area
  int identity;         // 1: identity above each symbol
  int icons;            // 1: individuals are written at all
  int labels;           // 1: label below each symbol
  int landscape;        // not 0: drawing turned by 90 degrees
  int medium;           // Medium; MEDIUM_DEFAULT gives EPS
  float height;         // paper height, inch
  float width;          // paper width, inch
  float line_width;     // point
  float margins;        // inch, on each side
  float title_size;     // point
  float text_size;      // point, identities and labels
  float icon_size;      // point, side of the square symbol
  float elbow_room;     // point between row neighbours; 0 or less: off
  float extra_margin;   // point, further inset at left and right
  char title[PS_TITLE_SIZE];  // NUL-terminated; empty: no title
};

// The dialogs' defaults: frame, icons and identity on, 8.5 by 11 inches,
// medium MEDIUM_DEFAULT, empty title.
PsSettings default_ps_settings();

// Copies text into settings->title, cut to the field's 511 characters.
void set_ps_title(PsSettings *settings, const char *text);

// DSC name ("A4") and size in points of a medium 1..9; null and 0 x 0
// for MEDIUM_DEFAULT and any code out of range.
const char *medium_dsc_name(int medium);
void medium_points(int medium, int *width, int *height);

// Null when the settings make a valid document; otherwise the fixed text
// of the alert that refuses them (a size that is not finite, texts with a
// font size of 0, a title whose scale is 0 or not finite).
const char *ps_settings_problem(const PsSettings &s);

// v truncated toward zero, saturated to the int range; 0 for NaN.
int ps_trunc(long double v);
// a + b and a - b saturated to the int range.
int ps_add(int a, int b);
int ps_sub(int a, int b);

// Writes text as the inside of a PostScript string: a backslash before
// each backslash and parenthesis, and bytes below 0x20, 0x7F and above it
// as three-digit octal escapes. At most max_len bytes are read.
void write_ps_string_text(std::ostream &out, const char *text, int max_len);

// The date of the "%%CreationDate: " line: ctime's text of t without its
// line end, or "(unknown)" when ctime cannot give one.
std::string ps_creation_date(time_t t);

// Writes the comments, the prolog, the setup and the page setup of a
// document whose margin box (page units) is the four ints given.
void write_ps_header(std::ostream &out, const char *creator, int page_left,
                     int page_bottom, int page_right, int page_top,
                     const PsSettings &s);

#endif
