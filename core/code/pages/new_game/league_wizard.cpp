// The league creation wizard's frame: construction, the roads' steps and titles, the navigation buttons,
// the end of the wizard and the removal of an unfinished league. The pages are league_wizard_steps.cpp.
#include "pages/new_game/league_wizard.h"

#include <algorithm>
#include <vector>
#include <string>

#include "browser/help_engine.h"
#include "creation/fictional_rosters.h"
#include "creation/historical/historical_importer.h"
#include "creation/new_world.h"
#include "creation/team_colours.h"
#include "creation/world_finishing.h"
#include "database/database.h"
#include "development/ratings_from_stats.h"
#include "database/folder_shortcuts.h"
#include "database/league_removal.h"
#include "development/team_owners.h"
#include "framework/local_user.h"
#include "framework/page_base.h"
#include "framework/progress_dialog.h"
#include "dialogs/select_file_dialog.h"
#include "dialogs/template_dialog.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_upkeep.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "pages/new_game/import_historical_dialog.h"
#include "pages/new_game/new_game_page.h"
#include "simulation/day/world_day.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

// The wizard's own help page (F1).
constexpr int32_t WIZARD_HELP_ID = 1023;

constexpr int32_t WIZARD_WIDTH = 800;
constexpr int32_t WIZARD_HEIGHT = 608;

// Set by the constructor and read by box_callback, which gets no wizard passed to it. Null while
// no wizard exists.
WIZARD_DIALOG* open_wizard = nullptr;

// The message boxes of the wizard report to the open wizard.
int32_t box_callback(WM_SCREEN_OBJECT* widget, intptr_t value, intptr_t) {
    // A box can outlive the wizard. It then gets the same answer that handle_code gives to "No"
    // and "OK".
    if (open_wizard == nullptr) return 4;
    return open_wizard->handle_code(widget, static_cast<int32_t>(value));
}

void show_in_main_area(MESSAGE_BOX* box) {
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) area->add_top_level_object(box, false);
    box->show();
}

}  // namespace

WIZARD_DIALOG* open_league_wizard_dialog() { return open_wizard; }

// The road and the step must be set before the closing setup() call, which builds the page from
// them and switches all four buttons without testing them for null.
WIZARD_DIALOG::WIZARD_DIALOG(DATABASE& db, bool start_historical)
    : DIALOG_BASE(WIZARD_WIDTH, WIZARD_HEIGHT, "League Creation Wizard"), database(&db) {
    // Registered before setup(), so that a box shown from the first page on finds its wizard.
    open_wizard = this;
    // monitor() polls this flag. A value left over from an earlier load would throw the new wizard
    // onto the template road at once.
    world_template_loaded = 0;
    // A league added to a running world starts in the year of the world's date.
    if (!is_new_game() && db.world != nullptr) db.world->world_start_year = db.world->current_date.year;

    // Without a content area the whole dialog serves as the measure.
    const int32_t cw = content_area != nullptr ? content_area->width : width;
    const int32_t ch = content_area != nullptr ? content_area->height : height;
    const WM_STYLE_SET& style = get_style_set("DIALOG_BUTTON_NORMAL");
    const auto self = reinterpret_cast<intptr_t>(this);
    // The row is divided into fifths and the second stays empty. With a content width of 800 each
    // fifth is 160: "Cancel" stands at 0 and the others at 320, 480 and 640, each drawn 156 wide
    // to leave a gap.
    const int32_t button_width = cw / 5;
    const int32_t button_height = std::max(get_skin_constant("DIALOG_DEFAULT_CONTROL_HEIGHT", skin_holder()), 24);
    const int32_t button_y = ch - button_height;
    const auto make_button = [&](int32_t x, const char* caption, int32_t value) {
        // The wizard's address goes along as user data. handle_callback turns it back into the
        // object and passes the button's value on to handle_code.
        auto* button = new WM_BUTTON(style, self, handle_callback, 0, 0, button_width - 4, button_height - 1, caption,
                                     nullptr, value, WM_BUTTON_CLICK);
        button->move_to(x, button_y);
        add_child(button, true);
        return button;
    };
    // From the left: "Cancel", then the three others at the right end.
    cancel_button = make_button(0, "Cancel", ID_CANCEL);
    advanced_mode_button = make_button(cw - 3 * button_width, "Advanced Mode", ID_ADVANCED);
    previous_button = make_button(cw - 2 * button_width, "Previous Step", ID_PREVIOUS);
    next_button = make_button(cw - button_width, "Next Step", ID_NEXT);
    // Escape is "Cancel"; Return stays with the fields of the steps.
    set_key_buttons(nullptr, cancel_button);

    // Ends 6 pixels above the buttons, and keeps a height of at least 10 when the dialog is very
    // low.
    content = new WM_SCRIPT(get_style_set("BLANK"), 0, 0, cw - 1, std::max(button_y - 6, 10), "");
    add_child(content, true);

    // Skips the welcome page. Step 1 of this road needs no league yet, so it can be built straight
    // away.
    if (start_historical) {
        path = WIZARD_HISTORICAL;
        step = 1;
    }
    // setup() returns false when the page to build needs a league and league() finds none.
    if (!setup()) error_msgbox("WIZARD_DIALOG::WIZARD_DIALOG - unable to setup");
}

