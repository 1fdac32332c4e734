// The hot and cold tab of the league statistics page: the players of the league in a hot or cold stretch
// right now, with their totals over the stretch, in four tables.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/app_framework.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/stats/stats_spans.h"
#include "model/world/scheduled_game.h"
#include "mytools/number_texts.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/lists/player_sort_comparators.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {

// Builds four tables from a single list of players. build_hot_cold_tab collects the players whose
// stretch flags are set, sorts them by team, then walks that list again for each table, choosing
// rows by position and flag. The helpers above it turn a player into cell texts: hot_cold_values
// returns sixteen values in the order of the two caption arrays, so the captions and the values
// have to change together. Name, team and start date take columns 0 to 2, and the values follow
// from column 3.
const char* const HITTER_CAPTIONS[16] = {"G",  "AB", "R",   "H",   "2B",  "3B",  "HR",  "RBI",
                                         "BB", "K",  "SB",  "CS",  "AVG", "OBP", "SLG", "OPS"};
const char* const PITCHER_CAPTIONS[16] = {"G",  "GS", "W",   "L",   "SV",   "IP",  "HA",  "HRA",
                                          "BB", "K",  "CG",  "SHO", "K/9", "BB/9", "WHIP", "ERA"};

// When set_cell returns null the label was not placed, so it is deleted here; once placed, it must
// not be deleted by this code.
void put_text(WM_GRID& grid, int32_t column, int32_t row, const char* style, const std::string& text) {
    auto* label = new WM_SCRIPT(get_style_set(style), 0, 0, 9, 9, text.c_str());
    if (grid.set_cell(column, row, label) == nullptr) delete label;
}

std::string count_text(int32_t value) { return int_to_string(value).c_str(); }

}  // namespace

std::string hot_cold_since_text(int32_t game_id) {
    const SCHEDULED_GAME* game = find_stats_game(game_id);
    if (game == nullptr) return "";
    const CALENDAR_DATE date = game->get_date();
    return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" + std::to_string(date.year);
}

std::vector<std::string> hot_cold_values(const PLAYER& player) {
    std::vector<std::string> values;
    if (player.position == 1) {
        const PITCHING_STATS& p = player.pitching_stats();
        for (int32_t v : {p.g, p.gs, p.w, p.l, p.s}) values.push_back(count_text(v));
        // Innings are two counts joined as text, not a decimal number: ip 6 with ipf 2 gives 6.2.
        values.push_back(count_text(p.ip) + "." + count_text(p.ipf));
        for (int32_t v : {p.ha, p.hra, p.bb, p.k, p.cg, p.sho}) values.push_back(count_text(v));
        for (double v : {p.k9, p.bb9, p.whip, p.era}) values.push_back(double_to_string(v, 2).c_str());
    } else {
        const BATTING_STATS& b = player.batting_stats();
        for (int32_t v : {b.g, b.ab, b.r, b.h, b.d, b.t, b.hr, b.rbi, b.bb, b.k, b.sb, b.cs})
            values.push_back(count_text(v));
        for (double v : {b.avg, b.obp, b.slg, b.ops}) values.push_back(double_to_string(v, 3).c_str());
    }
    return values;
}

