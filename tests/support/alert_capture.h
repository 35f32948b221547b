// The alert seam of view/alert.h for in-process GUI tests: linking
// alert_capture.cpp into a test records the alerts and questions instead
// of showing them, and answers the questions as the test says.
#ifndef QUILMARK_TESTS_SUPPORT_ALERT_CAPTURE_H
#define QUILMARK_TESTS_SUPPORT_ALERT_CAPTURE_H

#include <string>
#include <vector>

namespace alert_capture {

extern std::vector<std::string> alerts;     // texts of ui_alert, in order
extern std::vector<std::string> questions;  // texts of ui_ask, in order
extern int answer;                          // what ui_ask returns; 1 at first

}  // namespace alert_capture

#endif
