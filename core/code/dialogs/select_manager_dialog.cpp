// The select manager dialog.
#include "dialogs/select_manager_dialog.h"

#include <algorithm>
#include <string>

#include "browser/help_engine.h"
#include "database/account_data_files.h"
#include "database/database.h"
#include "framework/dialog_base.h"
#include "framework/global_commands.h"
#include "framework/screen_frame.h"
#include "framework/text_box.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "zirk/config_file.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/platform_clock.h"

namespace {

// Lists the loaded world's undeleted human managers and logs the chosen one in. Clicks and keys
// mostly set flags, which monitor() works off on a later pass: it first rebuilds the grid, then
// fires the select button. refresh() publishes the highlighted manager in the database's
// selected_human_manager, and handle_code() reads the choice from there, also when a password box
// answers. A code answered with 4 closes the box or dialog that sent it, 0 leaves it open.
constexpr int32_t SELECT_MANAGER_DIALOG_WIDTH = 440;
constexpr int32_t SELECT_MANAGER_DIALOG_HEIGHT = 600;

// The open dialog: the password boxes' way back to it.
SELECT_MANAGER_DIALOG* shown_select_manager_dialog = nullptr;

// The choice asked for at start is of a world that was open before: its "Cancel" keeps the world.
bool choice_keeps_world = false;

}  // namespace

// Deleted managers stay in the database's list with their flag set, so the list's own count would
// be too high.
int32_t count_active_human_managers() {
    if (gs_game_database == nullptr) return 0;
    int32_t count = 0;
    for (int32_t i = 0; i < gs_game_database->human_managers.get_count(); ++i) {
        const auto* manager = gs_game_database->human_managers.get_as<HUMAN_MANAGER>(i);
        if (manager != nullptr && manager->deleted == 0) ++count;
    }
    return count;
}

// With a single active manager there is nothing to choose, so the question is skipped.
bool world_chooses_manager_at_start() { return world_is_loaded() && count_active_human_managers() > 1; }

// Only raises the pending flag; the dialog is opened later through the installed opener, which
// reads choice_keeps_world.
void ask_for_manager_at_start(bool world_was_open) {
    if (!world_chooses_manager_at_start()) return;
    choice_keeps_world = world_was_open;
    select_manager_pending = true;
}

// The list of managers is taken once, here; later refreshes reread only their deleted flags. The
// vector holds the database's own objects, so it must not be used after the database is freed.
SELECT_MANAGER_DIALOG::SELECT_MANAGER_DIALOG(bool must)
    : DIALOG_BASE(SELECT_MANAGER_DIALOG_WIDTH, SELECT_MANAGER_DIALOG_HEIGHT, "Select Manager"), must_choose(must) {
    shown_select_manager_dialog = this;
    DATABASE* database = gs_game_database;
    if (database != nullptr && database->league_settings != nullptr) {
        int32_t id = -1;
        if (database->league_settings->get_int("current_manager", id)) remembered_id = id;
    }
    if (database != nullptr) {
        for (int32_t i = 0; i < database->human_managers.get_count(); ++i) {
            auto* manager = database->human_managers.get_as<HUMAN_MANAGER>(i);
            if (manager != nullptr && manager->deleted == 0) managers.push_back(manager);
        }
    }
    // A stable sort leaves managers who compare equal in database order, so their rows do not
    // change places between openings.
    std::stable_sort(managers.begin(), managers.end(), [](const HUMAN_MANAGER* a, const HUMAN_MANAGER* b) {
        return compare_human_managers_by_last_name(a, b, 1) < 0;
    });
    if (!setup()) error_msgbox("SELECT_MANAGER_DIALOG::SELECT_MANAGER_DIALOG - unable to setup");
}

SELECT_MANAGER_DIALOG::~SELECT_MANAGER_DIALOG() {
    // A newer dialog may already have registered itself, and its pointer must survive the end of
    // this one.
    if (shown_select_manager_dialog == this) shown_select_manager_dialog = nullptr;
}

