// The upper bar's search: every player, coach or scout and club of the whole world whose name holds the
// searched text (ignoring case and accents; a person also by his id typed as digits), in three tables one
// above the other. A name opens its page; a right click on a person opens his action menu. Each table
// shows at most as many rows as a grid holds and ends with a row that counts the rest.
#include <algorithm>
#include <string>

#include "browser/help_engine.h"
#include "database/database.h"
#include "framework/app_framework.h"
#include "framework/page_factory.h"
#include "framework/page_links.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "mytools/enum_person_texts.h"
#include "mytools/enum_position_texts.h"
#include "mytools/enum_stats_texts.h"
#include "mytools/text_transforms.h"
#include "mytools/ui_services.h"
#include "pages/league/league_people_pages.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "zirk/data_io.h"
#include "zirk/input_keys.h"
#include "zirk/input_state.h"
#include "zirk/zirk_string.h"

namespace {

// Fills the page from a link that carries the user id and the searched text. create_page makes
// three grids, wraps each in a FIND_TABLE and walks the world's players, coaches and teams once
// each. A match first asks take_row for room, then fills its cells at the current row, and the
// loop moves the row on. finish has to come after the loop, since it writes the row that take_row
// kept back. Clicks on the names go to the global handler, while the page's own handle_page
// ignores its events.
constexpr uint32_t FIND_TITLE_WHITE = 0xFFFFFFFFu;

// One of the three tables: its grid, the next free row and the matches it had no room for.
struct FIND_TABLE {
    WM_GRID* grid = nullptr;
    // Row 0 holds the heading, so matches start at 1, and a row still at 1 in finish means that
    // nothing was listed.
    int32_t row = 1;
    int32_t left_out = 0;

    // True when the next match gets a row; the last row of the grid is kept for the count of the rest.
    bool take_row() {
        // With max_rows 100 the matches fill rows 1 to 98 and row 99 stays free for the count. Ask
        // once per match, as each refusal adds to left_out; the row itself is moved on by the
        // caller after the cells are set.
        if (row < grid->max_rows - 1) return true;
        ++left_out;
        return false;
    }
    void label(int32_t column, const char* style, const std::string& text) const {
        auto* cell = new WM_SCRIPT(get_style_set(style), 0, 0, 9, 9, text.c_str());
        // A null result means that the grid did not take the cell, which is then still owned here
        // and has to be deleted.
        if (grid->set_cell(column, row, cell) == nullptr) delete cell;
    }
    // The code tells the global handler what to do and the value on which record. Returns null
    // when the grid refused the button, so a caller must check before adding to it.
    WM_BUTTON* link(int32_t column, const std::string& text, intptr_t code, intptr_t value) const {
        auto* cell = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), code, global_handle_callback, 0, 0, 9, 9,
                                   text.c_str(), nullptr, value, WM_BUTTON_CLICK);
        if (grid->set_cell(column, row, cell) == nullptr) {
            delete cell;
            return nullptr;
        }
        return cell;
    }
    // The right click on a person's name opens his action menu.
    void person_link(int32_t column, const std::string& text, intptr_t code, intptr_t menu_code, int32_t id) const {
        // The id is stored twice, as the button's own value for the normal click and as
        // right_click_value for the menu; the two clicks differ in their code.
        if (WM_BUTTON* button = link(column, text, code, id)) {
            button->right_click_callback = global_handle_callback;
            button->right_click_user_data = menu_code;
            button->right_click_value = id;
        }
    }
    // A one-column row of its own (the table's layout comes back for the next row).
    void single_row(const std::string& text, int32_t columns, const int16_t* weights) {
        // The layout must change before the label is set, or the text would land in the first of
        // the table's several columns.
        grid->set_row_layout(1, nullptr);
        label(0, "GRID_ENTRY_LEFT", text);
        grid->set_row_layout(columns, weights);
        ++row;
    }
    // The row for an empty table, or the count of the matches left out.
    void finish(const char* none_text, const std::string& searched, int32_t columns, const int16_t* weights) {
        if (row == 1) {
            single_row(none_text + searched, columns, weights);
        } else if (left_out > 0) {
            // In Windows-1252 the character \x85 is an ellipsis. The blank behind it also ends the
            // hex escape, which would otherwise take in a following letter from a to f.
            single_row("\x85 and " + std::to_string(left_out) + " more", columns, weights);
        }
    }
};

// A hit at any position counts, the first one being 0, so "son" finds "Johnson".
bool matches(const char* name, const std::string& searched) {
    return find_text_ignore_case(name, searched.c_str()) >= 0;
}

// Compares the whole id as text: "12" finds id 12 but not 120, and "012" finds nobody because
// to_string writes no leading zeros.
bool id_matches(int32_t id, const std::string& searched) { return std::to_string(id) == searched; }

