// The schedule editor page.
#include "pages/schedule_editor/schedule_editor_page.h"

#include <algorithm>
#include <string>
#include <vector>

#include "browser/help_engine.h"
#include "database/database.h"
#include "database/folder_shortcuts.h"
#include "database/world_lookups.h"
#include "dialogs/select_file_dialog.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/team/team_comparators.h"
#include "model/team/team_identity.h"
#include "model/world/schedule_editing.h"
#include "model/world/schedule_file.h"
#include "model/world/schedule_store.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/date_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/log_file.h"
#include "mytools/program_launch.h"
#include "mytools/ui_services.h"
#include "reports/report_makers.h"
#include "wm_button.h"
#include "wm_date_selector.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"
#include "wm_text_edit.h"
#include "zirk/folder.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"

namespace {

constexpr int32_t PRESEASON_HELP = 30000020;

// One kind of game with its two texts: list_text fills the game type column of the games grid,
// form_text the choices of the add form. The type is the value stored in a scheduled game, so the
// order of the entries is free to follow the form.
struct GAME_TYPE_NAME {
    int16_t type;
    const char* list_text;
    const char* form_text;
};
// In the add form's order.
constexpr GAME_TYPE_NAME game_types[] = {
    {0, "Regular Season", "Regular Season Game"},
    {2, "Spring Training", "Spring Training Game"},
    {1, "Exhibition", "Exhibition Game"},
    {3, "Playoff Game", "Playoff Game"},
};

// Type 4 is answered before the table is searched because it has no entry there: an All-Star game
// gets its name in the games grid, yet the add form, which walks the table, doesn't offer it. A
// type found in neither place gives an empty cell text.
const char* game_type_text(int16_t type) {
    if (type == 4) return "All-Star Game";
    for (const GAME_TYPE_NAME& name : game_types)
        if (name.type == type) return name.list_text;
    return "";
}

// The height of one row in pixels, from the skin; a constant of 0 or less falls back to 20. The
// callers divide by this value to get row counts, so it must stay above 0.
int32_t row_pitch() {
    const int32_t pitch = get_skin_constant("PROFILE_PANEL_ROW_HEIGHT");
    return pitch > 0 ? pitch : 20;
}

// A null text becomes an empty label, so the caller needs no check of its own. The label is made
// with new and passes to whoever places it, here put_row.
WM_SCRIPT* grid_label(const char* text, const char* style = "GRID_ENTRY_LEFT") {
    return new WM_SCRIPT(get_style_set(style), 0, 0, 10, 10, text != nullptr ? text : "");
}

// Puts the widgets into a row of their own columns (a null widget leaves its cell empty).
void put_row(WM_GRID& grid, int32_t row, const std::vector<WM_SCREEN_OBJECT*>& widgets, const int16_t* weights) {
    // The column count is the number of widgets, null ones included, so weights needs one entry
    // for each. The rows with a single widget or none pass null instead of an array.
    grid.set_row_layout(static_cast<int32_t>(widgets.size()), weights);
    // Tracks whether at least one widget really landed in the row, which decides about the empty
    // row below.
    bool any = false;
    for (size_t column = 0; column < widgets.size(); ++column) {
        if (widgets[column] == nullptr) continue;
        // A null result means the grid did not take the widget, so it is still owned here and is
        // deleted. A widget that was taken must not be deleted.
        if (grid.set_cell(static_cast<int32_t>(column), row, widgets[column]) == nullptr) {
            delete widgets[column];
        } else {
            any = true;
        }
    }
    // Covers both an empty widget list, as the add form uses for the gap above its button, and a
    // row whose widgets were all null or refused.
    if (!any) grid.add_empty_row(row);
}

// Makes a list box of the add form. Value comes back to handle_page with the event, which is how
// the visiting side (0) and the home side (1) share one event. The box is kept 2 pixels lower than
// a row: with a pitch of 20 the height is 18 and the last coordinate passed is 17. Both
// coordinates are held at 9 or more, so a very narrow page still gives a valid box.
WM_LIST_BOX* new_list(int32_t event, int32_t value, int32_t width) {
    const int32_t height = row_pitch() - 2;
    return new WM_LIST_BOX(get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                           get_style_set("DIALOG_LIST_BOX_READOUT"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0,
                           0, std::max(width - 1, 9), std::max(height - 1, 9), page_handle_callback, event, value);
}

// Makes an empty menu in the panel's style. The caller adds the items and then calls place_popup;
// placement and arrow must agree, below with a down arrow for the title bar and above with an up
// arrow for the bottom bar.
WM_MENU* new_panel_menu(const char* caption, int32_t placement, const char* arrow) {
    auto* menu = new WM_MENU(0, 0, -1, -1, get_style_set("PANEL_BUTTON_MENU"), caption, placement,
                             get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"),
                             &get_style_set("PANEL_MENU_SCROLL_UP"), &get_style_set("PANEL_MENU_SCROLL_DOWN"), nullptr);
    menu->set_image(get_skin_image(arrow));
    return menu;
}

std::string league_caption(const LEAGUE& league) {
    return std::string(league.name.c_str()) + " (" + get_league_level_string(league.league_level, false).c_str() + ")";
}

// Gives null when the world is missing as well as when the database is, so code holding a non-null
// result may use its world without another check.
DATABASE* game_database() {
    return gs_game_database != nullptr && gs_game_database->world != nullptr ? gs_game_database : nullptr;
}

// Null both when no game is loaded and when the database gives no league for the id. The callers
// have to test the result.
LEAGUE* league_of(int32_t league_id) {
    DATABASE* database = game_database();
    return database != nullptr ? database->get_league(league_id) : nullptr;
}

// The page reads its own settings from the link in its constructor. True is returned even if the
// link held no readable league id, as the constructor has reported that itself.
bool make_schedule_editor_page(const PAGE_LINK& link) {
    new EDIT_SCHEDULE_PAGE(link);
    return true;
}

}  // namespace

// The number must be the one both constructors hand to PAGE_BASE.
void install_schedule_editor_page() { set_page_maker(38, make_schedule_editor_page); }

EDIT_SCHEDULE_PAGE::EDIT_SCHEDULE_PAGE(int32_t id) : PAGE_BASE(38), league_id(id) { set_defaults(); }

// Reads the fields in the order write_to_page_link writes them, at present the league id alone. A
// field added to one of the two must be added to the other at the same place.
EDIT_SCHEDULE_PAGE::EDIT_SCHEDULE_PAGE(const PAGE_LINK& link) : PAGE_BASE(38) {
    size_t cursor = 0;
    if (!link.read_int(cursor, league_id))
        error_msgbox("EDIT_SCHEDULE_PAGE::EDIT_SCHEDULE_PAGE - unable to read user id from page link");
    set_defaults();
}

// Needs league_id to be set already, so both constructors call it last. The add form starts with
// the page's league on both sides, no team chosen, one game and type 1, an exhibition. Without a
// league the date is left as it was.
void EDIT_SCHEDULE_PAGE::set_defaults() {
    if (const LEAGUE* league = league_of(league_id)) selected_date = league->start_date;
    visiting_league = home_league = league_id;
    visiting_team = home_team = 0;
    number_of_games = 1;
    game_type = 1;
}

bool EDIT_SCHEDULE_PAGE::write_to_page_link(PAGE_LINK& link) {
    // Only the league goes into the link. The selected date and the add form's choices are not
    // kept, so a page made from the link starts with those of set_defaults.
    link.write_int(league_id);
    return true;
}

// Builds the whole page from the members: title menu, bottom bar, games grid, then add form. The
// user's choices are held in members and not in the widgets, so building again puts the same
// choices back into the new lists.
void EDIT_SCHEDULE_PAGE::create_page() {
    // The widget pointers are cleared before anything can return early. handle_page compares the
    // sender with date_selector, so a pointer to a widget of an earlier build must not remain.
    date_selector = nullptr;
    games_grid = add_grid = nullptr;
    league_menu = schedule_menu = nullptr;
    generate_button = add_button = nullptr;
    league_lists[0] = league_lists[1] = team_lists[0] = team_lists[1] = nullptr;
    type_list = count_list = nullptr;
    panel_frame = nullptr;
    const LEAGUE* league = league_of(league_id);
    if (league == nullptr) {
        error_msgbox("EDIT_SCHEDULE_PAGE::create_page - invalid league ID");
        return;
    }
    const std::string name = league->name.c_str();
    panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10),
                                  (name + " Configuration").c_str(), nullptr, 0, -1, PANEL_FRAME_BOTTOM_HOLDERS,
                                  nullptr, page_handle_callback, 0);
    add_child(panel_frame, true);
    if (!set_title((name + " Schedule Editor").c_str(), "", (name + " Schedule Editor").c_str())) {
        error_msgbox("EDIT_SCHEDULE_PAGE::create_page - unable to set title");
        return;
    }

    // The league chooser in the title bar, a separator where the level changes.
    league_menu = new_panel_menu("Select League", WM_PLACE_BELOW, "MENU_ARROW_DOWN");
    // The database can't be null here, since the league above was found through it. The same holds
    // for build_games_grid and build_add_form, which are called only from here and dereference it
    // unchecked.
    const PTRARRAY& leagues = game_database()->world->leagues;
    // Below every level the separator test accepts, so the first league gets no line above it.
    int32_t previous_level = -1;
    for (int32_t i = 0; i < leagues.get_count(); ++i) {
        const LEAGUE* entry = leagues.get_as<LEAGUE>(i);
        if (entry == nullptr || entry->deleted != 0) continue;
        // Compares with the last league listed, in the world's order. Levels 1, 1, 2 give one
        // separator, before the third entry; levels 1, 2, 1 would give two, as nothing is sorted
        // here.
        const bool separator = previous_level >= 0 && entry->league_level != previous_level;
        league_menu->add_item(league_caption(*entry).c_str(), entry->league_id, page_handle_callback,
                              SCHEDULE_EVENT_SELECT_LEAGUE, separator);
        previous_level = entry->league_level;
    }
    league_menu->place_popup();
    panel_frame->add_title_object(league_menu);

    generate_button = new WM_BUTTON(get_style_set("PANEL_ACTION_BUTTON"), SCHEDULE_EVENT_GENERATE, page_handle_callback,
                                    0, 0, 199, 21, "Generate Fictional Schedule", nullptr, 0, WM_BUTTON_CLICK);
    panel_frame->add_bottom_object(generate_button);
    schedule_menu = new_panel_menu("Schedule...", WM_PLACE_ABOVE, "MENU_ARROW_UP");
    struct ITEM {
        const char* caption;
        int32_t event;
        bool separator;
    };
    std::vector<ITEM> items = {{"Clear Schedule", SCHEDULE_EVENT_CLEAR, false},
                               {"Rebuild Schedule", SCHEDULE_EVENT_REBUILD, false},
                               {"Export to file", SCHEDULE_EVENT_EXPORT, true},
                               {"Import from file", SCHEDULE_EVENT_IMPORT, false}};
    // The imports for a single sub league are offered only when the league has at least two; the
    // plain import above covers the whole league.
    if (league->sub_leagues.get_count() > 1) {
        items.push_back({"Import for 1st sub league", SCHEDULE_EVENT_IMPORT_FIRST, false});
        items.push_back({"Import for 2nd sub league", SCHEDULE_EVENT_IMPORT_SECOND, false});
    }
    items.push_back({"Report: Grid", SCHEDULE_EVENT_REPORT_GRID, false});
    items.push_back({"Report: Evaluation", SCHEDULE_EVENT_REPORT_EVALUATION, false});
    for (const ITEM& item : items)
        schedule_menu->add_item(item.caption, item.event, page_handle_callback, item.event, item.separator);
    schedule_menu->place_popup();
    panel_frame->add_bottom_object(schedule_menu);

    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    const int32_t spacing = 4;
    // The add form is given nine rows and the games grid the rest, but never less than three rows.
    // With a pitch of 20 and a height of 600 the games get 600 - 180 - 4 = 416 and the form starts
    // at 420 with 180 left. With a height of 200 the games get 60 instead of 16, and the form is
    // left with 136.
    const int32_t games_height = std::max(h - 9 * row_pitch() - spacing, 3 * row_pitch());
    build_games_grid(w, games_height);
    build_add_form(games_height + spacing, w, h - games_height - spacing);
}