// Unregisters only itself: if a newer wizard has already taken the pointer, that one must keep
// receiving its boxes' reports.
WIZARD_DIALOG::~WIZARD_DIALOG() {
    if (open_wizard == this) open_wizard = nullptr;
}

// The setup database stands for a new game, any other for a league added to a running world. The
// answer decides on "Advanced Mode", the last page, what finish() creates and how discard_league()
// deletes.
bool WIZARD_DIALOG::is_new_game() const { return database != nullptr && database == gs_setup_database; }

// Looked up by id on each call instead of keeping a pointer, so it gives null before a league is
// made and again after discard_league() has set the id to -1.
LEAGUE* WIZARD_DIALOG::league() const {
    if (database == nullptr || league_id < 1) return nullptr;
    return database->get_league(league_id);
}

// --- The roads --------------------------------------------------------------------------------------------

int32_t WIZARD_DIALOG::last_step_of(int32_t road) {
    // These numbers must equal the lengths of the arrays in page_of(), which checks its index
    // against them. A number larger than its array would read past the end.
    switch (road) {
    case WIZARD_FICTIONAL: return 7;
    case WIZARD_STANDARD: return 5;
    case WIZARD_HISTORICAL: return 6;
    case WIZARD_TEMPLATE: return 1;
    default: return 0;
    }
}

// Steps count from 1 and the arrays from 0: step 3 of the historical road reads historical[2], the
// minors page. A page added or moved here also shifts the step numbers that setup() tests for the
// "Previous Step" button.
WIZARD_PAGE WIZARD_DIALOG::page_of(int32_t road, int32_t at) {
    static const WIZARD_PAGE fictional[] = {WIZARD_PAGE_STRUCTURE, WIZARD_PAGE_NAMES,    WIZARD_PAGE_MINORS,
                                            WIZARD_PAGE_SEASON,    WIZARD_PAGE_SCHEDULE, WIZARD_PAGE_PICTURES,
                                            WIZARD_PAGE_LAST};
    static const WIZARD_PAGE standard[] = {WIZARD_PAGE_STANDARD, WIZARD_PAGE_NAMES, WIZARD_PAGE_SEASON,
                                           WIZARD_PAGE_PICTURES, WIZARD_PAGE_LAST};
    static const WIZARD_PAGE historical[] = {WIZARD_PAGE_HISTORICAL_START, WIZARD_PAGE_NAMES,
                                             WIZARD_PAGE_MINORS,           WIZARD_PAGE_HISTORICAL_OPTIONS,
                                             WIZARD_PAGE_PICTURES,         WIZARD_PAGE_LAST};
    // The welcome road has 0 steps, so any step on it ends here, as does a step outside its road.
    if (at < 1 || at > last_step_of(road)) return WIZARD_PAGE_WELCOME;
    switch (road) {
    case WIZARD_FICTIONAL: return fictional[at - 1];
    case WIZARD_STANDARD: return standard[at - 1];
    case WIZARD_HISTORICAL: return historical[at - 1];
    case WIZARD_TEMPLATE: return WIZARD_PAGE_LAST;
    default: return WIZARD_PAGE_WELCOME;
    }
}

