// The small setting dialogs.
#include "dialogs/small_setting_dialogs.h"

#include <algorithm>

#include "browser/help_engine.h"
#include "database/database.h"
#include "framework/app_startup.h"
#include "framework/hyper_text.h"
#include "framework/local_user.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_date_selector.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/image.h"

namespace {

// Builds three modal-style setting windows: a start date picker, an editor for a settings profile
// and the welcome window. Each constructor calls its setup to fill the content area, and a static
// callback turns the widget's stored pointer back into the dialog. A result of 4 closes the
// window. The date picker and the profile editor answer through callbacks that get no dialog
// pointer, so a file-level pointer to the open one links them; it is set on opening and cleared by
// the destructor. The profile is written only on saving, while the welcome window changes its user
// setting at once.
constexpr int32_t DATE_DIALOG_WIDTH = 540;
constexpr int32_t DATE_DIALOG_HEIGHT = 170;
// Only the width is fixed. The height follows the screen, 20 pixels less than it but at least 700:
// a screen 1080 high gives 1060.
constexpr int32_t PROFILE_DIALOG_WIDTH = 600;
constexpr int32_t START_DIALOG_WIDTH = 640;
constexpr int32_t START_DIALOG_HEIGHT = 540;

// The date dialog built last, not owned here. The static get_date reads its choice through this
// pointer.
SELECT_DATE_DIALOG* open_date_dialog = nullptr;

// Never below 20, so a missing or tiny skin value still leaves rows and buttons that can be used.
int32_t control_height() { return std::max(get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT"), 20); }

}  // namespace

void show_setting_dialog(DIALOG_BASE* dialog, int32_t area) {
    if (dialog == nullptr) return;
    if (WM_SCREEN_AREA* screen = wm_area(area)) screen->add_top_level_object(dialog, false);
    dialog->show();
}

// --- The date dialog -------------------------------------------------------------------------------------

SELECT_DATE_DIALOG::SELECT_DATE_DIALOG(const CALENDAR_DATE& initial, const BUTTON_CHOICE& ok,
                                       const BUTTON_CHOICE& cancel, WM_CALLBACK callback)
    : DIALOG_BASE(skin_holder(), 0, 0, DATE_DIALOG_WIDTH, DATE_DIALOG_HEIGHT, "Send e-mails to GMs",
                  BUTTON_CHOICE{ok.text, ok.id, ok.data, BUTTON_POSITIVE},
                  BUTTON_CHOICE{cancel.text, cancel.id, cancel.data, BUTTON_CANCEL}, callback) {
    // The base is built at position 0, 0, so the dialog has to be centred explicitly.
    centre();
    open_date_dialog = this;
    if (!setup(initial)) error_msgbox("SELECT_DATE_DIALOG::SELECT_DATE_DIALOG - unable to setup");
}

SELECT_DATE_DIALOG::~SELECT_DATE_DIALOG() {
    // Cleared only if it still points to this dialog. If a second one was built before the first
    // is destroyed, the pointer belongs to the second and must stay.
    if (open_date_dialog == this) open_date_dialog = nullptr;
}

bool SELECT_DATE_DIALOG::setup(const CALENDAR_DATE& initial) {
    if (content_area == nullptr) return false;
    // The initial date counts as chosen from the start, so get_date returns it when the user
    // confirms without touching the selector.
    chosen = initial;
    const int32_t h = control_height();
    const int16_t weights[2] = {1, 2};
    grid = new WM_GRID(0, 16, content_area->width - 1, std::max(16 + h, content_area->height - 1), h + 4, 2,
                       weights, get_style_set("DIALOG_LIST_GRID"), get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    grid->set_cell(0, 0, new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 0, 0, -1, -1, "Enter start date"));
    // The selector reports to this class's own handle_callback, while the OK and Cancel buttons
    // use the callback given to the constructor. The years offered lie YEARS_AROUND to either side
    // of the initial year.
    date_selector = new DATE_SELECTOR(reinterpret_cast<intptr_t>(this), handle_callback, 299, 19, initial,
                                      initial.year - YEARS_AROUND, initial.year + YEARS_AROUND, "DIALOG", 0);
    grid->set_cell(1, 0, date_selector);
    add_child(grid, true);
    return true;
}

int32_t SELECT_DATE_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    auto* self = reinterpret_cast<SELECT_DATE_DIALOG*>(dialog);
    if (widget == nullptr || self == nullptr) {
        error_msgbox("SELECT_DATE_DIALOG::handle_callback - invalid object");
        return 0;
    }
    // This comes before the selector check, so a code of 2 closes the dialog and leaves the chosen
    // date as it was.
    if (code == 2) return 4;
    if (widget == self->date_selector) self->chosen = self->date_selector->get_date();
    return 0;
}

// Works only while the dialog exists, so a button callback has to fetch the date before the dialog
// is destroyed. When none is open the caller's date is left unchanged.
bool SELECT_DATE_DIALOG::get_date(CALENDAR_DATE& date) {
    if (open_date_dialog == nullptr) return false;
    date = open_date_dialog->chosen;
    return true;
}

int32_t SELECT_DATE_DIALOG::monitor() {
    if (input_state.last_key == VK_F1) {
        input_state.last_key = -1;
        open_help_for(nullptr, 1033);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// --- The settings profile editor -------------------------------------------------------------------------

EDIT_PROFILE_DIALOG::EDIT_PROFILE_DIALOG(const char* name, WM_CALLBACK callback, const BUTTON_CHOICE& save,
                                         const BUTTON_CHOICE& cancel)
    : DIALOG_BASE(skin_holder(), 0, 0, PROFILE_DIALOG_WIDTH, std::max(700, screen_image.get_height() - 20),
                  (std::string("Edit Profile '") + (name != nullptr ? name : "") + "'").c_str(),
                  BUTTON_CHOICE{save.text, save.id, save.data, BUTTON_POSITIVE},
                  BUTTON_CHOICE{cancel.text, cancel.id, cancel.data, BUTTON_CANCEL}, callback),
      profile_name(name != nullptr ? name : "") {
    centre();
    // A null name was turned into an empty one above. The empty name skips setup, so no profile is
    // loaded for it and only the message appears.
    if (profile_name.empty() || !setup()) error_msgbox("EDIT_PROFILE_DIALOG::EDIT_PROFILE_DIALOG - unable to setup");
}

bool EDIT_PROFILE_DIALOG::setup() {
    if (content_area == nullptr || gs_game_database == nullptr) return false;
    const FOLDER* settings = gs_game_database->get_folder(LEAGUE_FOLDER_SETTINGS);
    if (settings == nullptr) return false;
    // On a repeated call the former outer grid goes first, and with it the nested grids and their
    // boxes.
    for (WM_GRID* old : {outer_grid}) {
        if (old != nullptr) remove_child(old, true, true);
    }
    // These are plain pointers to boxes in the former grid, so they must be dropped together with
    // it.
    check_boxes.clear();
    const int32_t h = control_height();
    const int32_t bottom = std::max(8 + h, content_area->height - 1);
    const int16_t outer_weights[2] = {1, 2};
    // One row fills the whole height: it runs from 8 to bottom and the row height is bottom - 8.
    // Its two cells, weighted 1 to 2, hold the left and the option grid.
    outer_grid = new WM_GRID(0, 8, content_area->width - 1, bottom, bottom - 8, 2, outer_weights,
                             get_style_set("BLANK"), get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The nested grids are created with the coordinates of their cell, so the outer grid must
    // exist before them.
    outer_grid->get_cell_position(0, 0, x1, y1, x2, y2);
    const int16_t one[1] = {1};
    // The left column is at most 300 pixels wide, even when its cell is wider.
    left_grid = new WM_GRID(x1, y1, std::min(x2, x1 + 299), y2, h + 4, 1, one, get_style_set("BLANK"),
                            get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    auto* text = new HYPER_TEXT(0, 0, std::min(x2, x1 + 299) - x1, 4 * h, "WHITE");
    text->parse_tagged_text(
        "The list on the right contains several settings. Activate or inactivate them by clicking the check boxes. "
        "Click on 'Save' to write all settings to a file.");
    // The explanation's row is as high as its lines, the buttons' rows as high as a button.
    left_grid->set_row_height(std::max(text->get_text_height() + 4, h + 4));
    left_grid->set_cell(0, 0, text);
    left_grid->set_row_height(h + 4);
    const WM_STYLE_SET& button_style = get_style_set("DIALOG_BUTTON_NORMAL");
    left_grid->add_style_button(0, 1, button_style, "Activate all", handle_callback, reinterpret_cast<intptr_t>(this),
                                ID_ACTIVATE_ALL, WM_BUTTON_CLICK);
    left_grid->add_style_button(0, 2, button_style, "Deactivate all", handle_callback,
                                reinterpret_cast<intptr_t>(this), ID_DEACTIVATE_ALL, WM_BUTTON_CLICK);
    outer_grid->set_cell(0, 0, left_grid);
    outer_grid->get_cell_position(1, 0, x1, y1, x2, y2);
    const int16_t option_weights[2] = {1, 6};
    option_grid = new WM_GRID(x1, y1, x2, y2, h, 2, option_weights, get_style_set("DIALOG_LIST_GRID"),
                              get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    option_grid->max_rows = -1;
    // Options of an earlier load are dropped first, and the file must be set before load can read
    // it. A profile named "Fast" is read from "Fast.cfg" in the settings folder.
    profile.clear();
    profile.set_file(*settings, (profile_name + ".cfg").c_str());
    profile.load();
    const WM_STYLE_SET& check_style = get_style_set("DIALOG_CHECK_BOX");
    int32_t row = 0;
    for (const SETTINGS_PROFILE_OPTION& option : profile.options) {
        // The row number doubles as the box's id. It is raised only when the box is put into its
        // cell, so the first box has id 0 and sits in row 0.
        auto* box = new WM_CHECK_BOX(check_style, reinterpret_cast<intptr_t>(this), handle_callback, 0, 0,
                                     profile.get_key(option).c_str(), row);
        // Any value other than 0 shows as ticked. Saving writes 1 for a ticked box, so a stored 5
        // comes back as 1.
        box->set_checked(option.value != 0);
        option_grid->set_cell(1, row++, box);
        // Box i belongs to profile.options[i]. action_changes relies on this equal order to copy
        // the ticks back.
        check_boxes.push_back(box);
    }
    outer_grid->set_cell(1, 0, option_grid);
    add_child(outer_grid, true);
    return true;
}

int32_t EDIT_PROFILE_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    auto* self = reinterpret_cast<EDIT_PROFILE_DIALOG*>(dialog);
    if (widget == nullptr || self == nullptr) {
        error_msgbox("EDIT_PROFILE_DIALOG::handle_callback - invalid object");
        return 0;
    }
    // Only the boxes change here. The options and the file keep their values until action_changes
    // runs, so Cancel drops the clicks.
    if (code == ID_ACTIVATE_ALL || code == ID_DEACTIVATE_ALL)
        for (WM_CHECK_BOX* box : self->check_boxes) box->set_checked(code == ID_ACTIVATE_ALL);
    return 0;
}

// Carries the ticks into the options and writes the file. The result is that of the save, and the
// caller reports a failure.
bool EDIT_PROFILE_DIALOG::action_changes() {
    for (size_t i = 0; i < profile.options.size() && i < check_boxes.size(); ++i)
        profile.options[i].value = check_boxes[i]->is_checked() ? 1 : 0;
    return profile.save();
}

int32_t EDIT_PROFILE_DIALOG::monitor() {
    if (input_state.last_key == VK_F1) {
        // Clearing the key keeps the same F1 from opening the help page again.
        input_state.last_key = -1;
        open_help_for(nullptr, 1015);
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// --- Getting started -------------------------------------------------------------------------------------

START_DIALOG::START_DIALOG() : DIALOG_BASE(START_DIALOG_WIDTH, START_DIALOG_HEIGHT, "Getting Started") {
    if (content_area != nullptr) {
        const int32_t w = content_area->width;
        const int32_t h = control_height();
        // Placed from the bottom up: with h = 20 and a content height of 500 the button starts at
        // 472 and the check box at 442.
        const int32_t y = content_area->height - h - 8;
        continue_button = new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), reinterpret_cast<intptr_t>(this),
                                        handle_callback, w - w / 3, y, w - 1, y + h - 1, "Continue", nullptr,
                                        ID_CONTINUE, WM_BUTTON_CLICK);
        add_child(continue_button, true);
        show_box = new WM_CHECK_BOX(get_style_set("DIALOG_CHECK_BOX"), reinterpret_cast<intptr_t>(this),
                                    handle_callback, 0, y - 30, "Show this dialog upon start", ID_SHOW_AT_START);
        // The tick is set from the user's setting before the box is shown, so it displays the
        // stored state.
        show_box->set_checked(local_user().show_start_dialog != 0);
        add_child(show_box, true);
    }
    if (!setup()) error_msgbox("START_DIALOG::START_DIALOG - unable to setup");
}

bool START_DIALOG::setup() {
    if (content_area == nullptr) return false;
    const int32_t w = content_area->width;
    const int32_t h = control_height();
    // The welcome text, then the way to the manual (the program's own, in the help window), then the wish.
    const std::string welcome =
        std::string("Welcome to Fenwold Baseball ") + get_version_string() +
        "!\n\nFenwold Baseball lets you customize almost any part of the game, for example league rules, financial "
        "settings, schedules and much more. You may of course leave all the settings alone and play with the "
        "defaults, but in order to get the most out of the game we suggest that you read the manual.\n\nPress F1 "
        "anywhere in the game to open the help for the screen you are on!\n\nThe game comes with a comprehensive "
        "manual, which describes every aspect of the game in detail. Please have a look!";
    auto* text = new HYPER_TEXT(0, 0, w - 1, 300, "WHITE");
    text->parse_tagged_text(welcome.c_str());
    add_child(text, true);
    // The positions are fixed from the top with gaps of about 8 pixels. With h = 20 the button
    // covers 308 to 327 and the closing text starts at 336.
    manual_button = new WM_BUTTON(get_style_set("DIALOG_BUTTON_NORMAL"), reinterpret_cast<intptr_t>(this),
                                  handle_callback, 0, 308, w / 2, 308 + h - 1, "Take me to the manual", nullptr,
                                  ID_MANUAL, WM_BUTTON_CLICK);
    add_child(manual_button, true);
    auto* wish = new HYPER_TEXT(0, 316 + h, w - 1, 316 + 3 * h, "WHITE");
    wish->parse_tagged_text("And now we wish you a lot of fun with Fenwold Baseball!");
    add_child(wish, true);
    return true;
}

int32_t START_DIALOG::handle_code(int32_t code) {
    switch (code) {
    case ID_CONTINUE: return 4;
    case ID_SHOW_AT_START:
        // Takes effect with the click, so closing the dialog by "Continue" or Escape keeps the
        // change alike.
        if (show_box != nullptr) local_user().show_start_dialog = show_box->is_checked() ? 1 : 0;
        return 0;
    // The result 0 leaves this dialog open beside the manual.
    case ID_MANUAL: show_help_index(); return 0;
    default: return 0;
    }
}

int32_t START_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    auto* self = reinterpret_cast<START_DIALOG*>(dialog);
    if (widget == nullptr || self == nullptr) {
        error_msgbox("START_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code));
}

int32_t START_DIALOG::monitor() {
    // There is no cancel button to stand for Escape, so the key is handled here and closes the
    // dialog just as "Continue" does.
    if (input_state.last_key == VK_ESCAPE) {
        input_state.last_key = -1;
        return 4;
    }
    return DIALOG_BASE::monitor();
}

namespace {

// The editor that profile_editor_answer works on, not owned here. Its callback arguments carry no
// dialog, so open_profile_editor stores it before the dialog is shown.
EDIT_PROFILE_DIALOG* shown_profile_editor = nullptr;
constexpr int32_t PROFILE_SAVE = -1102;
constexpr int32_t PROFILE_CANCEL = -1103;

// The code is the second argument here, unlike in the handle_callback methods, where the second is
// the dialog and the code comes third.
int32_t profile_editor_answer(WM_SCREEN_OBJECT*, intptr_t code, intptr_t) {
    // The order of the tests matters: action_changes writes the file as it is called, so it must
    // be reached only for "Save" and only with an editor present. The dialog closes in either
    // case, after the message if writing failed.
    if (code == PROFILE_SAVE && shown_profile_editor != nullptr && !shown_profile_editor->action_changes())
        error_msgbox("EDIT_PROFILE_DIALOG::action_changes - could not write the profile");
    return 4;
}

}  // namespace

EDIT_PROFILE_DIALOG::~EDIT_PROFILE_DIALOG() {
    // An editor opened later may have taken over the pointer, and then it must not be cleared by
    // the older one.
    if (shown_profile_editor == this) shown_profile_editor = nullptr;
}

EDIT_PROFILE_DIALOG* open_profile_editor(const char* profile_name, int32_t area) {
    // The constructor takes the text, id and data from these two choices but sets the button kinds
    // itself, so the kinds given here have no effect.
    auto* dialog = new EDIT_PROFILE_DIALOG(profile_name, profile_editor_answer,
                                           BUTTON_CHOICE{"Save", PROFILE_SAVE, 0, BUTTON_POSITIVE},
                                           BUTTON_CHOICE{"Cancel", PROFILE_CANCEL, 0, BUTTON_NEGATIVE});
    shown_profile_editor = dialog;
    show_setting_dialog(dialog, area);
    return dialog;
}

// The area number picks the screen area that receives the dialog. The returned pointer is never
// null.
START_DIALOG* open_start_dialog(int32_t area) {
    auto* dialog = new START_DIALOG();
    show_setting_dialog(dialog, area);
    return dialog;
}