// Fills the grid from the top: row 0 the date and its selector, row 1 the headings, and from row 2
// one row for each game of the league on the selected date.
void EDIT_SCHEDULE_PAGE::build_games_grid(int32_t w, int32_t height) {
    const int32_t pitch = row_pitch();
    games_grid = add_framed_grid_with_rows(panel_frame, 0, 0, w - 1, height - 1, 1, nullptr, std::max(1, height / pitch),
                                           get_style_set("GRID_BLUE_FILL_LINES"), get_style_set("TABLE_SCROLLBAR"));
    panel_frame->add_child(games_grid, true);

    static const int16_t date_weights[2] = {4, -300};
    const std::string heading = std::string("Selected Date: ") + format_date_string(selected_date, 8).c_str();
    const int32_t year = selected_date.year;
    // The choice of years is one to either side of the selected date's, so it moves along with the
    // selection: after picking a day in 2031 the selector offers 2030 to 2032.
    date_selector = new DATE_SELECTOR(SCHEDULE_EVENT_DATE, page_handle_callback, 299, 19, selected_date, year - 1,
                                      year + 1, "PANEL_FRAME", 0);
    put_row(*games_grid, 0, {grid_label(heading.c_str(), "GRID_TITLE_LEFT"), date_selector}, date_weights);

    static const int16_t weights[7] = {1, 3, 3, 2, 2, 1, 2};
    std::vector<WM_SCREEN_OBJECT*> headings;
    for (const char* text : {"Game ID", "Visiting Team", "Home Team", "Game Type", "League", "Time", ""})
        headings.push_back(grid_label(text, "GRID_TITLE_LEFT"));
    put_row(*games_grid, 1, headings, weights);

    DATABASE& database = *game_database();
    const LEAGUE* league = database.get_league(league_id);
    const PTRARRAY& games = database.world->scheduled_games;
    int32_t row = 2;
    for (int32_t i = 0; i < games.get_count(); ++i) {
        const SCHEDULED_GAME* game = games.get_as<SCHEDULED_GAME>(i);
        // Deleted games stay in the world's list and are only flagged, so they have to be passed
        // over here. The selected year is cast to the unsigned 16 bits of the comparison with the
        // game's year.
        if (game == nullptr || game->league_id != league_id || game->deleted != 0 || game->day != selected_date.day ||
            game->month != selected_date.month || game->year != static_cast<uint16_t>(selected_date.year))
            continue;
        // The game's id travels as the field's value and comes back with the time event; it is the
        // only link between this row and its game. The delete button below carries it in the same
        // way.
        auto* time = new WM_TEXT_EDIT(get_style_set("DIALOG_TEXT_EDIT"), SCHEDULE_EVENT_TIME, page_handle_callback, 0, 0,
                                      50, 12, get_time_of_day_string(static_cast<int16_t>(game->time)).c_str(),
                                      game->game_id);
        auto* remove = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), SCHEDULE_EVENT_DELETE, page_handle_callback, 0,
                                     0, 9, 9, "Delete", nullptr, game->game_id, WM_BUTTON_CLICK);
        put_row(*games_grid, row++,
                {grid_label(std::to_string(game->game_id).c_str()),
                 grid_label(database.get_team_name(game->away_team, true).c_str()),
                 grid_label(database.get_team_name(game->home_team, true).c_str()), grid_label(game_type_text(game->game_type)),
                 grid_label(league != nullptr ? league->abbr.c_str() : ""), time, remove},
                weights);
    }
}