// Step 2 of the standard road gives "Standard League Creation Wizard - Step 2 out of 5".
std::string WIZARD_DIALOG::title_of(int32_t road, int32_t at) {
    const std::string of = " - Step " + std::to_string(at) + " out of " + std::to_string(last_step_of(road));
    switch (road) {
    case WIZARD_FICTIONAL: return "Fictional League Creation Wizard" + of;
    case WIZARD_STANDARD: return "Standard League Creation Wizard" + of;
    case WIZARD_HISTORICAL: return "Historical League Creation Wizard" + of;
    // This road has a single step, for which the computed ending would read "Step 1 out of 1", so
    // the title is written out.
    case WIZARD_TEMPLATE: return "League Creation Wizard - Step 2 out of 2";
    default: return "League Creation Wizard";
    }
}

bool WIZARD_DIALOG::setup() {
    // "Advanced Mode" leads to the new game page's own editor: only for a new game.
    advanced_mode_button->set_enabled(is_new_game());
    // The page's grid is the dialog's own child (a text field hears its Return only from its dialog's
    // monitor chain).
    if (content_grid != nullptr) remove_child(content_grid, true, true);
    // These pointers belong to the page just removed. A page sets only those it has, and
    // take_number_field() takes a null number_field to mean that there is nothing to store.
    content_grid = nullptr;
    team_menu = nullptr;
    number_field = nullptr;
    date_selector = nullptr;
    start_date_selector = nullptr;
    allstar_date_selector = nullptr;
    page_y = 0;

    const WIZARD_PAGE page = page_of(path, step);
    set_title(title_of(path, step).c_str());
    const bool last = path != WIZARD_WELCOME && step == last_step_of(path);
    // "Previous Step" is hidden on first steps and after the steps that must not be repeated (a standard
    // league built, a historical import, the minor leagues made).
    bool previous_shown = path != WIZARD_WELCOME && step > 1;
    // Each pair is the step right after one that created something: the standard page, the import,
    // and the minors page, which is step 3 on both the fictional and the historical road.
    if ((path == WIZARD_STANDARD && step == 2) || (path == WIZARD_HISTORICAL && step == 2) ||
        (path == WIZARD_FICTIONAL && step == 4) || (path == WIZARD_HISTORICAL && step == 4))
        previous_shown = false;
    previous_shown ? previous_button->show() : previous_button->hide();
    previous_button->set_enabled(previous_shown);
    const bool next_shown = path != WIZARD_WELCOME && !(path == WIZARD_STANDARD && step == 1);
    next_shown ? next_button->show() : next_button->hide();
    next_button->set_enabled(next_shown);
    // A new game is tested first, so a template loaded for one also reads "START GAME". Only the
    // caption changes: the button still sends ID_NEXT, and next_step() recognises the last step by
    // itself.
    if (last) {
        next_button->set_text(is_new_game() ? "START GAME" : path == WIZARD_TEMPLATE ? "Finish" : "ADD LEAGUE");
    } else {
        next_button->set_text("Next Step");
    }
    // discard_league() finds what to delete through league_id, which the template road does not
    // set.
    cancel_button->set_enabled(path != WIZARD_TEMPLATE);

    LEAGUE* made = league();
    // These pages can be built without a league. Those of the second switch need one; without it
    // setup() returns false with the old page already removed.
    switch (page) {
    case WIZARD_PAGE_WELCOME: build_welcome(); return true;
    case WIZARD_PAGE_STANDARD: build_standard(); return true;
    case WIZARD_PAGE_HISTORICAL_START:
        // Overrides the state set at the top of setup(). The next page switches the button back on
        // for a new game.
        advanced_mode_button->set_enabled(false);
        // A league made here starts its players' careers with the season, never after it.
        HISTORICAL_IMPORT_OPTIONS(*database).keep_season_stats = 0;
        build_historical_start();
        return true;
    case WIZARD_PAGE_LAST:
        if (is_new_game()) {
            build_manager();
        } else {
            build_closing_text();
        }
        return true;
    default: break;
    }
    if (made == nullptr) return false;
    switch (page) {
    case WIZARD_PAGE_STRUCTURE: build_structure(*made); break;
    case WIZARD_PAGE_NAMES: build_names(*made); break;
    case WIZARD_PAGE_MINORS: build_minors(*made); break;
    case WIZARD_PAGE_HISTORICAL_OPTIONS: build_historical_options(*made); break;
    case WIZARD_PAGE_SEASON: build_season(*made); break;
    case WIZARD_PAGE_SCHEDULE: build_schedule(*made); break;
    case WIZARD_PAGE_PICTURES: build_pictures(*made); break;
    default: break;
    }
    return true;
}

