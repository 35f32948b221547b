// Whole numbers typed into fields, read as atoi reads them but without
// its undefined overflow.
#ifndef QUILMARK_STORE_TEXT_NUMBERS_H
#define QUILMARK_STORE_TEXT_NUMBERS_H

// The leading number of text (white space, an optional sign, the digits;
// 0 when text does not begin with one) into *value. Returns 0, leaving
// *value, when the number lies outside int; else 1.
int read_leading_int(const char *text, int *value);

#endif
