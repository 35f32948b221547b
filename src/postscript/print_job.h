// The print job: PostScript into a temporary file of our own, handed to
// the user's printer command, removed afterwards.
#ifndef QUILMARK_POSTSCRIPT_PRINT_JOB_H
#define QUILMARK_POSTSCRIPT_PRINT_JOB_H

#include <cstdio>
#include <string>

#include "postscript/ps_settings.h"

const int PS_TEMP_ATTEMPTS = 100;  // names drawn before giving up

// Null when command can be run; else the alert text: empty or blank, or
// holding a control character.
const char *ps_printer_command_problem(const char *command);

// Creates "quilmark" + random_int(10000, 64000) + ".ps" in the working
// directory, new (never an existing file) and readable by the owner only,
// drawing another number when the name is taken, PS_TEMP_ATTEMPTS times
// at most. Returns the open stream and sets *name, or returns null.
FILE *ps_create_temporary(std::string *name);

// Writes the document into a temporary file, runs command with its name
// appended, and removes the file. Returns "" when the command ran and
// ended with status 0, else the alert text.
std::string ps_print_document(const char *command, const PsSettings &s);

#endif