// Builds the form in rows 0 to 7: title, team captions, leagues, teams, captions, type and count,
// a gap, and the button. The height may be smaller than one row on a low page, so the frame is at
// least one pitch high and the grid has at least one row.
void EDIT_SCHEDULE_PAGE::build_add_form(int32_t top, int32_t w, int32_t height) {
    const int32_t pitch = row_pitch();
    add_grid = add_framed_grid_with_rows(panel_frame, 0, top, w - 1, top + std::max(height, pitch) - 1, 1, nullptr,
                                         std::max(1, height / pitch), get_style_set("GRID_BLUE_FILL_LINES"),
                                         get_style_set("TABLE_SCROLLBAR"));
    panel_frame->add_child(add_grid, true);
    static const int16_t halves[2] = {1, 1};
    put_row(*add_grid, 0, {grid_label("Add new Series / Game", "GRID_TITLE_LEFT")}, nullptr);
    put_row(*add_grid, 1, {grid_label("Select Visiting Team"), grid_label("Select Home Team")}, halves);

    DATABASE& database = *game_database();
    const int32_t list_width = w / 2 - 20;
    // The two sides as arrays, visiting at 0 and home at 1. The loop's index is also the value
    // given to the lists, and handle_page reads it by the same order.
    const int32_t chosen_leagues[2] = {visiting_league, home_league};
    const int32_t chosen_teams[2] = {visiting_team, home_team};
    for (int32_t side = 0; side < 2; ++side) {
        WM_LIST_BOX* leagues = new_list(SCHEDULE_EVENT_LEAGUE, side, list_width);
        // The value 0 stands for no choice, as in the team list below. It matches the 0 that
        // set_defaults and a change of league put into the teams.
        leagues->add_item("No League Selected", 0, false);
        const PTRARRAY& all = database.world->leagues;
        for (int32_t i = 0; i < all.get_count(); ++i) {
            const LEAGUE* entry = all.get_as<LEAGUE>(i);
            if (entry != nullptr && entry->deleted == 0)
                leagues->add_item(league_caption(*entry).c_str(), entry->league_id, false);
        }
        leagues->select_value(chosen_leagues[side], true);
        league_lists[side] = leagues;

        WM_LIST_BOX* teams = new_list(SCHEDULE_EVENT_TEAM, side, list_width);
        teams->add_item("No Team Selected", 0, false);
        // The team list follows the league chosen on the same side. If no league is found for the
        // choice, it holds just the "No Team Selected" item.
        if (const LEAGUE* chosen = database.get_league(chosen_leagues[side])) {
            // A local list of the league's teams, so that it can be sorted by name for display.
            PTRARRAY list;
            chosen->get_teams(list);
            list.sort(compare_teams_by_name, 0);
            for (int32_t i = 0; i < list.get_count(); ++i) {
                const TEAM* team = list.get_as<TEAM>(i);
                if (team != nullptr) teams->add_item(get_name(*team, true).c_str(), team->team_id, false);
            }
        }
        teams->select_value(chosen_teams[side], true);
        team_lists[side] = teams;
    }
    put_row(*add_grid, 2, {league_lists[0], league_lists[1]}, halves);
    put_row(*add_grid, 3, {team_lists[0], team_lists[1]}, halves);
    put_row(*add_grid, 4, {grid_label("Select Game Type"), grid_label("Select Number of Games")}, halves);
    type_list = new_list(SCHEDULE_EVENT_GAME_TYPE, 0, list_width);
    for (const GAME_TYPE_NAME& name : game_types) type_list->add_item(name.form_text, name.type, false);
    type_list->select_value(game_type, true);
    count_list = new_list(SCHEDULE_EVENT_GAME_COUNT, 0, list_width);
    for (int32_t n = 1; n <= 10; ++n) count_list->add_item((std::to_string(n) + " Game").c_str(), n, false);
    count_list->select_value(number_of_games, true);
    put_row(*add_grid, 5, {type_list, count_list}, halves);
    put_row(*add_grid, 6, {}, nullptr);
    add_button = new WM_BUTTON(get_style_set("PANEL_BUTTON"), SCHEDULE_EVENT_ADD, page_handle_callback, 0, 0, 9, 9,
                               "Schedule Series / Game", nullptr, 0, WM_BUTTON_CLICK);
    put_row(*add_grid, 7, {add_button}, nullptr);
}

