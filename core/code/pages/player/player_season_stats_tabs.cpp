// The player page's season tables: batting and pitching by season (one row per club and level, a yearly
// total for a season split over clubs of one level, the career total, the career scaled to 162 games for
// batters, the career highs) and fielding by season and position. Every figure is a line of the player or
// a sum made by the statistics totals; the rows are written by the shared row writers.
#include <algorithm>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/player_line_sorting.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "pages/player/player_page.h"
#include "pages/player/player_stats_view.h"
#include "pages/player/stat_rows.h"
#include "wm_grid.h"
#include "wm_menu.h"

namespace {

// Shared by all three tabs, so their tables start at the same height below the menus.
constexpr int32_t MENU_TOP_GAP = 22;

// The ids 3001 to 3021 arrive through the same event as the view menu's ids from 1000, so the two
// ranges must stay apart. The ids are not in menu order: 3021 is the second entry.
void add_split_menu(PLAYER_TAB_BUILDER& page) {
    page.split_menu = page.add_stats_menu("Splits");
    page.split_menu->add_item("Regular Season", 3001, page_handle_callback, PLAYER_EVENT_STATS_CHOICE, false);
    page.split_menu->place_popup();
    page.split_menu->add_item("Postseason", 3021, page_handle_callback, PLAYER_EVENT_STATS_CHOICE, false);
    page.split_menu->place_popup();
    // A line between the season's parts and the handedness splits.
    page.split_menu->add_item("Versus Left", 3002, page_handle_callback, PLAYER_EVENT_STATS_CHOICE, true);
    page.split_menu->place_popup();
    page.split_menu->add_item("Versus Right", 3003, page_handle_callback, PLAYER_EVENT_STATS_CHOICE, false);
    page.split_menu->place_popup();
}

// An entry's id follows from its place: the first gets 1000, the third 1002. The order must
// therefore match the view numbers the tabs test, where 0 is the basic table; a new entry belongs
// at the end unless those tests change too.
void add_view_menu(PLAYER_TAB_BUILDER& page, std::initializer_list<const char*> entries) {
    page.view_menu = page.add_stats_menu("View");
    int32_t code = 1000;
    for (const char* entry : entries) {
        page.view_menu->add_item(entry, code++, page_handle_callback, PLAYER_EVENT_STATS_CHOICE, false);
        page.view_menu->place_popup();
    }
}

// The accumulations of a kind of line.
void add_line(BATTING_STATS& total, const BASIC_BATTING_STATS& line) { total.accumulate_basic_batting(line); }
void add_line(PITCHING_STATS& total, const BASIC_PITCHING_STATS& line) { total.accumulate_basic_pitching(line); }
void add_total(BATTING_STATS& total, const BATTING_STATS& other) { total.accumulate_batting(other); }
void add_total(PITCHING_STATS& total, const PITCHING_STATS& other) { total.accumulate_pitching(other); }
// Stands for OPS+ with batters and ERA+ with pitchers.
void compute_plus(BATTING_STATS& total) { total.compute_ops_plus(); }
void compute_plus(PITCHING_STATS& total) { total.compute_era_plus(); }

// The rows of the sorted lines: each line's own row, after the last line of a year and level played for
// more than one club the "Total <year>" row; the career total and the highs are gathered on the way.
template <typename TOTAL, typename LINE, typename WRITE>
void write_season_rows(const PTRARRAY& lines, TOTAL& career, TOTAL& highs, WRITE write) {
    // Holds the lines of a season split over clubs and is empty otherwise. Only neighbouring lines
    // are compared, so the list must arrive sorted with equal years and levels side by side. Two
    // lines of 2021 at one level with 300 and 200 at bats give two rows and then "Total 2021" with
    // 500. The career total is fed from the single lines alone, so the 500 is not counted twice.
    std::vector<const LINE*> group;
    int32_t group_year = 0;
    const LINE* previous = nullptr;
    // Sums the gathered lines afresh, writes the yearly row and offers the sum to the career
    // highs. The team id is 0 because the row belongs to no single club. Clearing the group is
    // what lets the next season start its own.
    auto close_group = [&]() {
        TOTAL total;
        for (const LINE* member : group) add_line(total, *member);
        total.year = static_cast<int16_t>(group_year);
        total.team_id = 0;
        const std::string label = "Total " + std::to_string(group_year);
        write(total, label.c_str());
        highs.keep_best_values(total);
        group.clear();
    };
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const auto* line = static_cast<const LINE*>(lines.get(i));
        if (line == nullptr) continue;
        if (previous != nullptr && previous->year == line->year && previous->level_id == line->level_id) {
            // A season is known to be split only at its second line, so the first is fetched back
            // here. A third line finds the group filled and adds just itself.
            if (group.empty()) group.push_back(previous);
            group.push_back(line);
            group_year = line->year;
        } else if (!group.empty()) {
            // Closed before the new line's row is written, so the total stands directly under its
            // own season.
            close_group();
        }
        // A total holding just this line, since the row writers take totals and not raw lines. The
        // plus figure is worked out first, so that the career total, the copy for the highs and
        // the row all receive it.
        TOTAL scratch;
        add_line(scratch, *line);
        compute_plus(scratch);
        add_total(career, scratch);
        TOTAL one;
        add_total(one, scratch);
        // From its second line on, a split season is left out here; its sum competes instead when
        // the group is closed.
        if (group.empty()) highs.keep_best_values(one);
        // The null label marks an ordinary club row, as opposed to a labelled total.
        write(scratch, nullptr);
        // Null entries never get here, so the next line is compared with the last real one.
        previous = line;
    }
    // No later line closes a group that ends the list, for example when the player changed clubs
    // in his latest season.
    if (!group.empty()) close_group();
}

