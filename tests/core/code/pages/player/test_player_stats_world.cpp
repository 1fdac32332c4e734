// The player page's season tables over a generated world played through three seasons: a hitter traded
// between two major-league clubs in the middle of the second season and a pitcher who both started and
// relieved. Every regular-season row is the model's sum of its year, club and level, formatted by the row
// writer; the yearly total and "TOTAL" are the model's sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "farm_world.h"
#include "framework/local_user.h"
#include "framework/page_factory.h"
#include "framework/page_history.h"
#include "framework/page_links.h"
#include "framework/screen_frame.h"
#include "harness.h"
#include "model/contracts/trade.h"
#include "pages/player/player_page.h"
#include "pages/player/player_stats_view.h"
#include "pages/player/stat_rows.h"
#include "wm_button.h"
#include "wm_grid.h"
#include "wm_script.h"
#include "wm_skin_access.h"
#include "wm_system.h"

namespace {

// A button is tried first, then a script. Any other kind of cell, or a null one, gives an empty
// string, so it still takes its place between the bars of a row's text.
std::string cell_text(const WM_SCREEN_OBJECT* cell) {
    if (const auto* b = dynamic_cast<const WM_BUTTON*>(cell)) return b->get_text();
    if (const auto* l = dynamic_cast<const WM_SCRIPT*>(cell)) return l->get_text();
    return "";
}
// Joins the cell texts with bars, so cells "A", "" and "B" read "A||B". A row the grid does not
// have gives an empty string.
std::string row_text(const WM_GRID& grid, int32_t row) {
    std::string text;
    const WM_GRID_ROW* r = grid.get_row(row);
    for (size_t c = 0; r != nullptr && c < r->cells.size(); ++c) text += (c == 0 ? "" : "|") + cell_text(r->cells[c]);
    return text;
}
// Lets the caller's row writer fill row 0 of a scratch grid and reads that row back as text.
// Expected rows thus pass through a row writer just as the page's do, and a difference points at
// the numbers or the label, not at formatting copied into the test.
std::string written(const std::function<void(WM_GRID&, int32_t&, int32_t&)>& write) {
    // One entry for each of the 19 columns given to the grid below; the two counts must change
    // together.
    static const int16_t widths[19] = {2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    WM_GRID grid(get_style_set("GRID_BLUE_STATS"), 0, 0, 600, 200, 19, widths, 10, get_style_set("TABLE_SCROLLBAR"));
    int32_t row = 0;
    int32_t column = 0;
    write(grid, row, column);
    return row_text(grid, 0);
}

class PlayerStatsWorldTest : public testing::Test {
protected:
    static farm_world::FARM_SETTINGS settings() {
        // The test needs two clubs in the top league and a pitcher with both starts and relief
        // games. Another seed or a smaller world may not produce them, and then the assertions on
        // them stop the test.
        farm_world::FARM_SETTINGS s;
        s.name = "Player Stats World";
        s.seed = 23;
        s.teams = 8;
        s.games = 40;
        return s;
    }
    // The regular hitter of the club with the most plate appearances this season.
    static PLAYER* regular_hitter(DATABASE& db, int32_t team_id, int32_t year) {
        // The comparison is strict and starts at 0: a player without a plate appearance is never
        // chosen, a tie keeps the earlier player, and a club where nobody has batted yet gives
        // null.
        PLAYER* best = nullptr;
        int32_t most = 0;
        for (int32_t i = 0; i < db.players.get_count(); ++i) {
            auto* player = static_cast<PLAYER*>(db.players.get(i));
            if (player == nullptr || player->team_id != team_id || player->position == 1) continue;
            // The sum is left in the player's own batting_stats(), so it has to be made just
            // before it is read; whatever was summed there earlier is gone.
            player->sum_batting_stats(year, 0, team_id, -1, 0);
            if (player->batting_stats().pa > most) {
                most = player->batting_stats().pa;
                best = player;
            }
        }
        return best;
    }
    // Opens the tab, switches the main area to it and runs three rounds of events and frames, so
    // that the grid is there for rows(). A failed assertion here leaves only this helper; the
    // calling test goes on.
    void show(int32_t player_id, int32_t tab) {
        ASSERT_TRUE(open_page(PLAYER_PAGE_ID, player_id, tab));
        wm_switch_pages(wm_system(), WM_AREA_MAIN);
        for (int32_t i = 0; i < 3; ++i) {
            harness.pump();
            wm_run_frame();
        }
    }
    // Null when the main area shows a page of another type.
    static PLAYER_PAGE* page() {
        return dynamic_cast<PLAYER_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_current_page(WM_AREA_MAIN)));
    }
    // With no player page or no grid the list is empty, so the fault shows as a missing expected
    // row and not as a crash.
    static std::vector<std::string> rows() {
        std::vector<std::string> texts;
        const WM_GRID* grid = page() != nullptr ? page()->stats_grid : nullptr;
        for (int32_t row = 0; grid != nullptr && row < grid->get_row_count(); ++row) texts.push_back(row_text(*grid, row));
        return texts;
    }