// --- The call-back ----------------------------------------------------------------------------------------

int32_t WIZARD_DIALOG::handle_callback(WM_SCREEN_OBJECT* widget, intptr_t dialog, intptr_t value) {
    // Entry point of the wizard's own widgets: dialog is the address given to them at
    // construction, value the code of what was pressed.
    if (widget == nullptr) {
        error_msgbox("WIZARD_DIALOG::handle_callback - invalid object");
        return 0;
    }
    auto* self = reinterpret_cast<WIZARD_DIALOG*>(dialog);
    if (self == nullptr) {
        error_msgbox("WIZARD_DIALOG::handle_callback - invalid bookmarks dialog");
        return 0;
    }
    return self->handle_code(widget, static_cast<int32_t>(value));
}

// Both answers come back through box_callback: ID_YES discards the league, ID_NO changes nothing.
// The help value must lie in the range that handle_code sends to the help pages.
void WIZARD_DIALOG::open_question(const char* title, const char* text, int32_t help) {
    show_in_main_area(new MESSAGE_BOX(title, text, BUTTON_CHOICE{"Help", help, 0, BUTTON_HELP},
                             BUTTON_CHOICE{"Yes", ID_YES, 0, BUTTON_POSITIVE},
                             BUTTON_CHOICE{"No", ID_NO, 0, BUTTON_CANCEL}, box_callback));
}

