// The player page's splits tabs: this season broken down by situation, one row per split type that has
// plate appearances (games for the pitching tab), narrowed to one opposing club and crossed with a second
// split. The batter's own, the pitcher's own and every batter's plate appearances against the pitcher.
#include <string>

#include "database/database.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "mytools/enum_stats_texts.h"
#include "pages/player/player_page.h"
#include "pages/player/player_stats_view.h"
#include "pages/player/stat_rows.h"
#include "wm_grid.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "wm_skin_access.h"

namespace {

// The menu row takes up pixels 0 to 19 and the caption 22 to 41, so the grid can start at 43. The
// three tabs share these positions.
constexpr int32_t CAPTION_TOP = 22;
constexpr int32_t GRID_TOP = CAPTION_TOP + 21;

// Decides the view entries, the range of second splits and the caption's wording. The data behind
// the rows is chosen in each tab's own method.
enum class SPLITS_KIND { BATTING, PITCHING, OPPONENTS };

// Types 22 to 24 are kept out of the second-split menus, and the batting and pitching tabs drop
// their rows once a club is chosen.
bool is_season_total(int32_t type) { return type >= 22 && type <= 24; }

// The code's range alone tells choose_player_stats which choice to set, so a new menu needs a
// range of its own there.
void add_choice(WM_MENU& menu, const std::string& text, int32_t code, bool separator) {
    menu.add_item(text.c_str(), code, page_handle_callback, PLAYER_EVENT_STATS_CHOICE, separator);
    menu.place_popup();
}

// The view, level, team and second-split menus, then the caption line.
void add_splits_menus(PLAYER_TAB_BUILDER& page, const PLAYER& player, SPLITS_KIND kind) {
    // The menus stand side by side in the order they are added, because add_stats_menu moves the
    // insertion point to the right each time. An entry's code is 1000 plus the view number the tab
    // tests: 1002 gives view 2, the pitching tab's expanded table. A new entry therefore needs a
    // matching branch in that tab.
    page.view_menu = page.add_stats_menu("View");
    if (kind == SPLITS_KIND::BATTING) {
        add_choice(*page.view_menu, "Basic Batting Stats", 1000, false);
        add_choice(*page.view_menu, "Expanded Batting Stats", 1001, false);
    } else if (kind == SPLITS_KIND::PITCHING) {
        add_choice(*page.view_menu, "Basic Pitching Stats", 1000, false);
        add_choice(*page.view_menu, "Opponents Batting Stats", 1001, false);
        add_choice(*page.view_menu, "Expanded Pitching Stats", 1002, false);
        add_choice(*page.view_menu, "Expanded Pitching Stats 2", 1003, false);
    } else {
        add_choice(*page.view_menu, "Basic Opponents Batting Stats", 1000, false);
        add_choice(*page.view_menu, "Expanded Opponents Batting Stats", 1001, false);
    }
    page.add_level_menu();

    DATABASE* db = gs_game_database;
    page.team_menu = page.add_stats_menu(kind == SPLITS_KIND::BATTING ? "Batting vs. Team" : "Pitching vs. Team");
    // The code 10000 sets versus_team to 0, which turns the club filter off. Like the clubs'
    // codes, it also sets the level back to 0.
    add_choice(*page.team_menu, "All Teams Combined", 10000, false);
    PTRARRAY teams(32, 32);
    player.list_opponent_teams(teams);
    const char* versus = kind == SPLITS_KIND::PITCHING ? "Vs. " : "Versus ";
    bool first_team = true;
    for (int32_t i = 0; i < teams.get_count(); ++i) {
        const auto* team = static_cast<const TEAM*>(teams.get(i));
        // A null entry is passed over before first_team is cleared, so the separator still goes to
        // the first club really added.
        if (team == nullptr) continue;
        // A line between "All Teams Combined" and the clubs.
        add_choice(*page.team_menu, versus + std::string(db->get_team_name(team->team_id).c_str()),
                   10000 + team->team_id, first_team);
        first_team = false;
    }

    page.split_menu = page.add_stats_menu("Double Splits");
    if (kind == SPLITS_KIND::PITCHING) {
        // A second split of 0 or 1 counts as none, so type 1's text can stand here under 4000.
        // Types 2 and 3 are not offered in this list, which ends at 30 like the pitching tab's
        // rows.
        add_choice(*page.split_menu, get_stats_split_string(1).c_str(), 4000, false);
        for (int32_t type = 4; type <= 30; ++type)
            if (!is_season_total(type)) add_choice(*page.split_menu, get_stats_split_string(type).c_str(), 4000 + type, false);
    } else {
        // Runs as far as the row loops of the batting and opponents tabs. The highest code, 4072,
        // stays inside the 4000 to 4099 range that choose_player_stats accepts for second splits.
        for (int32_t type = 1; type <= 72; ++type)
            if (!is_season_total(type)) add_choice(*page.split_menu, get_stats_split_string(type).c_str(), 4000 + type, false);
    }
}

// "Selected View : " and what the rows are narrowed to.
std::string splits_caption(SPLITS_KIND kind) {
    const PLAYER_STATS_VIEW& choice = player_stats_view();
    const bool pitching = kind == SPLITS_KIND::PITCHING;
    std::string text = "Selected View : ";
    // The club is tested first; picking a club or a level from the menus clears the other, so
    // naming one of them is enough. With no club and level 0 the batting text ends in "Batting at
    // All Levels".
    if (choice.versus_team > 0) {
        text += pitching ? "Pitching against " : "Batting against ";
        text += gs_game_database->get_team_name(choice.versus_team).c_str();
    } else {
        text += pitching ? "Pitching at " : "Batting at ";
        text += choice.level == 0 ? "All" : get_league_level_string(choice.level, false).c_str();
        text += " Levels";
    }
    if (choice.double_split > 1) text += std::string(" - Double Split: ") + get_stats_split_string(choice.double_split).c_str();
    return text;
}

}  // namespace

