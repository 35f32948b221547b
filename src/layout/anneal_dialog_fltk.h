// The annealing dialog: weights of the four energy terms and the schedule.
#ifndef QUILMARK_LAYOUT_ANNEAL_DIALOG_FLTK_H
#define QUILMARK_LAYOUT_ANNEAL_DIALOG_FLTK_H

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>

// The modal window of the command; it only builds and holds its widgets.
class SimAnneal : public Fl_Window {
 public:
  SimAnneal();

  Fl_Box *energy_header;          // "energy" column heading
  Fl_Box *weight_header;          // "weight" column heading
  Fl_Input *parameter_inputs[7];  // weights of expansion, contraction, edges,
                                  // sibship; temperature, cooling, iterations
  Fl_Output *energy_outputs[5];   // the four energies and the weighted one
  Fl_Return_Button *ok_button;
  Fl_Button *cancel_button;
};

extern SimAnneal *anneal_dialog;  // the one dialog; null until first used

// Shows the dialog with the present energies; on OK anneals, repaints and
// asks "do you like it?", putting the old layout back on No.
void run_annealing_dialog();

#endif
