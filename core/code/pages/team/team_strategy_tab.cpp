// The team page's overall strategy: the in-game tendencies of one cell of the strategy grid (a stretch of
// the game and a score situation, chosen program-wide) and the general manager's roster preferences,
// each a slider bound by name to the field it edits; and the menus that take the strategy from the
// staff, reset it and copy cells.
#include <algorithm>
#include <string>

#include "database/database.h"
#include "framework/panel_frame.h"
#include "framework/placeholder_page.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/lists/profile_panel.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_parts.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/engine_messages.h"

using namespace team_page_parts;

namespace {

// Indexed by the first subscript of TEAM::strategy, and the menu entries carry the same index in
// their codes, so the order of these texts must follow the order of the stored cells.
const char* const time_labels[TEAM_STRATEGY_INNING_GROUPS] = {"Inning 1 - 3", "Inning 4 - 6", "Inning 7 & 8",
                                                              "Inning 9 & Extra Innings"};
// Indexed by the second subscript of TEAM::strategy: 0 is the tie, 1 to 4 the deficits, 5 to 8 the
// leads. Reordering the texts would show a cell's values under the wrong situation; the menu's
// display order is kept apart, in the array below.
const char* const situation_labels[TEAM_STRATEGY_SITUATIONS] = {
    "Tied Ballgame",     "Trailing by 1 Run", "Trailing by 2 Runs", "Trailing by 3 Runs", "Trailing by 4+ Runs",
    "Leading by 1 Run",  "Leading by 2 Runs", "Leading by 3 Runs",  "Leading by 4+ Runs"};
// The situation menu lists the leads first.
const int32_t situation_menu_order[TEAM_STRATEGY_SITUATIONS] = {8, 7, 6, 5, 0, 1, 2, 3, 4};

// One line of the strategy grid. It names a member of STRATEGY_SETTINGS rather than an address, so
// one constant table serves whichever cell is selected when the tab is built.
struct SLIDER_ROW {
    const char* caption;
    // Null in a heading row, so the caption has to be tested before this is applied to a cell.
    int32_t STRATEGY_SETTINGS::*field;
    // Shown to the left of the slider, with the high text to its right.
    const char* low;
    const char* high;
};

// Rows 1-7, 9-15 and 17-22 of the grid; a null caption is a heading row.
const SLIDER_ROW strategy_rows[23] = {
    {nullptr, nullptr, nullptr, nullptr},
    {"Stealing Bases", &STRATEGY_SETTINGS::stealing, "Never", "Frequently"},
    {"Base-Running", &STRATEGY_SETTINGS::running, "Conservative", "Aggressive"},
    {"Use Hit & Run", &STRATEGY_SETTINGS::hit_run, "Never", "Frequently"},
    {"Use Run & Hit", &STRATEGY_SETTINGS::run_hit, "Never", "Frequently"},
    {"Sacrifice Bunt", &STRATEGY_SETTINGS::bunt, "Never", "Frequently"},
    {"Bunt for a Hit", &STRATEGY_SETTINGS::bunt_hit, "Never", "Frequently"},
    {"Use Squeeze Bunt Play", &STRATEGY_SETTINGS::squeeze, "Never", "Frequently"},
    {nullptr, nullptr, nullptr, nullptr},
    {"Pitch Around", &STRATEGY_SETTINGS::pitch_around, "Never", "Frequently"},
    {"Intentional Walk", &STRATEGY_SETTINGS::intentional_walk, "Never", "Frequently"},
    {"Hold Baserunners", &STRATEGY_SETTINGS::hold_runner, "Never", "Frequently"},
    {"Guard Lines", &STRATEGY_SETTINGS::guard_lines, "Never", "Frequently"},
    {"Play Infield In", &STRATEGY_SETTINGS::infield_in, "Never", "Frequently"},
    {"Play Corners In", &STRATEGY_SETTINGS::corners_in, "Never", "Frequently"},
    {"Use Infield Shift", &STRATEGY_SETTINGS::shift_if, "Never", "Frequently"},
    {nullptr, nullptr, nullptr, nullptr},
    {"Use Pinch Runners", &STRATEGY_SETTINGS::pinchrun, "Never", "Frequently"},
    {"Pinch-Hit for Position Players", &STRATEGY_SETTINGS::pinchhit_pos, "Never", "Frequently"},
    {"Pinch-Hit for Pitchers", &STRATEGY_SETTINGS::pinchhit_pitch, "Never", "Frequently"},
    {"Hook Starting Pitchers", &STRATEGY_SETTINGS::hook_start, "Quick", "Slow"},
    {"Hook Relievers", &STRATEGY_SETTINGS::hook_relief, "Quick", "Slow"},
    {"Favor L/R Matchup", &STRATEGY_SETTINGS::lr_matchup, "Don't Care", "Prefer"},
};

// A roster preference, bound like a strategy row but to a member of TEAM itself: there is one
// value for the whole team, not one per inning group and situation.
struct ROSTER_ROW {
    const char* left;
    const char* right;
    int32_t TEAM::*field;
};
// No heading entry here, unlike strategy_rows: entry r goes to grid row r + 1, below the title
// row.
const ROSTER_ROW roster_rows[5] = {
    {"Favor Veterans", "Favor Prospects", &TEAM::favor_veterans_to_prospects},
    {"Favor Pitching", "Favor Hitting", &TEAM::favor_pitching_to_hitting},
    {"Favor Defense", "Favor Offense", &TEAM::favor_defense_to_offense},
    {"Favor Speed", "Favor Power", &TEAM::favor_speed_to_power},
    {"Favor AVG", "Favor OBP", &TEAM::favor_avg_to_obp},
};

// Makes a drop-down menu 20 high, with no items yet. The right edge is inclusive, hence the -1: x
// = 0 and width = 200 cover 0 to 199. The caller adds the items, then hands the menu to the panel.
WM_MENU* view_menu(const char* caption, int32_t x, int32_t width) {
    auto* menu = new WM_MENU(x, 0, x + width - 1, 19, get_style_set("PANEL_BUTTON_MENU"), caption, WM_PLACE_BELOW,
                             get_style_set("PANEL_MENU_POPUP"), &get_style_set("PANEL_MENU_ITEM"),
                             &get_style_set("PANEL_MENU_ITEM_ALTERNATE"), &get_style_set("PANEL_MENU_SEPARATOR"), nullptr,
                             nullptr, nullptr);
    if (menu == nullptr) fatal_error_exit("TEAM_PAGE::create_team_strategy_tab - unable to create the %s menu", caption);
    menu->set_image(get_skin_image("MENU_ARROW_DOWN"));
    return menu;
}

}  // namespace