// Each row comes from one request to the player, who leaves the sums for that split in his own
// batting_stats(); the row writer reads them from there before the next request. The shared
// choices supply the club, second split and level.
void PLAYER_TAB_BUILDER::create_player_batting_splits_tab() {
    PLAYER* player = begin_stats_tab();
    if (player == nullptr) return;
    PLAYER_STATS_VIEW& choice = player_stats_view();
    // The view number is shared with the pitching tab, which has four views. Arriving here with
    // view 3 falls back to the basic table, and the change is kept in the shared choices.
    if (choice.view > 1) choice.view = 0;
    add_splits_menus(*this, *player, SPLITS_KIND::BATTING);
    frame->add_child(new WM_SCRIPT(get_style_set("GRID_TITLE"), stats_x, CAPTION_TOP, stats_x + stats_width - 1,
                                   CAPTION_TOP + 19, splits_caption(SPLITS_KIND::BATTING).c_str()),
                     true);

    static const char* const basic[] = {"Split", "G",  "AB", "R",  "H",   "2B",  "3B",  "HR", "RBI",
                                        "BB",    "K",  "SB", "CS", "AVG", "OBP", "SLG", "OPS"};
    // Captions and widths are matched by position, so both arrays need as many entries as the
    // column count passed to add_stats_grid, and their order must follow the cells the row writer
    // fills.
    static const int16_t basic_widths[] = {-160, 80, 90, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100};
    static const char* const expanded[] = {"Split", "GS",  "SF",  "SH",   "HBP", "IBB", "GDP", "TPA",  "PIT",
                                           "TB",    "XBH", "SBP", "wOBA", "ISO", "RC",  "RC/27", "VORP"};
    static const int16_t expanded_widths[] = {-160, 80, 90, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 80, 100, 100, 100};
    const bool basic_view = choice.view == 0;
    WM_GRID* grid = basic_view ? add_stats_grid(GRID_TOP, 17, basic, basic_widths, 1)
                               : add_stats_grid(GRID_TOP, 17, expanded, expanded_widths, 1);
    // Row 0 holds the captions. The loop itself never changes row or column; they are handed to
    // the row writers for that.
    int32_t row = 1;
    int32_t column = 0;
    for (int32_t type = 1; type <= 72; ++type) {
        if (choice.versus_team > 0 && is_season_total(type)) continue;
        // The club comes before the second split and the level comes last; the opponents tab's
        // summing call takes them in another order.
        player->get_batting_stats_for_span(type, 0, choice.versus_team, choice.double_split, choice.level);
        const BATTING_STATS& total = player->batting_stats();
        // Splits without a plate appearance get no row, so a filter that matches nothing leaves
        // just the captions.
        if (total.pa <= 0) continue;
        const char* label = get_stats_split_string(type).c_str();
        if (basic_view) {
            add_batting_stats_row(*grid, row, column, total, label, false, false);
        } else {
            add_expanded_batting_stats_row(*grid, row, column, total, label, false);
        }
    }
    // Without this the player would keep the sums of the last split type asked for, filters
    // included, as his batting totals.
    player->batting_stats() = BATTING_STATS{};
}

