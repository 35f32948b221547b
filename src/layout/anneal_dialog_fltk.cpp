// The Annealing command of the Edit menu and its dialog.
#include "layout/anneal_dialog_fltk.h"

#include <FL/fl_ask.H>

#include <cstdlib>

#include "layout/anneal.h"
#include "layout/energy.h"
#include "layout/layout_commands.h"
#include "layout/placement.h"
#include "view/alert.h"
#include "view/drawing.h"
#include "view/modal_fltk.h"
#include "view/session.h"

// Collects weights and a cooling schedule in one window, built on first use and kept, then runs
// the annealer on the typed values. annealing_cb passes to run_annealing_dialog, which has the
// store checked before it builds or shows anything and calls anneal_accepted only after OK. The
// input texts are set here only in the constructor, so a later opening does not write the defaults
// again.
SimAnneal *anneal_dialog = nullptr;

SimAnneal::SimAnneal() : Fl_Window(400, 350) {
  begin();
  weight_header = new Fl_Box(250, 5, 100, 25, "weight");
  energy_header = new Fl_Box(100, 5, 100, 25, "energy");
  // These defaults, the energy labels and the computed energies share one index order (expansion,
  // contraction, edges, sibship), so each row pairs a weight with its own term.
  const char *weights[4] = {"0.01", "0.01", "100.0", "25.0"};
  for (int j = 0; j < 4; j++) {
    parameter_inputs[j] = new Fl_Input(250, 30 + 30 * j, 100, 25);
    parameter_inputs[j]->value(weights[j]);
  }
  parameter_inputs[6] = new Fl_Input(175, 210, 100, 25, "iterations");
  parameter_inputs[6]->value("1000");
  parameter_inputs[4] = new Fl_Input(175, 250, 100, 25, "initial temperature");
  parameter_inputs[4]->value("20.0");
  parameter_inputs[5] = new Fl_Input(175, 280, 100, 25, "cooling factor");
  parameter_inputs[5]->value("0.95");
  ok_button = new Fl_Return_Button(230, 320, 100, 25, fl_ok);
  cancel_button = new Fl_Button(70, 320, 100, 25, fl_cancel);
  const char *labels[4] = {"expansion:", "contraction:", "edges:", "sibship:"};
  for (int j = 0; j < 4; j++)
    energy_outputs[j] = new Fl_Output(100, 30 + 30 * j, 130, 25, labels[j]);
  energy_outputs[4] = new Fl_Output(180, 160, 100, 25, "weighted energy:");
  end();
  set_modal();
}

static void anneal_show_energy(Fl_Output *out, float v) {
  char text[64];
  layout_format_energy(v, text, sizeof text);
  // value() copies the text, so the local buffer may end with this call.
  out->value(text);
}

static float anneal_field(const SimAnneal *d, int j) {
  // strtod reads what atof reads, without atof's undefined overflow.
  return static_cast<float>(strtod(d->parameter_inputs[j]->value(), nullptr));
}

// Runs the annealer with the dialog's numbers and offers to undo it.
static void anneal_accepted(const SimAnneal *d) {
  int iterations;
  if (!layout_read_iterations(d->parameter_inputs[6]->value(), &iterations)) {
    ui_alert("The number of iterations is out of range.");
    return;
  }
  PositionSnapshot before;
  save_positions(&before);
  // anneal_layout takes contraction before expansion, so fields 1 and 0 are passed in the reverse
  // of their order on screen.
  anneal_layout(iterations, anneal_field(d, 4), anneal_field(d, 5),
                anneal_field(d, 1), anneal_field(d, 0), anneal_field(d, 2),
                anneal_field(d, 3));
  full_repaint();
  // The caller's full_repaint shows the old layout again after a No.
  if (!ui_ask("do you like it?")) restore_positions(&before);
}

void run_annealing_dialog() {
  char why[256];
  if (!layout_check_annealing(why, sizeof why)) {
    ui_alert("%s", why);
    return;
  }
  if (!anneal_dialog) anneal_dialog = new SimAnneal;
  SimAnneal *d = anneal_dialog;
  d->ok_button->label(fl_ok);
  d->cancel_button->label(fl_cancel);
  float e[4];
  compute_energy_terms(&e[0], &e[1], &e[2], &e[3]);
  for (int j = 0; j < 4; j++) anneal_show_energy(d->energy_outputs[j], e[j]);
  // The weights are read afresh at each call while e stays as computed at opening. e is captured
  // by reference, so the callback must not outlive this function.
  auto weighted = [d, &e]() {
    const char *w[4];
    for (int j = 0; j < 4; j++) w[j] = d->parameter_inputs[j]->value();
    anneal_show_energy(d->energy_outputs[4], layout_weighted_energy(w, e));
  };
  if (run_modal_dialog(d, d->ok_button, d->cancel_button, {}, weighted))
    anneal_accepted(d);
  full_repaint();
}

void annealing_cb(Fl_Widget *, void *) {
  if (pedigree_loaded) run_annealing_dialog();
}
