// Records ui_alert and ui_ask in place of the toolkit's boxes.
#include "support/alert_capture.h"

#include <cstdarg>
#include <cstdio>

#include "view/alert.h"

namespace alert_capture {

std::vector<std::string> alerts;
std::vector<std::string> questions;
int answer = 1;

}  // namespace alert_capture

void ui_alert(const char *format, ...) {
  char text[8192];
  va_list ap;
  va_start(ap, format);
  vsnprintf(text, sizeof text, format, ap);
  va_end(ap);
  alert_capture::alerts.push_back(text);
}

int ui_ask(const char *question) {
  alert_capture::questions.push_back(question);
  return alert_capture::answer;
}