// Works like the batting tab on pitching_stats(), but with four tables and no limit on the view: a
// number of 3 or more takes the last table.
void PLAYER_TAB_BUILDER::create_player_pitching_splits_tab() {
    PLAYER* player = begin_stats_tab();
    if (player == nullptr) return;
    const PLAYER_STATS_VIEW& choice = player_stats_view();
    add_splits_menus(*this, *player, SPLITS_KIND::PITCHING);
    frame->add_child(new WM_SCRIPT(get_style_set("GRID_TITLE"), stats_x, CAPTION_TOP, stats_x + stats_width - 1,
                                   CAPTION_TOP + 19, splits_caption(SPLITS_KIND::PITCHING).c_str()),
                     true);

    static const char* const basic[] = {"Split", "W",  "L",  "SV", "ERA", "G",    "GS",   "IP",   "HA",
                                        "R",     "ER", "HR", "BB", "K",   "WHIP", "OAVG", "BABIP"};
    static const int16_t basic_widths[] = {-160, 80, 80, 80, 100, 80, 80, 100, 80, 80, 80, 80, 80, 80, 120, 120, 120};
    static const char* const opponents[] = {"Split", "BF", "AB", "H",  "2B",  "3B",  "HR",  "BB",
                                            "HP",    "K",  "SB", "CS", "AVG", "OBP", "SLG", "OPS"};
    static const int16_t opponents_widths[] = {-160, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100};
    static const char* const expanded[] = {"Split", "G",  "GS",  "QS",  "QSP", "CG", "CGP", "SHO",
                                           "RA",    "GF", "HLD", "SVO", "SV",  "BS", "SVP"};
    static const int16_t expanded_widths[] = {-160, 80, 80, 80, 100, 80, 100, 80, 80, 80, 80, 80, 80, 80, 100};
    static const char* const expanded2[] = {"Split", "SH",   "SF",  "GDP",  "WP",  "BK",  "IBB", "G/F",
                                            "P/G",   "K/BB", "RA/9", "H/9", "BB/9", "K/9", "FIP", "VORP"};
    static const int16_t expanded2_widths[] = {-160, 70, 70, 80, 70, 70, 70, 90, 90, 90, 90, 90, 90, 90, 90, 90};
    const int32_t view = choice.view;
    WM_GRID* grid = nullptr;
    // This switch and the one in the row loop must stay in step, because the writer chosen there
    // fills the columns laid out here.
    switch (view) {
    case 0: grid = add_stats_grid(GRID_TOP, 17, basic, basic_widths, 1); break;
    case 1: grid = add_stats_grid(GRID_TOP, 16, opponents, opponents_widths, 1); break;
    case 2: grid = add_stats_grid(GRID_TOP, 15, expanded, expanded_widths, 1); break;
    default: grid = add_stats_grid(GRID_TOP, 16, expanded2, expanded2_widths, 1); break;
    }
    int32_t row = 1;
    int32_t column = 0;
    // Pitching splits stop at type 30, where the batting rows go on to 72.
    for (int32_t type = 1; type <= 30; ++type) {
        if (choice.versus_team > 0 && is_season_total(type)) continue;
        player->get_pitching_stats_for_span(type, 0, choice.versus_team, choice.double_split, choice.level);
        const PITCHING_STATS& total = player->pitching_stats();
        // Games decide here instead of plate appearances, so a pitcher who appeared without
        // retiring anyone still gets his row.
        if (total.g <= 0) continue;
        const char* label = get_stats_split_string(type).c_str();
        switch (view) {
        case 0: add_pitching_stats_row(*grid, row, column, total, label, false); break;
        case 1: add_opponent_batting_stats_row(*grid, row, column, total, label, false, false, game_screen_view()); break;
        case 2: add_expanded_pitching_stats_row(*grid, row, column, total, label, false, false, game_screen_view()); break;
        default: add_expanded_pitching_stats_2_row(*grid, row, column, total, label, false, false, game_screen_view()); break;
        }
    }
    player->pitching_stats() = PITCHING_STATS{};
}