bool SELECT_MANAGER_DIALOG::setup() {
    if (content_area == nullptr) return false;
    const int32_t cw = content_area->width;
    const int32_t ch = content_area->height;
    const WM_STYLE_SET& background = get_style_set("DIALOG_BACKGROUND");
    const int32_t gx = background.x_spacing > 0 ? background.x_spacing : 4;
    const int32_t bw = 130;
    // Button corners are inclusive, hence the -1 on the right and bottom edges. With cw 420 and gx
    // 4, Cancel covers 290 to 419 and Select 156 to 285, leaving four free pixels between them.
    const int32_t by = ch - 28;
    const auto button = [&](const char* style, int32_t x, const char* text, int32_t code) {
        auto* made = new WM_BUTTON(get_style_set(style), reinterpret_cast<intptr_t>(this), handle_callback, x, by,
                                   x + bw - 1, ch - 1, text, nullptr, code, WM_BUTTON_CLICK);
        add_child(made, true);
        return made;
    };
    help_button = button("DIALOG_BUTTON_HELP", 0, "Help", ID_HELP);
    // The code given here decides what Cancel does: one closes the dialog, the other also frees
    // the world. Escape fires this same button and so follows the same choice.
    cancel_button = button("DIALOG_BUTTON_NEGATIVE_ACTION", cw - bw, "Cancel",
                           must_choose ? ID_CANCEL_MUST_CHOOSE : ID_CANCEL);
    select_button = button("DIALOG_BUTTON_POSITIVE_ACTION", cw - 2 * bw - gx, "Select Manager", ID_SELECT);
    caption = new WM_SCRIPT(get_style_set("DIALOG_LABEL"), 0, 4, -1, -1, "Active Managers");
    add_child(caption, true);
    const int16_t weights[3] = {1, 8, 8};
    const int32_t top = caption->height + 8;
    // The grid's bottom stays above the button row, but it keeps at least 24 pixels of height when
    // the content area is very low.
    grid = new WM_GRID(0, top, cw - 1, std::max(top + 24, ch - 34), 24, 3, weights, get_style_set("DIALOG_LIST_GRID"),
                       get_style_set("DIALOG_LIST_SCROLLBAR"), nullptr, 0);
    grid->max_rows = -1;
    add_child(grid, true);
    selected_row = -1;
    // The rows are not built here but on the first monitor() pass.
    refresh_pending = true;
    return true;
}

HUMAN_MANAGER* SELECT_MANAGER_DIALOG::selected_manager() const {
    return gs_game_database != nullptr ? gs_game_database->selected_human_manager : nullptr;
}

// Rebuilds all rows from the managers vector and republishes the selection. The selection is
// cleared first, so if the selected manager has since been deleted, nothing stays selected and the
// select button is disabled.
bool SELECT_MANAGER_DIALOG::refresh() {
    if (grid == nullptr) {
        error_msgbox("SELECT_MANAGER_DIALOG::refresh - invalid grid");
        return false;
    }
    // Removing the rows would lose the scroll position, so it is saved here and put back once the
    // rows exist again.
    const int32_t scroll = grid->scroll_position.to_int();
    grid->remove_all_rows(true);
    // The database holds the manager of the selected row.
    if (gs_game_database != nullptr) gs_game_database->selected_human_manager = nullptr;
    const WM_STYLE_SET& item = get_style_set("DIALOG_LIST_ITEM");
    const WM_STYLE_SET& highlighted = get_style_set("DIALOG_LIST_ITEM_HIGHLIGHTED");
    int32_t row = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(managers.size()); ++i) {
        const HUMAN_MANAGER* manager = managers[static_cast<size_t>(i)];
        if (manager->deleted != 0) continue;
        // The manager stored in the league settings is preselected only while no row is chosen.
        // The id is used up on a match, so it cannot override a later click.
        if (selected_row < 0 && remembered_id >= 0 && manager->id == remembered_id) {
            selected_row = i;
            remembered_id = -1;
        }
        const TEAM* team = manager->team_id > 0 && gs_game_database != nullptr
                               ? gs_game_database->get_team(manager->team_id)
                               : nullptr;
        const std::string cells[3] = {manager->is_commissioner() ? "*" : " ", manager->get_full_name(false).c_str(),
                                      team != nullptr ? std::string(team->name.c_str()) + " " + team->nickname.c_str()
                                                      : std::string("---")};
        if (i == selected_row && gs_game_database != nullptr)
            gs_game_database->selected_human_manager = managers[static_cast<size_t>(i)];
        // Each cell sends i, the index in managers, not the grid row. If the second of three
        // managers is deleted while the dialog is open, the third moves to grid row 1 but still
        // sends 2.
        for (int32_t column = 0; column < 3; ++column)
            grid->add_style_button(column, row, i == selected_row ? highlighted : item, cells[column].c_str(),
                                   handle_callback, reinterpret_cast<intptr_t>(this), i, WM_BUTTON_CLICK);
        ++row;
    }
    grid->set_scroll_value(scroll);
    if (select_button != nullptr) {
        select_button->set_enabled(selected_manager() != nullptr);
        // Redraws the button in its new state; a hidden one is left hidden.
        if (select_button->visible != 0) select_button->show();
    }
    return true;
}