// "<league name>(<level>)" of a club's league; with level false the league's name alone.
std::string league_column(DATABASE& db, const TEAM& team, int32_t league_id, bool level) {
    std::string text = db.get_league_name(league_id).c_str();
    if (level) {
        const LEAGUE* league = db.get_league(team.league_id);
        text += "(";
        // A club whose league record is not found is shown with the text of level 0.
        text += get_league_level_string(league != nullptr ? league->league_level : 0, false).c_str();
        text += ")";
    }
    return text;
}

}  // namespace

GLOBAL_FIND_PAGE::GLOBAL_FIND_PAGE(const PAGE_LINK& link) : PAGE_BASE(GLOBAL_FIND_PAGE_ID) {
    PAGE_LINK::READER reader = link.reader();
    DATA_IO io(reader, DATA_IO::READING, 1);
    ZIRK_STRING text;
    // The same transfer function serves reading here and writing in write_to_page_link, with the
    // direction set by the DATA_IO, so both sides keep one field order. A new field of the link
    // belongs in that function.
    if (!transfer_global_find_link(io, user_id, text))
        error_msgbox("GLOBAL_FIND_PAGE::GLOBAL_FIND_PAGE - unable to read user id from page link");
    search_text = text.c_str();
}

bool GLOBAL_FIND_PAGE::write_to_page_link(PAGE_LINK& link) {
    DATA_IO io(link, DATA_IO::WRITING, 1);
    ZIRK_STRING text(search_text.c_str());
    if (!transfer_global_find_link(io, user_id, text))
        error_msgbox("GLOBAL_FIND_PAGE::write_to_page_link - unable to write search text to page link");
    return true;
}

int32_t GLOBAL_FIND_PAGE::handle_page(WM_SCREEN_OBJECT*, intptr_t, intptr_t) { return 0; }