    test_support::PLATFORM_HARNESS harness;
};

TEST_F(PlayerStatsWorldTest, SeasonRowsOfATradedHitterAndASwingmanAreTheModelsSums) {
    farm_world::FARM_WORLD world(settings());
    ASSERT_TRUE(world.ready());
    DATABASE& db = *world.database;
    const int32_t first_year = world.top->season_year;
    // Into the second season's schedule, then the two clubs' regular hitters change places.
    for (int32_t day = 0; day < 800 && !(world.top->season_year == first_year + 1 && world.top->league_state == 2); ++day)
        world.next_day();
    // Twenty more days give the clubs some games in the new season; without any, each plate
    // appearance sum would be 0 and regular_hitter would return null.
    for (int32_t day = 0; day < 20; ++day) world.next_day();
    std::vector<TEAM*> clubs;
    // Team ids are looked up from 1 to the count inclusive, and ids without a team are skipped.
    for (int32_t i = 1; i <= db.teams.get_count(); ++i)
        if (TEAM* team = db.get_team(i); team != nullptr && team->league_id == world.top->league_id) clubs.push_back(team);
    ASSERT_GE(clubs.size(), 2u);
    // Kept now, because season_year moves on while the remaining days are played.
    const int32_t trade_year = world.top->season_year;
    PLAYER* traded = regular_hitter(db, clubs[0]->team_id, trade_year);
    PLAYER* other = regular_hitter(db, clubs[1]->team_id, trade_year);
    ASSERT_NE(traded, nullptr);
    ASSERT_NE(other, nullptr);
    TRADE trade;
    trade.team_ids[0] = clubs[0]->team_id;
    trade.team_ids[1] = clubs[1]->team_id;
    // Each player is entered on the side of the club he leaves: side 0 gives up the first, side 1
    // the second.
    trade.add_player_id(0, traded->id);
    trade.add_player_id(1, other->id);
    trade.execute();
    // Without the move there would be no season split between two clubs, and the yearly total
    // below would have nothing to add up.
    ASSERT_EQ(traded->team_id, clubs[1]->team_id);
    // Stops when the season year reaches the first plus three, so the first year and the two after
    // it have been played. The day limit ends the loop if that never comes.
    for (int32_t day = 0; day < 1200 && world.top->season_year < first_year + 3; ++day) world.next_day();

    // A pitcher who started and relieved in one season.
    PLAYER* swingman = nullptr;
    for (int32_t i = 0; i < db.players.get_count() && swingman == nullptr; ++i) {
        auto* player = static_cast<PLAYER*>(db.players.get(i));
        for (int32_t k = 0; player != nullptr && k < player->lists().season_pitching_lines.get_count(); ++k) {
            const auto* line =
                static_cast<const BASIC_PITCHING_STATS*>(player->lists().season_pitching_lines.get(k));
            // At least three relief games are asked for: with 5 starts, 8 games qualify and 7 do
            // not.
            if (line->split_id <= 1 && line->gs > 0 && line->g > line->gs + 2) swingman = player;
        }
    }
    ASSERT_NE(swingman, nullptr);

    ASSERT_TRUE(harness.open_window(1280, 900));
    wm_system_build();
    // show() runs just three frames before the grid is read, so the page switch must not take time
    // of its own.
    wm_system().transition_time = 0;
    // The user, the history, the links and the table choices are global, so they are set back
    // before the first page opens.
    local_user() = LOCAL_USER{};
    page_history() = PAGE_HISTORY{};
    page_links() = PAGE_LINK_LISTS{};
    reset_player_stats_choices();
    install_player_page();
    apply_screen_area_layout();
    new UPPER_AREA_PAGE();
    new LOWER_AREA_PAGE();

    // Every line's row: "<year> Season" and the club, equal to the model's sum of its year, club and level.
    show(traded->id, 5);
    std::vector<std::string> shown = rows();
    PTRARRAY lines(32, 32);
    traded->list_batting_lines(lines, 0, 0, 1);
    // Three seasons give at least three lines; the season split by the trade can add a fourth.
    ASSERT_GT(lines.get_count(), 2);
    int32_t year_rows = 0;
    // The label's ending together with the bar marks a season row. "Total" and "TOTAL" rows lack
    // it and are not counted.
    for (const std::string& row : shown) year_rows += row.find(" Season|") != std::string::npos ? 1 : 0;
    EXPECT_EQ(year_rows, lines.get_count());
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(lines.get(i));
        traded->sum_batting_stats(line->year, 0, line->team_id, -1, line->level_id);
        // A copy is taken because the next sum overwrites the player's batting_stats().
        BATTING_STATS sum = traded->batting_stats();
        sum.compute_ops_plus();
        // A null label leaves it to the writer to name the row by its year; the totals below pass
        // their own label.
        const std::string expected = written([&](WM_GRID& g, int32_t& r, int32_t& c) { add_batting_stats_row(g, r, c, sum, nullptr, true, false); });
        EXPECT_NE(std::find(shown.begin(), shown.end(), expected), shown.end()) << expected;
    }
    // Team 0 stands for no particular club, so both parts of the traded season are added together.
    traded->sum_batting_stats(trade_year, 0, 0, -1, 1);
    BATTING_STATS year_total = traded->batting_stats();
    // A total belongs to no single club, so the club is cleared before the row is written.
    year_total.team_id = 0;
    const std::string total_label = "Total " + std::to_string(trade_year);
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        written([&](WM_GRID& g, int32_t& r, int32_t& c) { add_batting_stats_row(g, r, c, year_total, total_label.c_str(), true, false); })),
              shown.end());
    traded->sum_career_batting_stats(0, 1, 0, 0, 0);
    BATTING_STATS career = traded->batting_stats();
    career.team_id = 0;
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        written([&](WM_GRID& g, int32_t& r, int32_t& c) { add_batting_stats_row(g, r, c, career, "TOTAL", true, false); })),
              shown.end());

    show(swingman->id, 10);
    shown = rows();
    // The batting lines must go first, because the loop below casts each entry to
    // BASIC_PITCHING_STATS.
    lines.remove_all();
    swingman->list_pitching_lines(lines, 0, 0, 1);
    ASSERT_GT(lines.get_count(), 0);
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(lines.get(i));
        swingman->sum_pitching_stats(line->year, 0, line->team_id, -1, line->level_id);
        PITCHING_STATS sum = swingman->pitching_stats();
        // The derived figure is worked out after the sum, as for the hitter's season rows; the
        // career total is written without this step.
        sum.compute_era_plus();
        const std::string expected = written([&](WM_GRID& g, int32_t& r, int32_t& c) { add_pitching_stats_row(g, r, c, sum, nullptr, true); });
        EXPECT_NE(std::find(shown.begin(), shown.end(), expected), shown.end()) << expected;
    }
    swingman->sum_career_pitching_stats(0, 1, 0, 0);
    PITCHING_STATS pitching_career = swingman->pitching_stats();
    pitching_career.team_id = 0;
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        written([&](WM_GRID& g, int32_t& r, int32_t& c) { add_pitching_stats_row(g, r, c, pitching_career, "TOTAL", true); })),
              shown.end());

    wm_close_all_dialogs();
    wm_system_destroy();
    // These lists outlive the test, so they are emptied for whichever test comes next.
    page_history() = PAGE_HISTORY{};
    page_links() = PAGE_LINK_LISTS{};
}

}  // namespace