// Returns 0 when the action may go on and 1 when it is refused; only a league in state 0 passes. A
// missing league is refused without a message. The default case serves the three import events, so
// a new event that needs its own wording needs its own case.
int32_t EDIT_SCHEDULE_PAGE::refuse_outside_preseason(int32_t event) {
    const LEAGUE* league = league_of(league_id);
    if (league == nullptr) return 1;
    if (league->league_state == 0) return 0;
    switch (event) {
    case SCHEDULE_EVENT_GENERATE:
        open_message_box(PRESEASON_HELP, "Schedule generator", "Schedules can only be generated during pre-season.");
        break;
    case SCHEDULE_EVENT_CLEAR:
        open_message_box(PRESEASON_HELP, "Information", "Schedules can only be cleared during pre-season.");
        break;
    default:
        open_message_box(PRESEASON_HELP, "Schedule import", "Schedules can only be imported during pre-season.");
        break;
    }
    return 1;
}

bool EDIT_SCHEDULE_PAGE::export_to_file(const FOLDER& folder, std::string file_name) {
    const std::string extension = ".lsdl";
    // The length is tested first, because for a shorter name the unsigned subtraction would wrap
    // and compare would throw. "plan" becomes "plan.lsdl" and "plan.lsdl" stays as it is; the
    // comparison is case-sensitive, so "plan.LSDL" becomes "plan.LSDL.lsdl".
    if (file_name.size() < extension.size() || file_name.compare(file_name.size() - extension.size(), extension.size(), extension) != 0)
        file_name += extension;
    if (export_schedule(league_id, &folder, file_name.c_str())) {
        open_message_box(0, "Export Schedule", "Schedule has been written to file.");
        return true;
    }
    open_message_box(0, "Export Schedule", ("The schedule could not be written to the file " + file_name + ".").c_str());
    return false;
}

