// Tests of the player page's statistics tabs: the season tables against the model's sums, the fielding,
// splits, game log, pitchers-faced and streaks tabs, the statistics menus' choices and the page's events.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/app_framework.h"
#include "framework/global_commands.h"
#include "framework/placeholder_page.h"
#include "stand_in_pages.h"
#include "model/player/player_sub_records.h"
#include "model/stats/statistics_league.h"
#include "model/world/scheduled_game.h"
#include "pages/player/player_stats_view.h"
#include "pages/player/stat_rows.h"
#include "dialogs/select_file_dialog.h"
#include "player_page_fixture.h"
#include "wm_menu.h"
#include "zirk/input_keys.h"

namespace {

using player_page_test::PLAYER_PAGE_TEST;

// League figures for the OPS+, ERA+ and the career highs' qualifiers: 40 games a season, a league ERA of
// 4.00, OBP .320 and SLG .400, for every league id that exists.
class FIXED_LEAGUE_SOURCE : public STATS_LEAGUE_SOURCE {
public:
    // The rates are round constants, so the OPS+ and ERA+ in the tables depend on the player's
    // lines alone.
    FIXED_LEAGUE_SOURCE() {
        batting.obp = 0.320;
        batting.slg = 0.400;
        pitching.era = 4.0;
    }
    // Ids 1 and 2 exist. The getters below ignore the league id they are given and return the same
    // figures for any.
    bool has_league(int32_t league_id) const override { return league_id == 1 || league_id == 2; }
    int32_t get_first_league_id() const override { return 1; }
    int32_t get_season_year(int32_t) const override { return 2010; }
    // The length of the season sets the innings needed for the career highs: a quarter of 40 makes
    // 10 for a reliever.
    int32_t get_games_per_season(int32_t) const override { return 40; }
    int32_t get_sub_league_index(int32_t) const override { return 0; }
    // No year has a history, in step with the null pointers the history getters return. The season
    // totals are what is left to rate a line against, for past years as well.
    bool has_league_history(int32_t, int32_t) const override { return false; }
    const BATTING_STATS* get_history_batting(int32_t, int32_t, int32_t) const override { return nullptr; }
    const PITCHING_STATS* get_history_pitching(int32_t, int32_t, int32_t) const override { return nullptr; }
    const FIELDING_STATS* get_history_fielding(int32_t, int32_t, int32_t) const override { return nullptr; }
    // Hands out the address of a member, so the source object has to live as long as it is
    // installed.
    const BATTING_STATS* get_season_batting(int32_t) const override { return &batting; }
    const PITCHING_STATS* get_season_pitching(int32_t) const override { return &pitching; }
    const FIELDING_STATS* get_season_fielding(int32_t, int32_t) const override { return nullptr; }
    BATTING_STATS batting;
    PITCHING_STATS pitching;
};

// Builds a page over lines added by hand and reads its table back as text, one string per row with
// "|" between cells. The expected strings mostly come from the model's own sums put through the
// row writers, so the tests check which lines the page gathers and in what order they stand.
class PlayerStatsTabsTest : public PLAYER_PAGE_TEST {
protected:
    void SetUp() override {
        PLAYER_PAGE_TEST::SetUp();
        // The installed pointer refers to a member of this fixture. TearDown() takes it out again
        // before the member is destroyed.
        install_stats_league_source(&leagues);
        // The view, split, level and team choices are shared by all player pages and outlive them.
        // They are reset on both sides of a test so that none leaks into the next.
        reset_player_stats_choices();
        // A second club in the same league as home, needed for traded seasons and as an opponent.
        rival = add_team("Corby", "Crows", "COR", major->league_id, 1);
    }
    void TearDown() override {
        install_stats_league_source(nullptr);
        reset_player_stats_choices();
        PLAYER_PAGE_TEST::TearDown();
    }

    // The counts are defaults that the tests lean on: 3 earned runs over 12 innings make an ERA of
    // 9 x 3 / 12 = 2.25. The reference returned lets a test change fields before it opens the
    // page.
    static BASIC_PITCHING_STATS& add_pitching_line(PLAYER& player, int32_t year, int32_t team_id, int32_t league_id,
                                                   uint8_t level, uint8_t split, int16_t ip, uint8_t ipf) {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = static_cast<int16_t>(year);
        line->team_id = team_id;
        line->league_id = league_id;
        line->level_id = level;
        line->split_id = split;
        line->g = 5;
        line->gs = 5;
        line->ip = ip;
        line->ipf = ipf;
        line->er = 3;
        line->ha = 20;
        line->bb = 5;
        line->k = 15;
        line->ab = 100;
        player.lists_part().season_pitching_lines.add(line);
        return *line;
    }
    SCHEDULED_GAME& add_game(int32_t home_id, int32_t away_id, uint8_t month, uint8_t day, uint8_t home_runs,
                             uint8_t away_runs, int16_t type = GT_REGULAR) {
        auto* game = new SCHEDULED_GAME;
        // Ids follow the length of the schedule, so the first game added is number 1. Tests that
        // name a game by its number depend on this.
        game->game_id = db.world->scheduled_games.get_count() + 1;
        game->league_id = major->league_id;
        game->home_team = home_id;
        game->away_team = away_id;
        game->month = month;
        game->day = day;
        game->year = 2010;
        game->game_type = type;
        game->played = 1;
        // Index 1 is the home side and index 0 the visitors, so add_game(home, away, 4, 5, 3, 2)
        // is a 3-2 win for the home club.
        game->runs1 = home_runs;
        game->runs0 = away_runs;
        db.world->scheduled_games.add(game);
        return *game;
    }