void LEAGUE_STATS_PAGE::build_hot_cold_tab(LEAGUE& league) {
    player_list.remove_all();
    // With 0 and false this is the list the sortable tab shows for All Players without the rookie
    // limit, so a player needs no qualifying total to appear.
    league.get_qualified_players(player_list, 0, false, -1);
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < player_list.get_count(); ++i) {
        PLAYER* player = player_list.get_as<PLAYER>(i);
        player->find_hot_cold_stretch(league.league_id);
        if (player->stretch_flag_a != 0 || player->stretch_flag_b != 0) players.push_back(player);
    }
    // players keeps the pointers while the list is emptied and refilled, which relies on
    // remove_all dropping entries without deleting the players. Afterwards player_list holds just
    // the players in a stretch, in table order.
    player_list.remove_all();
    // One sort serves all four tables. Being stable, it leaves players who compare equal in the
    // order the league delivered them.
    std::stable_sort(players.begin(), players.end(),
                     [](const PLAYER* a, const PLAYER* b) { return compare_players_by_team(a, b, 0) < 0; });
    for (PLAYER* player : players) player_list.add(player);

    const HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    const int32_t own_team = manager != nullptr ? manager->team_id : 0;
    const int32_t w = frame->get_centre_width();
    // Each table gets a quarter of the height, rounded down, and ends short of the next one: with
    // a height of 403, q is 100 and table 1 runs from 100 to 198.
    const int32_t q = static_cast<int16_t>(frame->get_centre_height()) / 4;
    const int32_t pitch = get_skin_constant("PROFILE_PANEL_ROW_HEIGHT");
    static const char* const titles[4] = {"HOT Hitters", "COLD Hitters", "HOT Pitchers", "COLD Pitchers"};
    hot_cold_tables.clear();
    for (int32_t k = 0; k < 4; ++k) {
        const bool pitchers = k >= 2;
        const bool hot = k % 2 == 0;
        // Three leading columns and sixteen values make 19; the pitchers' tables have one more,
        // column 19, which is filled with empty texts.
        const int32_t columns = pitchers ? 20 : 19;
        std::vector<int16_t> weights(static_cast<size_t>(columns), 1);
        weights[0] = -200;
        weights[2] = 2;
        WM_GRID* grid = add_framed_grid(frame, 0, k * q, w - 1, k * q + q - 2, pitch, columns, weights.data(),
                                        get_style_set("GRID_BLUE_STATS"), get_style_set("TABLE_SCROLLBAR"));
        put_text(*grid, 0, 0, "GRID_TITLE_LEFT", titles[k]);
        put_text(*grid, 1, 0, "GRID_TITLE_LEFT", "Team");
        put_text(*grid, 2, 0, "GRID_TITLE_LEFT", "Since");
        for (int32_t c = 0; c < 16; ++c)
            put_text(*grid, 3 + c, 0, "GRID_TITLE_SMALL_RIGHT", pitchers ? PITCHER_CAPTIONS[c] : HITTER_CAPTIONS[c]);
        if (pitchers) put_text(*grid, 19, 0, "GRID_TITLE_SMALL_RIGHT", "");
        int32_t row = 1;
        for (PLAYER* player : players) {
            // This is the same position test as in hot_cold_values, so the values match the
            // captions of the table they land in.
            if ((player->position == 1) != pitchers) continue;
            // A player with both flags set gets a row in the hot and in the cold table. Skipped
            // players do not advance row, so no gaps appear.
            if ((hot ? player->stretch_flag_a : player->stretch_flag_b) == 0) continue;
            // Without the test for 0, players with no team would be marked as the user's own
            // whenever there is no human manager, because own_team is 0 then.
            const bool own = player->team_id != 0 && player->team_id == own_team;
            const char* style = !own ? "GRID_ENTRY_BUTTON" : hot ? "GRID_ENTRY_BUTTON_RED" : "GRID_ENTRY_BUTTON_BLUE";
            auto* name = new WM_BUTTON(get_style_set(style), GLOBAL_OPEN_PLAYER, global_handle_callback, 0, 0, 9, 9,
                                       player->get_full_name(false).c_str(), nullptr, player->id, WM_BUTTON_CLICK);
            name->right_click_callback = global_handle_callback;
            name->right_click_user_data = GLOBAL_PLAYER_ACTIONS;
            name->right_click_value = player->id;
            if (grid->set_cell(0, row, name) == nullptr) delete name;
            put_text(*grid, 1, row, "GRID_ENTRY_LEFT",
                     gs_game_database != nullptr ? gs_game_database->get_team_abbreviation(player->team_id).c_str() : "");
            // The value in first_stats_year is used as a game id here, which hot_cold_since_text
            // looks up to get the date.
            put_text(*grid, 2, row, "GRID_ENTRY_LEFT", hot_cold_since_text(player->first_stats_year));
            const std::vector<std::string> values = hot_cold_values(*player);
            for (size_t c = 0; c < values.size(); ++c)
                put_text(*grid, 3 + static_cast<int32_t>(c), row, "GRID_ENTRY_SMALL_RIGHT", values[c]);
            if (pitchers) put_text(*grid, 19, row, "GRID_ENTRY_SMALL_RIGHT", "");
            ++row;
        }
        frame->add_child(grid, true);
        hot_cold_tables.push_back(grid);
    }
}