namespace {

// Where the schedule choosers start: the user's customisable data, else the world's import folder.
FOLDER schedule_chooser_start() {
    FOLDER folder;
    // The folder name is checked for being known before it is set. If either step fails, the
    // import folder of the current game is tried, and without that one a default FOLDER is
    // returned.
    if (is_known_folder_path("$MYCUSTDATA") && folder.set_path("$MYCUSTDATA")) return folder;
    const DATABASE* database = game_database();
    if (const FOLDER* import = database != nullptr ? database->get_folder(LEAGUE_FOLDER_IMPORT_EXPORT) : nullptr)
        folder = *import;
    return folder;
}

}  // namespace

// Imports one file and shows the outcome itself, success or failure, so the caller needs no
// message. The load event tells which part of the league the file is for: 0 and 1 are the sub
// leagues, -1 is the whole league.
bool EDIT_SCHEDULE_PAGE::import_schedule_file(int32_t load_event, const FOLDER& folder, const char* file_name) {
    LEAGUE* league = league_of(league_id);
    if (league == nullptr) return false;
    const int32_t sub_league = load_event == SCHEDULE_EVENT_IMPORT_FIRST_LOAD    ? 0
                               : load_event == SCHEDULE_EVENT_IMPORT_SECOND_LOAD ? 1
                                                                                 : -1;
    SCHEDULE_IMPORTER importer(league_id, sub_league, folder, file_name);
    if (importer.import()) {
        // Records the file by its part. An import for one sub league leaves the other's file name
        // alone, while one for the whole league clears the second name, since a single file now
        // serves both.
        if (sub_league == 1) {
            league->schedule_file_2 = file_name;
        } else {
            league->schedule_file_1 = file_name;
            if (sub_league == -1) league->schedule_file_2 = "";
        }
        // Runs only after the importer has succeeded, so the season's events are created with the
        // new schedule in place. On a failure neither the events nor the file names are touched
        // here.
        league->create_season_events(true);
        const char* text = sub_league == 0   ? "Schedule successfully imported for 1st sub league."
                           : sub_league == 1 ? "Schedule successfully imported for 2nd sub league."
                                             : "Schedule successfully imported.";
        open_message_box(0, "Import Schedule", text);
        return true;
    }
    std::string text = sub_league == 0   ? "Could not import schedule for 1st sub league."
                       : sub_league == 1 ? "Could not import schedule for 2nd sub league. "
                                         : "Could not import schedule. ";
    text += importer.get_error_text().c_str();
    open_message_box(30000022, "Import Schedule", text.c_str());
    return false;
}