    // One row of the writer, its cells joined by "|" as page_rows joins them.
    static std::string written_row(const std::function<void(WM_GRID&, int32_t&, int32_t&)>& write, int32_t columns) {
        // Twenty widths, so a caller may ask for at most twenty columns.
        static const int16_t widths[20] = {2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        WM_GRID grid(get_style_set("GRID_BLUE_STATS"), 0, 0, 600, 200, columns, widths, 10, get_style_set("TABLE_SCROLLBAR"));
        int32_t row = 0;
        int32_t column = 0;
        // The writer runs on a grid of its own, off the page. Row and column are passed by
        // reference and start at 0, and the one row it fills is read back from there.
        write(grid, row, column);
        std::string text;
        const WM_GRID_ROW* r = grid.get_row(0);
        for (size_t c = 0; r != nullptr && c < r->cells.size(); ++c) text += (c == 0 ? "" : "|") + text_of(r->cells[c]);
        return text;
    }
    // A null label leaves the wording to the writer, which gives texts such as "2009 Season". The
    // splits tables have no team column and pass false and 17 columns.
    static std::string batting_row(const BATTING_STATS& total, const char* label, bool with_team = true,
                                   int32_t columns = 19) {
        return written_row([&](WM_GRID& g, int32_t& r, int32_t& c) { add_batting_stats_row(g, r, c, total, label, with_team, false); },
                           columns);
    }
    static std::string pitching_row(const PITCHING_STATS& total, const char* label) {
        return written_row([&](WM_GRID& g, int32_t& r, int32_t& c) { add_pitching_stats_row(g, r, c, total, label, true); }, 19);
    }
    // The rows of the statistics table, each row's cells joined by "|" (cells left empty are skipped).
    static std::vector<std::string> table_rows() {
        std::vector<std::string> rows;
        WM_GRID* grid = page() != nullptr ? page()->stats_grid : nullptr;
        for (int32_t row = 0; grid != nullptr && row < grid->get_row_count(); ++row) {
            const WM_GRID_ROW* r = grid->get_row(row);
            // A null row still adds an empty string, so the indexes of the result match the rows
            // of the grid.
            std::string text;
            bool first = true;
            for (size_t c = 0; r != nullptr && c < r->cells.size(); ++c) {
                // Cells never filled are left out together with their bar, so a row may have fewer
                // cells than the heading. Rows that stop early, such as game log lines without
                // rates, depend on this.
                if (r->cells[c] == nullptr) continue;
                text += (first ? "" : "|") + text_of(r->cells[c]);
                first = false;
            }
            rows.push_back(text);
        }
        return rows;
    }
    // Splits at each bar and keeps empty cells: "TOTAL||0" gives "TOTAL", "" and "0". Text without
    // a bar comes back as a single cell.
    static std::vector<std::string> cells_of(const std::string& row) {
        std::vector<std::string> cells;
        size_t start = 0;
        for (size_t at = row.find('|'); at != std::string::npos; at = row.find('|', start)) {
            cells.push_back(row.substr(start, at - start));
            start = at + 1;
        }
        cells.push_back(row.substr(start));
        return cells;
    }
    // The rows of the table whose first cell is the text.
    static std::vector<std::string> rows_labelled(const std::string& label) {
        std::vector<std::string> found;
        // The bar is part of the match, so "Career" does not also find the "Career Highs" row.
        for (const std::string& row : table_rows())
            if (row.rfind(label + "|", 0) == 0) found.push_back(row);
        return found;
    }
    // The first widget under the object that passes the test.
    template <typename T>
    static T* find_under(WM_SCREEN_OBJECT* object, const std::function<bool(T&)>& test) {
        // Depth first: a child is tested before anything below it, and the object itself is not
        // tested at all. The object must not be null.
        for (WM_SCREEN_OBJECT* child : object->get_children()) {
            if (auto* found = dynamic_cast<T*>(child); found != nullptr && test(*found)) return found;
            if (T* deeper = find_under<T>(child, test)) return deeper;
        }
        return nullptr;
    }
    // The statistics menu of that caption on the page.
    static WM_MENU* stats_menu(const char* caption) {
        return find_under<WM_MENU>(page()->frame, [&](WM_MENU& menu) { return std::string(menu.get_text()) == caption; });
    }
    // The code holds the kind of choice and its value: 1001 is view 1, 2002 level 2, 3021 split
    // 21, 4021 second split 21, and 10000 plus a team id an opposing club. A missing menu ends
    // this helper only, so the calling test goes on and fails at its next check.
    void choose(const char* menu, int32_t code) {
        WM_MENU* shown = stats_menu(menu);
        ASSERT_NE(shown, nullptr) << menu;
        report(shown, PLAYER_EVENT_STATS_CHOICE, code);
    }
    static std::string caption_line() {
        // The label is found by its fixed beginning, so the page may place it anywhere. An empty
        // string means that there is none.
        WM_SCRIPT* label = find_under<WM_SCRIPT>(page()->frame, [](WM_SCRIPT& script) {
            return std::string(script.get_text()).rfind("Selected View : ", 0) == 0;
        });
        return label != nullptr ? label->get_text() : "";
    }
    // An empty row: blank cells only.
    static bool is_blank(const std::string& row) { return row.find_first_not_of(" |") == std::string::npos; }

    // Lives as long as the test itself, which covers the whole time it is installed.
    FIXED_LEAGUE_SOURCE leagues;
    TEAM* rival = nullptr;
};

// --- Batting and pitching by season -------------------------------------------------------------------

// 2009 for one club; 2010 for the farm club (Triple A) and two major-league clubs: each line's row equals
// the model's sum of its year, club and level; the two major-league rows are followed by "Total 2010", the
// farm row by nothing; "TOTAL" is the model's career sum, OPS+ included.
TEST_F(PlayerStatsTabsTest, BattingSeasonRowsAreTheModelsSums) {
    // Each line gets a figure of its own (home runs, hits, walks), so rows of different clubs
    // cannot be mistaken for one another.
    add_batting_line(*batter, 2009, home->team_id, major->league_id, 1, 1).hr = 7;
    BASIC_BATTING_STATS& farm_line = add_batting_line(*batter, 2010, farm->team_id, triple_a->league_id, 2, 1);
    farm_line.h = 16;
    add_batting_line(*batter, 2010, home->team_id, major->league_id, 1, 1).bb = 4;
    BASIC_BATTING_STATS& traded = add_batting_line(*batter, 2010, rival->team_id, major->league_id, 1, 1);
    traded.h = 14;
    traded.pa = 150;
    traded.ab = 130;
    add_batting_line(*batter, 2010, home->team_id, major->league_id, 1, 21).h = 3;  // postseason: not listed

    // The page takes tabs by number: 5 is batting by season, 10 pitching by season.
    open(*batter, 5);
    std::vector<std::string> rows = table_rows();
    // Checked before the fixed indexes below are used, so a short table fails here instead of
    // reading past the end.
    ASSERT_GE(rows.size(), 10u);
    EXPECT_EQ(rows[0], "Split|Team|G|AB|R|H|2B|3B|HR|RBI|BB|K|SB|CS|AVG|OBP|SLG|OPS|OPS+");
    struct LINE {
        int32_t year;
        TEAM* team;
        int32_t level;
    };
    // The two major-league clubs of 2010 tie in the order and may come either way.
    const LINE expected[] = {{2009, home, 1}, {2010, farm, 2}, {2010, home, 1}, {2010, rival, 1}};
    const std::vector<std::string> shown(rows.begin() + 1, rows.begin() + 5);
    for (size_t i = 0; i < 4; ++i) {
        // Each sum overwrites the player's one batting_stats() result, which is why it is copied
        // before the next call.
        batter->sum_batting_stats(expected[i].year, 0, expected[i].team->team_id, -1, expected[i].level);
        BATTING_STATS sum = batter->batting_stats();
        // Season rows show an OPS+, which the sum alone does not contain. The yearly total below
        // skips this step and shows "-".
        sum.compute_ops_plus();
        const std::string row = batting_row(sum, nullptr);
        // The first two rows have a fixed place. The two tied ones are searched for among the last
        // two.
        if (i < 2) {
            EXPECT_EQ(shown[i], row) << i;
        } else {
            EXPECT_NE(std::find(shown.begin() + 2, shown.end(), row), shown.end()) << row;
        }
    }
    EXPECT_EQ(rows[1].substr(0, 16), "2009 Season|AVO|");
    EXPECT_EQ(rows[2].substr(0, 22), "2010 Season|BRI (AAA)|");
    ASSERT_EQ(rows_labelled("Total 2010").size(), 1u);
    EXPECT_EQ(rows[5].substr(0, 11), "Total 2010|");
    // Level 1 of the major league with no team given: both clubs of 2010 are added up, while the
    // farm line stays out.
    batter->sum_batting_stats(2010, major->league_id, 0, -1, 1);
    BATTING_STATS year_total = batter->batting_stats();
    // The sum may still name a club. With 0 the team cell of a total stays empty.
    year_total.team_id = 0;
    EXPECT_EQ(rows[5], batting_row(year_total, "Total 2010"));
    EXPECT_EQ(rows[5].substr(rows[5].size() - 2), "|-");  // a yearly total has no OPS+
    EXPECT_TRUE(rows_labelled("Total 2009").empty());

    EXPECT_TRUE(is_blank(rows[6])) << rows[6];
    batter->sum_career_batting_stats(0, 1, 0, 0, 0);
    BATTING_STATS career = batter->batting_stats();
    career.team_id = 0;
    EXPECT_EQ(rows[7], batting_row(career, "TOTAL"));
    EXPECT_NE(rows[7].substr(rows[7].size() - 2), "|-");
    BATTING_STATS scaled;
    career.project_to_162_games(scaled);
    EXPECT_EQ(rows[8], batting_row(scaled, "162 Game AVG"));
    // Cell 2 is the games column, which the projection sets to 162 whatever the career had.
    EXPECT_EQ(cells_of(rows[8]).at(2), "162");
    EXPECT_EQ(rows[9].substr(0, 13), "Career Highs|");
    // Heading, four seasons, "Total 2010", a blank row and three summary rows make ten. The
    // postseason line therefore has no row of its own.
    EXPECT_EQ(rows.size(), 10u);
}

// Runs both season tables on a player without any lines. The pitching table has no "162 Game AVG"
// row, hence four rows against five.
TEST_F(PlayerStatsTabsTest, PlayerWithoutLinesShowsTheSummaryRowsOnly) {
    for (int32_t tab : {5, 10}) {
        open(*slugger, tab);
        const std::vector<std::string> rows = table_rows();
        const bool batting = tab == 5;
        ASSERT_EQ(rows.size(), batting ? 5u : 4u) << tab;
        EXPECT_TRUE(is_blank(rows[1])) << rows[1];
        EXPECT_EQ(rows[2], batting ? batting_row(BATTING_STATS{}, "TOTAL") : pitching_row(PITCHING_STATS{}, "TOTAL"));
        // With no games, the batting row shows a blank under G and 0 under AB, while the pitching
        // row starts straight away with zeros.
        EXPECT_EQ(rows[2].substr(0, 10), batting ? "TOTAL|| |0" : "TOTAL||0|0");
        if (batting) {
            EXPECT_EQ(rows[3].substr(0, 13), "162 Game AVG|");
        }
        EXPECT_EQ(rows.back().substr(0, 13), "Career Highs|");
    }
}

// Postseason rows read the year and a blank (basic) or the year, a blank and "-" (expanded); view 2 left
// by the pitching tab shows the basic batting view; the real-life tab has no OPS+ column.
TEST_F(PlayerStatsTabsTest, ViewsSplitsAndTheRealLifeTable) {
    add_batting_line(*batter, 2010, home->team_id, major->league_id, 1, 21);
    // Written into the shared choices before the page exists, so the page already opens on the
    // postseason.
    player_stats_view().split = 21;
    open(*batter, 5);
    EXPECT_EQ(table_rows()[1].substr(0, 6), "2010 |");
    choose("View", 1001);
    EXPECT_EQ(table_rows()[0].substr(0, 13), "Split|Team|GS");
    // The same season reads "2010 " in the basic view and "2010 -" in the expanded one, so the
    // first cell alone tells the two views apart.
    EXPECT_EQ(table_rows()[1].substr(0, 7), "2010 -|");

    open(*closer, 10);
    choose("View", 1002);
    EXPECT_EQ(player_stats_view().view, 2);
    EXPECT_EQ(table_rows()[0].substr(0, 20), "Split|Team|G|GS|QS|Q");
    // The batting page is opened with view 2 left in the shared state and has to put it back to 0
    // itself.
    open(*batter, 5);
    EXPECT_EQ(player_stats_view().view, 0);
    EXPECT_EQ(table_rows()[0].substr(0, 12), "Split|Team|G");

    // The line names no team, which the table shows as "-".
    auto* real = new BASIC_BATTING_STATS;
    real->year = 1999;
    real->split_id = 1;
    real->level_id = 1;
    real->g = 100;
    real->ab = 400;
    real->h = 120;
    batter->lists_part().real_batting_lines.add(real);
    // The real-life line has split 1. With the postseason choice from above still standing, it
    // would not match.
    player_stats_view().split = 1;
    open(*batter, 17);
    const std::vector<std::string> rows = table_rows();
    EXPECT_EQ(rows[0], "Split|Team|G|AB|R|H|2B|3B|HR|RBI|BB|K|SB|CS|AVG|OBP|SLG|OPS");
    // Cut after 25 characters: 100 games, 400 at-bats, 0 runs, and the first digit of the 120
    // hits.
    EXPECT_EQ(rows[1].substr(0, 25), "1999 Season|-|100|400|0|1");
    // Seventeen bars make eighteen cells, one fewer than in the season table with its OPS+.
    EXPECT_EQ(std::count(rows[1].begin(), rows[1].end(), '|'), 17);

    auto* real_pitching = new BASIC_PITCHING_STATS;
    real_pitching->year = 1999;
    real_pitching->split_id = 1;
    real_pitching->level_id = 1;
    real_pitching->ip = 90;
    real_pitching->er = 30;
    closer->lists_part().real_pitching_lines.add(real_pitching);
    open(*closer, 18);
    EXPECT_EQ(table_rows()[0], "Split|Team|W|L|SV|ERA|G|GS|IP|HA|R|ER|HR|BB|K|WHIP|OAVG|BABIP");
    EXPECT_EQ(cells_of(table_rows()[1]).size(), 18u);
}

// A level choice clears the team and a team choice the level; the choices stay on the next player's page.
TEST_F(PlayerStatsTabsTest, MenuChoicesClearEachOtherAndOutliveThePage) {
    add_batting_line(*batter, 2010, home->team_id, major->league_id, 1, 1);
    open(*batter, 6);
    // Team choices are 10000 plus the team id, so the id is read back from the shared state
    // without the offset.
    choose("Batting vs. Team", 10000 + rival->team_id);
    EXPECT_EQ(player_stats_view().versus_team, rival->team_id);
    choose("League Scope", 2002);
    EXPECT_EQ(player_stats_view().level, 2);
    EXPECT_EQ(player_stats_view().versus_team, 0);
    choose("Batting vs. Team", 10000 + rival->team_id);
    EXPECT_EQ(player_stats_view().level, 0);
    choose("Double Splits", 4025);
    // Another player's page is opened in between, so what is left afterwards has survived a change
    // of player and not just a redraw.
    open(*slugger, 5);
    choose("Splits", 3021);
    open(*batter, 5);
    EXPECT_EQ(player_stats_view().split, 21);
    // A page opened for a player starts with no team and no second split.
    EXPECT_EQ(player_stats_view().versus_team, 0);
    // The second split 25 chosen above is gone, whereas split 21, chosen on the other player's
    // page, has stayed.
    EXPECT_EQ(player_stats_view().double_split, 1);
}

// Outs carry (5.2 + 3.2 = 9.1 in the yearly total); an ERA of 0 gives ERA+ 999; FIP never shows below 0.00;
// "TOTAL" is the model's career sum with the innings-weighted ERA+.
TEST_F(PlayerStatsTabsTest, PitchingRowsCarryOutsAndRateTheSeasons) {
    // ip holds whole innings and ipf the odd outs: 5.2 is 17 outs and 3.2 is 11, together 28 outs
    // or 9.1 innings. Adding them as decimals would give 8.4.
    add_pitching_line(*closer, 2010, home->team_id, major->league_id, 1, 1, 5, 2);
    add_pitching_line(*closer, 2010, rival->team_id, major->league_id, 1, 1, 3, 2);
    // No earned runs give the ERA of 0, and many strikeouts without a walk push the FIP below
    // zero. It is the one line of 2009 and so the first row.
    BASIC_PITCHING_STATS& clean = add_pitching_line(*closer, 2009, home->team_id, major->league_id, 1, 1, 12, 0);
    clean.er = 0;
    clean.k = 30;
    clean.bb = 0;
    open(*closer, 10);
    std::vector<std::string> rows = table_rows();
    ASSERT_GE(rows.size(), 7u);
    EXPECT_EQ(rows[1].substr(rows[1].size() - 4), "|999");
    const std::vector<std::string> total = rows_labelled("Total 2010");
    ASSERT_EQ(total.size(), 1u);
    EXPECT_NE(total[0].find("|9.1|"), std::string::npos);
    closer->sum_career_pitching_stats(0, 1, 0, 0);
    PITCHING_STATS career = closer->pitching_stats();
    career.team_id = 0;
    EXPECT_EQ(rows_labelled("TOTAL").at(0), pitching_row(career, "TOTAL"));

    choose("View", 1003);
    rows = table_rows();
    // View 3 replaces the columns after the team, so the FIP stands in cell 15.
    EXPECT_EQ(rows[0], "Split|Team|SH|SF|GDP|WP|BK|IBB|G/F|P/G|K/BB|RA/9|H/9|BB/9|K/9|FIP|VORP");
    // 3 x 0 - 2 x 30 over 12 innings + 3.2 is below 0.
    EXPECT_EQ(cells_of(rows[1]).at(15), "0.00");
}

// A reliever (more games in relief than starts) qualifies for the rate highs with a quarter of the games
// per season in innings; a starter with the same innings does not.
TEST_F(PlayerStatsTabsTest, RelieversQualifyWithAQuarterOfTheSeason) {
    struct CASE {
        uint8_t starts;
        bool qualifies;
    };
    // Both players pitch the same 12 innings in 20 games. Without a start he has 20 games in
    // relief against 0 and needs 10 innings; with 20 starts he is a starter and 12 are too few.
    for (const CASE& c : {CASE{0, true}, CASE{20, false}}) {
        // The line of the previous case would otherwise count towards the career highs as well.
        closer->lists_part().season_pitching_lines.remove_all();
        BASIC_PITCHING_STATS& line = add_pitching_line(*closer, 2010, home->team_id, major->league_id, 1, 1, 12, 0);
        line.g = 20;
        line.gs = c.starts;
        open(*closer, 10);
        const std::vector<std::string> highs = rows_labelled("Career Highs");
        ASSERT_EQ(highs.size(), 1u);
        // ERA 2.25 kept as a high only when the season qualifies (10 innings for a reliever of a 40-game season);
        // a rate no season qualified for reads "-", not 0.00.
        EXPECT_EQ(highs[0].find("|2.25|") != std::string::npos, c.qualifies) << int(c.starts);
        const std::vector<std::string> cells = cells_of(highs[0] + "|");
        ASSERT_GE(cells.size(), 6u);
        // Cell 5 is the ERA, after the label, the team, W, L and SV.
        EXPECT_EQ(cells[5], c.qualifies ? "2.25" : "-") << highs[0];
    }
}

// --- Fielding -------------------------------------------------------------------------------------------

TEST_F(PlayerStatsTabsTest, FieldingRowsAreTheAddedLines) {
    auto add_fielding = [&](int32_t year, int16_t position, int16_t tc, int16_t e) -> BASIC_FIELDING_STATS& {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = static_cast<int16_t>(year);
        line->team_id = home->team_id;
        line->league_id = major->league_id;
        line->level_id = 1;
        line->position = position;
        line->g = 10;
        line->tc = tc;
        line->e = e;
        // Putouts are worked out so that putouts and assists together always equal chances less
        // errors. For 50 chances and 2 errors that is 43 + 5 = 48, and the PCT becomes 48 / 50 =
        // .960.
        line->po = static_cast<int16_t>(tc - e - 5);
        line->a = 5;
        line->ip = 80;
        line->ipf = 1;
        batter->lists_part().season_fielding_lines.add(line);
        return *line;
    };
    // Added out of order on purpose: left field, first base, catcher of the year before,
    // shortstop. The table has to sort them by year and then by position number.
    add_fielding(2010, 7, 30, 1);
    add_fielding(2010, 3, 50, 2);
    BASIC_FIELDING_STATS& catching = add_fielding(2009, 2, 60, 0);
    catching.pb = 3;
    catching.sba = 20;
    catching.rto = 5;
    catching.er = 30;
    // A line without chances, to see that the PCT reads .000 when there is nothing to divide by.
    add_fielding(2010, 6, 0, 0);

    open(*batter, 16);
    const std::vector<std::string> rows = table_rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "Year|Pos|Team|G|GS|IP|TC|PO|A|E|DP|PCT|RF|ZR|EFF|PB|CS|CS%|CERA");
    const char* order[] = {"2009|C|", "2010|1B|", "2010|SS|", "2010|LF|"};
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(rows[i + 1].rfind(order[i], 0), 0u) << rows[i + 1];
    // PCT (TC - E) / TC, RF 9 x (PO + A) / innings; catchers alone show PB, CS, CS% and CERA.
    EXPECT_NE(rows[2].find("|.960|"), std::string::npos);
    // CS% is 5 of 20 = 25.0, and CERA 9 x 30 earned runs over 80 1/3 innings = 3.36.
    EXPECT_EQ(rows[1].substr(rows[1].size() - 14), "|3|5|25.0|3.36");
    // The catcher's columns hold blanks here and are not left out, so the row keeps its full
    // number of cells.
    EXPECT_EQ(rows[2].substr(rows[2].size() - 8), "| | | | ");
    EXPECT_NE(rows[3].find("|.000|"), std::string::npos);
    for (int32_t i = 1; i <= 4; ++i) {
        // Walks the rows in their sorted order: 2009 at position 2, then 2010 at positions 3, 6
        // and 7.
        batter->sum_fielding_stats(i == 1 ? 2009 : 2010, 0, 0, i == 1 ? 2 : i == 2 ? 3 : i == 3 ? 6 : 7, -1);
        const std::string expected =
            written_row([&](WM_GRID& g, int32_t& r,
                            int32_t& c) { add_fielding_stats_row(g, r, c, batter->fielding_stats()); },
                        19);
        EXPECT_EQ(rows[i], expected);
    }
    // The season tab shows this season's lines alone.
    open(*batter, 15);
    // The heading and the three lines of 2010; the catcher's line of 2009 is gone.
    EXPECT_EQ(table_rows().size(), 4u);
}

// --- Splits ---------------------------------------------------------------------------------------------

class PlayerSplitsTest : public PlayerStatsTabsTest {
protected:
    // Two games of 2010 (one at home against Corby, one at Corby) with the batter's game lines, and the
    // season lines they add up to, plus a playoff season line.
    void play_two_games() {
        // The batter's club is at home in the first game and away in the second, so "Home" and
        // "Road" each get one game.
        const SCHEDULED_GAME& first = add_game(home->team_id, rival->team_id, 4, 5, 3, 2);
        const SCHEDULED_GAME& second = add_game(rival->team_id, home->team_id, 4, 6, 6, 1);
        for (const SCHEDULED_GAME* game : {&first, &second}) {
            auto* line = new BASIC_BATTING_STATS;
            line->year = 2010;
            line->game_id = game->game_id;
            line->team_id = home->team_id;
            line->league_id = major->league_id;
            line->level_id = 1;
            line->split_id = 1;
            line->g = 1;
            line->pa = 4;
            line->ab = 4;
            // Two hits in the first game and one in the second, so the two games never give the
            // same row.
            line->h = game == &first ? 2 : 1;
            batter->lists_part().game_batting_lines.add(line);
        }
        BASIC_BATTING_STATS& season = add_batting_line(*batter, 2010, home->team_id, major->league_id, 1, 1);
        // Set by hand to agree with the game lines: 4 + 4 at-bats and 2 + 1 hits. Nothing here
        // adds them up.
        season.g = 2;
        season.ab = 8;
        season.pa = 8;
        season.h = 3;
        add_batting_line(*batter, 2009, home->team_id, major->league_id, 1, 1).pa = 44;
        BASIC_BATTING_STATS& playoffs = add_batting_line(*batter, 2009, home->team_id, major->league_id, 1, 21);
        playoffs.pa = 12;
        playoffs.ab = 12;
        playoffs.h = 6;
    }
};

// Goes through the choices on one open page, checking after each one both the caption and which
// rows remain.
TEST_F(PlayerSplitsTest, RowsAreTheSpanTotalsUnderTheChoices) {
    play_two_games();
    open(*batter, 6);
    EXPECT_EQ(caption_line(), "Selected View : Batting at All Levels");
    std::vector<std::string> rows = table_rows();
    EXPECT_EQ(rows[0], "Split|G|AB|R|H|2B|3B|HR|RBI|BB|K|SB|CS|AVG|OBP|SLG|OPS");
    struct CASE {
        int32_t type;
        const char* label;
    };
    // The numbers are the span types the model sums for, each next to the label its row has on the
    // page.
    const CASE cases[] = {{1, "Overall"}, {22, "Last Year"}, {24, "Career"}, {25, "Home"}, {26, "Road"}};
    for (const CASE& c : cases) {
        batter->get_batting_stats_for_span(c.type, 0, 0, 1, 0);
        const std::vector<std::string> shown = rows_labelled(c.label);
        ASSERT_EQ(shown.size(), 1u) << c.label;
        EXPECT_EQ(shown[0], batting_row(batter->batting_stats(), c.label, false, 17)) << c.label;
    }
    // No line belongs to 2008, and a year without lines gets no row at all.
    EXPECT_TRUE(rows_labelled("2 Years Ago").empty());
    EXPECT_EQ(rows_labelled("Overall")[0].substr(0, 20), "Overall|2|8|0|3|0|0|");

    // One opposing club: the caption names it and the season rows are gone.
    choose("Batting vs. Team", 10000 + rival->team_id);
    EXPECT_EQ(caption_line(), "Selected View : Batting against Corby");
    EXPECT_TRUE(rows_labelled("Last Year").empty());
    EXPECT_TRUE(rows_labelled("Career").empty());
    batter->get_batting_stats_for_span(1, 0, rival->team_id, 1, 0);
    EXPECT_EQ(rows_labelled("Overall").at(0), batting_row(batter->batting_stats(), "Overall", false, 17));

    // The second split "Playoffs": "Career" is the postseason total.
    choose("Batting vs. Team", 10000);
    choose("Double Splits", 4021);
    EXPECT_EQ(caption_line(), "Selected View : Batting at All Levels - Double Split: Playoffs");
    batter->sum_career_batting_stats(0, 21, 0, 0, 0);
    const std::vector<std::string> career = rows_labelled("Career");
    ASSERT_EQ(career.size(), 1u);
    EXPECT_EQ(career[0], batting_row(batter->batting_stats(), "Career", false, 17));
    // At-bats and hits are those of the playoff line. The ten games come from add_batting_line(),
    // as play_two_games() does not set g there.
    EXPECT_EQ(career[0].substr(0, 17), "Career|10|12|0|6|");
}

// The entries of a statistics menu in their order, a separator line as "-".
std::vector<std::string> menu_entries(const WM_MENU* menu) {
    // Unlike picture_items(), this keeps the rows that hold no button and writes them as "-", so
    // the place of each separator can be checked.
    std::vector<std::string> entries;
    const WM_GRID* grid = menu != nullptr && menu->get_popup() != nullptr ? menu->get_popup()->get_grid() : nullptr;
    for (int32_t row = 0; grid != nullptr && row < grid->get_row_count(); ++row) {
        const auto* item = dynamic_cast<const WM_BUTTON*>(grid->get_cell(row, 0));
        entries.emplace_back(item != nullptr ? item->get_text() : "-");
    }
    return entries;
}

// The menus' separator lines stand between their groups: under "All Levels Combined", before the handedness
// splits and under "All Teams Combined"; none heads a menu.
TEST_F(PlayerSplitsTest, MenuSeparatorsStandBetweenTheGroups) {
    play_two_games();
    open(*batter, 5);
    std::vector<std::string> levels = menu_entries(stats_menu("League Scope"));
    ASSERT_GE(levels.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(levels.begin(), levels.begin() + 3),
              (std::vector<std::string>{"All Levels Combined", "-", "ML Level"}));
    // Counted over the whole menu: the three entries above do not show whether another separator
    // follows further down.
    EXPECT_EQ(std::count(levels.begin(), levels.end(), "-"), 1);
    EXPECT_EQ(menu_entries(stats_menu("Splits")),
              (std::vector<std::string>{"Regular Season", "Postseason", "-", "Versus Left", "Versus Right"}));
    open(*batter, 6);
    EXPECT_EQ(menu_entries(stats_menu("Batting vs. Team")),
              (std::vector<std::string>{"All Teams Combined", "-", "Versus Corby"}));
}

TEST_F(PlayerSplitsTest, PitchingSplitsHaveNoHandednessRowsNorSituations) {
    const SCHEDULED_GAME& game = add_game(home->team_id, rival->team_id, 4, 5, 3, 2);
    auto* line = new BASIC_PITCHING_STATS;
    line->year = 2010;
    line->game_id = game.game_id;
    line->team_id = home->team_id;
    line->league_id = major->league_id;
    line->level_id = 1;
    line->g = 1;
    line->ip = 2;
    closer->lists_part().game_pitching_lines.add(line);
    open(*closer, 11);
    EXPECT_EQ(caption_line(), "Selected View : Pitching at All Levels");
    EXPECT_EQ(rows_labelled("Overall").size(), 1u);
    EXPECT_TRUE(rows_labelled("Versus Left").empty());
    EXPECT_TRUE(rows_labelled("Versus Right").empty());
    // The "Double Splits" menu is read as well as the table, since the handedness choices must be
    // missing from both.
    const std::vector<std::string> offered = item_texts(stats_menu("Double Splits"));
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), "Overall");
    EXPECT_EQ(std::find(offered.begin(), offered.end(), "Versus Left"), offered.end());
    EXPECT_EQ(std::find(offered.begin(), offered.end(), "Bases Loaded"), offered.end());
    // An entry that does belong to pitchers: without it, a menu with hardly any entries would pass
    // the two checks above.
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Night"), offered.end());
    // View 3 captions its sixteenth column by what it shows.
    choose("View", 1003);
    EXPECT_EQ(table_rows()[0], "Split|SH|SF|GDP|WP|BK|IBB|G/F|P/G|K/BB|RA/9|H/9|BB/9|K/9|FIP|VORP");
}

