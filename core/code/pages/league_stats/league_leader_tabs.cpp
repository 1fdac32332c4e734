// The leader tabs of the league statistics page: batting, pitching and fielding leaders (the first two
// also over projected full-season totals) and the streaks, each a board of leader boxes.
#include <string>

#include "database/database.h"
#include "framework/local_user.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "mytools/number_texts.h"
#include "pages/league_stats/league_stats_page.h"
#include "wm_skin_access.h"

// Fills the leader tabs with boxes, one for each row of a category table, laid out in a grid.
// build_leader_tab deals with the streaks first and returns; for the other tabs it settles the
// view values in LOCAL_USER, adds the menus that fit the tab and then the boxes. A box gets its
// content through a LEADER_BOX_SOURCE, whose functions fetch the players with their figures and,
// where set, the value text and the summary. Row order is box order, and the box counts in the
// loops must match the array sizes.
const LEADER_CATEGORY_ROW BATTING_LEADER_CATEGORIES[18] = {
    {"Batting Average", " AVG", 526, 3, false},      {"On-Base Percentage", " OBP", 527, 3, false},
    {"Slugging Percentage", " SLG", 528, 3, false},  {"On-Base + Slugging", " OPS", 533, 3, false},
    {"Weighted OBA", " wOBA", 532, 3, false},        {"VORP", " VORP", 536, 1, false},
    {"Hits", " Hits", 505, LEADER_INTEGER, false},   {"Doubles", " 2B", 509, LEADER_INTEGER, false},
    {"Triples", " 3B", 510, LEADER_INTEGER, false},  {"Home Runs", " HR", 511, LEADER_INTEGER, false},
    {"Runs Batted In", " RBI", 514, LEADER_INTEGER, false}, {"Runs Scored", " Runs", 515, LEADER_INTEGER, false},
    {"Stolen Bases", " SB", 512, LEADER_INTEGER, false}, {"Bases on Balls", " BB", 516, LEADER_INTEGER, false},
    {"Strikeouts", " K's", 506, LEADER_INTEGER, false}, {"Isolated Power", " ISO", 531, 3, false},
    {"Extra Base Hits", " XBH", 524, LEADER_INTEGER, false}, {"Total Bases", " TB", 507, LEADER_INTEGER, false},
};

// The last flag is true on the seven rates where a low figure is the good one, such as ERA and
// WHIP, and false on the counts, including losses and walks. Row 4, the games started, is the one
// build_leader_tab may replace, so it has to stay at that index.
const LEADER_CATEGORY_ROW PITCHING_LEADER_CATEGORIES[18] = {
    {"Earned Run Average", " ERA", 634, 2, true},      {"Wins", " Wins", 603, LEADER_INTEGER, false},
    {"Losses", " Losses", 604, LEADER_INTEGER, false}, {"Saves", " Saves", 607, LEADER_INTEGER, false},
    {"Games Started", " GS", 602, LEADER_INTEGER, false}, {"Innings Pitched", " IP", 612, LEADER_INNINGS, false},
    {"Shutouts", " SHO", 659, LEADER_INTEGER, false},  {"VORP", " VORP", 651, 1, false},
    {"Hits per 9 IP", " H/9", 646, 2, true},           {"Home Runs per 9 IP", " HR/9", 645, 2, true},
    {"Bases on Balls", " BB", 624, LEADER_INTEGER, false}, {"BB per 9 IP", " BB/9", 647, 2, true},
    {"Strikeouts", " K's", 625, LEADER_INTEGER, false}, {"K's per 9 IP", " K/9", 648, 2, false},
    {"K's per BB", " K/BB", 643, 2, false},            {"Opponents AVG", " OAVG", 637, 3, true},
    {"Walks + Hits per IP", " WHIP", 642, 2, true},    {"Fielding Independent Pitching", " FIP", 649, 2, true},
};

const LEADER_CATEGORY_ROW PITCHING_GAMES_CATEGORY = {"Games Pitched", " Games", 601, LEADER_INTEGER, false};