// Turns the question round: the lines are not the player's own but those of the batters who faced
// him, gathered once from their at-bat lists and then summed anew for each split type.
void PLAYER_TAB_BUILDER::create_player_opponents_batting_splits_tab() {
    PLAYER* player = begin_stats_tab();
    if (player == nullptr) return;
    PLAYER_STATS_VIEW& choice = player_stats_view();
    // As on the batting tab, a view number above 1 left by the pitching tab goes back to the basic
    // table.
    if (choice.view > 1) choice.view = 0;
    add_splits_menus(*this, *player, SPLITS_KIND::OPPONENTS);
    frame->add_child(new WM_SCRIPT(get_style_set("GRID_TITLE"), stats_x, CAPTION_TOP, stats_x + stats_width - 1,
                                   CAPTION_TOP + 19, splits_caption(SPLITS_KIND::OPPONENTS).c_str()),
                     true);

    static const char* const basic[] = {"Split", "G",  "AB", "R",  "H",   "2B",  "3B",  "HR",  "RBI",
                                        "BB",    "K",  "SB", "CS", "AVG", "OBP", "SLG", "OPS", "OPS+"};
    static const int16_t basic_widths[] = {-160, 80, 90, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100, 100};
    // Each column captioned by what the expanded writer puts there (TB and VORP included).
    static const char* const expanded[] = {"Split", "GS",  "SF",  "SH",   "HBP", "IBB", "GDP", "TPA",  "PIT",
                                           "TB",    "XBH", "SBP", "wOBA", "ISO", "RC",  "RC/27", "VORP"};
    static const int16_t expanded_widths[] = {-160, 80, 90, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100, 100};
    // The game screen's view: a narrower "AVG", and the expanded table ends at "RC" with the pitches as "NP".
    static const int16_t game_basic_widths[] = {-160, 80, 90, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100};
    static const char* const game_expanded[] = {"Split", "GS", "SF",  "SH",  "HBP",  "IBB", "GDP", "TPA",
                                                "NP",    "TB", "XBH", "SBP", "wOBA", "ISO", "RC"};
    static const int16_t game_expanded_widths[] = {-160, 80, 90, 80, 80, 80, 80, 80, 80, 80, 80, 100, 100, 100, 100};
    const bool game = game_screen_view();
    const bool basic_view = choice.view == 0;
    WM_GRID* grid = basic_view ? add_stats_grid(GRID_TOP, 18, basic, game ? game_basic_widths : basic_widths, 1)
                    : game     ? add_stats_grid(GRID_TOP, 15, game_expanded, game_expanded_widths, 1)
                               : add_stats_grid(GRID_TOP, 17, expanded, expanded_widths, 1);

    // Every loaded player's plate appearances against this pitcher, each marked with its batter.
    PTRARRAY faced(256, 256);
    DATABASE* db = gs_game_database;
    // This walks the at-bats of the whole player list, so it is done once before the loop over 72
    // types and not inside it.
    for (int32_t i = 0; i < db->players.get_count(); ++i) {
        const auto* batter = static_cast<const PLAYER*>(db->players.get(i));
        if (batter == nullptr) continue;
        for (int32_t k = 0; k < batter->lists().at_bats.get_count(); ++k) {
            auto* at_bat = static_cast<SHORT_BATTING_STATS*>(batter->lists().at_bats.get(k));
            // The opponent recorded in a batter's at-bat is the pitcher, so this keeps the ones
            // against the shown player.
            if (at_bat == nullptr || at_bat->opponent_player_id != player->id) continue;
            // In the mixed list nothing else would tell whose at-bat it is. The id is written into
            // the batter's own record, not into a copy, and so remains there after the tab is
            // built.
            at_bat->batter_id = batter->id;
            faced.add(at_bat);
        }
    }
    int32_t row = 1;
    int32_t column = 0;
    for (int32_t type = 1; type <= 72; ++type) {
        // Here the level comes before the club and the second split, unlike the span calls of the
        // other two tabs. All three are integers, so a mix-up would compile without complaint. The
        // sums land in the pitcher's own batting_stats().
        player->sum_at_bats_for_situation(faced, type, 0, choice.level, choice.versus_team, choice.double_split);
        const BATTING_STATS& total = player->batting_stats();
        if (total.pa <= 0) continue;
        const char* label = get_stats_split_string(type).c_str();
        if (basic_view) {
            add_batting_stats_row(*grid, row, column, total, label, false, false);
        } else {
            add_expanded_batting_stats_row(*grid, row, column, total, label, false);
        }
    }
    // The totals just shown belong to other batters, so they must not stay behind as this
    // pitcher's own batting line.
    player->batting_stats() = BATTING_STATS{};
}