// The opponents tab sums every batter's plate appearances against the pitcher; its expanded view is
// captioned by what it shows.
TEST_F(PlayerSplitsTest, OpponentsSplitsGatherEveryBattersPlateAppearances) {
    const SCHEDULED_GAME& game = add_game(home->team_id, rival->team_id, 4, 5, 3, 2);
    PLAYER& visitor = add_player(rival, "Gil", "Visitor", POSITION_CATCHER, 9);
    // One hitter is an opponent and the other plays for the pitcher's own club. Both count,
    // because the plate appearances are gathered by opponent_player_id and not by the hitter's
    // team.
    for (PLAYER* hitter : {&visitor, batter}) {
        auto* at_bat = new SHORT_BATTING_STATS;
        at_bat->game_id = game.game_id;
        at_bat->opponent_player_id = closer->id;
        at_bat->team_id = static_cast<uint16_t>(hitter->team_id);
        at_bat->result = AT_BAT_RESULT_HOME_RUN;
        at_bat->inning = 1;
        hitter->lists_part().at_bats.add(at_bat);
    }
    open(*closer, 12);
    const std::vector<std::string> overall = rows_labelled("Overall");
    ASSERT_EQ(overall.size(), 1u);
    // The games cell is blank. Two home runs then give 2 at-bats, 0 runs, 2 hits, no doubles or
    // triples and 2 home runs.
    EXPECT_EQ(overall[0].substr(0, 22), "Overall| |2|0|2|0|0|2|");
    EXPECT_EQ(overall[0].substr(overall[0].size() - 2), "|-");
    // The test never set batter_id, so the value was filled in later, on the hitter's own record.
    EXPECT_EQ(static_cast<SHORT_BATTING_STATS*>(visitor.lists().at_bats.get(0))->batter_id, visitor.id);
    choose("View", 1001);
    EXPECT_EQ(table_rows()[0], "Split|GS|SF|SH|HBP|IBB|GDP|TPA|PIT|TB|XBH|SBP|wOBA|ISO|RC|RC/27|VORP");
}