// All reports meet here, from the buttons, the pages and the boxes. A change of page is only
// requested through rebuild_requested and carried out later by monitor(), because the reporting
// widget may sit in the very grid that setup() removes.
int32_t WIZARD_DIALOG::handle_code(WM_SCREEN_OBJECT* widget, int32_t value) {
    // Tested ahead of the switch, so a box needs no case of its own for its help page: 20000024
    // and 20000027 are both caught here.
    if (value >= 20000000 && value <= 30000099) {
        // A box's help button: its own help page.
        open_help_for(nullptr, value);
        return 0;
    }
    switch (value) {
    case ID_NEXT: return next_step();
    case ID_PREVIOUS:
        // Only the position moves back; what the steps have stored stays. Unlike next_step(), this
        // does not take a number still being typed.
        if (step > 1) --step;
        rebuild_requested = 1;
        return 0;
    case ID_CANCEL:
        // No road has been chosen on the welcome page, so it closes without a question.
        if (path == WIZARD_WELCOME) return 4;
        open_question("Question", "Are you sure? This will delete the league you are currently creating.", 20000027);
        return 0;
    case ID_NO:
    case ID_INFORMATION_OK: return 4;
    case ID_YES: return discard_league();
    case ID_ADVANCED:
        // The wizard closes without discarding anything: the league made so far stays for the
        // editor, and the typed manager names have to be handed over first.
        give_manager_names();
        if (auto* page = dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN))))
            page->request_refresh();
        return 4;
    case ID_ALWAYS_OPEN:
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(widget)) local_user().always_open_wizard = box->is_checked() ? 1 : 0;
        return 0;
    case ID_FICTIONAL: {
        path = WIZARD_FICTIONAL;
        step = 1;
        rebuild_requested = 1;
        // Fills the structure that create_fictional_league reads on the next line. The league must
        // exist before monitor() rebuilds, since the first page of this road is built from it.
        apply_predefined_structure(9);
        league_id = create_fictional_league(*database, structure, 0, 1, 0, nullptr);
        return 0;
    }
    case ID_HISTORICAL:
        path = WIZARD_HISTORICAL;
        step = 1;
        rebuild_requested = 1;
        return 0;
    case WIZARD_CODE_HISTORICAL_SEASON:
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(widget)) {
            // Written through a temporary options object and read by import_historical_start()
            // through another, so the value has to live in the database behind them.
            HISTORICAL_IMPORT_OPTIONS(*database).import_year = static_cast<int32_t>(list->selected_value);
            rebuild_requested = 1;
        }
        return 0;
    case WIZARD_CODE_HISTORICAL_ERA:
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(widget)) {
            const auto era = static_cast<int32_t>(list->selected_value);
            // Choosing an era selects its first value as the import year. An index outside 0 to 7
            // leaves the year alone, though the page is still rebuilt.
            if (era >= 0 && era < 8) HISTORICAL_IMPORT_OPTIONS(*database).import_year = HISTORICAL_ERAS[era].first;
            rebuild_requested = 1;
        }
        return 0;
    case WIZARD_CODE_HISTORICAL_HISTORY:
        if (auto* box = dynamic_cast<WM_CHECK_BOX*>(widget))
            HISTORICAL_IMPORT_OPTIONS(*database).import_complete_history = box->is_checked() ? 1 : 0;
        return 0;
    case WIZARD_CODE_HISTORICAL_PATH: open_database_chooser(); return 0;
    case WIZARD_CODE_HISTORICAL_PATH_CONFIRM: return take_chosen_database(widget);
    case WIZARD_CODE_HISTORICAL_PATH_HELP: open_help_for(nullptr, 1026); return 0;
    case ID_STANDARD:
        path = WIZARD_STANDARD;
        step = 1;
        rebuild_requested = 1;
        return 0;
    case ID_TEMPLATE:
        // Cleared before the dialog opens, so that monitor() reacts only to a template loaded from
        // now on.
        world_template_loaded = 0;
        open_load_template_dialog(WM_AREA_MAIN, !is_new_game());
        return 0;
    default: break;
    }
    // Each handler returns true when the code was its own, which ends the search. These four come
    // first because they work without a league.
    if (on_standard_code(value)) return 0;
    if (on_historical_start_code(widget, value)) return 0;
    if (on_pictures_code(widget, value)) return 0;
    if (on_manager_code(widget, value)) return 0;
    LEAGUE* made = league();
    // From here on the handlers change the league itself, so a code arriving before one is made is
    // dropped.
    if (made == nullptr) return 0;
    if (on_structure_code(*made, widget, value)) return 0;
    if (on_names_code(*made, widget, value)) return 0;
    if (on_minors_code(*made, widget, value)) return 0;
    if (on_historical_options_code(*made, widget, value)) return 0;
    if (on_season_code(*made, widget, value)) return 0;
    on_schedule_code(*made, widget, value);
    return 0;
}

void WIZARD_DIALOG::open_database_chooser() {
    FOLDER start;
    // The custom data folder is preferred. The application data folder must resolve by itself
    // before its stats folder is tried; if neither does, the chooser opens with an unset start
    // folder.
    if (!start.set_path("$MYCUSTDATA/stats")) {
        FOLDER app;
        if (app.set_path("$MYAPPDATA")) start.set_path("$MYAPPDATA/stats");
    }
    build_folder_shortcut_list();
    show_select_file_dialog(new SELECT_FILE_DIALOG(
        HISTORICAL_CHOOSER_TITLE, start, "Master.csv", 0, nullptr, "DATABASE",
        BUTTON_CHOICE{"Help", WIZARD_CODE_HISTORICAL_PATH_HELP, 0, BUTTON_HELP},
        BUTTON_CHOICE{"Confirm", WIZARD_CODE_HISTORICAL_PATH_CONFIRM, 0, BUTTON_POSITIVE}, ID_INFORMATION_OK, 0,
        box_callback, HISTORICAL_CHOOSER_WIDTH));
}