// Twelve rows instead of eighteen, which is why the fielding board is laid out in two rows of six
// boxes.
const LEADER_CATEGORY_ROW FIELDING_LEADER_CATEGORIES[12] = {
    {"Fielding Percentage", " PCT", 709, 3, false},     {"Total Chances", " TC", 703, LEADER_INTEGER, false},
    {"Putouts", " PO", 705, LEADER_INTEGER, false},     {"Assists", " Assists", 704, LEADER_INTEGER, false},
    {"Errors", " Errors", 706, LEADER_INTEGER, false},  {"Double Plays", " DP", 707, LEADER_INTEGER, false},
    {"Innings Played", " IP", 714, LEADER_INNINGS, false}, {"Range Factor", " Range", 710, 2, false},
    {"Zone Rating", " Runs", 720, LEADER_ZONE, false},  {"Defense Efficiency", " EFF", 719, 3, false},
    {"Runners Caught %", " CS%", 713, LEADER_PERCENT, false}, {"Passed Balls", " PB", 715, LEADER_INTEGER, false},
};

// build_leader_tab reads meaning from the row index: 0 to 7 are the season's streaks and 8 to 11
// the all-time ones, with 0 to 3, 8 and 9 belonging to hitters. Moving a row means changing those
// tests too. The all-time rows reuse the codes of season rows, so the index alone tells them
// apart.
const LEADER_CATEGORY_ROW STREAK_CATEGORIES[12] = {
    {"Hitting Streak", " Gms", 800, LEADER_INTEGER, false},
    {"Home Run Streak", " Gms", 802, LEADER_INTEGER, false},
    {"RBI Streak", " Gms", 803, LEADER_INTEGER, false},
    {"Scoring Streak", " Gms", 801, LEADER_INTEGER, false},
    {"Winning Streak", " Wins", 805, LEADER_INTEGER, false},
    {"Losing Streak", " Losses", 806, LEADER_INTEGER, false},
    {"Undefeated Streak", " Starts", 807, LEADER_INTEGER, false},
    {"Saves Streak", " Saves", 804, LEADER_INTEGER, false},
    {"All-Time Hitting Streak", " Gms", 800, LEADER_INTEGER, false},
    {"All-Time Home Run Streak", " Gms", 802, LEADER_INTEGER, false},
    {"All-Time Undefeated Streak", " Starts", 807, LEADER_INTEGER, false},
    {"All-Time Saves Streak", " Saves", 804, LEADER_INTEGER, false},
};

namespace {

// Gives 0 when there is no database or no human manager.
int32_t human_team_id() {
    const HUMAN_MANAGER* manager = gs_game_database != nullptr ? gs_game_database->current_human_manager : nullptr;
    return manager != nullptr ? manager->team_id : 0;
}

// A negative scope stands for all sub-leagues together; an index without a sub-league gives an
// empty text.
std::string scope_text(const LEAGUE& league, int32_t scope) {
    if (scope < 0) return "Combined";
    const SUB_LEAGUE* sub = league.get_sub_league(scope);
    return sub != nullptr ? sub->name.c_str() : "";
}

// The value of a streak box: the length, the caption on the leader, then the running mark of the
// season's boxes or the year the all-time streak started.
std::string streak_value_text(const LEAGUE& league, const LEADER_CATEGORY_ROW& category, bool all_time,
                              const PLAYER& player, double figure, bool leader) {
    // The figure arrives as a double, and the cast drops any fraction. A leading hitting streak of
    // 21 games that has sort_key_b at 1 becomes "21 Gms *", while the same figure further down the
    // box reads "21 *".
    std::string text = int_to_string(static_cast<int32_t>(figure)).c_str();
    if (leader) text += category.caption;
    if (!all_time) {
        if (player.sort_key_b == 1) text += " *";
    } else if (const PLAYER_STREAK* streak = player.find_best_streak(league.league_id, category.code - 800, 0)) {
        text += " (" + std::to_string(static_cast<int16_t>(streak->started.year)) + ")";
    }
    return text;
}

}  // namespace

