// The player page's "Batting vs. Pitchers" tab (every pitcher he has faced, in name order, with links to
// the pitcher and his club) and the two streaks tabs (his running and ended batting or pitching streaks).
// Both show sorted copies: the player's own lists stay in the order the game keeps them, which the
// leader lists read.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/app_framework.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/player/player_sub_records.h"
#include "model/stats/statistics_lines.h"
#include "mytools/date_texts.h"
#include "mytools/number_texts.h"
#include "pages/player/player_page.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {

// Makes a text cell and hands it to the grid. A null from set_cell means that the grid did not
// take it, so it is deleted here; after success it must not be deleted by the caller.
void put_label(WM_GRID& grid, int32_t column, int32_t row, const std::string& text, const char* style) {
    auto* cell = new WM_SCRIPT(get_style_set(style), 0, 0, 0, 0, text.c_str());
    if (grid.set_cell(column, row, cell) == nullptr) delete cell;
}
// Makes a link cell with the same ownership rule as put_label. The code says what to open and
// value says which one, here a player id or a team id. Clicks go to the global callback, not to
// the page's own.
void put_link(WM_GRID& grid, int32_t column, int32_t row, const std::string& text, int32_t code, int32_t value) {
    auto* button = new WM_BUTTON(get_style_set("GRID_ENTRY_BUTTON"), code, global_handle_callback, 0, 0, 10, 10,
                                 text.c_str(), nullptr, value, WM_BUTTON_CLICK);
    if (grid.set_cell(column, row, button) == nullptr) delete button;
}

// The pitcher an entry names (a retired one paged in), or null.
PLAYER* faced_pitcher(const INDIVIDUAL_BATTING_STATS& entry) {
    DATABASE* db = gs_game_database;
    // Ids run from 1 to the player count inclusive: with 500 players, 500 is accepted, while 0 and
    // 501 give null.
    if (db == nullptr || entry.opponent_id < 1 || entry.opponent_id > db->players.get_count()) return nullptr;
    PLAYER* pitcher = db->get_player(entry.opponent_id);
    // A retired player is loaded before he is returned, so that the caller can sort and print him
    // like any other.
    if (pitcher != nullptr && pitcher->retired != 0) db->load_retired_player(pitcher);
    return pitcher;
}

// The wording of one streak type. The singular text is complete with its number, while the plural
// is only a suffix, starting with a blank, that follows the number.
struct STREAK_KIND {
    const char* text;
    const char* one;
    const char* many;
};
// Indexed directly by streak type, so the order is fixed: 0 to 3 are the batting streaks and 4 to
// 7 the pitching streaks. The tabs rely on this split when they pass 0 or 4 as their first type.
const STREAK_KIND streak_kinds[] = {
    {"Hitting Streak", "1 Game", " Games"},           {"Scoring Streak", "1 Game", " Games"},
    {"Home Run Streak", "1 Game", " Games"},          {"RBI Streak", "1 Game", " Games"},
    {"Saves Streak", "1 Opportunity", " Opportunities"}, {"Winning Streak", "1 Decision", " Decisions"},
    {"Losing Streak", "1 Decision", " Decisions"},    {"Undefeated Streak", "1 Game", " Games"}};

}  // namespace

// The type counts only when the leagues are equal. Types 2 and 5 in one league give -1 ascending
// and 1 descending, because the flag turns both keys round together. Equal keys give 0.
int16_t compare_player_streaks_by_league(const PLAYER_STREAK* a, const PLAYER_STREAK* b, int32_t ascending) {
    int32_t c = a->league_id != b->league_id ? (a->league_id < b->league_id ? -1 : 1) : 0;
    if (c == 0 && a->streak_id != b->streak_id) c = a->streak_id < b->streak_id ? -1 : 1;
    return static_cast<int16_t>(ascending != 0 ? c : -c);
}

// Type 0 with length 12 gives "12 Games"; a length of 1 or less takes the singular text as it
// stands. A type outside 0 to 7 gives an empty string instead of reading past the table.
std::string streak_length_text(int32_t type, int32_t length) {
    if (type < 0 || type > 7) return "";
    if (length <= 1) return streak_kinds[type].one;
    return std::to_string(length) + streak_kinds[type].many;
}