// --- Game logs ------------------------------------------------------------------------------------------

TEST_F(PlayerSplitsTest, BattingGameLogRunsItsRates) {
    play_two_games();
    // A line of a level outside the running totals still gets its row, without rates.
    for (int32_t game_id : {1, 99}) {  // game 99 is not in the schedule: no row
        auto* odd = new BASIC_BATTING_STATS;
        odd->year = 2010;
        odd->game_id = game_id;
        odd->team_id = home->team_id;
        odd->league_id = major->league_id;
        odd->level_id = 14;
        odd->g = 1;
        odd->pa = 4;
        odd->ab = 4;
        odd->h = 2;
        batter->lists_part().game_batting_lines.add(odd);
    }
    open(*batter, 7);
    const std::vector<std::string> rows = table_rows();
    // The heading, the two games and the odd line of game 1.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "Date|Opp|Result|AB|R|H|2B|3B|HR|RBI|BB|K|SB|AVG|OBP|SLG|OPS");
    EXPECT_EQ(rows[1], "4/5/2010|COR|Win, 3-2|4|0|2|0|0|0|0|0|0|0|.500|.500|.500|1.000");
    // The rates run on from line to line: 2 for 4 gives .500, then 3 for 8 gives .375 and an OPS
    // of .750.
    EXPECT_EQ(rows[2], "4/6/2010|@COR|Loss, 1-6|4|0|1|0|0|0|0|0|0|0|.375|.375|.375|.750");
    // The row ends at the stolen bases, as its rate cells were never filled and table_rows() skips
    // them.
    EXPECT_EQ(rows[3], "4/5/2010|COR|Win, 3-2|4|0|2|0|0|0|0|0|0|0");
}