int32_t WIZARD_DIALOG::take_chosen_database(WM_SCREEN_OBJECT* widget) {
    SELECT_FILE_DIALOG* chooser = enclosing_select_file_dialog(widget);
    if (chooser == nullptr) return 4;
    // A folder without the historical record is refused, naming what it lacks; the folder chosen before stays.
    FOLDER& folder = database->import_settings.folder;
    // folder is a reference into the import settings, so the old value has to be copied before it
    // is overwritten.
    const FOLDER before = folder;
    // The choice is stored before it is checked, because historical_data_problem() is given only
    // the database and not a folder.
    folder = chooser->get_folder();
    if (const std::string problem = historical_data_problem(*database); !problem.empty()) {
        folder = before;
        show_in_main_area(new MESSAGE_BOX("Error!", problem.c_str(), BUTTON_CHOICE{"Help", 20000024, 0, BUTTON_HELP},
                                          BUTTON_CHOICE{"OK", ID_INFORMATION_OK, 0, BUTTON_ACKNOWLEDGE},
                                          BUTTON_CHOICE{}, box_callback));
        return 0;
    }
    // Reached only by an accepted folder, so a refused one does not become the recent folder.
    chooser->save_recent_folder();
    rebuild_requested = 1;
    return 4;
}

// Stores a number typed but not ended with Return, by sending the field's own code through
// handle_code. Returns false when the text was refused, and the caller must then stay on the page.
bool WIZARD_DIALOG::take_number_field() {
    if (number_field == nullptr) return true;
    const int32_t code = static_cast<int32_t>(number_field->value);
    const uint8_t rebuild = rebuild_requested;
    // Cleared for the call, so that a request found afterwards can only come from this field's
    // handler. The earlier one is kept in rebuild.
    rebuild_requested = 0;
    handle_code(number_field, code);
    // A refused text asks for the page again (the stored value shown).
    const bool refused = rebuild_requested != 0;
    // Either request survives. With one pending before and the number accepted, rebuild is 1 and
    // refused false: the flag returns to 1 and the result is true.
    rebuild_requested = rebuild != 0 || refused ? 1 : 0;
    return !refused;
}

int32_t WIZARD_DIALOG::next_step() {
    if (path == WIZARD_WELCOME) return 0;
    // Comes before any change of step, because the next page replaces the field and the typed
    // number would be lost.
    if (!take_number_field()) return 0;
    if (step == last_step_of(path)) return finish();
    // The import sets the step itself, and only when it succeeds.
    if (path == WIZARD_HISTORICAL && step == 1) return import_historical_start();
    // Made on leaving the page, when the choices are final. Step 4 then hides "Previous Step", so
    // that they are not made twice.
    if (page_of(path, step) == WIZARD_PAGE_MINORS) create_minor_leagues();
    ++step;
    rebuild_requested = 1;
    return 0;
}