// The league whose current season the season fielding tab shows: the player's, else his last, else the top
// league.
const LEAGUE* fielding_season_league(const PLAYER& player) {
    DATABASE* db = gs_game_database;
    // A null result is allowed: the fielding tab then lists no lines and shows an empty table.
    if (db == nullptr) return nullptr;
    if (const LEAGUE* league = db->get_league(player.league_id)) return league;
    if (const LEAGUE* league = db->get_league(player.last_league_id)) return league;
    return db->get_top_league();
}

}  // namespace

// Sets up the menus and the table, collects the lines of the chosen level and split, and has
// write_season_rows fill the season rows before the summary rows follow. If begin_stats_tab gives
// no player, nothing is built.
void PLAYER_TAB_BUILDER::create_player_batting_stats_tab(bool real_life, bool neutralized) {
    PLAYER* player = begin_stats_tab();
    if (player == nullptr) return;
    PLAYER_STATS_VIEW& choice = player_stats_view();
    // The stored choice is shared with the pitching tab, which has four views. A 2 or 3 left over
    // from there has no batting table, so it goes back to the basic one before the table is
    // picked.
    if (choice.view > 1) choice.view = 0;
    add_view_menu(*this, {"Basic Batting Stats", "Expanded Batting Stats"});
    add_level_menu();
    add_split_menu(*this);

    // Captions and widths run in parallel, and the column count passed with them must not exceed
    // either array. A new column needs an entry in both, a higher count and a matching cell in the
    // row writer.
    static const char* const basic[] = {"Split", "Team", "G",  "AB", "R",   "H",   "2B",  "3B",  "HR",  "RBI",
                                        "BB",    "K",    "SB", "CS", "AVG", "OBP", "SLG", "OPS", "OPS+"};
    static const int16_t basic_widths[] = {-90, -70, 80, 90, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100, 100};
    static const char* const expanded[] = {"Split", "Team", "GS", "SF",  "SH",   "HBP", "IBB", "GDP", "TPA",
                                           "PIT",   "TB",   "XBH", "SBP", "wOBA", "ISO", "RC",  "RC/27", "VORP"};
    static const int16_t expanded_widths[] = {-90, -70, 80, 90, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 80, 100, 100, 100};
    const bool basic_view = choice.view == 0;
    // Real-life statistics pass 18 instead of 19, which drops the last caption, OPS+.
    WM_GRID* grid = basic_view ? add_stats_grid(MENU_TOP_GAP, real_life ? 18 : 19, basic, basic_widths, 2)
                               : add_stats_grid(MENU_TOP_GAP, 18, expanded, expanded_widths, 2);

    PTRARRAY lines(32, 32);
    // The neutralized flag is tested first, so it decides the source even when real_life is set as
    // well.
    if (neutralized) {
        player->list_secondary_historical_batting_lines(lines, choice.level, choice.split);
    } else if (real_life) {
        player->list_historical_batting_lines(lines, choice.level, choice.split);
    } else {
        player->list_batting_lines(lines, 0, choice.level, choice.split);
    }
    // Has to happen before the rows are written, because split seasons are recognised only among
    // neighbours.
    lines.sort<BASIC_BATTING_STATS>(compare_stat_lines_by_year, 1);

    // Starts below the captions and runs through all the writers, so the summary rows continue
    // where the seasons stopped.
    int32_t row = 1;
    int32_t column = 0;
    // The default for highs lets write_season_rows call this with two arguments; only the career
    // highs row passes true.
    auto write = [&](const BATTING_STATS& total, const char* label, bool highs = false) {
        if (basic_view) {
            add_batting_stats_row(*grid, row, column, total, label, true, false, highs);
        } else {
            add_expanded_batting_stats_row(*grid, row, column, total, label, true, highs);
        }
    };
    BATTING_STATS career;
    BATTING_STATS highs;
    write_season_rows<BATTING_STATS, BASIC_BATTING_STATS>(lines, career, highs, write);
    grid->add_empty_row(row++);
    // The career spans clubs, so like a yearly total it carries no team.
    career.team_id = 0;
    write(career, "TOTAL");
    BATTING_STATS scaled;
    // The projection goes into its own total and needs the finished career sum. Over 324 games the
    // factor is one half, so 40 home runs become 20.
    career.project_to_162_games(scaled);
    write(scaled, "162 Game AVG");
    write(highs, "Career Highs", true);
}