// Builds the tab for the one cell chosen in the page settings. The sliders receive addresses
// inside the team's own data, so the team must outlive them, and showing another cell means
// building the tab again with sliders bound to that cell.
void TEAM_PAGE::build_strategy_tab() {
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    // Without rights the tab is one grid row with a message. The return comes before any menu or
    // slider is made, so nothing on the tab can change the team's strategy.
    if (!has_rights()) {
        const int16_t one[1] = {1};
        WM_GRID* grid = framed_table(*panel_frame, 0, 0, w - 1, 40, 1, one, 1, "GRID_BLUE");
        grid->set_cell(0, 0, label("GRID_TITLE", "You cannot see the strategy of a team you have no control over!"));
        strategy_grid = grid;
        return;
    }
    // The database and its world are tested before the setting is read; if either is absent,
    // coaching counts as off and the two "Ask" items are left out.
    const bool coaching = gs_game_database != nullptr && gs_game_database->world != nullptr &&
                          gs_game_database->world->coaching_system_enabled != 0;
    WM_MENU* action = new_bottom_menu("Action", 120);
    if (coaching) {
        action->add_item("Ask Manager for Strategy ", 0, page_handle_callback, TEAM_EVENT_MANAGER_STRATEGY, false);
        action->add_item("Ask Bench Coach for Strategy ", 0, page_handle_callback, TEAM_EVENT_COACH_STRATEGY, false);
    }
    // Needs no staff, so it is offered whether or not the coaching system is on.
    action->add_item("Reset Strategy", 0, page_handle_callback, TEAM_EVENT_RESET_STRATEGY, false);
    action_menu = action;
    WM_MENU* copy = new_bottom_menu("Copy / Paste", 120);
    copy->add_item("Copy", 0, page_handle_callback, TEAM_EVENT_COPY_STRATEGY, false);
    // The enabled state is fixed when the menu is built. Copying ends in a refresh request, and
    // handle_strategy_event tests the same flag again before it pastes.
    if (WM_BUTTON* paste = copy->add_item("Paste", 0, page_handle_callback, TEAM_EVENT_PASTE_STRATEGY, false))
        paste->set_enabled(strategy_clipboard_filled != 0);
    copy->add_item("Copy current strategy to all times & situations", 0, page_handle_callback,
                   TEAM_EVENT_STRATEGY_TO_ALL, true);
    copy->add_item("Copy current strategy to all times", 0, page_handle_callback, TEAM_EVENT_STRATEGY_TO_TIMES, false);
    copy->add_item("Copy current strategy to all situations", 0, page_handle_callback, TEAM_EVENT_STRATEGY_TO_SITUATIONS,
                   false);
    // On this tab the member clear_menu holds the Copy / Paste menu.
    clear_menu = copy;
    WM_MENU* files = new_bottom_menu("Import/Export", 120);
    files->add_item("Import Strategy from File", 0, page_handle_callback, TEAM_EVENT_IMPORT_STRATEGY, false);
    files->add_item("Export Strategy", 0, page_handle_callback, TEAM_EVENT_EXPORT_STRATEGY, false);
    file_menu = files;

    TEAM_PAGE_SETTINGS& settings = team_page_settings();
    // The stored selection is used as an array index, so it is forced into the grid first: a time
    // of -1 becomes 0, a situation of 12 becomes 8. handle_strategy_event clamps the same way, so
    // its commands act on the cell that is shown here.
    const int32_t time = std::clamp(settings.selected_strategy_time, 0, TEAM_STRATEGY_INNING_GROUPS - 1);
    const int32_t situation = std::clamp(settings.selected_score_situation, 0, TEAM_STRATEGY_SITUATIONS - 1);
    const auto self = reinterpret_cast<intptr_t>(this);
    WM_MENU* times = view_menu("Game Strategy Time", 0, 200);
    // The code is 200 plus the time index, giving 200 to 203 for the four inning groups, below the
    // situation codes that start at 220. The page's address goes along as the callback's integer
    // argument.
    for (int32_t t = 0; t < TEAM_STRATEGY_INNING_GROUPS; ++t) times->add_item(time_labels[t], 200 + t, handle_callback, self, false);
    panel_frame->add_child(times, true);
    strategy_time_menu = times;
    const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    WM_MENU* situations = view_menu("Game Score Situation", 200 + gap, 200);
    // The code carries the stored situation index, not the place in the menu: the first item
    // listed is situation 8, "Leading by 4+ Runs", with code 228, while "Tied Ballgame" comes
    // fifth with code 220.
    for (int32_t s : situation_menu_order) situations->add_item(situation_labels[s], 220 + s, handle_callback, self, false);
    panel_frame->add_child(situations, true);
    strategy_situation_menu = situations;
    // Ends each of the three headings; for time 0 and situation 0 it reads "Inning 1 - 3; Tied
    // Ballgame".
    const std::string selection = std::string(time_labels[time]) + "; " + situation_labels[situation];

    // A reference, not a copy: the sliders below take addresses inside it, and with a local copy
    // they would point at a variable that is gone once the tab is built.
    STRATEGY_SETTINGS& cell = team->strategy[time][situation];
    const int16_t weights[4] = {5, 3, 6, 3};
    // The strategy grid gets three fifths of the width and the roster grid the rest after the gap.
    // With w = 1000 the first covers 0 to 599 and the second starts at 600 + gap.
    const int32_t split = w * 3 / 5;
    // Starts at 24 to leave room for the two menus, which occupy 0 to 19. The 23 rows are the
    // entries of strategy_rows, headings included.
    WM_GRID* grid = framed_table(*panel_frame, 0, 24, split - 1, h - 1, 4, weights, 23, "GRID_BLUE_STATS");
    strategy_grid = grid;
    for (int32_t row = 0; row < 23; ++row) {
        const SLIDER_ROW& line = strategy_rows[row];
        if (line.caption == nullptr) {
            // The headings are picked by row number: 0, 8, and otherwise 16. Adding a row to
            // strategy_rows or moving one means adjusting these numbers as well as the row count
            // 23.
            const char* heading = row == 0 ? "Game Strategy for " : row == 8 ? "Pitching & Defensive Strategy for "
                                                                             : "Substitution Strategy for ";
            grid->add_label_row(row, (heading + selection).c_str(), get_style_set("GRID_TITLE_LEFT"));
            continue;
        }
        grid->set_cell(0, row, label("PANEL_PROFILE_LABEL", line.caption));
        grid->set_cell(1, row, label("GRID_ENTRY", line.low));
        // The row's member pointer is applied to the chosen cell to get the address the slider
        // works on; row 1 gives &cell.stealing. The range runs from -5 to 5 around a neutral 0.
        grid->set_cell(2, row, new PANEL_SLIDER(&(cell.*line.field), -5, 5, 0));
        grid->set_cell(3, row, label("GRID_ENTRY", line.high));
    }
    const int16_t thirds[3] = {1, 1, 1};
    // The height allows 22 for each of six rows, the title and five preferences: 24 + 132 puts the
    // bottom edge at 156.
    WM_GRID* roster = framed_table(*panel_frame, split + gap, 24, w - 1, 24 + 6 * 22, 3, thirds, 6, "GRID_BLUE_STATS");
    roster_strategy_grid = roster;
    roster->add_label_row(0, "Overall Roster Strategy", get_style_set("GRID_TITLE_LEFT"));
    for (int32_t r = 0; r < 5; ++r) {
        roster->set_cell(0, r + 1, label("GRID_ENTRY_LEFT", roster_rows[r].left));
        // These values run from -10 to 10, twice the span of the cell sliders. They belong to the
        // team, so they stay the same whichever time and situation are selected.
        roster->set_cell(1, r + 1, new PANEL_SLIDER(&(team->*roster_rows[r].field), -10, 10, 0));
        roster->set_cell(2, r + 1, label("GRID_ENTRY_RIGHT", roster_rows[r].right));
    }
}