// Takes the events of the page's own widgets and also those of the file choosers and the question
// box it opens, whose answers arrive as separate events later. Nothing is kept between a chooser's
// opening and its answer but the event number.
int32_t EDIT_SCHEDULE_PAGE::handle_page(WM_SCREEN_OBJECT* object, intptr_t event, intptr_t value) {
    DATABASE* database = game_database();
    // The selector is recognised by its pointer and not by its event. The null test matters:
    // date_selector is null when the page could not be built, and a null object would then match
    // it and be dereferenced below.
    if (object != nullptr && object == date_selector) {
        selected_date = date_selector->get_date();
        return 5;
    }
    switch (static_cast<int32_t>(event)) {
    case SCHEDULE_EVENT_TIME: {
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(object);
        SCHEDULED_GAME* game = database != nullptr ? get_scheduled_game(*database, static_cast<int32_t>(value)) : nullptr;
        uint16_t time = 0;
        // A time that does not read keeps the old one.
        if (field != nullptr && game != nullptr && parse_schedule_time(field->get_text(), time)) game->time = time;
        return 0;
    }
    case SCHEDULE_EVENT_DELETE:
        // The game is flagged and stays in the list; the refresh makes the grid leave it out.
        if (database != nullptr)
            if (auto* game = get_scheduled_game(*database, static_cast<int32_t>(value)))
                game->deleted = 1;
        request_refresh();
        return 0;
    case SCHEDULE_EVENT_TEAM:
    case SCHEDULE_EVENT_LEAGUE: {
        auto* list = dynamic_cast<WM_LIST_BOX*>(object);
        if (list == nullptr) return 0;
        // Value is the side, as given to the list when it was made; the chosen id is read from the
        // list itself.
        const auto chosen = static_cast<int32_t>(list->selected_value);
        if (event == SCHEDULE_EVENT_TEAM) {
            (value == 0 ? visiting_team : home_team) = chosen;
        } else {
            // A team of the league left behind is no longer a choice.
            (value == 0 ? visiting_league : home_league) = chosen;
            (value == 0 ? visiting_team : home_team) = 0;
        }
        // A new league needs its teams in the list below it, and these are filled only when the
        // form is built.
        request_refresh();
        return 0;
    }
    case SCHEDULE_EVENT_GAME_TYPE:
        // The type and the number of games change nothing else on the page, so storing them is
        // enough and no refresh is asked for.
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object)) game_type = static_cast<int32_t>(list->selected_value);
        return 0;
    case SCHEDULE_EVENT_GAME_COUNT:
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object)) number_of_games = static_cast<int32_t>(list->selected_value);
        return 0;
    case SCHEDULE_EVENT_SELECT_LEAGUE:
        league_id = static_cast<int32_t>(value);
        request_refresh();
        return 0;
    case SCHEDULE_EVENT_GENERATE: {
        // The refusal also covers a missing league, which is why the league fetched below is used
        // without a null test.
        if (refuse_outside_preseason(SCHEDULE_EVENT_GENERATE) != 0 || database == nullptr) return 0;
        const LEAGUE* league = database->get_league(league_id);
        const bool made = database->world->create_league_schedule(
            league_id, league->rules_schedule_games_per_team, league->start_date, league->rules_schedule_typical_series,
            league->rules_schedule_balanced != 0, league->rules_schedule_inter_league != 0, 0, true);
        if (made) {
            open_message_box(0, "Information", "Schedule generated!");
        } else {
            open_message_box(30000021, "Information", "Error - could not generate schedule!");
        }
        return 5;
    }
    case SCHEDULE_EVENT_ADD: {
        if (database == nullptr) return 0;
        // Only the home side's league is passed on. The visiting league serves the form alone, to
        // fill the list of visiting teams.
        const int32_t added = add_series_games(database->world->scheduled_games, home_league, visiting_team, home_team,
                                               static_cast<int16_t>(game_type), number_of_games, selected_date);
        // The same choice on both sides adds nothing and says nothing; a side left empty is asked for.
        if (added == 0 && visiting_team != home_team)
            open_message_box(0, "Schedule Series / Game", "Please select two different teams for the games.");
        request_refresh();
        return 0;
    }
    case SCHEDULE_EVENT_EXPORT: {
        const LEAGUE* league = league_of(league_id);
        if (league == nullptr) return 0;
        build_folder_shortcut_list();
        // The proposed name already ends in the extension, so export_to_file leaves it unchanged
        // if the user accepts it: a league abbreviated "ABC" gives "schedule_ABC.lsdl".
        const std::string proposed = std::string("schedule_") + league->abbr.c_str() + ".lsdl";
        auto* chooser = new SELECT_FILE_DIALOG(
            "Select target file for schedule export...", schedule_chooser_start(), proposed.c_str(),
            SFD_SAVE | SFD_RECENT_FOLDER, ".lsdl", "SCHEDULE", BUTTON_CHOICE{"Help", SCHEDULE_EVENT_EXPORT_HELP, 0, 0},
            BUTTON_CHOICE{"Save", SCHEDULE_EVENT_EXPORT_SAVE, 0, 0}, SCHEDULE_EVENT_EXPORT_CANCEL, 0,
            page_handle_callback);
        show_select_file_dialog(chooser, WM_AREA_MAIN);
        return 0;
    }
    case SCHEDULE_EVENT_EXPORT_SAVE: {
        SELECT_FILE_DIALOG* chooser = enclosing_select_file_dialog(object);
        if (chooser == nullptr) return 4;
        const std::string name = chooser->get_selected_name();
        // Without a name the answer is ignored and 0 is returned, not the 4 of a finished or
        // cancelled chooser.
        if (name.empty()) return 0;
        chooser->save_recent_folder();
        export_to_file(chooser->get_folder(), name);
        // The same result whether or not the file was written, as export_to_file has already told
        // the user.
        return 4;
    }
    case SCHEDULE_EVENT_IMPORT:
    case SCHEDULE_EVENT_IMPORT_FIRST:
    case SCHEDULE_EVENT_IMPORT_SECOND: {
        // Asked before the chooser opens, so the user doesn't pick a file for an import that would
        // be refused.
        if (refuse_outside_preseason(static_cast<int32_t>(event)) != 0) return 0;
        build_folder_shortcut_list();
        // Each item's chooser answers with its own "Load" and "Cancel".
        const int32_t load = static_cast<int32_t>(event) + 1;
        const int32_t cancel = event == SCHEDULE_EVENT_IMPORT ? SCHEDULE_EVENT_IMPORT_CANCEL : load + 1;
        auto* chooser = new SELECT_FILE_DIALOG("Select schedule file for import...", schedule_chooser_start(), nullptr,
                                               SFD_RECENT_FOLDER, ".lsdl", "SCHEDULE",
                                               BUTTON_CHOICE{"Help", SCHEDULE_EVENT_IMPORT_HELP, 0, 0},
                                               BUTTON_CHOICE{"Load", load, 0, 0}, cancel, 0, page_handle_callback);
        show_select_file_dialog(chooser, WM_AREA_MAIN);
        return 0;
    }
    case SCHEDULE_EVENT_IMPORT_LOAD:
    case SCHEDULE_EVENT_IMPORT_FIRST_LOAD:
    case SCHEDULE_EVENT_IMPORT_SECOND_LOAD: {
        SELECT_FILE_DIALOG* chooser = enclosing_select_file_dialog(object);
        if (chooser == nullptr) return 4;
        const std::string name = chooser->get_selected_name();
        if (name.empty()) return 0;
        chooser->save_recent_folder();
        // The load event is passed along because it alone still says which sub league was meant.
        import_schedule_file(static_cast<int32_t>(event), chooser->get_folder(), name.c_str());
        wm_refresh_all_areas();
        return 4;
    }
    case SCHEDULE_EVENT_EXPORT_HELP:
    case SCHEDULE_EVENT_IMPORT_HELP: open_help_for(nullptr, 1026); return 0;
    case SCHEDULE_EVENT_EXPORT_CANCEL:
    case SCHEDULE_EVENT_IMPORT_CANCEL:
    case SCHEDULE_EVENT_IMPORT_FIRST_CANCEL:
    case SCHEDULE_EVENT_IMPORT_SECOND_CANCEL: return 4;
    case SCHEDULE_EVENT_REPORT_GRID:
    case SCHEDULE_EVENT_REPORT_EVALUATION: {
        // The league's page of the report, written anew and shown in the web browser.
        const ZIRK_STRING name = event == SCHEDULE_EVENT_REPORT_GRID ? make_schedule_grid_report(league_id)
                                                                     : make_league_schedule_evaluation_report(league_id);
        const FOLDER* leagues = database != nullptr ? database->get_folder(LEAGUE_FOLDER_HTML_LEAGUES) : nullptr;
        // An empty name is the sign of a report that was not made. The folder is needed too,
        // because the makers return just the file's name and the address is put together from
        // both.
        if (name.is_empty() || leagues == nullptr) {
            open_message_box(0, "Error", "The report could not be written.");
            return 0;
        }
        open_in_browser(ZIRK_STRING(("file://" + leagues->get_os_path() + "/" + name.c_str()).c_str()));
        return 0;
    }
    case SCHEDULE_EVENT_CLEAR:
        // The season is checked before the question is asked; the games are deleted only when the
        // answer comes back as SCHEDULE_EVENT_CLEAR_OK.
        if (refuse_outside_preseason(SCHEDULE_EVENT_CLEAR) != 0) return 0;
        open_question_box(-1, PAGE_EVENT_NO, SCHEDULE_EVENT_CLEAR_OK, "Question", "ARE YOU SURE?\nThis will erase the schedule!");
        return 0;
    case SCHEDULE_EVENT_CLEAR_OK:
        if (database != nullptr) delete_league_games(database->world->scheduled_games, league_id, false);
        wm_refresh_all_areas();
        return 4;
    case SCHEDULE_EVENT_REBUILD:
        // A new regular season from the league's rules, refused once a game of the league was played.
        schedule_rebuild(league_id);
        return 5;
    default: return 0;
    }
}

int32_t EDIT_SCHEDULE_PAGE::monitor() {
    PAGE_REQUESTS& requests = page_requests();
    // Help opens on F1 or on a request from elsewhere, but only while no top-level object is
    // visible. Otherwise the key and the request are left untouched for the base class.
    if ((input_state.last_key == VK_F1 || requests.help) && wm_count_visible_top_level_objects() == 0) {
        // Both triggers are cleared before the help opens; left set, they would open it again on
        // the next call.
        input_state.last_key = -1;
        requests.help = false;
        open_help_for_page(this, page_id, 0);
        return 0;
    }
    return PAGE_BASE::monitor();
}
