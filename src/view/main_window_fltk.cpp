// The main window and its menu table.
#include "view/main_window.h"

#include <FL/Enumerations.H>

#include "layout/layout_commands.h"
#include "store/qlmc_format.h"
#include "postscript/postscript_commands.h"
#include "textimport/textimport_commands.h"
#include "view/drawing.h"
#include "view/edit_commands.h"
#include "view/file_commands.h"
#include "view/search_commands.h"

// Builds the program's window with its menu bar, input fields and drawing area, and holds the
// table of menu entries. Where one callback serves several entries, each passes a pointer to a
// small integer that tells them apart. The bar reads the table in place, so enable_pedigree_menus
// switches entries by changing their flags there. It finds them by position, which ties the enum
// of positions to the table's order.
Fl_Window *main_window = nullptr;
Fl_Menu_Bar *menu_bar = nullptr;
Fl_Input *index_input = nullptr;
Fl_Input *identity_input = nullptr;
Fl_Input *label_input = nullptr;

// A menu entry's user data points at the constant holding its code.
static const int menu_codes[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// k must lie in 0..11. The toolkit takes a plain void pointer, hence the const_cast; a callback
// may read through it but not write, as the target is const.
static void *menu_code(int k) { return const_cast<int *>(&menu_codes[k]); }

#define MENU_ITEM(label, key, cb, data, flags) \
  {label, key, cb, data, flags, FL_NORMAL_LABEL, 0, 0, 0}
#define MENU_END {nullptr, 0, nullptr, nullptr, 0, 0, 0, 0, 0}

// An uppercase shortcut letter also needs Shift: Alt+A is "And upward", Alt+Shift+A is "Save As".
// Alt+T appears twice: "Text" answers it before a load and "Set all" afterwards, because the
// toolkit skips inactive submenus and a load swaps which of the two is active. The Motion codes
// equal the MotionMode values, and the entry marked FL_MENU_VALUE must match motion_mode's
// starting value.
Fl_Menu_Item main_menu[42] = {
    MENU_ITEM("&File", FL_Escape, nullptr, nullptr, FL_SUBMENU),
    MENU_ITEM("&Open", FL_ALT + 'o', open_cb, menu_code(0), 0),
    MENU_ITEM("Import", 0, nullptr, nullptr, FL_SUBMENU),
    MENU_ITEM("Trabec&k", FL_ALT + 'k', open_cb, menu_code(1), 0),
    MENU_ITEM("&Text", FL_ALT + 't', import_text_cb, nullptr, 0),
    MENU_END,
    MENU_ITEM("&Save", FL_ALT + 's', save_cb, nullptr, FL_MENU_INACTIVE),
    MENU_ITEM("Save &As", FL_ALT + 'A', save_as_cb, menu_code(0), FL_MENU_INACTIVE),
    MENU_ITEM("E&xport trabeck", FL_ALT + 'x', save_as_cb, menu_code(1),
              FL_MENU_INACTIVE),
    MENU_ITEM("Import &Labels", FL_ALT + 'L', import_labels_cb, nullptr,
              FL_MENU_INACTIVE | FL_MENU_DIVIDER),
    MENU_ITEM("Make &Eps", FL_ALT + 'E', make_eps_cb, nullptr, FL_MENU_INACTIVE),
    MENU_ITEM("&Quit", FL_ALT + 'q', quit_cb, nullptr, 0),
    MENU_END,
    MENU_ITEM("&Edit", 0, nullptr, nullptr, FL_MENU_INACTIVE | FL_SUBMENU),
    MENU_ITEM("Remove", 0, nullptr, nullptr, FL_SUBMENU),
    MENU_ITEM("&family", FL_ALT + 'z', remove_mode_cb, menu_code(1), 0),
    MENU_ITEM("&individual", FL_ALT + 'i', remove_mode_cb, menu_code(2), 0),
    MENU_ITEM("maria&ge", FL_ALT + 'g', remove_mode_cb, menu_code(3), 0),
    MENU_END,
    MENU_ITEM("Colours", 0, nullptr, nullptr, FL_SUBMENU),
    MENU_ITEM("Se&t all", FL_ALT + 't', colors_cb, menu_code(0), 0),
    MENU_ITEM("Drop &downward", FL_ALT + 'd', colors_cb, menu_code(4), 0),
    MENU_ITEM("Drop &upward", FL_ALT + 'u', colors_cb, menu_code(5), 0),
    MENU_ITEM("Or dow&nward", FL_ALT + 'n', colors_cb, menu_code(6), 0),
    MENU_ITEM("O&r upward", FL_ALT + 'r', colors_cb, menu_code(7), 0),
    MENU_ITEM("And do&wnward", FL_ALT + 'w', colors_cb, menu_code(8), 0),
    MENU_ITEM("And upw&ard", FL_ALT + 'a', colors_cb, menu_code(9), 0),
    MENU_ITEM("Hide color", 0, colors_cb, menu_code(10), 0),
    MENU_ITEM("Unhide all", 0, colors_cb, menu_code(11), 0),
    MENU_END,
    MENU_ITEM("Tid&y", FL_ALT + 'y', tidy_cb, nullptr, 0),
    MENU_ITEM("A&lign", FL_ALT + 'l', align_cb, nullptr, 0),
    MENU_ITEM("A&nnealing", FL_ALT + 'N', annealing_cb, nullptr, 0),
    MENU_ITEM("&Wipe labels", FL_ALT + 'W', wipe_labels_cb, nullptr, 0),
    MENU_END,
    MENU_ITEM("&Motion", 0, nullptr, nullptr, FL_MENU_INACTIVE | FL_SUBMENU),
    MENU_ITEM("&Free", FL_ALT + 'F', motion_cb, menu_code(0), FL_MENU_RADIO),
    MENU_ITEM("&Horizontal", FL_ALT + 'h', motion_cb, menu_code(1),
              FL_MENU_RADIO | FL_MENU_VALUE),
    MENU_ITEM("&Vertical", FL_ALT + 'v', motion_cb, menu_code(2), FL_MENU_RADIO),
    MENU_ITEM("&Rounding", FL_ALT + 'R', motion_cb, menu_code(3), FL_MENU_RADIO),
    MENU_END,
    MENU_END,
};

// Positions in main_menu of the entries that a load switches.
enum {
  // Rows count from 0 and include submenu titles and MENU_END: File is 0, Open 1, Import 2, its
  // two entries 3 and 4, its end 5, so Save is 6. A row inserted in the table shifts the later
  // numbers.
  MENU_OPEN = 1,
  MENU_IMPORT = 2,
  MENU_SAVE = 6,
  MENU_SAVE_AS = 7,
  MENU_EXPORT = 8,
  MENU_IMPORT_LABELS = 9,
  MENU_MAKE_EPS = 10,
  MENU_EDIT = 13,
  MENU_MOTION = 35
};

void enable_pedigree_menus() {
  main_menu[MENU_OPEN].deactivate();
  // Switching off a submenu's title also puts its entries and their shortcuts out of reach, so
  // they need no change of their own. Edit and Motion below work the same way in reverse.
  main_menu[MENU_IMPORT].deactivate();
  static const int to_enable[] = {MENU_SAVE, MENU_SAVE_AS, MENU_EXPORT,
                                  MENU_IMPORT_LABELS, MENU_MAKE_EPS,
                                  MENU_EDIT, MENU_MOTION};
  for (int k : to_enable) main_menu[k].activate();
}

static Fl_Input *main_window_field(int x, int w, Fl_Callback *cb) {
  Fl_Input *field = new Fl_Input(x, 0, w, 25);
  field->when(FL_WHEN_ENTER_KEY);
  field->callback(cb);
  field->deactivate();
  return field;
}

// The toolkit's menu bar matches the underlined letters of its titles before
// the entries' own shortcuts, so Alt+Shift+F would open "&File" instead of
// choosing "&Free", and Alt+Shift+E "&Edit" instead of "Make &Eps". An
// entry's own shortcut is tried first here.
class MainMenuBar : public Fl_Menu_Bar {
 public:
  MainMenuBar(int x, int y, int w, int h) : Fl_Menu_Bar(x, y, w, h) {}
  int handle(int event) override {
    if (event == FL_SHORTCUT && menu()) {
      const Fl_Menu_Item *item = menu()->test_shortcut();
      // A submenu title has no command to run, so Escape, the shortcut of "&File", goes on to the
      // base class, which opens the menu. For a radio entry, picked() also moves the mark.
      if (item && !item->submenu()) {
        picked(item);
        return 1;
      }
    }
    return Fl_Menu_Bar::handle(event);
  }
};

Fl_Window *build_main_window() {
  // A new window becomes the toolkit's current group, so the widgets created after it become its
  // children until end() is called.
  main_window = new Fl_Window(610, 610, "quilmark");
  drawing = new Drawing(0, 30, 610, 610);
  menu_bar = new MainMenuBar(0, 0, 310, 25);
  menu_bar->menu(main_menu);
  index_input = main_window_field(312, 48, select_by_index);
  identity_input = main_window_field(362, 121, select_by_identity);
  label_input = main_window_field(485, 123, label_input_cb);
  // A longer label would not read back whole from a saved file.
  label_input->maximum_size(LABEL_MAX_LENGTH);
  return main_window;
}