TEST_F(PlayerSplitsTest, PitchingGameLogScoresStartsAndNamesDecisions) {
    // The pitcher's club is the visitor here, so he goes into starter0, the same side as runs0.
    // The result is read from his side: 5-1 for the hosts becomes "Loss, 1-5".
    SCHEDULED_GAME& start = add_game(rival->team_id, home->team_id, 4, 5, 5, 1);
    start.starter0 = closer->id;
    start.losing_pitcher = closer->id;
    SCHEDULED_GAME& relief = add_game(home->team_id, rival->team_id, 4, 7, 4, 3);
    relief.winning_pitcher = closer->id;
    for (const SCHEDULED_GAME* game : {&start, &relief}) {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = 2010;
        line->game_id = game->game_id;
        line->team_id = home->team_id;
        line->league_id = major->league_id;
        line->level_id = 1;
        line->g = 1;
        // The start carries a full line for the game score. The relief outing has no earned runs,
        // so it can be seen to lower the running ERA.
        if (game == &start) {
            line->ip = 6;
            line->ipf = 1;
            line->k = 7;
            line->ha = 5;
            line->r = 3;
            line->er = 2;
            line->bb = 2;
            line->l = 1;
        } else {
            line->ip = 1;
            line->w = 1;
            line->bs = 1;
        }
        closer->lists_part().game_pitching_lines.add(line);
    }
    open(*closer, 13);
    const std::vector<std::string> rows = table_rows();
    ASSERT_EQ(rows.size(), 3u);
    // 42 + 5 x 6 + 1 + 7 - 2 x (5 + 3 + 2) - 2 = 58.
    EXPECT_EQ(rows[1], "4/5/2010|@COR|Loss, 1-5|6.1|5|3|2|0|2|7|0|0|0|0|58|L (0-1)|2.84");
    // No start, so the score is "-". Record and ERA include the game before: one win and one loss,
    // and 9 x 2 / 7 1/3 = 2.45.
    EXPECT_EQ(rows[2], "4/7/2010|COR|Win, 4-3|1.0|0|0|0|0|0|0|0|0|0|0|-|W (1-1), BS (1)|2.45");

    struct CASE {
        int32_t winner, loser, saver;
        bool blown;
        const char* text;
    };
    // The text quotes these running totals as they are and does not add the game itself, so the
    // win reads "W (4-5)".
    PITCHING_STATS running;
    running.w = 4;
    running.l = 5;
    running.s = 12;
    running.bs = 2;
    // Pitcher 7 is the one asked about, and 0 stands for nobody. A blown save follows a decision
    // after a comma or stands alone, and "-" is left when nothing applies.
    const CASE cases[] = {{7, 0, 0, false, "W (4-5)"}, {0, 7, 0, true, "L (4-5), BS (2)"}, {0, 0, 7, false, "SV (12)"},
                          {0, 0, 0, true, "BS (2)"},   {0, 0, 0, false, "-"}};
    for (const CASE& c : cases) {
        SCHEDULED_GAME game;
        game.winning_pitcher = c.winner;
        game.losing_pitcher = c.loser;
        game.save_pitcher = c.saver;
        EXPECT_EQ(pitching_decision_text(7, game, c.blown, running), c.text);
    }
}

