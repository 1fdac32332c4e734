// The game setup page's league tabs as they stand on the screen: which group of settings each of a tab's two
// grids holds and in what order, the rows that stand beside another, and the lists this page offers.
#include <algorithm>
#include <string>
#include <vector>

#include "game_setup_fixture.h"

namespace game_setup_test {
namespace {

using GameSetupLayout = GAME_SETUP_TEST;

// The index of the first row that is, or begins with, the caption; -1 when none.
int32_t first_row(const std::vector<std::string>& rows, const std::string& caption) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == caption || rows[i].rfind(caption + "|", 0) == 0) return static_cast<int32_t>(i);
    return -1;
}

// The grid row that holds the control, or null.
const WM_GRID_ROW* row_holding(const WM_GRID* grid, const WM_SCREEN_OBJECT* control) {
    if (grid == nullptr || control == nullptr) return nullptr;
    for (const WM_GRID_ROW* row : grid->rows)
        if (std::find(row->cells.begin(), row->cells.end(), control) != row->cells.end()) return row;
    return nullptr;
}

TEST_F(GameSetupLayout, EachTabsGroupsStandInTheirGridInOrder) {
    LEAGUE& league = major();
    league.league_state = 0;
    league.historical_league = 0;
    league.playoffs_disabled = 0;
    league.league_playoffs.use_custom_playoffs = 0;
    // Each tab: the headings its left and its right grid begin with or hold, in their order, and the rows that
    // belong to the other grid or to no grid of this page.
    const struct CASE {
        int32_t tab;
        std::vector<std::string> left, right, absent;
    } cases[] = {
        {SETUP_TAB_RULES,
         {"League Rules", "Sub League 1 Designated Hitter Rule", "Roster Rules", "Trade Rules", "Amateur Draft Rules"},
         {"Financial Rules", "Average Attendance per Game", "Financial System", "Poor Quality Player typical Salary"},
         {"Designated Hitter Rule"}},
        {SETUP_TAB_OPTIONS,
         {"Dynamically Evolving League Options", "Progressing Options (apply when league year is pre-2010)",
          "Database Path: ", "Player Options", "Tracked Statistics Detail",
          "Hall of Fame Requirements for automatic Induction"},
         {"Spring Training Options", "Schedule Options", "All-Star Game Options", "Playoff Options"},
         {"Team Rosters / Draft", "Inaugural Fantasy Draft"}},
        {SETUP_TAB_STRATEGY,
         {"League Strategy, AI and Modifier Settings", "IMPORT SETTINGS", "General Strategic Tendencies",
          "Traditional Fenwold Baseball Player Creation Modifiers (1.000 equals Default)",
          "Automatically import historical player-creation modifiers", "Sabermetric Player Creation Modifiers"},
         {"League Totals", "BABIP", "Automatically adjust league totals modifiers for historical accuracy",
          "Automatically control in-game engine (only recommended for minors)", "Starting Pitcher Stamina",
          "Restore Defaults", "Position Modifiers"},
         {"Historical Modifier & Totals Options"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.tab);
        GAME_SETUP_PAGE* shown = open(league.league_id, c.tab);
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->right_grid, nullptr);
        for (const auto& [grid, captions] : {std::pair{shown->left_grid, &c.left}, std::pair{shown->right_grid, &c.right}}) {
            const std::vector<std::string> rows = rows_of(grid);
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows.front().substr(0, captions->front().size()), captions->front());
            int32_t previous = -1;
            for (const std::string& caption : *captions) {
                const int32_t at = first_row(rows, caption);
                EXPECT_GT(at, previous) << caption;
                previous = std::max(previous, at);
            }
        }
        for (const std::string& caption : c.absent) {
            EXPECT_FALSE(has_row(shown->left_grid, caption)) << caption;
            EXPECT_FALSE(has_row(shown->right_grid, caption)) << caption;
        }
    }
    // The totals switch follows the BABIP row, and "Restore Defaults" stands right above the position modifiers.
    const std::vector<std::string> totals = rows_of(open(league.league_id, SETUP_TAB_STRATEGY)->right_grid);
    EXPECT_EQ(first_row(totals, "Automatically adjust league totals modifiers for historical accuracy"),
              first_row(totals, "BABIP") + 1);
    EXPECT_EQ(first_row(totals, "Restore Defaults") + 1, first_row(totals, "Position Modifiers|Range|Errors"));
    // The Hall of Fame rows: an empty row after the average's hits and after the VORP.
    const std::vector<std::string> options = rows_of(open(league.league_id, SETUP_TAB_OPTIONS)->left_grid);
    const int32_t hits = first_row(options, "Hits minimum for AVG above");
    ASSERT_GE(hits, 0);
    ASSERT_LT(hits + 4, static_cast<int32_t>(options.size()));
    const auto blank = [](const std::string& row) { return row.find_first_not_of(' ') == std::string::npos; };
    EXPECT_TRUE(blank(options[static_cast<size_t>(hits + 1)]));
    EXPECT_EQ(options[static_cast<size_t>(hits + 2)].rfind("Minimum VORP", 0), 0u);
    EXPECT_TRUE(blank(options[static_cast<size_t>(hits + 3)]));
    EXPECT_EQ(options[static_cast<size_t>(hits + 4)].rfind("Minimum Wins", 0), 0u);

    // A minor league keeps its few rules in one grid, and its strategy edits the creation modifiers too.
    GAME_SETUP_PAGE* shown = open(minor().league_id, SETUP_TAB_RULES);
    EXPECT_EQ(shown->right_grid, nullptr);
    EXPECT_TRUE(has_row(shown->left_grid, "Active Roster Size"));
    EXPECT_FALSE(has_row(shown->left_grid, "Roster Size"));
    open(minor().league_id, SETUP_TAB_STRATEGY);
    EXPECT_NE(control<WM_TEXT_EDIT>(3046), nullptr);
    EXPECT_NE(control<WM_CHECK_BOX>(3057), nullptr);
}

