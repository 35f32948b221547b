// The alert box and the yes/no question through the toolkit.
#include "view/alert.h"

#include <FL/fl_ask.H>

#include <cstdarg>
#include <cstdio>
#include <string>

void ui_alert(const char *format, ...) {
  char text[2048];
  va_list ap;
  va_start(ap, format);
  vsnprintf(text, sizeof text, format, ap);
  va_end(ap);
  // The alert draws its text as a label, where '@' starts a symbol and
  // would swallow the rest of a name or path: "@@" shows one '@'.
  std::string shown;
  for (const char *p = text; *p; p++) {
    if (*p == '@') shown += '@';
    shown += *p;
  }
  fl_alert("%s", shown.c_str());
}

// fl_ask is deprecated in 1.3; fl_choice with No and Yes answers the same.
int ui_ask(const char *question) {
  return fl_choice("%s", fl_no, fl_yes, nullptr, question);
}