void PLAYER_TAB_BUILDER::create_player_batting_vs_pitchers_tab() {
    PLAYER* player = begin_stats_tab();
    if (player == nullptr) return;
    static const char* const captions[] = {"Opponent", "Current Team", "AB", "H", "HR", "AVG"};
    static const int16_t widths[] = {4, 4, 1, 1, 1, 1};
    WM_GRID* grid = add_stats_grid(0, 6, captions, widths, 2, "GRID_TITLE_LEFT");

    // Name order (last name, first name, id); entries whose pitcher is unknown go last, in their order.
    struct ENTRY {
        const INDIVIDUAL_BATTING_STATS* line;
        PLAYER* pitcher;
    };
    // Each line is paired with its pitcher once, so the sort does not look him up again at every
    // comparison.
    std::vector<ENTRY> entries;
    for (int32_t i = 0; i < player->lists().individual_batting_lines.get_count(); ++i) {
        const auto* line =
            static_cast<const INDIVIDUAL_BATTING_STATS*>(player->lists().individual_batting_lines.get(i));
        if (line != nullptr) entries.push_back({line, faced_pitcher(*line)});
    }
    // The null test has to come first, because the name comparison is given both pointers. Two
    // unknown pitchers compare as equal, which lets the stable sort keep their order. The name
    // comparison takes b before a; swapping them would reverse the table.
    std::stable_sort(entries.begin(), entries.end(), [](const ENTRY& a, const ENTRY& b) {
        if (a.pitcher == nullptr || b.pitcher == nullptr) return a.pitcher != nullptr && b.pitcher == nullptr;
        return compare_players_by_name(b.pitcher, a.pitcher, 1) < 0;
    });

    DATABASE* db = gs_game_database;
    // Row 0 holds the captions.
    int32_t row = 1;
    for (const ENTRY& entry : entries) {
        // Skipped before the row is advanced, so an unknown pitcher leaves no gap in the table.
        if (entry.pitcher == nullptr) continue;
        const PLAYER& pitcher = *entry.pitcher;
        put_link(*grid, 0, row, pitcher.get_full_name(false).c_str(), GLOBAL_OPEN_PLAYER, pitcher.id);
        if (pitcher.team_id > 0) {
            // The club a pitcher still names is linked, retired or not.
            put_link(*grid, 1, row,
                     pitcher.retired != 0 ? "Retired" : db->get_team_name(pitcher.team_id, true).c_str(),
                     GLOBAL_OPEN_TEAM, pitcher.team_id);
        } else {
            // Without a club there is nothing to open, so the cell is plain text instead of a
            // link.
            put_label(*grid, 1, row, pitcher.retired != 0 ? "Retired" : "Free Agent", "GRID_ENTRY_LEFT");
        }
        const INDIVIDUAL_BATTING_STATS& line = *entry.line;
        put_label(*grid, 2, row, int_to_string(line.ab).c_str(), "GRID_ENTRY_SMALL_RIGHT");
        put_label(*grid, 3, row, int_to_string(line.h).c_str(), "GRID_ENTRY_SMALL_RIGHT");
        put_label(*grid, 4, row, int_to_string(line.hr).c_str(), "GRID_ENTRY_SMALL_RIGHT");
        // With 3 hits in 10 at bats the quotient is 0.3, written to three decimals. The cast keeps
        // the division from being done in integers, and no at bats leaves the cell blank instead
        // of dividing by zero.
        put_label(*grid, 5, row,
                  line.ab > 0 ? double_to_string(static_cast<double>(line.h) / line.ab, 3).c_str() : "",
                  "GRID_ENTRY_SMALL_RIGHT");
        ++row;
    }
}