int32_t WIZARD_DIALOG::import_historical_start() {
    HISTORICAL_IMPORT_OPTIONS options(*database);
    // Requested up front for every outcome: a failure shows step 1 again, a success builds step 2.
    rebuild_requested = 1;
    if (options.import_year < 1871) {
        show_in_main_area(new MESSAGE_BOX("Error!", "Please make sure the year is between 1871 and 2009, and the path to the "
                                 "database is correct!", BUTTON_CHOICE{"Help", 20000024, 0, BUTTON_HELP},
                                 BUTTON_CHOICE{"OK", ID_YES, 0, BUTTON_ACKNOWLEDGE}, BUTTON_CHOICE{}, box_callback));
        return 0;
    }
    options.keep_season_stats = 0;
    // A folder without the record, or with part of it, is named with what it lacks.
    if (const std::string problem = historical_data_problem(*database); !problem.empty()) {
        show_in_main_area(new MESSAGE_BOX("Error!", problem.c_str(), BUTTON_CHOICE{"Help", 20000024, 0, BUTTON_HELP},
                                          BUTTON_CHOICE{"OK", ID_YES, 0, BUTTON_ACKNOWLEDGE}, BUTTON_CHOICE{},
                                          box_callback));
        return 0;
    }
    std::string failure;
    const int32_t id = import_historical_league(*database, &failure);
    if (id <= 0) {
        // The reason given by the importer is added when there is one; otherwise the general
        // advice about year and path is shown.
        const std::string text = failure.empty() ? std::string("The loading of the historical league failed. Please make sure the "
                                                               "year is between 1871 and 2009, and the path to the database is correct!")
                                                 : "The loading of the historical league failed. " + failure;
        show_in_main_area(new MESSAGE_BOX("Error!", text.c_str(),
                                 BUTTON_CHOICE{"Help", 20000024, 0, BUTTON_HELP},
                                 BUTTON_CHOICE{"OK", ID_YES, 0, BUTTON_ACKNOWLEDGE}, BUTTON_CHOICE{}, box_callback));
        return 0;
    }
    // Values left from before must not carry over to the league just imported.
    for (uint8_t& flag : minor_level_flags) flag = 0;
    // Must be set before league() is called, which looks the league up by this id.
    league_id = id;
    if (LEAGUE* made = league()) {
        made->recalc_ratings_from_stats = 1;
        made->ratings_recalc_base = 1;
        // The players rated from their real statistics of the season being set up.
        made->season_year -= 1;
        // The recalculation calls back with a mode whenever it wants the rosters of all teams put
        // in order.
        recalculate_ratings_from_stats(*database, *made, nullptr, [this](int32_t mode) {
            WORLD_DAY(*database).run_roster_management_for_all_teams(mode);
        });
        // Undoes the lowering before the recalculation; the two must stay a pair. A season year of
        // 1985 is 1984 during the call and 1985 again from here on.
        made->season_year += 1;
        // A replay of the one season keeps its players as they were: no development, no scouting, little
        // trading, ratings from the season alone and no spring training.
        WORLD& world = *database->world;
        // Stands after the recalculation, which has therefore run with a ratings_recalc_base of 1.
        // The 0 set here applies only to later ones.
        if (local_user().single_season_replay != 0) {
            world.player_development_disabled = 1;
            world.scouting_system_enabled = 0;
            world.ai_trading_frequency = -2;
            made->ratings_recalc_base = 0;
            made->rules_spring_training = 0;
        } else {
            // Only the development switch is put back. Scouting, trading and spring training keep
            // the values they have.
            world.player_development_disabled = 0;
        }
    }
    step = 2;
    return 0;
}

// Does nothing without a manager. Otherwise the names go both to the manager and to the local
// user's settings.
void WIZARD_DIALOG::give_manager_names() {
    if (manager == nullptr) return;
    manager->set_first_name(first_name.c_str(), database);
    manager->set_last_name(last_name.c_str(), database);
    local_user().manager_first_name = first_name.c_str();
    local_user().manager_last_name = last_name.c_str();
}

int32_t WIZARD_DIALOG::finish() {
    WORLD* world = database->world;
    // For a new game the wizard creates nothing here: it raises the request and refreshes the
    // areas, leaving the creation to whoever reads the flag.
    if (is_new_game()) {
        give_manager_names();
        if (!take_number_field()) return 0;
        new_game_create_requested() = true;
        wm_refresh_all_areas();
        return 4;
    }
    // Taken from the world's date once more, so that a change made during the steps does not
    // count.
    if (world != nullptr) world->world_start_year = world->current_date.year;
    // Without a league of the wizard's own there is nothing to fill, and only the refresh below
    // remains.
    if (LEAGUE* made = league(); made != nullptr && world != nullptr) {
        show_progress_dialog("Please wait...", "Generating Fictional Players", 1, false);
        create_random_parks(*database);
        fill_league_with_fictional_players(*database, league_id);
        // The affiliated leagues are found by their parent id and filled one by one after the
        // league itself. Deleted ones are passed over.
        for (int32_t i = 0; i < world->leagues.get_count(); ++i) {
            const auto* other = world->leagues.get_as<LEAGUE>(i);
            if (other != nullptr && other->deleted == 0 && other->parent_league_id == league_id)
                fill_league_with_fictional_players(*database, other->league_id);
        }
        close_progress_dialog();
        create_league_schedules(*database);
        create_inaugural_draft(*database);
        for (int32_t i = 0; i < database->teams.get_count(); ++i) {
            auto* team = database->teams.get_as<TEAM>(i);
            // Only active teams of the league itself get an owner; those of its affiliated leagues
            // have another league_id and are left out.
            if (team != nullptr && team->league_id == league_id && team->inactive == 0) create_new_owner(*database, *team);
        }
        create_all_logos(*database, true);
    }
    wm_refresh_all_areas();
    return 4;
}