// --- Pitchers faced and streaks -------------------------------------------------------------------------

TEST_F(PlayerStatsTabsTest, PitchersFacedInNameOrderWithTheirClubs) {
    PLAYER& young = add_player(rival, "Amos", "Closer", POSITION_PITCHER, 30);
    PLAYER& loose = add_player(rival, "Carl", "Abbot", POSITION_PITCHER, 31);
    // The pitcher has no club any more but is not retired, which is the "Free Agent" case.
    leave_team(loose);
    PLAYER& old = add_player(rival, "Otto", "Zeal", POSITION_PITCHER, 32);
    retire(old);
    struct FACED {
        int32_t id;
        uint8_t ab, h;
    };
    // Not in name order. 9999 belongs to no player and gets no row, so five entries give four rows
    // below the heading.
    const FACED faced[] = {{closer->id, 4, 1}, {old.id, 3, 3}, {9999, 2, 2}, {young.id, 0, 0}, {loose.id, 8, 2}};
    for (const FACED& f : faced) {
        auto* entry = new INDIVIDUAL_BATTING_STATS;
        entry->opponent_id = f.id;
        entry->ab = f.ab;
        entry->h = f.h;
        batter->lists_part().individual_batting_lines.add(entry);
    }
    open(*batter, 8);
    const std::vector<std::string> rows = table_rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "Opponent|Current Team|AB|H|HR|AVG");
    EXPECT_EQ(rows[1], "Carl Abbot|Free Agent|8|2|0|.250");
    // No at-bats, so the average is left empty and not shown as .000. Pitchers with the same last
    // name are ordered by their first names.
    EXPECT_EQ(rows[2], "Amos Closer|Corby Crows|0|0|0|");
    EXPECT_EQ(rows[3], "Bram Closer|Avon Owls|4|1|0|.250");
    EXPECT_EQ(rows[4], "Otto Zeal|Retired|3|3|0|1.000");
    std::vector<WM_GRID*> grids;
    grids_under(page()->frame, grids);
    ASSERT_FALSE(grids.empty());
    // The last grid found under the page's frame is taken as the table.
    WM_GRID* table = grids.back();
    EXPECT_EQ(dynamic_cast<WM_BUTTON*>(table->get_cell(1, 1)), nullptr);  // "Free Agent" is a plain label
    EXPECT_NE(dynamic_cast<WM_BUTTON*>(table->get_cell(2, 1)), nullptr);
    EXPECT_EQ(dynamic_cast<WM_BUTTON*>(table->get_cell(4, 1)), nullptr);  // retired without a club: plain
    // A retired pitcher who still names a club: "Retired" as the club's link.
    old.team_id = rival->team_id;
    open(*batter, 8);
    grids.clear();
    grids_under(page()->frame, grids);
    ASSERT_FALSE(grids.empty());
    const auto* retired_club = dynamic_cast<WM_BUTTON*>(grids.back()->get_cell(4, 1));
    ASSERT_NE(retired_club, nullptr);
    EXPECT_STREQ(retired_club->get_text(), "Retired");
    // The button carries the club's id, not the player's.
    EXPECT_EQ(retired_club->value, rival->team_id);
    old.team_id = 0;
    // The player's own list keeps its order.
    EXPECT_EQ(
        static_cast<INDIVIDUAL_BATTING_STATS*>(batter->lists().individual_batting_lines.get(0))->opponent_id,
        closer->id);
    // The unknown opponent is still third: the table was sorted and thinned out without touching
    // this list.
    EXPECT_EQ(
        static_cast<INDIVIDUAL_BATTING_STATS*>(batter->lists().individual_batting_lines.get(2))->opponent_id,
        9999);
}