// Follows the same path as the batting tab, but without a row scaled to 162 games. All four views
// have a table here, so the stored choice is only read.
void PLAYER_TAB_BUILDER::create_player_pitching_stats_tab(bool real_life, bool neutralized) {
    PLAYER* player = begin_stats_tab();
    if (player == nullptr) return;
    const PLAYER_STATS_VIEW& choice = player_stats_view();
    add_view_menu(*this, {"Basic Pitching Stats", "Opponents Batting Stats", "Expanded Pitching Stats",
                          "Expanded Pitching Stats 2"});
    add_level_menu();
    add_split_menu(*this);

    static const char* const basic[] = {"Split", "Team", "W",  "L",  "SV", "ERA", "G",    "GS",   "IP",   "HA",
                                        "R",     "ER",   "HR", "BB", "K",  "WHIP", "OAVG", "BABIP", "ERA+"};
    static const int16_t basic_widths[] = {-90, -70, 80, 80, 80, 80, 80, 80, 100, 80, 80, 80, 80, 80, 80, 120, 120, 120, 100};
    static const char* const opponents[] = {"Split", "Team", "BF", "AB", "H",  "2B",  "3B",  "HR", "BB",
                                            "HP",    "K",    "SB", "CS", "AVG", "OBP", "SLG", "OPS"};
    static const int16_t opponents_widths[] = {-90, -70, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100};
    static const char* const expanded[] = {"Split", "Team", "G",   "GS",  "QS",  "QS%", "CG", "CG%", "SHO",
                                           "RA",    "GF",   "HLD", "SVO", "SV",  "BS",  "SV%", "W%", "RS/G"};
    static const int16_t expanded_widths[] = {-90, -70, 80, 80, 80, 100, 80, 100, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100};
    static const char* const expanded2[] = {"Split", "Team", "SH",   "SF",  "GDP", "WP",  "BK", "IBB", "G/F",
                                            "P/G",   "K/BB", "RA/9", "H/9", "BB/9", "K/9", "FIP", "VORP"};
    static const int16_t expanded2_widths[] = {-90, -70, 70, 70, 80, 70, 70, 70, 90, 90, 90, 90, 90, 90, 90, 90, 90};
    // The view picks both the table below and the row writer further down, and the two must agree
    // on the columns. A further view needs a menu entry, captions with widths, a table and a case
    // in write.
    const int32_t view = choice.view;
    WM_GRID* grid = nullptr;
    switch (view) {
    // Here the caption dropped for real-life statistics is ERA+.
    case 0: grid = add_stats_grid(MENU_TOP_GAP, real_life ? 18 : 19, basic, basic_widths, 2); break;
    case 1: grid = add_stats_grid(MENU_TOP_GAP, 17, opponents, opponents_widths, 2); break;
    case 2: grid = add_stats_grid(MENU_TOP_GAP, 18, expanded, expanded_widths, 2); break;
    default: grid = add_stats_grid(MENU_TOP_GAP, 17, expanded2, expanded2_widths, 2); break;
    }

    PTRARRAY lines(32, 32);
    if (neutralized) {
        player->list_secondary_historical_pitching_lines(lines, choice.level, choice.split);
    } else if (real_life) {
        player->list_historical_pitching_lines(lines, choice.level, choice.split);
    } else {
        player->list_pitching_lines(lines, 0, choice.level, choice.split);
    }
    lines.sort<BASIC_PITCHING_STATS>(compare_stat_lines_by_year, 1);

    int32_t row = 1;
    int32_t column = 0;
    // Asked once for the whole table; the basic row writer is the only one that does not take it.
    const bool game_screen = game_screen_view();
    auto write = [&](const PITCHING_STATS& total, const char* label, bool highs = false) {
        switch (view) {
        case 0: add_pitching_stats_row(*grid, row, column, total, label, true, highs); break;
        case 1: add_opponent_batting_stats_row(*grid, row, column, total, label, true, highs, game_screen); break;
        case 2: add_expanded_pitching_stats_row(*grid, row, column, total, label, true, highs, game_screen); break;
        case 3: add_expanded_pitching_stats_2_row(*grid, row, column, total, label, true, highs, game_screen); break;
        default: break;
        }
    };
    PITCHING_STATS career;
    PITCHING_STATS highs;
    write_season_rows<PITCHING_STATS, BASIC_PITCHING_STATS>(lines, career, highs, write);
    grid->add_empty_row(row++);
    career.team_id = 0;
    write(career, "TOTAL");
    write(highs, "Career Highs", true);
}

