// The team page's seven-day lineups: the week from today, each weekday with its opponent and his
// probable starter, a lineup and a starting pitcher planned for it, and the settings that tell the games
// when to use the plans.
#include <algorithm>
#include <string>

#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_chart_edits.h"
#include "model/world/world.h"
#include "model/world/world_services.h"
#include "mytools/enum_codes.h"
#include "mytools/enum_position_texts.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_parts.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"

using namespace team_page_parts;

namespace {

// Index 0 is Sunday, whereas the calendar's day of the week counts from 1 for Sunday; the offset
// calculations add 1 to the index for that reason.
const char* const weekday_names[TEAM_DAYS_OF_WEEK] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

WORLD* shown_world() { return gs_game_database != nullptr ? gs_game_database->world : nullptr; }

// The id is checked against the number of teams before the lookup, so an opponent id of 0 or one
// out of range gives null, which the tab shows as an off-day.
TEAM* team_of(int32_t id) {
    return gs_game_database != nullptr && id > 0 && id <= gs_game_database->teams.get_count()
               ? gs_game_database->get_team(id)
               : nullptr;
}

// The regular lineup a weekday's game asks for: by the opponent starter's hand and the designated hitter.
int32_t matching_lineup(const TEAM& team, int32_t day) {
    // Index 0 is against right-handers without the designated hitter, 1 against left-handers
    // without, 2 against right-handers with and 3 against left-handers with. Both flags are
    // written by build_seven_day_tab, so the result reflects the last time the tab was built for
    // the team.
    return (team.day_lineup_vs_rhp[day] != 0 ? 0 : 1) + (team.day_lineup_uses_dh[day] != 0 ? 2 : 0);
}

// Empties the lineup and the starter but leaves the handedness and designated hitter flags, which
// describe the game and not the plan.
void clear_day(TEAM& team, int32_t day) {
    std::fill(team.day_lineups[day], team.day_lineups[day] + TEAM_LINEUP_SLOTS, LINEUP_SLOT());
    team.day_starters[day] = 0;
}

// One table drives both the list boxes and their events: the member pointer says which byte of the
// team a row shows and changes. A further row also needs the row count of five raised in the
// builder and space in the settings grid, where the buttons sit at fixed rows 7 and 8.
struct SETTING_ROW {
    const char* caption;
    const char* yes;
    const char* no;
    int32_t event;
    uint8_t TEAM::*field;
};
const SETTING_ROW setting_rows[5] = {
    {"Use 7-day lineups", "YES", "No, use normal lineups", TEAM_EVENT_USE_DAY_LINEUPS, &TEAM::use_day_lineups},
    {"Allow use of alternative lineup", "YES, if handedness doesn't match", "No, stick to daily lineups",
     TEAM_EVENT_ALTERNATIVE_LINEUP, &TEAM::allow_alternative_lineup},
    {"Allow use of depth chart", "YES, allow starting subs", "No starting subs allowed", TEAM_EVENT_DEPTH_CHART_STARTS,
     &TEAM::allow_depth_chart_subs},
    {"Sit starting pitcher if tired", "YES, allow SP sub", "No, force start", TEAM_EVENT_SIT_TIRED_STARTER,
     &TEAM::sit_tired_day_starter},
    {"Clear lineup after use", "YES", "No", TEAM_EVENT_CLEAR_AFTER_USE, &TEAM::clear_day_lineup_after_use},
};

WM_BUTTON* small_button(const char* caption, int32_t event, int32_t value, int32_t width, bool enabled) {
    auto* button = new WM_BUTTON(get_style_set("PANEL_BUTTON_SMALL"), event, page_handle_callback, 0, 0, width - 1, 17,
                                 caption, nullptr, value, WM_BUTTON_CLICK);
    button->set_enabled(enabled);
    return button;
}

}  // namespace

// Moves a player to a spot as one all-or-nothing step. He is removed from the day first, so that
// moving him within the day does not list him twice; if the spot then refuses him, the saved
// lineup and starter are put back and false is returned. A bad day or player id returns false
// before anything is touched.
bool put_into_day_lineup(TEAM& team, int32_t day, int32_t player_id, int32_t spot) {
    if (day < 0 || day >= TEAM_DAYS_OF_WEEK || player_id <= 0) return false;
    LINEUP_SLOT kept[TEAM_LINEUP_SLOTS];
    std::copy(team.day_lineups[day], team.day_lineups[day] + TEAM_LINEUP_SLOTS, kept);
    const int32_t kept_starter = team.day_starters[day];
    remove_from_day_lineup(team, day, player_id);
    if (set_day_lineup_spot(team, day, player_id, spot)) return true;
    std::copy(kept, kept + TEAM_LINEUP_SLOTS, team.day_lineups[day]);
    team.day_starters[day] = kept_starter;
    return false;
}