TEST_F(PlayerStatsTabsTest, StreaksByKindWithTheirUnits) {
    struct LENGTH {
        int32_t type, length;
        const char* text;
    };
    // The unit goes by the streak's type: decisions for 5 and 6, opportunities for 4, games for
    // the others here. A length of 0 reads like 1.
    const LENGTH lengths[] = {{0, 1, "1 Game"},       {0, 0, "1 Game"},         {1, 12, "12 Games"},
                              {5, 1, "1 Decision"},   {6, 2, "2 Decisions"},    {4, 3, "3 Opportunities"},
                              {4, 1, "1 Opportunity"}, {7, 5, "5 Games"}};
    for (const LENGTH& l : lengths) EXPECT_EQ(streak_length_text(l.type, l.length), l.text);

    auto add_streak = [&](int32_t league, uint8_t type, uint8_t length, bool ended) {
        auto* streak = new PLAYER_STREAK;
        streak->league_id = league;
        streak->streak_id = type;
        streak->value = length;
        streak->has_ended = ended ? 1 : 0;
        // The dates are given as month, year, day: (4, 2010, 5) is shown as 04/05/2010.
        streak->started.set_date(4, 2010, 5);
        if (ended) streak->ended.set_date(4, 2010, 12);
        batter->lists_part().streaks.add(streak);
    };
    // Added with the farm league first and the kinds mixed. The table puts the major league ahead,
    // and within it the scoring streak (1) before the RBI streak (3).
    add_streak(triple_a->league_id, 0, 3, false);
    add_streak(major->league_id, 3, 12, false);
    add_streak(major->league_id, 0, 7, true);
    add_streak(major->league_id, 5, 4, false);  // a pitching streak: not on the batting tab
    add_streak(major->league_id, 1, 1, false);
    open(*batter, 9);
    const std::vector<std::string> rows = table_rows();
    // Two titles, two headings, three active streaks and one ended. The decision streak is missing
    // from this tab.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], "ACTIVE STREAKS");
    EXPECT_EQ(rows[1], "Streak Type|Streak|League|Started");
    EXPECT_EQ(rows[2], "Scoring Streak|1 Game|Fenwold League|04/05/2010");
    EXPECT_EQ(rows[3], "RBI Streak|12 Games|Fenwold League|04/05/2010");
    EXPECT_EQ(rows[4], "Hitting Streak|3 Games|Fenwold Triple A|04/05/2010");
    EXPECT_EQ(rows[5], "ENDED STREAKS");
    EXPECT_EQ(rows[6], "Streak Type|Streak|League|Started|Ended");
    EXPECT_EQ(rows[7], "Hitting Streak|7 Games|Fenwold League|04/05/2010|04/12/2010");
    // The player's own list keeps the order the leader lists read.
    EXPECT_EQ(static_cast<PLAYER_STREAK*>(batter->lists().streaks.get(0))->league_id, triple_a->league_id);
    open(*batter, 14);
    // The pitching tab has room for one streak besides its two titles and two headings: the one
    // the batting tab left out.
    EXPECT_EQ(table_rows().size(), 5u);
}