void LEAGUE_STATS_PAGE::build_leader_tab(LEAGUE& league, int32_t tab) {
    LOCAL_USER& user = local_user();
    const int32_t gap = get_skin_constant("MIDDLE_AREA_PANEL_X_GAP");
    const int32_t width = frame->get_centre_width();
    const int32_t height = frame->get_centre_height();
    const int32_t own_team = human_team_id();
    const bool projected = tab == STATS_TAB_PROJECTED_BATTING || tab == STATS_TAB_PROJECTED_PITCHING;
    const bool batting = tab == STATS_TAB_BATTING_LEADERS || tab == STATS_TAB_PROJECTED_BATTING;
    const bool pitching = tab == STATS_TAB_PITCHING_LEADERS || tab == STATS_TAB_PROJECTED_PITCHING;
    const bool fielding = tab == STATS_TAB_FIELDING_LEADERS;
    const intptr_t owner = LEADER_MENU_CODE;

    if (tab == STATS_TAB_STREAKS) {
        // Four columns by three rows hold the twelve boxes. This tab has no menus, so nothing is
        // reserved above the boxes and their y starts at 0.
        LEADER_GRID grid = leader_grid(width, height, gap, 4, 3, 0);
        // Four boxes a row leave the room of five gaps: the boxes stand clear of the frame's right edge.
        grid.box_width = (width - 5 * gap) / 4;
        for (int32_t k = 0; k < 12; ++k) {
            const LEADER_CATEGORY_ROW& category = STREAK_CATEGORIES[k];
            const bool all_time = k >= 8;
            const bool hitting = k < 4 || k == 8 || k == 9;
            LEADER_BOX_SOURCE source;
            source.value_column = 68;
            // These functions capture locals of the loop body by reference, all_time and hitting
            // among them, so they may be called only while this pass of the loop is running.
            // Keeping a source for later use would need captures by value.
            source.fill = [&](PTRARRAY& list, std::vector<double>& figures) {
                // Season 0 asks for the all-time list; the other boxes pass the league's current
                // season year.
                league.build_leader_list(list, category.code, -1, 0, 0, all_time ? 0 : league.season_year, false,
                                         &figures);
            };
            source.value_text = [&](const PLAYER& player, double figure, bool leader) {
                return streak_value_text(league, category, all_time, player, figure, leader);
            };
            source.summary = [&](PLAYER& player) {
                // The totals are summed on the player first and the summary lines are made
                // afterwards, so the order matters. Career totals go with the all-time boxes and
                // season totals with the others.
                if (all_time) {
                    if (hitting) player.sum_career_batting_stats(league.league_id, 1, 0, 0, 0);
                    else player.sum_career_pitching_stats(league.league_id, 1, 0, 0);
                } else if (hitting) {
                    player.sum_season_batting_stats(league.league_id, 0, 0, 1, -1);
                } else {
                    player.sum_season_pitching_stats(league.league_id, 0, 0, 1, -1);
                }
                return hitting ? batting_summary_lines(player) : pitching_summary_lines(player);
            };
            // Box 6, for example, stands in column 2 of row 1.
            const int32_t x = (k % 4) * (grid.box_width + gap);
            const int32_t y = (k / 4) * (grid.box_height + gap);
            boxes.push_back(add_leader_box(*frame, category, x, y, grid.box_width, grid.box_height, grid.places, source,
                                           own_team));
        }
        return;
    }

    // The menus: scope, players, position.
    if (batting && user.leader_players == 3) user.leader_players = 0;
    // The fielding tab has no players menu, so a choice left over from another tab would filter
    // the list without the user seeing why.
    if (fielding) user.leader_players = 0;
    int32_t x = 0;
    // The scope is written back to LOCAL_USER, not just used here, so a visit to a projected tab
    // leaves the other tabs on Combined as well.
    if (projected) {
        user.leader_scope = -1;
    } else if (league.sub_leagues.get_count() < 2) {
        user.leader_scope = 0;
    } else {
        // The item values are what handle_page decodes: 3 for Combined becomes scope -1, and 1 for
        // the first sub-league becomes scope 0.
        std::vector<LEADER_MENU_ITEM> items{{"Combined", 3, false}};
        for (int32_t s = 0; s < league.sub_leagues.get_count(); ++s)
            items.push_back({scope_text(league, s), s + 1, s == 0});
        scope_menu = add_leader_menu(*frame, owner, x, "League Scope: " + scope_text(league, user.leader_scope), items);
        // x moves on only when a menu was added, so the next menu takes the free place at the left
        // on tabs without a scope menu.
        x += 300 + gap;
    }
    if (batting || pitching) {
        static const char* const batting_choices[] = {"Qualified Players", "Qualified Rookies", "All Players"};
        static const char* const pitching_choices[] = {"Qualified Starting Pitchers", "Qualified Relievers",
                                                       "Qualified Rookies", "All Pitchers"};
        const int32_t count = batting ? 3 : 4;
        const char* const* choices = batting ? batting_choices : pitching_choices;
        std::vector<LEADER_MENU_ITEM> items;
        // Values from 10 up keep these items apart from the scope items, because handle_page tells
        // the leader menus apart by value alone. The same number means different things by board:
        // 11 is the rookies for batting and the relievers for pitching.
        for (int32_t i = 0; i < count; ++i) items.push_back({choices[i], 10 + i, false});
        const int32_t choice = user.leader_players >= 0 && user.leader_players < count ? user.leader_players : 0;
        players_menu = add_leader_menu(*frame, owner, x, std::string("Players: ") + choices[choice], items);
        x += 300 + gap;
    }
    if (batting || fielding)
        position_menu = add_leader_menu(*frame, owner, x, "Position: " + leader_position_text(user.leader_position),
                                        leader_position_items());

    const int32_t box_rows = fielding ? 2 : 3;
    const LEADER_GRID grid = leader_grid(width, height, gap, 6, box_rows, 28);
    const int32_t count = fielding ? 12 : 18;
    const int32_t scope = user.leader_scope;
    // The pitching boards have no position menu, so a position left from another tab is ignored
    // and not erased.
    const int32_t position = pitching ? 0 : user.leader_position;
    const int32_t players = user.leader_players;
    for (int32_t k = 0; k < count; ++k) {
        const LEADER_CATEGORY_ROW* category = batting    ? &BATTING_LEADER_CATEGORIES[k]
                                              : pitching ? &PITCHING_LEADER_CATEGORIES[k]
                                                         : &FIELDING_LEADER_CATEGORIES[k];
        // With the relievers chosen, the fifth box ranks games pitched instead of games started.
        if (pitching && k == 4 && players == 1) category = &PITCHING_GAMES_CATEGORY;
        LEADER_BOX_SOURCE source;
        // category is copied because the pointer is local to this pass of the loop; the rest is
        // captured by reference and lives until the method returns, so the function must not be
        // called after that.
        source.fill = [&, category](PTRARRAY& list, std::vector<double>& figures) {
            league.build_leader_list(list, category->code, scope, position, players, 0, projected, &figures);
        };
        if (batting) source.summary = [](PLAYER& player) { return batting_summary_lines(player); };
        if (pitching) source.summary = [](PLAYER& player) { return pitching_summary_lines(player); };
        const int32_t bx = (k % 6) * (grid.box_width + gap);
        // The boxes begin 24 below the top to leave room above them. Box 7 lands in column 1 of
        // row 1, at y 24 plus one box height and one gap.
        const int32_t by = 24 + (k / 6) * (grid.box_height + gap);
        boxes.push_back(
            add_leader_box(*frame, *category, bx, by, grid.box_width, grid.box_height, grid.places, source, own_team));
    }
}