TEST_F(GameSetupLayout, RowsBesideTheirSwitchesAndThePagesOwnLists) {
    LEAGUE& league = major();
    league.league_state = 0;
    league.rules_amateur_draft = 1;
    // The draft lists of a running world: up to 100 rounds, and the pool's reveal in steps of five days.
    open(league.league_id, SETUP_TAB_RULES);
    ASSERT_NE(control<WM_LIST_BOX>(1011), nullptr);
    const std::vector<std::string> rounds = items(*control<WM_LIST_BOX>(1011));
    EXPECT_EQ(rounds.size(), 100u);
    EXPECT_EQ(rounds.back(), "100");
    ASSERT_NE(control<WM_LIST_BOX>(1013), nullptr);
    const std::vector<std::string> reveal = items(*control<WM_LIST_BOX>(1013));
    ASSERT_EQ(reveal.size(), 15u);
    EXPECT_EQ(reveal[0], "5 days prior to draft");
    EXPECT_EQ(reveal[1], "10 days prior to draft");
    EXPECT_EQ(reveal.back(), "75 days prior to draft");
    choose(*control<WM_LIST_BOX>(1013), 45);
    EXPECT_EQ(league.draft_pool_reveal_days, 45);

    // The weekday list stands beside its switch, disabled while the switch is off, and follows it.
    league.rules_schedule_force_start_day = 0;
    GAME_SETUP_PAGE* shown = open(league.league_id, SETUP_TAB_OPTIONS);
    WM_CHECK_BOX* force = control<WM_CHECK_BOX>(2009);
    WM_LIST_BOX* weekday = control<WM_LIST_BOX>(2010);
    ASSERT_NE(force, nullptr);
    ASSERT_NE(weekday, nullptr);
    EXPECT_EQ(row_holding(shown->right_grid, force), row_holding(shown->right_grid, weekday));
    EXPECT_EQ(weekday->enabled, 0);
    tick(*force, true);
    EXPECT_EQ(league.rules_schedule_force_start_day, 1);
    ASSERT_NE(control<WM_LIST_BOX>(2010), nullptr);
    EXPECT_NE(control<WM_LIST_BOX>(2010)->enabled, 0);

    // "Customize Playoffs" stands in the second cell of "Use Custom Playoffs".
    league.playoffs_disabled = 0;
    league.league_playoffs.split_season = 0;
    league.league_playoffs.use_custom_playoffs = 1;
    shown = open(league.league_id, SETUP_TAB_OPTIONS);
    WM_CHECK_BOX* custom = control<WM_CHECK_BOX>(3073);
    WM_BUTTON* customize = control<WM_BUTTON>(SETUP_EVENT_CUSTOMIZE_PLAYOFFS);
    ASSERT_NE(custom, nullptr);
    ASSERT_NE(customize, nullptr);
    const WM_GRID_ROW* row = row_holding(shown->right_grid, custom);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row, row_holding(shown->right_grid, customize));
    ASSERT_EQ(row->cells.size(), 2u);
    EXPECT_EQ(row->cells[1], customize);
}

// The online tab: the password button beside the online switch, usable only in online league mode; the
// commissioner's functions end with an empty row before the web addresses, whose fields take long texts.
TEST_F(GameSetupLayout, TheOnlineTabKeepsThePasswordBesideItsSwitch) {
    world().online_league_mode = 0;
    GAME_SETUP_PAGE* shown = open(major().league_id, SETUP_TAB_ONLINE);
    WM_CHECK_BOX* online = control<WM_CHECK_BOX>(4055);
    WM_BUTTON* password = control<WM_BUTTON>(5013);
    ASSERT_NE(online, nullptr);
    ASSERT_NE(password, nullptr);
    EXPECT_NE(row_holding(shown->left_grid, online), nullptr);
    EXPECT_EQ(row_holding(shown->left_grid, online), row_holding(shown->left_grid, password));
    EXPECT_EQ(password->enabled, 0);

    world().online_league_mode = 1;
    database().current_human_manager->set_commissioner_rights(true);
    shown = open(major().league_id, SETUP_TAB_ONLINE);
    ASSERT_NE(control<WM_BUTTON>(5013), nullptr);
    EXPECT_NE(control<WM_BUTTON>(5013)->enabled, 0);
    const std::vector<std::string> rows = rows_of(shown->right_grid);
    const int32_t url = first_row(rows, "League URL");
    ASSERT_GE(url, 2);
    EXPECT_EQ(rows[static_cast<size_t>(url - 1)].find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(first_row(rows, "Import all teams from \\import_export folder"), url - 2);
    for (int32_t code : {4100, 4101, 4102}) {
        WM_TEXT_EDIT* field = control<WM_TEXT_EDIT>(code);
        ASSERT_NE(field, nullptr) << code;
        EXPECT_EQ(field->max_length, 255) << code;
        const WM_GRID_ROW* row = row_holding(shown->right_grid, field);
        ASSERT_NE(row, nullptr) << code;
        EXPECT_EQ(row->weights, (std::vector<int16_t>{1, 2})) << code;
    }
    // The password button reaches its dialog from its new place.
    click(*control<WM_BUTTON>(5013));
    frame(2);
    EXPECT_EQ(newest_title(), "Enter new Commish Password");
    wm_close_all_dialogs();
    frame(2);
    world().online_league_mode = 0;
}

}  // namespace
}  // namespace game_setup_test