// --- Events ---------------------------------------------------------------------------------------------

TEST_F(PlayerStatsTabsTest, EventsOpenTheirPagesAndBoxes) {
    PLAYER_PAGE& shown = open(*batter, 5);
    wm_system().set_current_area(WM_AREA_MAIN);
    EXPECT_EQ(shown.handle_page(shown.frame, 0, 0), 10);
    settle();
    ASSERT_NE(page(), nullptr);
    // Compares the addresses alone. The old page has been replaced by now, so the reference must
    // not be used to reach into it.
    EXPECT_NE(page(), &shown);

    struct CASE {
        int32_t event;
        const char* title;
    };
    // The face entries draw faces and the cards open their dialog (their own tests); the imports open their
    // file choosers.
    define_chooser_folders(aliases.temp.path());
    const CASE cases[] = {{248, "Locate PhotoFit (FaceGen) file"}, {254, "Locate photo file"}};
    for (const CASE& c : cases) {
        // Closes the previous chooser first, so that the newest window found below belongs to this
        // event.
        wm_close_all_dialogs();
        wm_system().set_current_area(WM_AREA_MAIN);
        EXPECT_EQ(page()->handle_page(nullptr, c.event, 0), 0);
        frame();
        auto* chooser = dynamic_cast<SELECT_FILE_DIALOG*>(wm_newest_visible_top_level());
        ASSERT_NE(chooser, nullptr) << c.event;
        EXPECT_STREQ(chooser->get_title_label()->get_text(), c.title);
    }
    wm_close_all_dialogs();
    // A View choice that arrives without an object is ignored: the result is 0 and the shared view
    // does not move to 1.
    EXPECT_EQ(PLAYER_PAGE::handle_callback(nullptr, 0, 1001), 0);
    EXPECT_EQ(player_stats_view().view, 0);

    // A game line's box score: the browser page of that game's box score.
    wm_system().set_current_area(WM_AREA_MAIN);
    // The opener accepts game 17 and no other, so the page opens only if the event was turned back
    // into the right game id.
    set_box_score_opener([](int32_t game_id) { return game_id == 17 && open_stand_in_page(26, game_id, 1); });
    EXPECT_EQ(page()->handle_page(nullptr, PLAYER_EVENT_GAME_BOX + 17, 0), 10);
    settle();
    // The opener is set for the whole program, so it is taken out once the page has opened.
    set_box_score_opener(nullptr);
    ASSERT_NE(shown_stand_in_page(), nullptr);
    EXPECT_EQ(shown_stand_in_page()->page_id, 26);
    EXPECT_EQ(shown_stand_in_page()->arguments[0], 17);
}

// A one-player list: the next player is he again, the previous one changes nothing. Position 6 keeps the
// pitcher's role value; 11 makes him a starting pitcher.
TEST_F(PlayerStatsTabsTest, BrowsingAOnePlayerListAndSettingThePosition) {
    // The list browsed by next and previous is shared state. It is emptied before and after, so no
    // other test finds this fixture's player in it.
    PTRARRAY& list = player_list_state().displayed_players;
    list.remove_all();
    list.add(closer);
    open(*closer, 10);
    // "Next" wraps round to the same player and returns 5. "Previous" stops at the start of the
    // list and returns 0.
    EXPECT_EQ(page()->handle_page(nullptr, PLAYER_EVENT_NEXT, 0), 5);
    EXPECT_EQ(page()->player_id, closer->id);
    EXPECT_EQ(page()->handle_page(nullptr, PLAYER_EVENT_PREVIOUS, 0), 0);
    EXPECT_EQ(page()->player_id, closer->id);
    list.remove_all();

    // The value reported may be a position or a pitching role: 6 goes into the position and leaves
    // the role at 13, while 11 sets position 1 and role 11.
    report(nullptr, PLAYER_EVENT_POSITION, 6);
    EXPECT_EQ(closer->position, 6);
    EXPECT_EQ(closer->role, 13);
    report(nullptr, PLAYER_EVENT_POSITION, 11);
    EXPECT_EQ(closer->position, 1);
    EXPECT_EQ(closer->role, 11);
}

// The first press opens a window and the second must not add another, which is seen by comparing
// pointers.
TEST_F(PlayerStatsTabsTest, HelpKeyOnlyWithoutAnOpenDialog) {
    open(*batter, 5);
    harness.window().tap_key(VK_F1);
    frame(2);
    WM_SCREEN_OBJECT* help = wm_newest_visible_top_level();
    ASSERT_NE(help, nullptr);
    // The help dialog cannot be set up in this surrounding, and the message saying so is the sign
    // that the key reached it.
    EXPECT_NE(newest_message().find("HELP_DIALOG::HELP_DIALOG - unable to setup"), std::string::npos) << newest_message();
    harness.window().tap_key(VK_F1);
    frame(2);
    EXPECT_EQ(wm_newest_visible_top_level(), help);
}

}  // namespace
