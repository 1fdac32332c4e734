// The team page's "Batting Leaders", "Pitching Leaders" and "Fielding Leaders" tabs: a grid of leader
// boxes, one per statistic, over the team's leader lists of the current season. The boxes are the league
// statistics page's; the lists are the team's own. The pitching tab chooses its pitchers and the fielding
// tab its position with a menu above the grid; both choices are the program-wide ones of every leader view.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "framework/local_user.h"
#include "framework/panel_frame.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_leaders.h"
#include "pages/league_stats/league_stats_page.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_parts.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"

using namespace team_page_parts;

namespace {

constexpr int32_t POSITION_ITEM_BASE = 20;  // the position menu's values: 20 + the position, 20 "Combined"

const char* const pitcher_choices[4] = {"Qualified Starting Pitchers", "Qualified Relievers", "Qualified Rookies",
                                        "All Pitchers"};

// The team's own box of fielding independent pitching reads in runs per nine innings.
const LEADER_CATEGORY_ROW TEAM_FIP_CATEGORY = {"Fielding Independent Pitching", " R/9", 649, 2, true};

int32_t leaders_user_team_id() {
    const HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    return manager != nullptr ? manager->team_id : 0;
}

}  // namespace

void TEAM_PAGE::build_leaders_tab(int32_t tab) {
    LOCAL_USER& user = local_user();
    const bool batting = tab == TEAM_TAB_BATTING_LEADERS;
    const bool pitching = tab == TEAM_TAB_PITCHING_LEADERS;
    const bool fielding = tab == TEAM_TAB_FIELDING_LEADERS;
    const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t width = panel_frame->get_centre_width();
    const int32_t height = panel_frame->get_centre_height();
    leader_boxes.clear();
    // The players' totals the lists sum belong to the team's league: without it there is nothing to show.
    const LEAGUE* league = gs_game_database != nullptr ? gs_game_database->get_league(team->league_id) : nullptr;
    if (league == nullptr) {
        const int16_t one[1] = {1};
        WM_GRID* grid = framed_table(*panel_frame, 0, 0, width - 1, 40, 1, one, 1, "GRID_BLUE_FILL_LINES");
        grid->add_label_row(0, "The team's league cannot be found.", get_style_set("GRID_TITLE_LEFT"));
        leaders_notice = grid;
        return;
    }
    if (fielding) user.leader_players = 0;
    const int32_t players = pitching && user.leader_players >= 0 && user.leader_players < 4 ? user.leader_players : 0;
    const int32_t position = fielding && user.leader_position >= 0 && user.leader_position <= 9 ? user.leader_position : 0;
    if (pitching) {
        std::vector<LEADER_MENU_ITEM> items;
        for (int32_t i = 0; i < 4; ++i) items.push_back({pitcher_choices[i], i, false});
        leaders_menu = add_leader_menu(*panel_frame, TEAM_EVENT_LEADER_PLAYERS, 0,
                                       std::string("Players: ") + pitcher_choices[players], items);
    }
    if (fielding)
        leaders_menu = add_leader_menu(*panel_frame, TEAM_EVENT_LEADER_POSITION, 0,
                                       "Position: " + leader_position_text(position), leader_position_items());

    const int32_t box_rows = fielding ? 2 : 3;
    const int32_t menu_margin = batting ? 0 : 28;
    const int32_t top = batting ? 0 : 24;
    const LEADER_GRID grid = leader_grid(width, height, gap, 6, box_rows, menu_margin);
    // A holder too small for a box shows none.
    if (grid.box_width < 1 || grid.box_height < 1) return;
    const int32_t own_team = leaders_user_team_id();
    const int32_t count = fielding ? 12 : 18;
    // The lists sum each player's totals for the team into his scratch totals; other views read those
    // as they left them, so they are put back when the boxes are made.
    struct SCRATCH {
        PLAYER* player;
        BATTING_STATS batting;
        PITCHING_STATS pitching;
        FIELDING_STATS fielding;
    };
    std::vector<SCRATCH> kept;
    const PTRARRAY& all = gs_game_database->players;
    for (int32_t i = 0; i < all.get_count(); ++i)
        if (PLAYER* player = all.get_as<PLAYER>(i); player != nullptr && player->has_line_for_team_year(team->team_id, league->season_year))
            kept.push_back(
                {player, player->batting_stats(), player->pitching_stats(), player->fielding_stats()});
    for (int32_t k = 0; k < count; ++k) {
        const LEADER_CATEGORY_ROW* category = batting    ? &BATTING_LEADER_CATEGORIES[k]
                                              : pitching ? &PITCHING_LEADER_CATEGORIES[k]
                                                         : &FIELDING_LEADER_CATEGORIES[k];
        if (pitching && k == 4 && players == 1) category = &PITCHING_GAMES_CATEGORY;
        if (pitching && category->code == TEAM_FIP_CATEGORY.code) category = &TEAM_FIP_CATEGORY;
        const int32_t bx = (k % 6) * (grid.box_width + gap);
        const int32_t by = top + (k / 6) * (grid.box_height + gap);
        // Runners caught and passed balls belong to catchers: another position gets their empty frame.
        if (fielding && k >= 10 && position != 0 && position != POSITION_CATCHER) {
            WM_SCRIPT* empty = label("BOX_STATS", "");
            empty->move_to(bx, by);
            empty->resize(grid.box_width, grid.box_height);
            panel_frame->add_child(empty, true);
            continue;
        }
        LEADER_BOX_SOURCE source;
        TEAM& shown = *team;
        const int32_t kind = pitching ? players : 0;
        const int32_t at = fielding ? position : 0;
        source.fill = [&shown, category, kind, at](PTRARRAY& list, std::vector<double>& figures) {
            build_team_leader_list(shown, list, category->code, at, kind, 0, &figures);
        };
        if (batting) source.summary = [](PLAYER& player) { return batting_summary_lines(player); };
        if (pitching) source.summary = [](PLAYER& player) { return pitching_summary_lines(player); };
        // A team's innings are told apart by their outs too: 100.2 and 100.1 do not share a number.
        source.rank_outs = true;
        leader_boxes.push_back(
            add_leader_box(*panel_frame, *category, bx, by, grid.box_width, grid.box_height, grid.places, source, own_team));
    }
    for (const SCRATCH& scratch : kept) {
        scratch.player->batting_stats() = scratch.batting;
        scratch.player->pitching_stats() = scratch.pitching;
        scratch.player->fielding_stats() = scratch.fielding;
    }
}

int32_t TEAM_PAGE::handle_leaders_event(int32_t event, int32_t value) {
    LOCAL_USER& user = local_user();
    if (event == TEAM_EVENT_LEADER_PLAYERS && value >= 0 && value < 4) user.leader_players = value;
    if (event == TEAM_EVENT_LEADER_POSITION && value >= POSITION_ITEM_BASE && value <= POSITION_ITEM_BASE + 9)
        user.leader_position = value - POSITION_ITEM_BASE;
    request_refresh();
    return 0;
}