// With career false the tab shows one league season, and real_life and neutralized have no effect.
// With career true they choose the source, neutralized first.
void PLAYER_TAB_BUILDER::create_player_fielding_stats_tab(bool career, bool real_life, bool neutralized) {
    PLAYER* player = begin_stats_tab();
    if (player == nullptr) return;
    PLAYER_STATS_VIEW& choice = player_stats_view();
    // There is a single fielding table and no view menu, so a view left by another tab is put back
    // to 0. That also resets the batting and pitching tabs, which read the same choice.
    if (choice.view > 0) choice.view = 0;
    add_level_menu();

    static const char* const captions[] = {"Year", "Pos", "Team", "G",   "GS", "IP", "TC", "PO",  "A",   "E",
                                           "DP",   "PCT", "RF",   "ZR",  "EFF", "PB", "CS", "CS%", "CERA"};
    static const int16_t widths[] = {-44, -30, -70, 80, 80, 100, 100, 80, 80, 80, 80, 100, 80, 80, 100, 60, 60, 80, 100};
    WM_GRID* grid = add_stats_grid(MENU_TOP_GAP, 19, captions, widths, 3);

    PTRARRAY lines(32, 32);
    if (!career) {
        const LEAGUE* league = fielding_season_league(*player);
        if (league != nullptr) player->list_fielding_lines(lines, league->season_year, choice.level);
    } else if (neutralized) {
        player->list_secondary_historical_fielding_lines(lines, choice.level);
    } else if (real_life) {
        player->list_historical_fielding_lines(lines, choice.level);
    } else {
        // The 0 stands where the season branch passes its year, so the career list is not tied to
        // one season.
        player->list_fielding_lines(lines, 0, choice.level);
    }
    lines.sort<BASIC_FIELDING_STATS>(compare_fielding_stat_lines_by_year, 1);
    int32_t row = 1;
    int32_t column = 0;
    // Each line becomes one row. Nothing is grouped or summed, so two clubs in one year stay two
    // rows and no career total follows.
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(lines.get(i));
        if (line == nullptr) continue;
        // Made anew for each line, so that no figures carry over into the next row.
        FIELDING_STATS total;
        total.add_basic_fielding_stats(*line);
        add_fielding_stats_row(*grid, row, column, total, game_screen_view());
    }
}