// Carries out a menu command on the team's strategy. It returns -1 for an event it does not know,
// 0 when there was nothing to take or paste, and 5 after a change or a copy, with a refresh
// requested; import and export return the result of handle_file_exchange_event.
int32_t TEAM_PAGE::handle_strategy_event(int32_t event) {
    TEAM_PAGE_SETTINGS& settings = team_page_settings();
    const int32_t time = std::clamp(settings.selected_strategy_time, 0, TEAM_STRATEGY_INNING_GROUPS - 1);
    const int32_t situation = std::clamp(settings.selected_score_situation, 0, TEAM_STRATEGY_SITUATIONS - 1);
    // Taken by value, so the fills below have a source that stays fixed while they overwrite the
    // grid, including the cell it came from.
    const STRATEGY_SETTINGS current = team->strategy[time][situation];
    switch (event) {
    case TEAM_EVENT_MANAGER_STRATEGY:
    case TEAM_EVENT_COACH_STRATEGY: {
        const bool manager = event == TEAM_EVENT_MANAGER_STRATEGY;
        const int32_t id = team->staff[manager ? TEAM_STAFF_MANAGER : TEAM_STAFF_BENCH_COACH];
        // An empty staff slot (an id of 0 or less), an absent database and an id with no coach all
        // end as null here and get the same message, leaving the team unchanged.
        const COACH* coach = id > 0 && gs_game_database != nullptr ? gs_game_database->get_coach(id) : nullptr;
        if (coach == nullptr) {
            open_message_box(manager ? 30000037 : 30000038, "Information",
                             manager ? "You have no manager!" : "You have no bench coach!");
            return 0;
        }
        // A coach has a single strategy, so every cell receives the same values and any
        // differences between times and situations are lost.
        for (auto& row : team->strategy) std::fill(row, row + TEAM_STRATEGY_SITUATIONS, coach->strategy);
        // The team-wide preferences come along too, whichever cell is selected. The pitcher and
        // hitter counts have no slider on this tab, yet they are replaced as well.
        team->num_pitchers = coach->num_pitchers;
        team->num_hitters = coach->num_hitters;
        team->favor_speed_to_power = coach->favor_speed_to_power;
        team->favor_avg_to_obp = coach->favor_avg_to_obp;
        team->favor_defense_to_offense = coach->favor_defense_to_offense;
        team->favor_pitching_to_hitting = coach->favor_pitching_to_hitting;
        team->favor_veterans_to_prospects = coach->favor_veterans_to_prospects;
        break;
    }
    case TEAM_EVENT_RESET_STRATEGY:
        // Each cell gets a freshly made STRATEGY_SETTINGS, so the reset values are whatever
        // defaults that type defines.
        for (auto& row : team->strategy) std::fill(row, row + TEAM_STRATEGY_SITUATIONS, STRATEGY_SETTINGS());
        team->num_pitchers = team->num_hitters = 0;
        team->favor_speed_to_power = team->favor_avg_to_obp = team->favor_defense_to_offense = 0;
        team->favor_pitching_to_hitting = team->favor_veterans_to_prospects = 0;
        break;
    case TEAM_EVENT_STRATEGY_TO_ALL:
        for (auto& row : team->strategy) std::fill(row, row + TEAM_STRATEGY_SITUATIONS, current);
        break;
    case TEAM_EVENT_STRATEGY_TO_TIMES:
        // Keeps the situation and varies the time. With time 1 and situation 3 selected, [0][3],
        // [1][3], [2][3] and [3][3] take the values of [1][3].
        for (auto& row : team->strategy) row[situation] = current;
        break;
    case TEAM_EVENT_STRATEGY_TO_SITUATIONS:
        // Keeps the time and varies the situation: with time 1 selected, [1][0] to [1][8] are
        // filled.
        std::fill(team->strategy[time], team->strategy[time] + TEAM_STRATEGY_SITUATIONS, current);
        break;
    case TEAM_EVENT_COPY_STRATEGY:
        strategy_clipboard = current;
        // Set together with the contents, since the Paste item and the paste case below both rely
        // on this flag to tell a copied strategy from an empty clipboard.
        strategy_clipboard_filled = 1;
        break;
    case TEAM_EVENT_PASTE_STRATEGY:
        if (strategy_clipboard_filled == 0) return 0;
        team->strategy[time][situation] = strategy_clipboard;
        break;
    case TEAM_EVENT_IMPORT_STRATEGY:
    // Leaves the switch with its own return, so the state keeping and refresh below are not run
    // from here.
    case TEAM_EVENT_EXPORT_STRATEGY: return handle_file_exchange_event(event);
    default: return -1;
    }
    // Reached only by the cases that break. The player list's state is kept first, before the
    // refresh is asked for.
    keep_team_player_list_state();
    request_refresh();
    return 5;
}