// Callers must have checked that gs_game_database is not null. The session flag is written on
// every login, so an earlier commissioner session does not carry over to a manager who enters
// without a password.
void SELECT_MANAGER_DIALOG::make_current(HUMAN_MANAGER& manager, bool commissioner_session) {
    DATABASE& database = *gs_game_database;
    if (database.world != nullptr) database.world->password.password_given = commissioner_session ? 1 : 0;
    database.log_in_manager(&manager);
    database.selected_human_manager = nullptr;
    // The online league's account data are the new manager's to read.
    load_accounts_data(database);
}

int32_t SELECT_MANAGER_DIALOG::handle_code(int32_t code, const char* entered) {
    // Help topics share the code path with the buttons. The wrong-password box's Help sends
    // 20000009, lands here and gets 0, so that box stays open.
    if (code >= 20000000 && code <= 30000099) {
        open_help_for(nullptr, code);
        return 0;
    }
    // Codes 0 to 999 are rows, so the dialog's button ids must lie outside that range to reach the
    // switch below.
    if (code >= 0 && code < 1000) {
        if (code >= static_cast<int32_t>(managers.size())) return 0;
        selected_row = code;
        refresh_pending = true;
        // A second click on the same row within DOUBLE_CLICK_MS counts as pressing Select. A click
        // on another row only makes that row the candidate for the next double click.
        if (code == last_clicked_row && get_tick_count() - click_time < DOUBLE_CLICK_MS)
            select_now = true;
        else
            last_clicked_row = code;
        store_click_time = true;
        return 0;
    }
    HUMAN_MANAGER* manager = selected_manager();
    switch (code) {
    case ID_SELECT:
        if (manager == nullptr || gs_game_database == nullptr) return 0;
        // A password is asked for only if one is set and its use is switched on. The manager is
        // not passed to the box; the answer finds him again through selected_manager().
        if (manager->password.is_set() && manager->use_password != 0) {
            const std::string prompt = std::string("Enter Password of ") + manager->get_full_name(false).c_str();
            auto* box = new ENTER_TEXT_DIALOG(skin_holder(), "Enter Password", prompt.c_str(), nullptr, "", 32, 0,
                                              BUTTON_CHOICE{"OK", ID_PASSWORD_OK, 0, BUTTON_POSITIVE},
                                              BUTTON_CHOICE{"Cancel", ID_PASSWORD_CANCEL, 0, BUTTON_NEGATIVE},
                                              box_callback);
            if (box->get_field() != nullptr) box->get_field()->flags |= TEXT_BOX_PASSWORD;
            show_in_upper_area(box);
            return 0;
        }
        make_current(*manager, false);
        // A failed write is only reported: the manager is already logged in and the dialog still
        // closes.
        if (gs_game_database->league_settings != nullptr &&
            !gs_game_database->league_settings->set_int_value("current_manager", manager->id))
            error_msgbox("SELECT_MANAGER_DIALOG::handle_callback - unable to write current_manager to db.cfg");
        wm_refresh_all_areas();
        return 4;
    case ID_PASSWORD_OK:
        if (manager == nullptr || gs_game_database == nullptr) return 4;
        // Only this path can start a commissioner session, since the password has just been
        // verified.
        if (manager->check_password(entered != nullptr ? entered : "")) {
            make_current(*manager, manager->is_commissioner());
            wm_refresh_all_areas();
            wm_close_all_dialogs();
            return 4;
        }
        show_in_upper_area(new MESSAGE_BOX(skin_holder(), "Error!", "You have entered the wrong password.",
                                 BUTTON_CHOICE{"Help", 20000009, 0, BUTTON_HELP},
                                 BUTTON_CHOICE{"OK", ID_WRONG_PASSWORD_OK, 0, BUTTON_ACKNOWLEDGE}, box_callback));
        // Closes the password box alone; the dialog beneath keeps its selection, so Select can be
        // pressed again.
        return 4;
    case ID_CANCEL:
    case ID_PASSWORD_CANCEL:
    case ID_WRONG_PASSWORD_OK: return 4;
    case ID_CANCEL_MUST_CHOOSE:
        // The world was loaded only to choose its manager: it goes unsaved.
        if (gs_game_database != nullptr) gs_game_database->free_database();
        wm_refresh_all_areas();
        return 4;
    case ID_HELP: open_help_for(nullptr, 1022); return 0;
    default: return 0;
    }
}

