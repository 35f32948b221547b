// In-process tests of the Make Eps and print dialogs and commands, driven
// from an idle callback while their wait loops run.
#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>

#include "postscript/eps_dialog_fltk.h"
#include "postscript/postscript_commands.h"
#include "postscript/print_dialog_fltk.h"
#include "postscript/print_job.h"
#include "ps_test_util.h"
#include "store/qlmc_format.h"
#include "store/random.h"
#include "support/alert_capture.h"
#include "support/test_files.h"
#include "view/alert.h"
#include "view/session.h"

using alert_capture::alerts;  // texts of ui_alert, in order

namespace {

// Runs the export and print commands inside the test process and checks their dialogs, alerts and
// files. A command blocks while its dialog is open, so RunDialog first installs an idle callback,
// which finds the shown dialog through this function and applies the test's action to it once. The
// dialogs are globals that stay alive between runs and keep what was typed, so tests that change
// fields set them back or delete the dialog. Files are named relative to a temporary working
// directory that main creates.
Fl_Window *open_dialog() {
  if (eps_dialog && eps_dialog->shown()) return eps_dialog;
  if (print_dialog && print_dialog->shown()) return print_dialog;
  return nullptr;
}

std::function<void(Fl_Window *)> action;  // what to do once a dialog shows
bool acted = false;

// Idle callbacks run over and over while the command waits, so this returns at once until a dialog
// shows and again after the action has been applied.
void drive(void *) {
  Fl_Window *w = open_dialog();
  if (!w || acted) return;
  // Set before the action, so that an action which lets idle callbacks run cannot start itself a
  // second time.
  acted = true;
  action(w);
}

// Runs command with action applied to its dialog once that is shown.
void RunDialog(void (*command)(), std::function<void(Fl_Window *)> what) {
  action = what;
  acted = false;
  alerts.clear();
  // Must come before the command, which does not return until its dialog is closed.
  Fl::add_idle(drive);
  command();
  // Left installed, it would still be called in later event loops. If no dialog was shown, acted
  // is still false here.
  Fl::remove_idle(drive);
}

using test_files::read_whole_file;

// True for anything at that path, folders included.
bool Exists(const std::string &path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

// Files of the working directory whose names begin with "quilmark".
std::vector<std::string> TemporaryFiles() {
  std::vector<std::string> names;
  DIR *d = opendir(".");
  while (dirent *e = readdir(d))
    if (strncmp(e->d_name, "quilmark", 8) == 0) names.push_back(e->d_name);
  closedir(d);
  return names;
}

std::string QlmcText() {
  FILE *fp = tmpfile();
  // The name passed in is the same each time, so two texts differ only if the pedigree does.
  write_qlmc(fp, "family.qlmc", FORMAT_QLMC);
  rewind(fp);
  std::string text;
  // c is an int so that EOF stays distinct from a byte of value 255.
  for (int c; (c = fgetc(fp)) != EOF;) text += static_cast<char>(c);
  fclose(fp);
  return text;
}

// Calls the button's callback directly, as a click would, without any mouse event. A window other
// than eps_dialog is taken to be the print dialog.
void Ok(Fl_Window *w) {
  static_cast<Fl_Widget *>(w == eps_dialog ? static_cast<Fl_Widget *>(eps_dialog->ok_button)
                                           : print_dialog->ok_button)->do_callback();
}

void Cancel(Fl_Window *w) {
  (w == eps_dialog ? static_cast<Fl_Widget *>(eps_dialog->cancel_button)
                   : print_dialog->cancel_button)->do_callback();
}

// The close box or Escape: the toolkit hides the window and queues it.
void CloseBox(Fl_Window *w) { w->do_callback(); }

TEST(EpsDialog, WidgetsAndDefaults) {
  // A local dialog, so the global eps_dialog stays null, which the next test relies on.
  doEPS d;
  EXPECT_EQ(400, d.w());
  EXPECT_EQ(410, d.h());
  EXPECT_EQ(nullptr, d.label());
  EXPECT_TRUE(d.modal());
  ASSERT_EQ(18, d.children());
  // The order of the children matters to the user: FLTK moves the keyboard focus through a group
  // in that order.
  EXPECT_EQ(d.title_input, d.child(0));
  EXPECT_EQ(d.file_name_input, d.child(1));
  EXPECT_EQ(d.cancel_button, d.child(17));
  EXPECT_STREQ("out.eps", d.file_name_input->value());
  EXPECT_STREQ("file name: ", d.file_name_input->label());
  EXPECT_EQ(155, d.file_name_input->x());
  EXPECT_STREQ("", d.title_input->value());
  EXPECT_EQ(293, d.title_input->w());
  const char *labels[] = {"frame", "icons", "identity", "labels", "rotate"};
  const int on[] = {1, 1, 1, 0, 0};
  for (int k = 0; k < 5; k++) {
    EXPECT_STREQ(labels[k], d.option_buttons[k]->label());
    EXPECT_EQ(on[k], d.option_buttons[k]->value()) << k;
    EXPECT_EQ(65 + 30 * k, d.option_buttons[k]->y());
    EXPECT_EQ(FL_UP_BOX, d.option_buttons[k]->box());
    EXPECT_EQ(FL_ROUND_DOWN_BOX, d.option_buttons[k]->down_box());
  }
  struct Field {
    Fl_Float_Input *f;
    int x, y;
    const char *label, *value;
  };
  const Field fields[] = {
      {d.height_input, 300, 57, "height: ", "11.0"},
      {d.width_input, 300, 92, "width: ", "8.5"},
      {d.margins_input, 300, 127, "margins: ", "0.5"},
      {d.title_size_input, 300, 162, "title size: ", "18"},
      {d.text_size_input, 300, 197, "text size: ", "9"},
      {d.icon_size_input, 300, 232, "icon size: ", "9"},
      {d.line_width_input, 300, 267, "line width: ", "0.5"},
      {d.elbow_room_input, 126, 232, "elbow room: ", "0"},
      {d.extra_margin_input, 126, 267, "extra margin: ", "0"}};
  for (const Field &f : fields) {
    EXPECT_EQ(f.x, f.f->x()) << f.label;
    EXPECT_EQ(f.y, f.f->y()) << f.label;
    EXPECT_EQ(65, f.f->w());
    EXPECT_STREQ(f.label, f.f->label());
    EXPECT_STREQ(f.value, f.f->value());
  }
  EXPECT_EQ(230, d.ok_button->x());
  EXPECT_EQ(70, d.cancel_button->x());
  EXPECT_EQ(370, d.cancel_button->y());
}

TEST(MakeEps, NothingWithoutAPedigree) {
  // Both callbacks have to return before making a dialog. No idle callback is installed here, so
  // nothing would close one that opened.
  pedigree_loaded = false;
  make_eps_cb(nullptr, nullptr);
  print_cb(nullptr, nullptr);
  EXPECT_EQ(nullptr, eps_dialog);
  EXPECT_EQ(nullptr, print_dialog);
}

TEST(MakeEps, OkWritesTheFileCancelAndCloseWriteNothing) {
  build_test_family();
  pedigree_loaded = true;
  // Clears away any file of that name, so that the checks after Cancel and the close box mean
  // something.
  unlink("out.eps");
  RunDialog(export_eps, Cancel);
  EXPECT_FALSE(Exists("out.eps"));
  RunDialog(export_eps, CloseBox);
  EXPECT_FALSE(Exists("out.eps"));
  // Shows that the dialog really opened. Without that, a missing file would prove nothing.
  EXPECT_TRUE(acted);
  // fl_ok is FLTK's global label text. The dialog exists already from the runs above, so seeing
  // the new word on its button shows that the label is taken afresh at each opening.
  fl_ok = "Fine";
  RunDialog(export_eps, Ok);
  fl_ok = "OK";
  EXPECT_STREQ("Fine", eps_dialog->ok_button->label());
  EXPECT_TRUE(alerts.empty());
  std::string text = read_whole_file("out.eps");
  // The dates are taken out because the two documents are made at different moments.
  EXPECT_EQ(without_date(ps_document_text(default_ps_settings())), without_date(text));
  expect_ghostscript_accepts("out.eps");
  EXPECT_FALSE(eps_dialog->shown());
}

TEST(MakeEps, TypedValuesPersistAndReachTheRecord) {
  build_test_family();
  pedigree_loaded = true;
  // Typed values are left behind by Cancel: the second run changes nothing, yet finds them and
  // writes the file with them.
  RunDialog(export_eps, [](Fl_Window *w) {
    eps_dialog->title_input->value("Kept (title)");
    eps_dialog->file_name_input->value("kept.eps");
    eps_dialog->option_buttons[0]->value(0);
    eps_dialog->option_buttons[3]->value(1);
    eps_dialog->option_buttons[4]->value(1);
    eps_dialog->margins_input->value("");
    eps_dialog->extra_margin_input->value("12");
    Cancel(w);
  });
  EXPECT_FALSE(Exists("kept.eps"));
  RunDialog(export_eps, [](Fl_Window *w) {
    EXPECT_STREQ("Kept (title)", eps_dialog->title_input->value());
    EXPECT_EQ(1, eps_dialog->option_buttons[4]->value());
    Ok(w);
  });
  PsSettings s = default_ps_settings();
  s.frame = 0;
  // The fourth and fifth option buttons map to labels and landscape, although the last one is
  // labelled "rotate" in this dialog.
  s.labels = 1;
  s.landscape = 1;
  s.margins = 0;  // the empty field
  s.extra_margin = 12;
  set_ps_title(&s, "Kept (title)");
  EXPECT_EQ(without_date(ps_document_text(s)), without_date(read_whole_file("kept.eps")));
  expect_ghostscript_accepts("kept.eps");
  // Back to the defaults for the tests that follow.
  delete eps_dialog;
  // open_dialog looks into any dialog that is not null, so the pointer has to be cleared together
  // with the delete.
  eps_dialog = nullptr;
}

TEST(MakeEps, LongTitleIsCut) {
  build_test_family();
  pedigree_loaded = true;
  static std::string title(900, 't');
  RunDialog(export_eps, [](Fl_Window *w) {
    eps_dialog->title_input->value(title.c_str());
    eps_dialog->file_name_input->value("long.eps");
    Ok(w);
  });
  std::string text = read_whole_file("long.eps");
  // The line end directly after 511 letters shows the exact length of the cut; a 512th letter
  // would break the match. The title shown on the page is cut alike.
  EXPECT_NE(std::string::npos, text.find("%%Title: " + std::string(511, 't') + "\n"));
  EXPECT_NE(std::string::npos, text.find("(" + std::string(511, 't') + ") dup"));
  delete eps_dialog;
  eps_dialog = nullptr;
}

TEST(MakeEps, RefusalsAndFailuresLeaveTheOldFile) {
  build_test_family();
  pedigree_loaded = true;
  std::ofstream("old.eps") << "old contents\n";
  // A folder of that name cannot be opened for writing as a file.
  mkdir("a-folder", 0700);
  struct Case {
    const char *name, *field, *value, *alert;
  };
  const Case cases[] = {
      {"old.eps", "text", "0", "The text size is too small for the texts to be written."},
      {"old.eps", "width", "1e99", "Every size must be a finite number."},
      {"no-such-dir/x.eps", "text", "9", "Unable to open file for writting."},
      {"", "text", "9", "Unable to open file for writting."},
      {"a-folder", "text", "9", "Unable to open file for writting."},
  };
  // The cases share one dialog and depend on their order. The text size of 0 from the first is
  // still there in the second, where the alert is about the width, so the check for finite numbers
  // comes first.
  for (const Case &c : cases) {
    static const Case *current;
    current = &c;
    RunDialog(export_eps, [](Fl_Window *w) {
      eps_dialog->file_name_input->value(current->name);
      (strcmp(current->field, "text") == 0 ? eps_dialog->text_size_input
                                           : eps_dialog->width_input)->value(current->value);
      Ok(w);
    });
    // Exactly one alert: a refusal must not be followed by a second message about the same
    // attempt.
    ASSERT_EQ(1u, alerts.size()) << c.name;
    EXPECT_EQ(c.alert, alerts[0]);
    // Checked after every case, also those that name another file, so a refused or failed export
    // never touches the earlier contents.
    EXPECT_EQ("old contents\n", read_whole_file("old.eps"));
    EXPECT_FALSE(Exists("no-such-dir"));
    // Typed values persist, so the width of 1e99 would otherwise make the next case fail for the
    // wrong reason. The text size needs no such step, as the remaining cases set it.
    eps_dialog->width_input->value("8.5");
  }
  EXPECT_EQ(std::vector<std::string>{}, TemporaryFiles());
  delete eps_dialog;
  eps_dialog = nullptr;
}

TEST(MakeEps, ThePedigreeStaysAsItWas) {
  for (const char *room : {"0", "5"}) {
    build_test_family();
    // Both children on one spot make elbow room move them in the written document, which gives the
    // export something to put back.
    inds[3].x = inds[4].x = 0.5f;  // crowded children
    pedigree_loaded = true;
    // Positions are compared as bits and the saved file as text, so even a change in the last bit
    // of a coordinate is noticed.
    std::vector<unsigned> before = position_bits();
    std::string file_before = QlmcText();
    static const char *current;
    current = room;
    RunDialog(export_eps, [](Fl_Window *w) {
      eps_dialog->elbow_room_input->value(current);
      Ok(w);
    });
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(before, position_bits()) << room;
    EXPECT_EQ(file_before, QlmcText()) << room;
    // The end mark shows that the document was written to its end and not only begun.
    EXPECT_NE(std::string::npos, read_whole_file("out.eps").find("%%EOF"));
  }
  delete eps_dialog;
  eps_dialog = nullptr;
}

TEST(PrintDialog, WidgetsDefaultsAndMediumSizes) {
  PrintPS *d = new PrintPS();
  EXPECT_EQ(400, d->w());
  EXPECT_EQ(410, d->h());
  EXPECT_TRUE(d->modal());
  ASSERT_EQ(19, d->children());
  EXPECT_EQ(d->title_input, d->child(0));
  // The command and size inputs are globals; building a dialog points them at its own widgets.
  EXPECT_EQ(printer_command_input, d->child(1));
  EXPECT_EQ(print_height_input, d->child(7));
  EXPECT_EQ(d->medium_choice, d->child(16));
  EXPECT_STREQ("lpr", printer_command_input->value());
  EXPECT_STREQ("printer command: ", printer_command_input->label());
  EXPECT_STREQ("11.0", print_height_input->value());
  EXPECT_STREQ("8.5", print_width_input->value());
  const char *labels[] = {"frame", "icons", "identity", "labels", "landscape"};
  const int on[] = {1, 1, 1, 0, 0};
  for (int k = 0; k < 5; k++) {
    EXPECT_STREQ(labels[k], d->option_buttons[k]->label());
    EXPECT_EQ(on[k], d->option_buttons[k]->value());
    EXPECT_EQ(100 + 25 * k, d->option_buttons[k]->y());
    EXPECT_EQ(20, d->option_buttons[k]->h());
  }
  EXPECT_STREQ("0.5", d->margins_input->value());
  EXPECT_STREQ("18", d->title_size_input->value());
  EXPECT_STREQ("0", d->extra_margin_input->value());
  EXPECT_EQ(95, d->medium_choice->x());
  EXPECT_EQ(80, d->medium_choice->w());
  EXPECT_EQ(0, d->medium_choice->value());
  EXPECT_EQ(FL_WHEN_CHANGED, d->medium_choice->when());
  EXPECT_EQ(set_medium_size, d->medium_choice->callback());
  EXPECT_EQ(medium_menu, d->medium_choice->menu());
  EXPECT_STREQ("medium: ", d->medium_choice->label());
  const char *items[] = {"default", "letter", "a4", "legal", "statement",
                         "tabloid", "ledger", "folio", "quarto", "10x14"};
  const char *sizes[][2] = {{"11.0", "8.5"},  {"11.0", "8.5"},  {"11.69", "8.26"},
                            {"14.0", "8.5"},  {"8.5", "5.5"},   {"17.0", "11.0"},
                            {"11.0", "17.0"}, {"13.0", "8.5"},  {"10.83", "8.5"},
                            {"14.0", "10.0"}};
  // Runs downwards so that "default" comes last, with another medium's sizes already in the
  // fields.
  for (int m = 9; m >= 0; m--) {
    EXPECT_STREQ(items[m], medium_menu[m].label());
    d->medium_choice->value(m);
    d->medium_choice->do_callback();
    if (m == 0) {  // default keeps the last medium's sizes
      EXPECT_STREQ("11.0", print_height_input->value());
      EXPECT_STREQ("11.0", print_height_input->value());
      continue;
    }
    EXPECT_STREQ(sizes[m][0], print_height_input->value()) << items[m];
    EXPECT_STREQ(sizes[m][1], print_width_input->value()) << items[m];
  }
  // FLTK finds the end of a menu array by an entry with a null label.
  EXPECT_EQ(nullptr, medium_menu[10].label());
  // Letter has the same sizes as the initial values, so the loop alone cannot tell keeping from
  // resetting. A4 can: 11.69 and 8.26 must survive the change to default.
  d->medium_choice->value(2);
  d->medium_choice->do_callback();
  d->medium_choice->value(0);
  d->medium_choice->do_callback();
  EXPECT_STREQ("11.69", print_height_input->value());
  EXPECT_STREQ("8.26", print_width_input->value());
  delete d;
}

// The recording printer command: copies the file it is given and notes
// its name.
const char *const recorder = "sh -c 'cp \"$1\" received.ps && echo \"$1\" >name.txt' sh";

// RunDialog takes a command without arguments, and print_cb has the two of an FLTK callback.
void PrintThroughTheCallback() { print_cb(nullptr, nullptr); }

void PrintWith(const char *command, void (*setup)(PrintPS *)) {
  // Static, so the lambda can use them without capturing. They are set anew on each call.
  static const char *cmd;
  static void (*prepare)(PrintPS *);
  cmd = command;
  prepare = setup;
  // Results of an earlier run must go first, or a command that never ran could seem to have
  // delivered them.
  unlink("received.ps");
  unlink("name.txt");
  RunDialog(PrintThroughTheCallback, [](Fl_Window *w) {
    printer_command_input->value(cmd);
    // Runs after the command is typed and before OK, so setup can change any field; null means no
    // further changes.
    if (prepare) prepare(print_dialog);
    Ok(w);
  });
}

TEST(PrintCommand, TheCommandReceivesTheDocument) {
  build_test_family();
  pedigree_loaded = true;
  seed_random_with(7);
  // The document's name is added at the end of the command, which makes it $1 in the recorder's
  // script, after the "sh" that serves as $0.
  PrintWith(recorder, [](PrintPS *d) {
    d->medium_choice->value(MEDIUM_A4);
    d->medium_choice->do_callback();
    d->option_buttons[4]->value(1);
  });
  EXPECT_TRUE(alerts.empty()) << (alerts.empty() ? "" : alerts[0]);
  std::string name = read_whole_file("name.txt");
  // 8 letters, 5 digits, ".ps" and the line end make 17. The range from 10000 to 64000 always
  // gives five digits.
  ASSERT_EQ(17u, name.size()) << name;  // quilmarkNNNNN.ps and the line end
  EXPECT_EQ("quilmark", name.substr(0, 8));
  int number = atoi(name.substr(8, 5).c_str());
  EXPECT_GE(number, 10000);
  EXPECT_LE(number, 64000);
  EXPECT_EQ(".ps\n", name.substr(13));
  // The file exists only while the command runs; the recorder's copy is what remains to compare.
  EXPECT_FALSE(Exists(name.substr(0, 16)));
  PsSettings s = default_ps_settings();
  s.medium = MEDIUM_A4;
  s.landscape = 1;
  // The expected sizes are those that choosing A4 put into the fields, not the defaults of the
  // settings record.
  s.height = 11.69f;
  s.width = 8.26f;
  std::string got = read_whole_file("received.ps");
  EXPECT_EQ(without_date(ps_document_text(s)), without_date(got));
  expect_ghostscript_accepts("received.ps");
  EXPECT_EQ(std::vector<std::string>{}, TemporaryFiles());
}

TEST(PrintCommand, CancelAndCloseBoxDoNothing) {
  build_test_family();
  pedigree_loaded = true;
  unlink("received.ps");
  // The input belongs to the dialog that an earlier print test opened, so such a test has to run
  // first in the same process.
  printer_command_input->value(recorder);
  RunDialog(print_pedigree, Cancel);
  RunDialog(print_pedigree, CloseBox);
  EXPECT_FALSE(Exists("received.ps"));
  // Cancelling keeps the typed command, as it keeps the fields of the Make Eps dialog.
  EXPECT_STREQ(recorder, printer_command_input->value());
}

TEST(PrintCommand, RefusedCommandsAndSettings) {
  build_test_family();
  pedigree_loaded = true;
  struct Case {
    const char *command, *alert;
  };
  // Blanks alone count as no command. The last command has a second line that would create
  // received.ps if a shell got to run it.
  const Case cases[] = {
      {"", "No printer command given."},
      {"   ", "No printer command given."},
      {"cp\tx", "The printer command holds a control character."},
      {"true\ntouch received.ps", "The printer command holds a control character."},
  };
  for (const Case &c : cases) {
    PrintWith(c.command, nullptr);
    ASSERT_EQ(1u, alerts.size()) << c.command;
    EXPECT_EQ(c.alert, alerts[0]);
    EXPECT_FALSE(Exists("received.ps"));
    EXPECT_EQ(std::vector<std::string>{}, TemporaryFiles());
  }
  PrintWith(recorder, [](PrintPS *d) { d->text_size_input->value("0.05"); });
  ASSERT_EQ(1u, alerts.size());
  EXPECT_EQ("The text size is too small for the texts to be written.", alerts[0]);
  EXPECT_FALSE(Exists("received.ps"));
  // The dialog is used again by the tests that follow, which need a text size that is accepted.
  print_dialog->text_size_input->value("9");
}

TEST(PrintCommand, FailingCommandsAreReportedAndTheFileRemoved) {
  build_test_family();
  pedigree_loaded = true;
  PrintWith("false", nullptr);
  ASSERT_EQ(1u, alerts.size());
  // Only the beginning is compared, because the message goes on with the random number in the file
  // name.
  EXPECT_EQ(0u, alerts[0].find("The printer command ended with status 1: false quilmark"))
      << alerts[0];
  EXPECT_EQ(std::vector<std::string>{}, TemporaryFiles());
  // A program that cannot be started gets a message of its own, apart from one that ran and
  // returned a failure.
  PrintWith("/no/such/printer", nullptr);
  ASSERT_EQ(1u, alerts.size());
  EXPECT_EQ(0u, alerts[0].find("Unable to run the printer command: /no/such/printer quilmark"))
      << alerts[0];
  EXPECT_EQ(std::vector<std::string>{}, TemporaryFiles());
}

TEST(PrintCommand, FilesOfTheDrawnNamesAreLeftAlone) {
  build_test_family();
  pedigree_loaded = true;
  // The names the generator will draw from this seed.
  std::vector<std::string> names;
  // The same seed is set again before each print, so the command draws exactly these names in this
  // order. The list has one name more than the attempts allowed.
  seed_random_with(99);
  for (int k = 0; k <= PS_TEMP_ATTEMPTS; k++)
    names.push_back("quilmark" + std::to_string(random_int(10000, 64000)) + ".ps");
  std::ofstream(names[0]) << "not ours\n";
  seed_random_with(99);
  PrintWith(recorder, nullptr);
  EXPECT_TRUE(alerts.empty());
  EXPECT_EQ("not ours\n", read_whole_file(names[0]));
  // The first name was taken, so the search moved on to the second one drawn and left the existing
  // file alone.
  EXPECT_EQ(names[1] + "\n", read_whole_file("name.txt"));
  struct stat st;
  // Every name taken: the bounded search gives up, nothing is run.
  for (int k = 0; k < PS_TEMP_ATTEMPTS; k++) std::ofstream(names[k]) << "not ours\n";
  seed_random_with(99);
  PrintWith(recorder, nullptr);
  ASSERT_EQ(1u, alerts.size());
  EXPECT_EQ("Unable to open temporary buffer", alerts[0]);
  EXPECT_FALSE(Exists("received.ps"));
  // All the files in the way keep their contents even when the search gives up, and are removed
  // here for the tests that follow.
  for (int k = 0; k < PS_TEMP_ATTEMPTS; k++) {
    EXPECT_EQ("not ours\n", read_whole_file(names[k]));
    unlink(names[k].c_str());
  }
  // The name after the last permitted attempt was never tried, so no such file exists.
  EXPECT_FALSE(stat(names[PS_TEMP_ATTEMPTS].c_str(), &st) == 0);
}

TEST(PrintCommand, TemporaryFileIsPrivate) {
  build_test_family();
  pedigree_loaded = true;
  // The mode has to be read by the printer command itself, since the file is gone once printing is
  // over. Mode 600 lets only the owner read and write.
  PrintWith("sh -c 'stat -c %a \"$1\" >mode.txt' sh", nullptr);
  EXPECT_TRUE(alerts.empty());
  EXPECT_EQ("600\n", read_whole_file("mode.txt"));
}

}  // namespace

int main(int argc, char **argv) {
  testing::InitGoogleTest(&argc, argv);
  // A writable array, because mkdtemp replaces the X characters in place with the name it chose.
  char dir[] = "/tmp/quilmark-psgui-XXXXXX";
  // The tests write and delete files by relative names, so none of them may start unless this
  // folder is the working directory.
  if (!mkdtemp(dir) || chdir(dir) != 0) return 1;
  Fl::visual(FL_RGB);
  int result = RUN_ALL_TESTS();
  // Leaves the folder before deleting it. The test result is already stored, so trouble in the
  // cleanup does not change the exit status.
  if (chdir("/") == 0) system(("rm -rf '" + std::string(dir) + "'").c_str());
  return result;
}