void GLOBAL_FIND_PAGE::create_page() {
    panel_frame = new PANEL_FRAME(skin_holder(), 0, 0, std::max(get_width() - 1, 10), std::max(get_height() - 1, 10),
                                  "", nullptr, 0, -1, 0, nullptr, page_handle_callback, 0);
    add_child(panel_frame, true);
    DATABASE* db = gs_game_database;
    // Without a loaded world the page still gets its frame and its title, only no tables.
    if (db != nullptr) {
        const int32_t w = panel_frame->get_centre_width();
        const int32_t h = panel_frame->get_centre_height();
        const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
        // The lower bound of 1 keeps the division below from dividing by zero.
        const int32_t r = std::max(1, get_skin_constant("PROFILE_PANEL_ROW_HEIGHT"));
        // Rounds a third of the height down to whole rows. With h 620, gap 10 and r 20 a third is
        // 200, (200 - 1) / 20 gives 9 rows and the height is 180; the tables then span 0 to 180,
        // 190 to 370 and 380 to 619, so the last one takes the rest.
        const int32_t table_height = r * ((((h - 2 * gap) / 3) - 1) / r);
        const WM_STYLE_SET& cells = get_style_set("GRID_BLUE_STATS");
        const WM_STYLE_SET& bar = get_style_set("TABLE_SCROLLBAR");
        const auto make = [&](int32_t y1, int32_t y2, const char* heading) {
            // The grid starts with a single column so that the heading in row 0 has the full
            // width; the layouts of four or two columns are set further down, for the rows from 1
            // on.
            WM_GRID* grid = add_framed_grid(panel_frame, 0, y1, w - 1, y2, r, 1, nullptr, cells, bar);
            auto* title = new WM_SCRIPT(get_style_set("GRID_TITLE_LEFT"), 0, 0, 9, 9, heading);
            if (grid->set_cell(0, 0, title) == nullptr) delete title;
            return grid;
        };
        static const int16_t player_weights[4] = {-34, 3, 3, 3};
        static const int16_t coach_weights[4] = {2, 3, 3, 3};
        static const int16_t team_weights[2] = {1, 1};
        FIND_TABLE people{make(0, table_height, "Matching Players")};
        FIND_TABLE staff{make(table_height + gap, 2 * table_height + gap, "Matching Coaches/Scouts")};
        FIND_TABLE clubs{make(2 * table_height + 2 * gap, h - 1, "Matching Teams")};
        players = people.grid;
        coaches = staff.grid;
        teams = clubs.grid;

        people.grid->set_row_layout(4, player_weights);
        for (int32_t i = 0; i < db->players.get_count(); ++i) {
            const auto* player = db->players.get_as<PLAYER>(i);
            // Retired players are not skipped here; one without a club is listed with "Retired" in
            // the club column.
            if (player == nullptr || player->deleted != 0 || player->hidden != 0) continue;
            // Name and id are joined in one test, so a player who matches by both still gets a
            // single row.
            if (!matches(player->get_full_name(false).c_str(), search_text) && !id_matches(player->id, search_text)) continue;
            // The loop goes on when the table is full, because the remaining matches must still be
            // counted for the last row.
            if (!people.take_row()) continue;
            people.label(0, "GRID_ENTRY", get_position_string(player->get_position_or_role(), false, false).c_str());
            people.person_link(1, player->get_full_name(true).c_str(), GLOBAL_OPEN_PLAYER, GLOBAL_PLAYER_ACTIONS, player->id);
            // A team id of 0 or less means no club, and an id that finds no team is treated the
            // same way, so the branch below can use team without a further check.
            if (const TEAM* team = player->team_id > 0 ? db->get_team(player->team_id) : nullptr) {
                people.link(2, db->get_team_name(team->team_id, true).c_str(), GLOBAL_OPEN_TEAM, team->team_id);
                people.label(3, "GRID_ENTRY_LEFT", league_column(*db, *team, player->league_id, true));
            } else {
                people.label(2, "GRID_ENTRY_LEFT", player->retired != 0 ? "Retired" : "No Team");
                people.label(3, "GRID_ENTRY_LEFT", "");
            }
            // Moves on only after all four cells are set, as label and link write to the current
            // row.
            ++people.row;
        }
        people.finish("No Players found matching ", search_text, 4, player_weights);

        staff.grid->set_row_layout(4, coach_weights);
        for (int32_t i = 0; i < db->coaches.get_count(); ++i) {
            const auto* coach = db->coaches.get_as<COACH>(i);
            // Unlike the players, coaches have no hidden mark to check here, and their league
            // column further down leaves out the level.
            if (coach == nullptr || coach->deleted != 0) continue;
            if (!matches(coach->get_full_name(false).c_str(), search_text) && !id_matches(coach->id, search_text)) continue;
            if (!staff.take_row()) continue;
            staff.label(0, "GRID_ENTRY_LEFT", get_coach_role_string(coach->occupation, true).c_str());
            staff.person_link(1, coach->get_full_name(true).c_str(), GLOBAL_OPEN_COACH, GLOBAL_COACH_ACTIONS, coach->id);
            if (const TEAM* team = coach->team_id > 0 ? db->get_team(coach->team_id) : nullptr) {
                staff.link(2, db->get_team_name(team->team_id, true).c_str(), GLOBAL_OPEN_TEAM, team->team_id);
                staff.label(3, "GRID_ENTRY_LEFT", league_column(*db, *team, coach->league_id, false));
            } else {
                staff.label(2, "GRID_ENTRY_LEFT", coach->retired != 0 ? "Retired" : "No Team");
                staff.label(3, "GRID_ENTRY_LEFT", "");
            }
            ++staff.row;
        }
        staff.finish("No Coaches found matching ", search_text, 4, coach_weights);

        clubs.grid->set_row_layout(2, team_weights);
        for (int32_t i = 0; i < db->teams.get_count(); ++i) {
            const auto* team = db->teams.get_as<TEAM>(i);
            if (team == nullptr || team->inactive != 0 || team->allstar_team != 0) continue;
            const std::string name = db->get_team_name(team->team_id, true).c_str();
            // Clubs are found by name only; digits are not compared with the team id as they are
            // for persons. The name tested is the same text that the row shows.
            if (!matches(name.c_str(), search_text)) continue;
            if (!clubs.take_row()) continue;
            clubs.link(0, name, GLOBAL_OPEN_TEAM, team->team_id);
            clubs.label(1, "GRID_ENTRY_LEFT", db->get_league_name(team->league_id).c_str());
            ++clubs.row;
        }
        clubs.finish("No Teams found matching ", search_text, 2, team_weights);

        for (WM_GRID* grid : {players, coaches, teams}) panel_frame->add_child(grid, true);
    }
    if (!set_title("Search", "", ("Matches for " + search_text).c_str(), FIND_TITLE_WHITE, FIND_TITLE_WHITE))
        error_msgbox("GLOBAL_FIND_PAGE::create_page - unable to set title");
}

int32_t GLOBAL_FIND_PAGE::monitor() {
    PAGE_REQUESTS& requests = page_requests();
    // Help opens only while no top-level object is visible. Otherwise key and request are left as
    // they are and the base class handles the round.
    if ((input_state.last_key == VK_F1 || requests.help) && wm_count_visible_top_level_objects() == 0) {
        // Both triggers are cleared before the help opens, whichever one was set, so that the next
        // call does not open it again.
        input_state.last_key = -1;
        requests.help = false;
        open_help_for_page(this, GLOBAL_FIND_PAGE_ID, 0);
        return 0;
    }
    return PAGE_BASE::monitor();
}

namespace {

bool make_managers_status_page(const PAGE_LINK& link) {
    new GAME_GENERAL_MANAGER_STATUS_PAGE(link);
    return true;
}

bool make_global_find_page(const PAGE_LINK& link) {
    new GLOBAL_FIND_PAGE(link);
    return true;
}

}  // namespace

void install_league_people_pages() {
    set_page_maker(MANAGERS_STATUS_PAGE_ID, make_managers_status_page);
    set_page_maker(GLOBAL_FIND_PAGE_ID, make_global_find_page);
}