int32_t SELECT_MANAGER_DIALOG::monitor() {
    // The click is timed here, before the rebuild it asked for, rather than in handle_code().
    if (store_click_time) {
        store_click_time = false;
        click_time = get_tick_count();
    }
    // The refresh must come before select_now. A double click sets both flags, and the select
    // button acts on the manager that refresh() publishes.
    if (refresh_pending) {
        refresh_pending = false;
        if (!refresh()) {
            error_msgbox("SELECT_MANAGER_DIALOG::monitor - unable to refresh");
            return 0;
        }
    }
    if (select_now) {
        select_now = false;
        // The button's result becomes this method's own, so a 4 is passed on. When the button is
        // disabled the request is simply dropped.
        if (select_button != nullptr && select_button->enabled != 0) return select_button->fire_callback();
        return 0;
    }
    switch (input_state.last_key) {
    case VK_RETURN:
        // The key is cleared so that it acts once. Selecting waits for the next pass, which first
        // carries out any pending refresh.
        input_state.last_key = -1;
        select_now = true;
        return 0;
    case VK_ESCAPE:
        input_state.last_key = -1;
        return cancel_button != nullptr ? cancel_button->fire_callback() : 4;
    case VK_UP:
    case VK_DOWN: {
        // The step is worked out before last_key is cleared, because it depends on which arrow was
        // pressed.
        const int32_t next = selected_row + (input_state.last_key == VK_UP ? -1 : 1);
        input_state.last_key = -1;
        // The arrows stop at both ends without wrapping, and do nothing until a row is selected.
        if (selected_row >= 0 && next >= 0 && next < static_cast<int32_t>(managers.size())) {
            selected_row = next;
            refresh_pending = true;
        }
        return 0;
    }
    case VK_F1:
        input_state.last_key = -1;
        open_help_for(nullptr, 1022);
        return 0;
    default: break;
    }
    return DIALOG_BASE::monitor();
}

int32_t SELECT_MANAGER_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t code) {
    auto* self = reinterpret_cast<SELECT_MANAGER_DIALOG*>(dialog);
    if (widget == nullptr || self == nullptr) {
        error_msgbox("SELECT_MANAGER_DIALOG::handle_callback - invalid object");
        return 0;
    }
    return self->handle_code(static_cast<int32_t>(code));
}

// Serves the password and message boxes, which do not carry the dialog's pointer. If the dialog is
// gone, 4 just closes the box.
int32_t SELECT_MANAGER_DIALOG::box_callback(WM_SCREEN_OBJECT* widget, intptr_t code, intptr_t) {
    if (shown_select_manager_dialog == nullptr) return 4;
    std::string text;
    // The sender is a widget inside the box, so its parents are searched for the text box. A
    // message box has none, and the entered text stays empty.
    for (WM_SCREEN_OBJECT* object = widget; object != nullptr; object = object->get_parent()) {
        if (auto* box = dynamic_cast<ENTER_TEXT_DIALOG*>(object)) {
            if (box->get_field() != nullptr) text = box->get_field()->get_text();
            break;
        }
    }
    return shown_select_manager_dialog->handle_code(static_cast<int32_t>(code), text.c_str());
}

// Returns null when no world is loaded.
SELECT_MANAGER_DIALOG* open_select_manager_dialog(bool must_choose) {
    if (!world_is_loaded()) return nullptr;
    auto* dialog = new SELECT_MANAGER_DIALOG(must_choose);
    show_in_upper_area(dialog);
    return dialog;
}

void install_select_manager_dialog() {
    set_select_manager_opener([](bool must_choose) {
        // A forced choice frees the world on Cancel only if the world was not open before. With
        // must_choose true and choice_keeps_world true, the dialog gets false and an ordinary
        // Cancel.
        const bool frees_world = must_choose && !choice_keeps_world;
        // The flag holds for one opening only; left set, it would make a later forced choice keep
        // its world too.
        choice_keeps_world = false;
        return open_select_manager_dialog(frees_world) != nullptr;
    });
}
