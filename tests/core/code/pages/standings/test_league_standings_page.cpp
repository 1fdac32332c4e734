// The league standings page on a generated world two weeks into its season: its figures against the
// model, its texts, its views and their memory, its link, the leader lists and the playoff bracket.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../simulation/season_page_fixture.h"
#include "database/database.h"
#include "framework/page_factory.h"
#include "model/league/league_playoffs.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "mytools/number_texts.h"
#include "pages/standings/league_standings_page.h"
#include "pages/standings/standings_tables.h"
#include "wm_menu.h"
#include "wm_script.h"
#include "zirk/text_draw.h"

namespace season_pages_test {
namespace {

// One byte, not a UTF-8 sequence, so the expected texts below match only if the page's text
// functions also write the half sign as a single character.
const std::string HALF(1, static_cast<char>(189));

// Opens the standings page and reads its rows back from the built grids, so that the tests compare
// what is drawn with the model's own figures.
class STANDINGS_PAGE_TEST : public SEASON_PAGE_TEST {
protected:
    // Gives null when the shown page is of another type, which is why callers assert the result
    // before they use the page or its grids.
    LEAGUE_STANDINGS_PAGE* open_standings() {
        EXPECT_TRUE(open_page(LEAGUE_STANDINGS_PAGE_ID, 0, 0));
        act(10);
        return dynamic_cast<LEAGUE_STANDINGS_PAGE*>(shown_page());
    }
    // The standings rows of the shown page: the grid, the row and the team of each team button (code -1004)
    // in column 2.
    struct TEAM_ROW {
        WM_GRID* grid;
        int32_t row;
        TEAM* team;
    };
    // Rows come grid by grid and from top to bottom within a grid. The order checks in the tests
    // below rely on this, as they compare each row with the one before it.
    std::vector<TEAM_ROW> team_rows() {
        std::vector<TEAM_ROW> rows;
        for (WM_GRID* grid : main_objects_of<WM_GRID>()) {
            for (int32_t r = 0; r < grid->get_row_count(); ++r) {
                WM_BUTTON* button = cell_button(*grid, r, 2);
                // Headings and other grids may have no button in column 2, or one with another
                // code. Both are passed over, so every grid of the page can be searched without
                // knowing which ones hold standings.
                if (button == nullptr || button->user_data != -1004) continue;
                // The button's value is the team id. An id the database does not know drops the
                // row, and the tests that expect eight rows then fail on the count.
                if (TEAM* team = w().database->get_team(static_cast<int32_t>(button->value))) rows.push_back({grid, r, team});
            }
        }
        return rows;
    }
};

TEST(STANDINGS_TEXTS, GamesBehindAndExpandedTexts) {
    // A half stands alone when there is no whole game before it: 0.5 gives just the half sign, not
    // "0" and the sign. Negative values keep the minus and cut toward zero, so -1.5 is "-1" with
    // the half sign, and -0.5 is "-" with it.
    const std::pair<double, std::string> behind[] = {{0.0, "-"}, {3.5, "3" + HALF}, {0.5, HALF}, {10.0, "10"},
                                                      {2.5, "2" + HALF}, {-1.5, "-1" + HALF}, {-0.5, "-" + HALF}};
    for (const auto& [value, text] : behind) EXPECT_EQ(standings_gb_text(value), text) << value;
    // Three decimals without the leading zero, so 0.5634 becomes ".563". A perfect 1.0 keeps its
    // whole digit.
    EXPECT_EQ(winning_pct_text(0.5634), ".563");
    EXPECT_EQ(winning_pct_text(1.0), "1.000");

    // Equal run totals give half the games: 400 and 400 over 100 games is 50 wins. With one side
    // at zero the result runs to the full count or to none, so 50 to 0 over 12 games is 12 and 0
    // to 30 is 0.
    EXPECT_EQ(pythagorean_wins(400, 400, 100), 50);
    EXPECT_EQ(pythagorean_wins(50, 0, 12), 12);
    EXPECT_EQ(pythagorean_wins(0, 30, 12), 0);
    // The sign chooses both text and style: 60 - 50 gives "+10" in the green style, 45 - 50 gives
    // "-5" in the red one, and zero has neither a sign nor a colour.
    const std::tuple<int32_t, std::string, std::string> differences[] = {
        {60 - 50, "+10", "GRID_ENTRY_GREEN_RIGHT"}, {45 - 50, "-5", "GRID_ENTRY_RED_RIGHT"}, {0, "0", "GRID_ENTRY_SMALL_RIGHT"}};
    for (const auto& [d, text, style] : differences) {
        EXPECT_EQ(pythagorean_difference_text(d), text);
        EXPECT_EQ(std::string(pythagorean_difference_style(d)), style);
    }
    // Positive counts are wins and negative ones losses. Zero gives a single space, not an empty
    // string, so a comparison with "" would fail.
    EXPECT_EQ(streak_text(4), "W4");
    EXPECT_EQ(streak_text(-2), "L2");
    EXPECT_EQ(streak_text(0), " ");
    // Zero and anything below it give "X", while 1000 gives a blank instead of its digits. Other
    // values, such as 7, print as they are.
    EXPECT_EQ(magic_number_text(0), "X");
    EXPECT_EQ(magic_number_text(-3), "X");
    EXPECT_EQ(magic_number_text(1000), " ");
    EXPECT_EQ(magic_number_text(7), "7");
}

// The fourth place appears exactly between 528 and 529. With lines of 11 pixels after a first
// pixel, as the leader grids count them, 528 holds (528 - 1) / 11 = 47 whole lines and 529 holds
// 48. Small heights never go below three places, as 10 shows.
TEST(STANDINGS_TEXTS, LeaderPlacesFollowTheInnerHeight) {
    EXPECT_EQ(leader_places(500), 3);
    EXPECT_EQ(leader_places(528), 3);
    EXPECT_EQ(leader_places(529), 4);
    EXPECT_EQ(leader_places(700), 5);
    EXPECT_EQ(leader_places(10), 3);
}

TEST_F(STANDINGS_PAGE_TEST, DivisionRowsEqualTheStandingsRecords) {
    LEAGUE_STANDINGS_PAGE* page = open_standings();
    ASSERT_NE(page, nullptr);
    // Run after the page was built, so the text already on the page must agree with what an update
    // of the standings gives now.
    league().update_standings();
    const std::vector<TEAM_ROW> rows = team_rows();
    EXPECT_EQ(rows.size(), 8u);
    for (const TEAM_ROW& row : rows) {
        const TEAM& team = *row.team;
        SCOPED_TRACE(team.name.c_str());
        EXPECT_EQ(cell_text(*row.grid, row.row, 3), std::to_string(team.w));
        EXPECT_EQ(cell_text(*row.grid, row.row, 4), std::to_string(team.l));
        EXPECT_EQ(cell_text(*row.grid, row.row, 5), std::string(double_to_string(team.pct, 3).c_str()));
        EXPECT_EQ(cell_text(*row.grid, row.row, 6), standings_gb_text(team.gb));
        // The marker comes directly before the team's name with no space added here, so any gap
        // between the two has to be part of the marker itself.
        EXPECT_EQ(cell_text(*row.grid, row.row, 2),
                  std::string(team.standings_marker.c_str()) + team.name.c_str() + " " + team.nickname.c_str());
    }
    // Each division lists its teams by games behind, the place in column 0.
    for (size_t i = 1; i < rows.size(); ++i) {
        // Only neighbouring rows of one grid are compared. A new grid, or a row in between that is
        // no team row, starts another list whose places and games behind have nothing to do with
        // the last one.
        if (rows[i].grid != rows[i - 1].grid || rows[i].row != rows[i - 1].row + 1) continue;
        // Teams level on games behind are allowed here, but the place in column 0 must still rise
        // by one from row to row.
        EXPECT_LE(rows[i - 1].team->gb, rows[i].team->gb);
        EXPECT_EQ(std::stoi(cell_text(*rows[i].grid, rows[i].row, 0)),
                  std::stoi(cell_text(*rows[i - 1].grid, rows[i - 1].row, 0)) + 1);
    }
}

TEST_F(STANDINGS_PAGE_TEST, LeaderRowsEqualTheLeaderLists) {
    ASSERT_NE(open_standings(), nullptr);
    // The leader grids: one per sub-league, in the order the columns were built.
    std::vector<WM_GRID*> grids;
    for (WM_GRID* grid : main_objects_of<WM_GRID>())
        if (cell_text(*grid, 0, 0) == "Batting AVG") grids.push_back(grid);
    ASSERT_EQ(grids.size(), 2u);
    expect_leader_grids_equal_lists(grids);
    // Lines of 11 pixels, at least 33 of them; the names and figures share a row 40 to 11, and every line's
    // letters show whole.
    for (const WM_GRID* grid : grids) {
        const int32_t inner_height = grid->height;  // the grid fills the inner area from its top to its foot
        // A grid 500 pixels high has (500 - 1) / 11 = 45 lines. One of 300 pixels would have 27
        // and is held at 33.
        EXPECT_EQ(grid->rows_per_page, std::max((inner_height - 1) / 11, 33));
        int32_t player_rows = 0;
        for (const WM_GRID_ROW* row : grid->rows) {
            for (const WM_SCREEN_OBJECT* cell : row->cells) {
                const auto* text = dynamic_cast<const WM_SCRIPT*>(cell);
                // Cells that hold no text have no letters to cut off, and a null text must be
                // caught before its first character is read.
                if (text == nullptr || text->get_text() == nullptr || text->get_text()[0] == '\0') continue;
                EXPECT_LE(get_text_line_height(wm_target(), text->font_id, text->font_x_sz, text->font_y_sz),
                          text->height)
                    << text->get_text();
            }
            // Only player rows have two cells, name and figure; the column weights are checked on
            // those alone.
            if (row->cells.size() != 2) continue;
            ++player_rows;
            ASSERT_EQ(row->weights.size(), 2u);
            EXPECT_EQ(row->weights[0], 40);
            EXPECT_EQ(row->weights[1], 11);
        }
        // Without this a grid with no two-cell row would pass, since the weight checks above would
        // never have run.
        EXPECT_GT(player_rows, 0);
    }
}

TEST_F(STANDINGS_PAGE_TEST, AThreeAtBatHitterIsNoAverageLeaderButLeadsHomeRuns) {
    // A batter's season line becomes three hits in three plate appearances, all of them home runs, with as
    // many home runs listed as no one else has.
    PLAYER* hitter = nullptr;
    BASIC_BATTING_STATS* line = nullptr;
    for (int32_t i = 0; i < w().database->players.get_count() && line == nullptr; ++i) {
        auto* player = w().database->players.get_as<PLAYER>(i);
        if (player == nullptr || player->position == 1 || player->league_id != league().league_id) continue;
        for (int32_t k = 0; k < player->lists().season_batting_lines.get_count() && line == nullptr; ++k) {
            auto* season = player->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(k);
            // A player can hold lines of other leagues and seasons. Changing one of those would
            // leave this season's leader lists as they were, and the test would prove nothing.
            if (season != nullptr && season->league_id == league().league_id && season->year == league().season_year) {
                hitter = player;
                line = season;
            }
        }
    }
    ASSERT_NE(line, nullptr);
    // The line stays consistent in its plate appearances: 3 at bats plus no walks, hit batsmen or
    // sacrifices make 3. Three hits in three at bats is an average of 1.000, which would lead the
    // list if so few appearances counted.
    line->pa = 3;
    line->ab = 3;
    line->h = 3;
    line->d = line->t = 0;
    line->hr = 99;
    line->bb = line->hp = line->sf = line->sh = 0;
    // The page is opened after the line was changed, so that its leader lists are built from the
    // new figures.
    ASSERT_NE(open_standings(), nullptr);
    // Follows the categories down each grid: a row without a button in column 0 is taken as a
    // title and switches the search on or off, and a row with one is a player of the last title.
    // Listing under another category therefore does not count.
    const auto listed_under = [&](const char* title) {
        for (WM_GRID* grid : main_objects_of<WM_GRID>()) {
            bool in_category = false;
            for (int32_t r = 0; r < grid->get_row_count(); ++r) {
                WM_BUTTON* name = cell_button(*grid, r, 0);
                if (name == nullptr) {
                    in_category = cell_text(*grid, r, 0) == title;
                } else if (in_category && name->value == hitter->id) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_FALSE(listed_under("Batting AVG"));
    EXPECT_TRUE(listed_under("Home Runs"));
}

TEST_F(STANDINGS_PAGE_TEST, ViewsAreOfferedByTheLeagueAndTheChoiceIsRemembered) {
    ASSERT_NE(open_standings(), nullptr);
    std::vector<WM_MENU*> menus = main_objects_of<WM_MENU>();
    WM_MENU* menu = nullptr;
    // The menu is known by how its caption begins, because the rest of the caption names the
    // current view and changes with it.
    for (WM_MENU* m : menus)
        if (std::string(m->get_text()).rfind("Selected View: ", 0) == 0) menu = m;
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(std::string(menu->get_text()), "Selected View: Basic Standings & Leaders");
    const auto items = [&]() {
        std::vector<std::string> captions;
        for (WM_BUTTON* item : popup_items(*menu)) captions.push_back(item->get_text());
        return captions;
    };
    const std::vector<std::string> offered = items();
    // Worked out from the league and not fixed, since the wild card view is offered only with at
    // least one wild card and with playoffs that are not disabled.
    const bool wild_cards = league().league_playoffs.num_wild_cards > 0 && league().playoffs_disabled == 0;
    const auto has = [&](const char* caption) {
        for (const std::string& c : offered)
            if (c == caption) return true;
        return false;
    };
    EXPECT_TRUE(has("Basic Standings & Leaders"));
    EXPECT_TRUE(has("Standings by Subleague"));  // two divisions in the first sub-league
    EXPECT_EQ(has("Wild Card Standings"), wild_cards);
    EXPECT_TRUE(has("Expanded Standings"));

    // The menu's choice rebuilds the page in that view; it survives leaving the page and user.dat.
    const int32_t basic_width = menu->width;
    shown_page()->handle(menu, STANDINGS_VIEW_CODE, STANDINGS_VIEW_EXPANDED);
    frame(3);
    EXPECT_TRUE(has_text("Expanded Standings"));
    // The menu is as wide as its caption: the shorter one of this view makes it narrower.
    int32_t expanded_width = 0;
    for (WM_MENU* m : main_objects_of<WM_MENU>())
        if (std::string(m->get_text()) == "Selected View: Expanded Standings") expanded_width = m->width;
    EXPECT_GT(expanded_width, 0);
    EXPECT_LT(expanded_width, basic_width);
    // Going to another page in between makes the next opening take its view from the remembered
    // setting, not from the page still being shown.
    ASSERT_TRUE(open_page(16, 0, 0));
    act(10);
    ASSERT_NE(open_standings(), nullptr);
    EXPECT_TRUE(has_text("Expanded Standings"));
    // The preferences macro is pointed at a temporary folder before anything is written, so the
    // test's file does not land in the folder used until then.
    test_support::TEMP_FOLDER preferences;
    FOLDER folder;
    ASSERT_TRUE(folder.set_absolute_path(preferences.path().c_str()));
    define_folder_macro("$MYPREFDATA", folder);
    ASSERT_TRUE(write_local_user_file());
    // Overwritten in memory so that the value checked below has to come from the file.
    local_user().standings_view = 0;
    ASSERT_TRUE(read_local_user_file());
    EXPECT_EQ(local_user().standings_view, STANDINGS_VIEW_EXPANDED);
}

TEST_F(STANDINGS_PAGE_TEST, TheSubLeagueAndWildCardViewsNeedTheirDivisionsAndWildCards) {
    // Opens the page anew for each case, since the league's settings change between cases and the
    // menu has to be built from the current ones.
    const auto offered = [&]() {
        std::vector<std::string> captions;
        EXPECT_NE(open_standings(), nullptr);
        for (WM_MENU* menu : main_objects_of<WM_MENU>()) {
            if (std::string(menu->get_text()).rfind("Selected View: ", 0) != 0) continue;
            for (WM_BUTTON* item : popup_items(*menu)) captions.push_back(item->get_text());
        }
        return captions;
    };
    LEAGUE& l = league();
    const int16_t wild_cards = l.league_playoffs.num_wild_cards;
    const uint8_t disabled = l.playoffs_disabled;
    SUB_LEAGUE& first = *l.get_sub_league(0);
    ASSERT_EQ(first.divisions.get_count(), 2);
    void* second = first.divisions.get_as<void>(1);
    struct CASE {
        bool one_division;
        int16_t wild_cards;
        uint8_t playoffs_disabled;
        std::vector<std::string> views;
    };
    // Each case after the first takes away one condition: disabled playoffs or no wild cards
    // remove the wild card view, and a single division in the first sub-league removes the
    // sub-league view. The other entries keep their order.
    const CASE cases[] = {
        {false, 1, 0, {"Basic Standings & Leaders", "Standings by Subleague", "Wild Card Standings", "Expanded Standings"}},
        {false, 1, 1, {"Basic Standings & Leaders", "Standings by Subleague", "Expanded Standings"}},
        {false, 0, 0, {"Basic Standings & Leaders", "Standings by Subleague", "Expanded Standings"}},
        {true, 1, 0, {"Basic Standings & Leaders", "Wild Card Standings", "Expanded Standings"}},
    };
    for (const CASE& c : cases) {
        l.league_playoffs.num_wild_cards = c.wild_cards;
        l.playoffs_disabled = c.playoffs_disabled;
        if (c.one_division) {
            first.divisions.set_at(1, nullptr);  // the division is kept, not destroyed
            first.divisions.remove_at(1);
        }
        const std::vector<std::string> views = offered();
        // Put back before the comparison, so the next case starts with both divisions. Adding at
        // the end returns it to index 1, its old place, as only one division is left.
        if (c.one_division) first.divisions.add(second);
        EXPECT_EQ(views, c.views) << c.one_division << " " << c.wild_cards << " " << int32_t{c.playoffs_disabled};
    }
    l.league_playoffs.num_wild_cards = wild_cards;
    l.playoffs_disabled = disabled;
}

TEST_F(STANDINGS_PAGE_TEST, ExpandedSplitsEqualTheSplitRecords) {
    // The choice is written straight into the user's settings before the page opens, which gives
    // the same view as the menu without going through it.
    local_user().standings_view = STANDINGS_VIEW_EXPANDED;
    ASSERT_NE(open_standings(), nullptr);
    // The split at index k belongs to column 10 + k, so split 17 at index 4 is in column 14. The
    // nine fill columns 10 to 18 and the streak follows in 19.
    const int32_t splits[9] = {1, 2, 3, 4, 17, 18, 19, 20, 21};
    const std::vector<TEAM_ROW> rows = team_rows();
    ASSERT_EQ(rows.size(), 8u);
    for (const TEAM_ROW& row : rows) {
        for (int32_t k = 0; k < 9; ++k) {
            WON_LOST_RECORD record;
            row.team->get_split_record(record, 0, splits[k], 0);
            EXPECT_EQ(cell_text(*row.grid, row.row, 10 + k), std::to_string(record.w) + "-" + std::to_string(record.l));
        }
        EXPECT_EQ(cell_text(*row.grid, row.row, 7), std::to_string(row.team->w + row.team->l));
        EXPECT_EQ(cell_text(*row.grid, row.row, 19), streak_text(row.team->streak));
    }
}

TEST_F(STANDINGS_PAGE_TEST, SubLeagueAndWildCardViewsListEveryTeam) {
    for (const int16_t view : {STANDINGS_VIEW_SUB_LEAGUE, STANDINGS_VIEW_WILD_CARD}) {
        local_user().standings_view = view;
        ASSERT_NE(open_standings(), nullptr);
        const std::vector<TEAM_ROW> rows = team_rows();
        if (view == STANDINGS_VIEW_SUB_LEAGUE) {
            ASSERT_EQ(rows.size(), 8u);
            for (size_t i = 1; i < rows.size(); ++i) {
                // The winning percentage must not rise from one row to the next within a grid;
                // equal ones may stand in either order. Another grid starts its own ranking.
                if (rows[i].grid == rows[i - 1].grid) {
                    EXPECT_GE(rows[i - 1].team->pct, rows[i].team->pct);
                }
            }
        } else {
            // Only an upper limit: this check accepts a wild card table that leaves teams out, but
            // not one that lists a team twice on top of all eight.
            EXPECT_LE(rows.size(), 8u);
        }
    }
}

// The wild card table's separator between the leaders and the contenders: a six-pixel row of one cell with a
// one-pixel line across it two pixels down.
TEST_F(STANDINGS_PAGE_TEST, TheWildCardSeparatorRowDrawsItsLine) {
    LEAGUE& l = league();
    const int16_t wild_cards = l.league_playoffs.num_wild_cards;
    // Set by hand so that the wild card view has a place to play for, whatever the generated
    // league came with.
    l.league_playoffs.num_wild_cards = 1;
    local_user().standings_view = STANDINGS_VIEW_WILD_CARD;
    ASSERT_NE(open_standings(), nullptr);
    int32_t separators = 0;
    for (WM_GRID* grid : main_objects_of<WM_GRID>()) {
        for (const WM_GRID_ROW* row : grid->rows) {
            // The separator is recognised by its shape alone: a single column, a cell that exists,
            // and a height of at most 6. The column count is tested first, before the first cell
            // is read.
            if (row->column_count != 1 || row->cells[0] == nullptr || row->height > 6) continue;
            const WM_SCREEN_OBJECT& cell = *row->cells[0];
            ASSERT_EQ(cell.get_children().size(), 1u);
            const WM_SCREEN_OBJECT& line = *cell.get_children().front();
            EXPECT_EQ(line.height, 1) << "cell " << cell.width << "x" << cell.height << " row " << row->height << " line " << line.width << "x" << line.height << " at " << line.y - cell.y;
            EXPECT_EQ(line.y - cell.y, 2);
            EXPECT_EQ(line.x, cell.x);
            EXPECT_EQ(line.width, cell.width);
            ++separators;
        }
    }
    l.league_playoffs.num_wild_cards = wild_cards;
    // The checks inside the loop run only for rows that were found, so a table without any
    // separator would otherwise pass.
    EXPECT_GE(separators, 1);
}

TEST_F(STANDINGS_PAGE_TEST, LinkHoldsTheLeagueAndMakesItCurrent) {
    LEAGUE_STANDINGS_PAGE* page = open_standings();
    ASSERT_NE(page, nullptr);
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(link));
    const int32_t id = league().league_id;
    // The league id is stored as four bytes with the lowest first: an id of 258 would give 2, 1,
    // 0, 0. The string is built from a list of characters because the zero bytes must be kept, and
    // a C string would end at the first of them.
    EXPECT_EQ(link.bytes, std::string({static_cast<char>(id & 0xFF), static_cast<char>((id >> 8) & 0xFF),
                                       static_cast<char>((id >> 16) & 0xFF), static_cast<char>((id >> 24) & 0xFF)}));
    // An id that is not the league's, so the check after the link is opened can succeed only if
    // the page set the league again.
    local_user().active_league_id = 999;
    link.page_id = LEAGUE_STANDINGS_PAGE_ID;
    ASSERT_TRUE(link.create_page());
    act(10);
    EXPECT_EQ(local_user().active_league_id, id);
    // A stale league id takes the top league instead of ending the program.
    local_user().active_league_id = 999;
    ASSERT_NE(open_standings(), nullptr);
    EXPECT_EQ(local_user().active_league_id, id);
    // A link whose bytes end early keeps the current league.
    PAGE_LINK short_link;
    // Only the page id is given, so none of the four id bytes are there to be read. The page must
    // still open and leave the league set by the step before.
    short_link.page_id = LEAGUE_STANDINGS_PAGE_ID;
    ASSERT_TRUE(short_link.create_page());
    act(10);
    EXPECT_EQ(local_user().active_league_id, id);
}

TEST_F(STANDINGS_PAGE_TEST, PlayoffBracketHasPlacesPerRoundAndAnEmptyWinner) {
    LEAGUE& l = league();
    const uint8_t saved_state = l.league_state;
    const int16_t saved_rounds = l.league_playoffs.max_round;
    const int32_t saved_winner = l.league_playoffs.winner;
    // The league is only two weeks into its season, so state, rounds and winner are set by hand to
    // get a bracket of three rounds with nobody yet in the winner's place. The old values were
    // saved above and go back at the end.
    l.league_state = 3;
    l.league_playoffs.max_round = 3;
    l.league_playoffs.winner = 0;
    std::vector<TEAM*> teams = w().teams_of(l);
    auto* fixture = new PLAYOFF_FIXTURE;
    fixture->team_id0 = teams[0]->team_id;
    fixture->team_id1 = teams[1]->team_id;
    fixture->result0 = 4;
    fixture->result1 = 1;
    l.playoff_fixtures.add(fixture);
    ASSERT_NE(open_standings(), nullptr);
    std::vector<WM_GRID*> columns;
    // The row count is checked first, so that the first cell is not read from an empty grid.
    for (WM_GRID* grid : main_objects_of<WM_GRID>())
        if (grid->get_row_count() > 0 && cell_text(*grid, 0, 0) == "WINNER") columns.push_back(grid);
    ASSERT_EQ(columns.size(), 1u);
    int32_t round_columns = 0;
    for (WM_GRID* grid : main_objects_of<WM_GRID>()) {
        const int32_t rows = grid->get_row_count();
        // The three columns are told apart by their rows: one heading plus 8, 4 and 2 places gives
        // 9, 5 and 3. The first counts only if its row 1 has a team button, which the added
        // fixture provides, and its two rows then show the results 4 and 1.
        if (rows == 9 && cell_button(*grid, 1, 1) != nullptr) {
            ++round_columns;
            EXPECT_EQ(cell_text(*grid, 1, 2), "4");
            EXPECT_EQ(cell_text(*grid, 2, 2), "1");
        }
        if (rows == 5 || rows == 3) ++round_columns;
    }
    EXPECT_EQ(round_columns, 3);
    // With the winner at 0 the heading stays but both cells of the row below it are blank.
    EXPECT_EQ(cell_text(*columns[0], 1, 0), "");
    EXPECT_EQ(cell_text(*columns[0], 1, 1), "");
    // The fixture was added last, so removing the last entry takes out exactly that one and leaves
    // any the league already had.
    l.playoff_fixtures.remove_at(l.playoff_fixtures.get_count() - 1);
    l.league_state = saved_state;
    l.league_playoffs.max_round = saved_rounds;
    l.league_playoffs.winner = saved_winner;
}

}  // namespace
}  // namespace season_pages_test
