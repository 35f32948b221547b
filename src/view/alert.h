// The alert box and the yes/no question, behind one seam so that
// in-process tests can capture them by defining these two functions.
#ifndef QUILMARK_VIEW_ALERT_H
#define QUILMARK_VIEW_ALERT_H

// Shows the toolkit's alert box with the printf-style message.
void ui_alert(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Asks a yes/no question; 1 for Yes, 0 for No.
int ui_ask(const char *question);

#endif