// With league 12 and its affiliates 13 and 14, the players of all three are collected, leagues 13,
// 14 and 12 are deleted in that order, and the players are marked last. Without a league it only
// returns.
int32_t WIZARD_DIALOG::discard_league() {
    if (league_id >= 1 && database != nullptr && database->world != nullptr) {
        const bool remove = is_new_game();
        // The affiliated leagues first, then the league itself.
        std::vector<int32_t> affiliates;
        // The ids are collected first, so that the walk does not depend on what delete_league does
        // to the list.
        for (int32_t i = 0; i < database->world->leagues.get_count(); ++i) {
            const auto* other = database->world->leagues.get_as<LEAGUE>(i);
            if (other != nullptr && other->parent_league_id == league_id) affiliates.push_back(other->league_id);
        }
        // The players made or imported for the league go with it (a historical league's are many), not into
        // the free agents of the world it was to join.
        std::vector<PLAYER*> made_players;
        // Done before the deletions, because players are recognised by their league_id, which no
        // longer tells where they came from once they are free agents.
        for (int32_t i = 0; i < database->players.get_count(); ++i) {
            PLAYER* player = database->players.get_as<PLAYER>(i);
            if (player == nullptr || player->league_id < 1) continue;
            if (player->league_id == league_id ||
                std::find(affiliates.begin(), affiliates.end(), player->league_id) != affiliates.end())
                made_players.push_back(player);
        }
        for (const int32_t id : affiliates) delete_league(*database, id, remove);
        delete_league(*database, league_id, remove);
        for (PLAYER* player : made_players) mark_deleted(*player);
        // Makes league() return null, and a second call finds nothing left to delete.
        league_id = -1;
    }
    return 3;
}

int32_t WIZARD_DIALOG::monitor() {
    // The one place where a requested page is built, outside the call-backs of the widgets being
    // replaced. The flag is cleared after setup(), so a request raised while building is dropped.
    if (rebuild_requested != 0) {
        setup();
        rebuild_requested = 0;
    }
    // Checked after the rebuild, so a loaded template has the last word on road and step. Its page
    // is built at once, without a request.
    if (world_template_loaded != 0) {
        world_template_loaded = 0;
        path = WIZARD_TEMPLATE;
        step = 1;
        setup();
    }
    if (input_state.last_key == VK_F1) {
        // Marks the key as used, and the early return keeps the base dialog from handling it too.
        input_state.last_key = -1;
        open_help_for(nullptr, WIZARD_HELP_ID);
        return 0;
    }
    // Return completes the number being typed (the dialog would take the key before the field sees it).
    if (input_state.last_key == VK_RETURN && number_field != nullptr && wm_focus_object == number_field) {
        input_state.last_key = -1;
        take_number_field();
        return 0;
    }
    return DIALOG_BASE::monitor();
}

// The wizard is complete, with its first page built, before it joins the main area. The returned
// pointer is the same one open_league_wizard_dialog() gives.
WIZARD_DIALOG* open_league_wizard(DATABASE& database, bool start_historical) {
    auto* wizard = new WIZARD_DIALOG(database, start_historical);
    if (WM_SCREEN_AREA* area = wm_area(WM_AREA_MAIN)) area->add_top_level_object(wizard, false);
    wizard->show();
    return wizard;
}