// Lays out the tab and also updates the team: for each game day it stores the opposing starter's
// hand and whether the designated hitter is used. The fill and paste buttons rely on those values
// and on seven_day_has_game, so this has to run before their events are handled.
void TEAM_PAGE::build_seven_day_tab() {
    const bool rights = has_rights();
    WORLD* world = shown_world();
    const int32_t w = panel_frame->get_centre_width();
    const int32_t h = panel_frame->get_centre_height();
    const int32_t upper = std::max(h / 2 - 60, 40);

    // The compact list of the active roster on the left (its kind fixed), the settings on the right.
    SMALL_LIST_STATE& roster_state = team_page_settings().seven_day_roster;
    // Written on each build and before the panel is created, so a different kind left in the
    // stored state cannot show up here.
    roster_state.list_kind = SMALL_LIST_ACTIVE_ROSTER;
    seven_day_roster_list =
        new SMALL_PLAYER_LIST_PANEL(0, 0, std::max(w / 2 - 3, 10), std::max(upper - 1, 10), team, &roster_state, 0);
    seven_day_roster_list->lock_kind();
    panel_frame->add_child(seven_day_roster_list, true);
    const int16_t halves[2] = {1, 1};
    // One row per skin row height, and never fewer than the nine rows it holds (it has no scroll bar).
    const int32_t settings_rows = std::max(upper / std::max(get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"), 1), 9);
    WM_GRID* settings =
        framed_table(*panel_frame, w / 2, 0, w - 1, upper - 1, 2, halves, settings_rows, "GRID_BLUE_LINES_FILL_LINES");
    seven_day_settings_grid = settings;
    settings->set_cell(0, 0, label("GRID_TITLE_LEFT", "7-Day Lineups Settings"));
    settings->set_cell(1, 0, label("GRID_TITLE_LEFT", ""));
    for (int32_t r = 0; r < 5; ++r) {
        const SETTING_ROW& row = setting_rows[r];
        settings->set_cell(0, r + 1, label("PANEL_PROFILE_LABEL", row.caption));
        WM_LIST_BOX* box = choice_box(page_handle_callback, row.event, 0);
        box->add_item(row.yes, 1, false);
        box->add_item(row.no, 0, false);
        box->select_value(team->*row.field != 0 ? 1 : 0, true);
        box->set_enabled(rights);
        settings->set_cell(1, r + 1, box);
    }
    // A free row below the settings, then the two buttons.
    settings->set_cell(0, 7, small_button("Clear all Lineups", TEAM_EVENT_CLEAR_DAY_LINEUPS, 0, 140, rights));
    settings->set_cell(1, 7, label("GRID_ENTRY", ""));
    settings->set_cell(0, 8, small_button("Auto-fill all lineups", TEAM_EVENT_FILL_DAY_LINEUPS, 0, 140, rights));
    settings->set_cell(1, 8, label("GRID_ENTRY", ""));

    // The weekday panels: the seven days from today, each under its own weekday.
    const CALENDAR_DATE today = world != nullptr ? world->current_date : CALENDAR_DATE();
    const int32_t today_weekday = today.get_day_of_week();
    // The 12 pixels are the six gaps of 2 between seven panels. A width of 712 gives panels of 100
    // starting at 0, 102 and so on up to 612.
    const int32_t panel_width = (w - 12) / TEAM_DAYS_OF_WEEK;
    const int32_t top = upper + 4;
    for (int32_t d = 0; d < TEAM_DAYS_OF_WEEK; ++d) {
        // Days until this weekday comes next, from 0 to 6. If today is Wednesday (4), Wednesday
        // gives 0, Saturday 7 - 4 = 3, and Sunday 1 - 4 = -3, which becomes 4. The panels
        // therefore stay in weekday order while their dates wrap into the next week.
        int32_t offset = d + 1 - today_weekday;
        if (offset < 0) offset += 7;
        CALENDAR_DATE date = today;
        date.add_days(offset);
        const int32_t x = d * (panel_width + 2);
        const std::string title = std::string(weekday_names[d]) + ", " + std::to_string(date.month) + "/" +
                                  std::to_string(date.day) + "/" + std::to_string(date.year);
        WM_SCRIPT* heading = label(offset == 0 ? "VERDANA_RED_BOLD_SMALL" : "VERDANA_BLACK_SMALL", title);
        heading->move_to(x, top);
        heading->resize(panel_width, 16);
        panel_frame->add_child(heading, true);
        seven_day_titles[d] = heading;

        // Right-handed is the assumption until a starter is known, and it stays in place on an
        // off-day or when the opponent's starter cannot be named.
        team->day_lineup_vs_rhp[d] = 1;
        uint8_t home = 0;
        const int32_t opponent_id =
            world != nullptr ? find_team_game_on_date(world->scheduled_games, date, team->team_id, home) : 0;
        TEAM* opponent = team_of(opponent_id);
        if (opponent == nullptr) {
            // An off-day ends here, without a lineup grid or buttons. The flag is what later tells
            // the auto-fill to clear this day instead of filling it.
            seven_day_has_game[d] = 0;
            WM_SCRIPT* off = label("VERDANA_BLACK_BOLD_SMALL", "Off-day!");
            off->move_to(x, top + 18);
            off->resize(panel_width, 16);
            panel_frame->add_child(off, true);
            continue;
        }
        seven_day_has_game[d] = 1;
        WM_SCRIPT* versus = label("VERDANA_BLACK_BOLD_SMALL", std::string(home != 0 ? "vs " : "at ") + opponent->name.c_str());
        versus->move_to(x, top + 18);
        versus->resize(panel_width, 16);
        panel_frame->add_child(versus, true);
        std::string hand;
        WM_SCREEN_OBJECT* starter_line = nullptr;
        if (const PLAYER* starter = shown_player(opponent->get_probable_starter(offset))) {
            // Just the value 2 counts as left-handed; any other value is treated as right-handed,
            // here and in the starter's caption further down.
            hand = starter->throws == 2 ? "vs. LHP" : "vs. RHP";
            team->day_lineup_vs_rhp[d] = starter->throws == 2 ? 0 : 1;
            starter_line = new WM_BUTTON(get_style_set("VERDANA_BLUE_SMALL_BUTTON"), GLOBAL_OPEN_PLAYER,
                                         global_handle_callback, 0, 0, panel_width - 1, 15,
                                         (hand + " " + starter->get_short_name(true).c_str()).c_str(), nullptr,
                                         starter->id, WM_BUTTON_CLICK);
        } else {
            starter_line = label("VERDANA_BLACK_SMALL", "Unknown Starter");
            starter_line->resize(panel_width, 16);
        }
        starter_line->move_to(x, top + 34);
        panel_frame->add_child(starter_line, true);
        // Whether the designated hitter bats is decided by the home club's league and sub-league,
        // so for an away game the opponent's rule applies and not this team's.
        const TEAM& home_team = home != 0 ? *team : *opponent;
        const LEAGUE* league =
            gs_game_database != nullptr && home_team.league_id > 0 ? gs_game_database->get_league(home_team.league_id)
                                                                   : nullptr;
        team->day_lineup_uses_dh[d] = league != nullptr && league->sub_league_uses_dh(home_team.sub_league_id) ? 1 : 0;

        // The day's lineup, its starting pitcher and its two buttons.
        // The bats in a fixed 14 pixels; the name and the position box share the rest.
        const int16_t weights[3] = {-14, 10, 4};
        // The heading, the opponent and his starter fill the 52 pixels above. The eleven rows of
        // 15 pixels hold the lineup slots, the starting pitcher caption and the pitcher himself,
        // with 4 pixels to spare.
        const int32_t grid_top = top + 52;
        const int32_t grid_bottom = grid_top + 11 * 15 + 4;
        WM_GRID* grid =
            framed_table(*panel_frame, x, grid_top, x + panel_width - 1, grid_bottom, 3, weights, 11, "GRID_WHITE");
        seven_day_grids[d] = grid;
        for (int32_t slot = 0; slot < TEAM_LINEUP_SLOTS; ++slot) {
            const LINEUP_SLOT& spot = team->day_lineups[d][slot];
            if (PLAYER* player = shown_player(spot.player_id)) {
                player->lineup_mark = 1;
                static const char* const bats[] = {"", "R", "L", "S"};
                grid->set_cell(0, slot, label("VERDANA_BLACK_SMALL_LEFT", player->bats <= 3 ? bats[player->bats] : ""));
                WM_BUTTON* button =
                    player_button("VERDANA_BLUE_SMALL_BUTTON", *player, player->get_short_name(false).c_str(), d + 1);
                grid->set_cell(1, slot, button);
                seven_day_slot_buttons[d][slot] = button;
                // The box's value packs day and slot into one number, day times ten plus slot plus
                // one: Tuesday (2) and slot 3 give 24, which the handler splits into 2 and 4 - 1 =
                // 3. This works as long as a day has no more than nine slots.
                WM_LIST_BOX* box = new WM_LIST_BOX(
                    get_style_set("DIALOG_LIST_BOX_ITEM"), get_style_set("DIALOG_LIST_BOX_POPUP"),
                    get_style_set("VERDANA_BLUE_BOLD_SMALL_BUTTON"), &get_style_set("DIALOG_LIST_BOX_ITEM_ALTERNATE"), 0,
                    0, 39, 14, page_handle_callback, TEAM_EVENT_DAY_POSITION, d * 10 + slot + 1);
                box->add_item("-", 0, false);
                // The list starts at the catcher and includes the designated hitter just on days
                // that use one, so the flag has to be set before this point.
                const int32_t last = team->day_lineup_uses_dh[d] != 0 ? POSITION_DESIGNATED_HITTER : POSITION_RIGHT_FIELD;
                for (int32_t q = POSITION_CATCHER; q <= last; ++q)
                    box->add_item(get_position_string(q, false, false).c_str(), q, false);
                box->select_value(spot.position, true);
                box->set_enabled(rights);
                grid->set_cell(2, slot, box);
            } else {
                // An empty slot gets a plain label kept in its own array, apart from the buttons
                // of filled slots, and has no position box because there is no player to place.
                grid->set_cell(0, slot, label("VERDANA_BLACK_SMALL_LEFT", ""));
                WM_SCRIPT* empty = label("VERDANA_BLACK_SMALL_LEFT", "");
                grid->set_cell(1, slot, empty);
                seven_day_slot_labels[d][slot] = empty;
                grid->set_cell(2, slot, label("VERDANA_BLACK_SMALL_LEFT", ""));
            }
        }
        grid->add_label_row(TEAM_LINEUP_SLOTS, "Starting Pitcher:", get_style_set("VERDANA_BLACK_BOLD_SMALL"));
        if (PLAYER* starter = shown_player(team->day_starters[d])) {
            const std::string caption =
                std::string(starter->throws == 2 ? "L" : "R") + "HP " + starter->get_short_name(false).c_str();
            WM_BUTTON* button = player_button("VERDANA_BLUE_SMALL_BUTTON", *starter, caption, d + 1);
            grid->set_cell(0, TEAM_LINEUP_SLOTS + 1, label("VERDANA_BLACK_SMALL_LEFT", ""));
            grid->set_cell(1, TEAM_LINEUP_SLOTS + 1, button);
            grid->set_cell(2, TEAM_LINEUP_SLOTS + 1, label("VERDANA_BLACK_SMALL_LEFT", ""));
            seven_day_starter_buttons[d] = button;
        } else {
            WM_SCRIPT* empty = label("VERDANA_BLACK_SMALL_LEFT", "Drag&Drop SP here.");
            grid->set_cell(0, TEAM_LINEUP_SLOTS + 1, label("VERDANA_BLACK_SMALL_LEFT", ""));
            grid->set_cell(1, TEAM_LINEUP_SLOTS + 1, empty);
            grid->set_cell(2, TEAM_LINEUP_SLOTS + 1, label("VERDANA_BLACK_SMALL_LEFT", ""));
            seven_day_starter_labels[d] = empty;
        }
        // Day events carry the weekday plus one, and the buttons for the whole week carry 0; the
        // handler subtracts one and rejects whatever falls outside the week.
        WM_BUTTON* clear = small_button("Clear Lineup", TEAM_EVENT_CLEAR_DAY_LINEUP, d + 1, panel_width, rights);
        clear->move_to(x, grid_bottom + 3);
        panel_frame->add_child(clear, true);
        // The caption names the pitcher's hand alone, but the lineup that is pasted also depends
        // on the designated hitter flag through matching_lineup.
        const char* paste = team->day_lineup_vs_rhp[d] == 0 ? "Paste LU vs. LHP" : "Paste LU vs. RHP";
        WM_BUTTON* paste_button = small_button(paste, TEAM_EVENT_PASTE_DAY_LINEUP, d + 1, panel_width, rights);
        paste_button->move_to(x, grid_bottom + 23);
        panel_frame->add_child(paste_button, true);
        seven_day_paste_buttons[d] = paste_button;
    }
}

// Returns 0 for events it deals with, even when their value is rejected, and -1 for events that
// are not its own. Settings are matched first and return without a refresh, since the list box
// already shows the new choice.
int32_t TEAM_PAGE::handle_seven_day_event(WM_SCREEN_OBJECT* object, int32_t event, int32_t value) {
    for (const SETTING_ROW& row : setting_rows) {
        if (row.event != event) continue;
        auto* box = dynamic_cast<WM_LIST_BOX*>(object);
        if (box != nullptr) team->*row.field = box->selected_value == 1 ? 1 : 0;
        return 0;
    }
    const int32_t day = value - 1;
    switch (event) {
    case TEAM_EVENT_CLEAR_DAY_LINEUPS:
        for (int32_t d = 0; d < TEAM_DAYS_OF_WEEK; ++d) clear_day(*team, d);
        break;
    case TEAM_EVENT_FILL_DAY_LINEUPS:
        for (int32_t d = 0; d < TEAM_DAYS_OF_WEEK; ++d) {
            // Days without a game are emptied, so an old plan does not linger there. The others
            // receive a copy of the matching regular lineup; later edits to either one do not
            // affect the other.
            if (seven_day_has_game[d] == 0) {
                clear_day(*team, d);
                continue;
            }
            const WORLD* world = shown_world();
            // Must give the same offset as the builder, because the probable starter is asked for
            // by days ahead and would otherwise belong to another date.
            int32_t offset = d + 1 - (world != nullptr ? world->current_date.get_day_of_week() : 1);
            if (offset < 0) offset += 7;
            std::copy(team->lineups[matching_lineup(*team, d)], team->lineups[matching_lineup(*team, d)] + TEAM_LINEUP_SLOTS,
                      team->day_lineups[d]);
            team->day_starters[d] = team->get_probable_starter(offset);
        }
        break;
    case TEAM_EVENT_CLEAR_DAY_LINEUP:
        if (day < 0 || day >= TEAM_DAYS_OF_WEEK) return 0;
        clear_day(*team, day);
        break;
    case TEAM_EVENT_PASTE_DAY_LINEUP:
        if (day < 0 || day >= TEAM_DAYS_OF_WEEK) return 0;
        // Pasting replaces the lineup slots alone and keeps the planned starting pitcher, unlike
        // the auto-fill, which sets both.
        std::copy(team->lineups[matching_lineup(*team, day)],
                  team->lineups[matching_lineup(*team, day)] + TEAM_LINEUP_SLOTS, team->day_lineups[day]);
        break;
    case TEAM_EVENT_DAY_POSITION: {
        const int32_t d = value / 10;
        const int32_t slot = value % 10 - 1;
        auto* box = dynamic_cast<WM_LIST_BOX*>(object);
        if (box == nullptr || d < 0 || d >= TEAM_DAYS_OF_WEEK || slot < 0 || slot >= TEAM_LINEUP_SLOTS) return 0;
        LINEUP_SLOT& spot = team->day_lineups[d][slot];
        // Choosing the dash removes the position but leaves the player in his slot. A real
        // position goes through set_day_lineup_position, which is given the player's id and not
        // the slot number.
        if (box->selected_value == 0) {
            spot.position = 0;
        } else {
            set_day_lineup_position(*team, d, static_cast<int32_t>(box->selected_value), spot.player_id);
        }
        break;
    }
    default: return -1;
    }
    // Reached after a lineup event that passed its checks; rejected values and unknown events have
    // already returned. The refresh is needed because the slots, captions and boxes are set up
    // while the tab is built.
    keep_team_player_list_state();
    request_refresh();
    return 0;
}