namespace {

// One section of a streaks table: its title row, its caption row and one row per streak of the types.
void write_streak_section(WM_GRID& grid, int32_t& row, const std::vector<const PLAYER_STREAK*>& streaks, bool ended,
                          int32_t first_type, int32_t columns, const int16_t* widths) {
    static const int16_t one[] = {1};
    static const char* const captions[] = {"Streak Type", "Streak", "League", "Started", "Ended"};
    // The layout is switched before the labels it applies to: one column for the section title,
    // then the table's columns for the captions and streaks. The row counter is the caller's, so
    // the next section continues right below this one.
    grid.set_row_layout(1, one);
    put_label(grid, 0, row++, ended ? "ENDED STREAKS" : "ACTIVE STREAKS", "GRID_TITLE");
    grid.set_row_layout(columns, widths);
    // Running streaks get no "Ended" caption, even when the layout has five columns; the fifth
    // then stays empty.
    for (int32_t column = 0; column < (ended ? 5 : 4); ++column) put_label(grid, column, row, captions[column], "GRID_TITLE_LEFT");
    ++row;
    DATABASE* db = gs_game_database;
    for (const PLAYER_STREAK* streak : streaks) {
        const int32_t type = streak->streak_id;
        // Keeps the four types of the player's kind: first type 4 lets 4 to 7 through. With 0 or 4
        // as first type this also keeps the index into streak_kinds in range. Any nonzero
        // has_ended is turned into true before it is compared with the section's flag.
        if (type < first_type || type > first_type + 3 || (streak->has_ended != 0) != ended) continue;
        put_label(grid, 0, row, streak_kinds[type].text, "GRID_ENTRY_LEFT");
        put_label(grid, 1, row, streak_length_text(type, streak->value), "GRID_ENTRY_LEFT");
        // A league that is not found gives a blank cell; its name is asked for only after the
        // lookup succeeds.
        put_label(grid, 2, row, db->get_league(streak->league_id) != nullptr ? db->get_league_name(streak->league_id).c_str() : " ",
                  "GRID_ENTRY_LEFT");
        put_label(grid, 3, row, date_to_string(streak->started, 2).c_str(), "GRID_ENTRY_LEFT");
        if (ended) put_label(grid, 4, row, date_to_string(streak->ended, 2).c_str(), "GRID_ENTRY_LEFT");
        ++row;
    }
}

}  // namespace

namespace {

// The streaks of a player's kind (first_type 0 batting, 4 pitching), by league and type.
void create_streaks_table(PLAYER_TAB_BUILDER& page, PLAYER& player, int32_t first_type) {
    // The width lists must have as many entries as the column count passed with them.
    static const int16_t five[] = {1, 1, 2, 1, 1};
    static const int16_t four[] = {1, 1, 2, 1};
    static const int16_t one[] = {1};
    const WM_STYLE_SET& centre = get_style_set("PANEL_FRAME_CENTRE");
    std::vector<const PLAYER_STREAK*> streaks;
    for (int32_t i = 0; i < player.lists().streaks.get_count(); ++i)
        if (const auto* streak = static_cast<const PLAYER_STREAK*>(player.lists().streaks.get(i)))
            streaks.push_back(streak);
    // Sorted once for both sections, which each pick their own streaks from it. Streaks of the
    // same league and type keep the order of the player's list.
    std::stable_sort(streaks.begin(), streaks.end(), [](const PLAYER_STREAK* a, const PLAYER_STREAK* b) {
        return compare_player_streaks_by_league(a, b, 1) < 0;
    });
    // The table takes half the page's height less the frame spacing, but at least 60: an area of
    // 600 with a spacing of 10 gives 290.
    const int32_t bottom = std::max(page.area_height() / 2 - centre.y_spacing, 60);
    const WM_STYLE_SET& cells = get_style_set("GRID_BLUE_STATS");
    // At least 1, since the height is divided by it below.
    const int32_t pitch = std::max(WM_GRID::get_grid_row_height(cells), 1);
    // The right edge is inclusive, hence the -1: from x 10 with a width of 500 it is 509. The row
    // count is what fits the height, 14 rows for 290 at a pitch of 20, and never less than one.
    WM_GRID* grid = add_framed_grid_with_rows(page.frame, page.stats_x, 0, page.stats_x + page.stats_width - 1, bottom, 1,
                                              one, std::max(1, bottom / pitch), cells, get_style_set("TABLE_SCROLLBAR"));
    int32_t row = 0;
    // The game screen's views lay the running streaks of either kind in four columns.
    const bool four_columns = first_type != 0 || page.game_screen_view();
    // The running streaks come first and leave row at the line where the ended ones start, so the
    // two calls cannot be swapped without changing the table's order.
    write_streak_section(*grid, row, streaks, false, first_type, four_columns ? 4 : 5, four_columns ? four : five);
    write_streak_section(*grid, row, streaks, true, first_type, 5, five);
    page.frame->add_child(grid, true);
    page.stats_grid = grid;
}

}  // namespace

// Type 0 starts the batting group. When begin_stats_tab gives no player, no table is built.
void PLAYER_TAB_BUILDER::create_player_hitting_streaks_tab() {
    if (PLAYER* player = begin_stats_tab()) create_streaks_table(*this, *player, 0);
}

// Type 4 starts the pitching group, which also fixes the running streaks at four columns.
void PLAYER_TAB_BUILDER::create_player_pitching_streaks_tab() {
    if (PLAYER* player = begin_stats_tab()) create_streaks_table(*this, *player, 4);
}
