// In-process tests of the annealing dialog and the two layout commands,
// driven from an idle callback; the question and the alerts are captured.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "layout/anneal.h"
#include "layout/anneal_dialog_fltk.h"
#include "layout/energy.h"
#include "layout/layout_commands.h"
#include "layout/placement.h"
#include "pedigree_builder.h"
#include "store/random.h"
#include "support/alert_capture.h"
#include "view/alert.h"
#include "view/drawing.h"
#include "view/main_window.h"
#include "view/session.h"

// The seam of alert.h: record instead of showing.
using alert_capture::alerts;
using alert_capture::answer;
using alert_capture::questions;

namespace {

// Gives each annealing run the same random numbers, so a run through the dialog can be compared
// bit for bit with a direct call of anneal_layout.
void FixedSeed() { seed_random_with(42); }

// Steps run one per idle call while the dialog's loop waits; each returns
// true when it is done.
std::vector<std::function<bool()>> steps;
// Index of the next step to run; it equals steps.size() once the whole list is done.
size_t step_at = 0;

// Runs at most one step per idle call. A step that returns false is tried again on the next call,
// which is how DialogShown as a first step polls until the window is up.
void drive(void *) {
  if (step_at < steps.size() && steps[step_at]()) step_at++;
}

// Opens the command with the given steps and waits for it to return.
void RunWith(std::vector<std::function<bool()>> s) {
  // The list and its index are set before the command starts, because annealing_cb returns only
  // after a step has closed the dialog.
  steps = std::move(s);
  step_at = 0;
  Fl::add_idle(drive);
  annealing_cb(nullptr, nullptr);
  // The steps hold references to locals of the test, so drive must not stay registered once the
  // command has returned.
  Fl::remove_idle(drive);
  // The step that closes the dialog still returns to drive and is counted; a smaller count means
  // the command ended before its steps were done.
  EXPECT_EQ(steps.size(), step_at);
}

// The pointer is tested first, so polling also works while no dialog has been built.
bool DialogShown() { return anneal_dialog && anneal_dialog->shown(); }

std::string Format(float v) {
  char text[64];
  layout_format_energy(v, text, sizeof text);
  return text;
}

// Lists x then y of each individual, then of each marriage; both arrays are used from index 1.
std::vector<float> Positions() {
  std::vector<float> v;
  for (int i = 1; i <= ind_count; i++) {
    v.push_back(inds[i].x);
    v.push_back(inds[i].y);
  }
  for (int m = 1; m <= mar_count; m++) {
    v.push_back(mars[m].x);
    v.push_back(mars[m].y);
  }
  return v;
}

// Compares bytes, 4 per float, so even a difference in the last bit counts. The sizes are compared
// first to keep memcmp inside both vectors.
bool SameBits(const std::vector<float> &a, const std::vector<float> &b) {
  return a.size() == b.size() && memcmp(a.data(), b.data(), a.size() * 4) == 0;
}

// A couple of generation 1 with three children and a grandchild.
void Family() {
  builder_start(6, 2, 3);
  builder_ind(1, 0.2f, 0.8f);
  builder_ind(1, 0.6f, 0.8f);
  builder_ind(2, 0.1f, 0.5f);
  builder_ind(2, 0.5f, 0.5f);
  builder_ind(2, 0.9f, 0.5f);
  builder_ind(3, 0.3f, 0.2f);
  Marriage *m = builder_mar(1, 2, 0.4f, 0.6f);
  for (int c = 3; c <= 5; c++) builder_child(m, c);
  // Individuals 3 and 4 are children of the first marriage and also the partners of the second, so
  // moving either one affects both nodes.
  builder_child(builder_mar(3, 4, 0.3f, 0.3f), 6);
  pedigree_loaded = true;
}

class Dialog : public testing::Test {
 protected:
  void SetUp() override {
    alerts.clear();
    questions.clear();
    answer = 1;
    // The hook is a global, so TearDown puts seed_random back for whatever runs next.
    layout_anneal_seed = FixedSeed;
    Family();
  }
  void TearDown() override { layout_anneal_seed = seed_random; }
};

TEST_F(Dialog, EnergiesWeightedEnergyAndCancel) {
  float e[4];
  compute_energy_terms(&e[0], &e[1], &e[2], &e[3]);
  std::vector<float> before = Positions();
  RunWith({
      [] { return DialogShown(); },
      [&] {
        for (int j = 0; j < 4; j++)
          EXPECT_EQ(Format(e[j]), anneal_dialog->energy_outputs[j]->value()) << j;
        const char *w[4] = {"0.01", "0.01", "100.0", "25.0"};
        EXPECT_EQ(Format(layout_weighted_energy(w, e)),
                  anneal_dialog->energy_outputs[4]->value());
        float expect = 0;
        // Works the total out a second time without layout_weighted_energy: 0.01 * e[0] + 0.01 *
        // e[1] + 100 * e[2] + 25 * e[3], rounded to float after each addition.
        for (int j = 0; j < 4; j++) expect += atof(w[j]) * e[j];
        EXPECT_EQ(Format(expect), anneal_dialog->energy_outputs[4]->value());
        // The total is read only in the next step, one idle call later, which gives the dialog the
        // chance to recompute it.
        anneal_dialog->parameter_inputs[0]->value("3");
        return true;
      },
      [&] {  // the weighted energy follows every change of a weight
        const char *w[4] = {"3", "0.01", "100.0", "25.0"};
        EXPECT_EQ(Format(layout_weighted_energy(w, e)),
                  anneal_dialog->energy_outputs[4]->value());
        anneal_dialog->parameter_inputs[3]->value("x");
        return true;
      },
      [&] {
        const char *w[4] = {"3", "0.01", "100.0", "x"};
        EXPECT_EQ(Format(layout_weighted_energy(w, e)),
                  anneal_dialog->energy_outputs[4]->value());
        EXPECT_EQ(Format(e[0]), anneal_dialog->energy_outputs[0]->value());
        // The widgets keep their text after closing, so the unreadable weight is replaced before
        // Cancel.
        anneal_dialog->parameter_inputs[3]->value("25.0");
        anneal_dialog->cancel_button->do_callback();
        return true;
      },
  });
  EXPECT_FALSE(anneal_dialog->shown());
  EXPECT_TRUE(SameBits(before, Positions()));
  EXPECT_TRUE(questions.empty());
  // Typed values survive to the next opening; the close box acts as Cancel.
  RunWith({
      [] { return DialogShown(); },
      [] {
        EXPECT_STREQ("3", anneal_dialog->parameter_inputs[0]->value());
        anneal_dialog->do_callback();  // what the close box and Escape do
        return true;
      },
  });
  EXPECT_TRUE(SameBits(before, Positions()));
  EXPECT_TRUE(questions.empty());
}

TEST_F(Dialog, OkRunsWithTheFieldsInTheirOrderAndNoUndoes) {
  PositionSnapshot start;
  save_positions(&start);
  // The values are distinct so that a swapped field shows. The fields are not in argument order:
  // field 0 (0.5) is the fifth argument, field 1 (0.02) the fourth, and the iterations come last
  // in the dialog but first here.
  ASSERT_EQ(1, anneal_layout(300, 5.0f, 0.9f, 0.02f, 0.5f, 90.0f, 20.0f));
  std::vector<float> annealed = Positions();
  restore_positions(&start);
  std::vector<float> before = Positions();
  // If annealing moved nothing, the checks below could not tell a kept layout from a restored one.
  ASSERT_FALSE(SameBits(before, annealed));
  auto fill = [] {
    const char *texts[7] = {"0.5", "0.02", "90", "20", "5", "0.9", "300"};
    for (int j = 0; j < 7; j++) anneal_dialog->parameter_inputs[j]->value(texts[j]);
    anneal_dialog->ok_button->do_callback();
    return true;
  };
  // Answer 0 means no: the run takes place, the question is asked, and the old positions must come
  // back exactly.
  answer = 0;
  RunWith({[] { return DialogShown(); }, fill});
  ASSERT_EQ(1u, questions.size());
  EXPECT_EQ("do you like it?", questions[0]);
  EXPECT_TRUE(SameBits(before, Positions()));
  answer = 1;
  RunWith({[] { return DialogShown(); }, fill});
  EXPECT_TRUE(SameBits(annealed, Positions()));
  // Reopening shows the energies of the new layout.
  float e[4];
  compute_energy_terms(&e[0], &e[1], &e[2], &e[3]);
  RunWith({[] { return DialogShown(); },
           [&] {
             EXPECT_EQ(Format(e[2]), anneal_dialog->energy_outputs[2]->value());
             anneal_dialog->cancel_button->do_callback();
             return true;
           }});
  EXPECT_TRUE(alerts.empty());
}

TEST_F(Dialog, IterationsOutOfRangeAreRefused) {
  std::vector<float> before = Positions();
  RunWith({[] { return DialogShown(); },
           [] {
             // This number does not fit an int, so OK must end in an alert, with no run and no
             // question.
             anneal_dialog->parameter_inputs[6]->value("99999999999");
             anneal_dialog->ok_button->do_callback();
             return true;
           }});
  ASSERT_EQ(1u, alerts.size());
  EXPECT_EQ("The number of iterations is out of range.", alerts[0]);
  EXPECT_TRUE(SameBits(before, Positions()));
  EXPECT_TRUE(questions.empty());
  // The dialog outlives the test, so the field gets a usable number again.
  anneal_dialog->parameter_inputs[6]->value("1000");
}

TEST_F(Dialog, RefusedPedigreeOpensNoDialog) {
  highest_generation = 6000;
  std::vector<float> before = Positions();
  // No step is given: a dialog that did open would find nothing to close it, and the test would
  // hang here.
  RunWith({});
  ASSERT_EQ(1u, alerts.size());
  EXPECT_EQ("Annealing needs 1 to 5000 generation rows; this pedigree has 6000.",
            alerts[0]);
  EXPECT_TRUE(SameBits(before, Positions()));
  pedigree_loaded = false;  // without a pedigree the entry does nothing
  highest_generation = 3;
  RunWith({});
  EXPECT_EQ(1u, alerts.size());
}

TEST_F(Dialog, TidyAsksAndNoGivesTheLayoutBack) {
  std::vector<float> before = Positions();
  // Cleared so that the check below proves tidy_cb sets it, even when the answer is no and the
  // positions go back.
  coordinates_set = 0;
  answer = 0;
  tidy_cb(nullptr, nullptr);
  ASSERT_EQ(1u, questions.size());
  EXPECT_EQ("do you like it?", questions[0]);
  EXPECT_TRUE(SameBits(before, Positions()));
  EXPECT_EQ(1, coordinates_set);
  answer = 1;
  tidy_cb(nullptr, nullptr);
  // Individual 1 is in the top of three rows, whose centre is 1 - 0.5 / 3, about 0.8333.
  EXPECT_EQ(static_cast<float>(1 - 0.5 / 3), inds[1].y);
  builder_start(1, 0, 0);  // no individuals: nothing, not even the question
  tidy_cb(nullptr, nullptr);
  EXPECT_EQ(2u, questions.size());
}

}  // namespace

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  Fl_Window *w = build_main_window();
  // Ends the window's group, so that widgets created later, such as those of the dialog, do not
  // become its children.
  w->end();
  w->show();
  return RUN_ALL_TESTS();
}
