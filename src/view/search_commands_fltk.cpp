// The search fields, the label field, Import Labels and Wipe labels: the
// toolkit side of search.cpp.
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Input_.H>

#include "view/alert.h"
#include "view/drawing.h"
#include "view/drawing_core.h"
#include "view/picking.h"
#include "view/search.h"
#include "view/search_commands.h"
#include "view/session.h"

// Highlights the individual found for the next two draws of the view; a
// highlight already drawn once leaves the new find its last draw only.
static void search_show_found(int i) {
  selected_individual = i;
  full_repaint();
}

void select_by_index(Fl_Widget *w, void *) {
  int i = view_find_by_index(static_cast<Fl_Input_ *>(w)->value());
  if (i) search_show_found(i);
  else ui_alert("Sorry. Index does not exist.");
}

void select_by_identity(Fl_Widget *w, void *) {
  int i = view_find_by_identity(static_cast<Fl_Input_ *>(w)->value());
  if (i) search_show_found(i);
  else ui_alert("Sorry. Identity does not exist.");
}

void label_input_cb(Fl_Widget *w, void *) {
  if (picked_individual == nil_ind) return;
  view_set_label(picked_individual, static_cast<Fl_Input_ *>(w)->value());
}

void import_labels_cb(Fl_Widget *, void *) {
  if (!pedigree_loaded) return;
  const char *name = fl_file_chooser("File name", "*.txt", nullptr, 0);
  if (name == nullptr) return;
  import_labels(name);  // a file that cannot be opened changes nothing
}

void wipe_labels_cb(Fl_Widget *, void *) { wipe_labels(); }
