// Tests of the player page's Contract & Status, Ratings, Scouting Reports and History tabs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "database/text_logs.h"
#include "framework/text_box.h"
#include "model/contracts/contract.h"
#include "model/player/awards.h"
#include "model/scouting/scouting_report.h"
#include "model/staff/coach.h"
#include "mytools/utility_functions.h"
#include "pages/contract/player_contract_page.h"
#include "player_page_fixture.h"

namespace {

using player_page_test::PLAYER_PAGE_TEST;

class PlayerTabsTest : public PLAYER_PAGE_TEST {
protected:
    // The path of the batter's history file in a world folder of that name, made for the test.
    std::string history_file(const char* world_folder) {
        define_folder_macro("$SAVEDGAMES", aliases.folder);
        db.set_league_folder_name(world_folder);
        EXPECT_TRUE(db.create_league_folders());
        const FOLDER* folder = get_txt_file_folder(TXT_PLAYER_HISTORY);
        EXPECT_NE(folder, nullptr);
        const std::string name = "player_" + std::to_string(batter->id) + "_history.txt";
        return folder != nullptr ? folder->get_os_path(name.c_str()) : name;
    }
};

TEST_F(PlayerTabsTest, ContractOfAFreeAgentAndOfARunningDeal) {
    open(*free_agent, PLAYER_TAB_CONTRACT);
    EXPECT_TRUE(has_row("Free Agent!"));
    EXPECT_TRUE(has_row("NO EXTENSION SIGNED"));

    PLAYER_CONTRACT& deal = batter->contract;
    deal.is_major = 1;
    deal.years = 3;
    deal.season_year = 2009;
    deal.current_year = 1;
    deal.salary[0] = deal.salary[1] = deal.salary[2] = 500000;
    open(*batter, PLAYER_TAB_CONTRACT);
    EXPECT_TRUE(has_row_starting("Expires|After 2011 Season"));
    EXPECT_FALSE(has_row_starting("2009 Season|"));
    EXPECT_TRUE(has_row_starting("2010 Season|"));
    EXPECT_TRUE(has_row_starting("2011 Season|"));
    EXPECT_TRUE(has_row("None|"));
    EXPECT_FALSE(has_row_starting("(Contract gets"));
}

TEST_F(PlayerTabsTest, ArbitrationStatusByServiceYears) {
    struct CASE {
        int32_t service;
        bool super_two;
        const char* text;
    };
    const CASE cases[] = {{1, false, "Not yet eligible"},
                          {2, false, "Not yet, but possibly eligible after this season"},
                          {2, true, "Arbitration eligible in offseason"},
                          {4, false, "Arbitration eligible in offseason"},
                          {5, false, "Eligible, but possibly free agent after season!"},
                          {6, false, "Not eligible, free agent after contract expires!"}};
    for (const CASE& test : cases) EXPECT_EQ(arbitration_status_text(test.service, 3, 6, test.super_two), test.text);
}

TEST_F(PlayerTabsTest, RosterStatusFollowsTheLeagueRules) {
    major->rules_trading = 1;
    major->rules_financials = 0;
    open(*batter, PLAYER_TAB_CONTRACT);
    EXPECT_TRUE(has_row_starting("Trade Availability|Available"));
    EXPECT_TRUE(has_row("No matching league found!|"));
    EXPECT_FALSE(has_row_starting("Major League Service Time"));

    major->rules_financials = 1;
    major->rules_rule_5 = 1;
    batter->pro_service_years = 3;
    batter->years_protected_from_rule_5 = 4;
    open(*batter, PLAYER_TAB_CONTRACT);
    EXPECT_TRUE(has_row("Rule 5 Draft Eligibility|Ineligible(less than 4 pro years)"));
    EXPECT_TRUE(has_row_starting("Time as a Professional|3 Year(s), "));
}

// The offer page shows the same contract grid without its clauses; the player page with them.
TEST_F(PlayerTabsTest, ContractGridWithAndWithoutClauses) {
    PLAYER_CONTRACT& deal = batter->contract;
    deal.is_major = 1;
    deal.years = 2;
    deal.season_year = 2009;
    deal.current_year = 1;
    deal.last_year_team_option = 1;
    deal.no_trade = 1;
    deal.salary[1] = 700000;
    const std::string last = "Team Opt. " + std::string(db.get_money_string(700000).c_str());
    for (bool clauses : {true, false}) {
        SCOPED_TRACE(clauses);
        static const int16_t widths[] = {1, 1};
        WM_GRID grid(get_style_set("GRID_BLUE_LINES_FILL_LINES"), 0, 0, 300, 400, 2, widths, 18,
                     get_style_set("TABLE_SCROLLBAR"));
        build_contract_information_grid(grid, 0, *batter, major, clauses);
        std::vector<std::string> rows;
        for (int32_t row = 0; row < grid.get_row_count(); ++row) {
            std::string text;
            const WM_GRID_ROW* r = grid.get_row(row);
            for (size_t c = 0; r != nullptr && c < r->cells.size(); ++c)
                text += (c == 0 ? "" : "|") + text_of(r->cells[c]);
            rows.push_back(text);
        }
        auto has = [&](const std::string& row) { return std::find(rows.begin(), rows.end(), row) != rows.end(); };
        EXPECT_TRUE(has("Contract Information")) << testing::PrintToString(rows);
        EXPECT_TRUE(has("Expires|After 2010 Season"));
        EXPECT_TRUE(has("Total Years when signed|2 Years"));
        EXPECT_TRUE(has("2010 Season|" + last));
        EXPECT_EQ(has("Additional Clauses & Incentives"), clauses);
        EXPECT_EQ(has("NO TRADE CLAUSE|"), clauses);
    }
}

// A declared draft prospect's demand and signability head the roster status; the free agent type after
// the season is the recorded one, else the league's rating of him.
TEST_F(PlayerTabsTest, RosterStatusOfAProspectAndTheFreeAgentType) {
    major->rules_financials = 1;
    major->advanced_draftee_signing = 1;
    free_agent->draft_league_id = major->league_id;
    free_agent->draft_eligible = 1;
    free_agent->college = 1;
    free_agent->projected_draft_round = 3;
    open(*free_agent, PLAYER_TAB_CONTRACT);
    EXPECT_TRUE(has_row("Draft Bonus Demand|Slot")) << testing::PrintToString(page_rows());
    EXPECT_TRUE(has_row_starting("Signability for Avon|"));
    free_agent->draft_eligible = 0;
    open(*free_agent, PLAYER_TAB_CONTRACT);
    EXPECT_FALSE(has_row_starting("Draft Bonus Demand|"));

    major->rules_amateur_draft = 1;
    major->rules_fa_compensation = 1;
    major->rules_fa_minimum_years = 6;
    batter->mlb_service_years = 7;
    PLAYER_CONTRACT& deal = batter->contract;
    deal.is_major = 1;
    deal.years = 1;
    deal.season_year = 2010;
    // He played this season and the league values its shortstops low: it rates him its top class.
    add_batting_line(*batter, 2010, home->team_id, major->league_id, 1, 1);
    major->position_rating_levels[0][POSITION_SHORTSTOP] = 1;
    BATTING_RATINGS& bat = batter->ratings.true_ratings.batting_ratings_overall;
    bat.contact = bat.power = bat.eye = bat.gap = bat.strikeouts = 200;
    struct CASE {
        int32_t recorded;
        const char* shown;
    };
    for (const CASE& test : {CASE{2, "Type B"}, CASE{0, "Type A"}}) {
        SCOPED_TRACE(test.recorded);
        batter->free_agent_type = test.recorded;
        open(*batter, PLAYER_TAB_CONTRACT);
        EXPECT_TRUE(has_row(std::string("Free Agent Type after Season|") + test.shown))
            << testing::PrintToString(page_rows());
    }
}

TEST_F(PlayerTabsTest, RatingsTabShowsEveryDefensiveAndPositionRow) {
    PLAYER& catcher = add_player(home, "Gus", "Catcher", POSITION_CATCHER, 9);
    catcher.ratings.true_ratings.pitching_ratings_misc.ground_fly = 54;
    open(catcher, PLAYER_TAB_RATINGS);
    for (const char* label : {"Catcher Abil.", "Catcher Arm", "Infield Rng", "Infield Err.", "Infield Arm", "Turn DP",
                              "Outfield Rng.", "Outfield Err.", "Outfield Arm"})
        EXPECT_TRUE(has_row_starting(std::string(label) + "|")) << label;
    EXPECT_TRUE(has_row("Pitcher|-"));
    EXPECT_TRUE(has_row("Groundball %|54"));
    EXPECT_TRUE(has_row_starting("Pitching| |Overall"));
}

TEST_F(PlayerTabsTest, ScoutingRowsLeaveTheChosenRatingsShown) {
    closer->ratings.true_ratings.pitching_ratings_overall.stuff = 150;
    open(*closer, PLAYER_TAB_PROFILE);
    const RATING_SET chosen = closer->ratings.shown_ratings;
    auto* kept = new SCOUTING_REPORT;
    kept->player_id = closer->id;
    kept->scout_id = -1;
    kept->team_id = 0;
    kept->date.set_date(4, 2009, 1);
    for (SCOUTED_PITCHING& pitching : kept->ratings.pitching) pitching.stuff = 40;
    closer->club().scouting_reports.add(kept);
    open(*closer, PLAYER_TAB_SCOUTING);
    EXPECT_TRUE(has_row_starting("Pitching Reports|League|STU (Pot)"));
    const std::vector<std::string> rows = page_rows();
    auto past = std::find_if(rows.begin(), rows.end(), [](const std::string& row) { return row.rfind("Past Reports:", 0) == 0; });
    ASSERT_NE(past, rows.end());
    ASSERT_NE(past + 1, rows.end());
    EXPECT_EQ(std::count(past[1].begin(), past[1].end(), '|'), 10) << past[1];
    EXPECT_NE(past[1].find("2009|"), std::string::npos) << past[1];
    EXPECT_EQ(page()->report_title, "Scouting Report by ZSB");
    EXPECT_EQ(page()->report_body, "There is no report for this player available.");
    // The kept report's row went through the shown ratings; the page's choice is back.
    EXPECT_TRUE(closer->ratings.shown_ratings == chosen);
}

// Which reports the tab lists and which one's text it shows, by the scouting option and the user's
// scouting director; a batter's rows have ten cells.
TEST_F(PlayerTabsTest, ScoutingReportsByOptionAndDirector) {
    auto* association = new SCOUTING_REPORT;
    association->player_id = batter->id;
    association->scout_id = -1;
    association->league_id = major->league_id;
    association->date.set_date(5, 2010, 2);
    db.add_scouting_report(association);
    ASSERT_EQ(db.find_scouting_report(-1, batter->id), association);
    auto kept = [&](int32_t team_id, int32_t month) {
        auto* report = new SCOUTING_REPORT;
        report->player_id = batter->id;
        report->scout_id = 0;
        report->team_id = team_id;
        report->date.set_date(month, 2008, 1);
        batter->club().scouting_reports.add(report);
    };
    kept(0, 3);
    kept(home->team_id, 4);
    kept(farm->team_id + 100, 6);  // another organisation's
    auto* director = new COACH;
    director->first_name = db.add_first_name("Dora");
    director->first_name_id = director->first_name->id;
    director->last_name = db.add_last_name("Scout");
    director->last_name_id = director->last_name->id;
    db.add_coach(director);
    director->team_id = home->team_id;
    home->staff[TEAM_STAFF_HEAD_SCOUT] = director->id;
    db.world->overall_rating_display = 1;

    // With the complete scouting system the club's own kept reports are listed, and, the club having no parent
    // organisation (its parent id 0), the association's too.
    struct CASE {
        uint8_t scouting;
        bool hidden_grades;  // the association's row shows "-" for both grades
        std::vector<const char*> listed;  // the kept reports listed under "Past Reports:"
        std::vector<const char*> unlisted;
        const char* title;
    };
    const CASE cases[] = {
        {0, false, {"03/01/2008|"}, {"04/01/2008|", "06/01/2008|"}, "Scouting Report by ZSB"},
        {1, true, {"04/01/2008|", "03/01/2008|"}, {"06/01/2008|"}, "Scouting Report by Dora Scout"},
    };
    for (const CASE& test : cases) {
        SCOPED_TRACE(testing::Message() << "scouting " << int{test.scouting});
        db.world->scouting_system_enabled = test.scouting;
        open(*batter, PLAYER_TAB_SCOUTING);
        const std::vector<std::string> rows = page_rows();
        auto first = std::find_if(rows.begin(), rows.end(),
                                  [](const std::string& row) { return row.rfind("ZSB (", 0) == 0; });
        ASSERT_NE(first, rows.end()) << testing::PrintToString(rows);
        EXPECT_EQ(std::count(first->begin(), first->end(), '|'), 9) << *first;
        EXPECT_EQ(first->substr(first->size() - 4) == "|-|-", test.hidden_grades) << *first;
        EXPECT_TRUE(has_row_starting("Past Reports:"));
        for (const char* listed : test.listed) EXPECT_TRUE(has_row_starting(listed)) << listed;
        for (const char* unlisted : test.unlisted) EXPECT_FALSE(has_row_starting(unlisted)) << unlisted;
        // The director has no report of his own: his title over the association's text.
        EXPECT_EQ(page()->report_title, test.title);
        EXPECT_EQ(page()->report_body, std::string(db.find_scouting_report(-1, batter->id)->make_text().c_str()));
    }
}

// Each report row shows that report's own ratings, not the player's true ones nor another row's: the
// current value on the actual-ratings scale (1 to 20 here), the potential on the potential scale (1 to 10).
// With the complete scouting system on, the association's report is shown as it stands (not looked at again).
TEST_F(PlayerTabsTest, ScoutingRowsShowEachReportsRatingsOnTheWorldsScales) {
    db.world->scouting_system_enabled = 1;
    db.world->actual_ratings_scale = RATING_SCALE_1_TO_20;
    db.world->potential_ratings_scale = RATING_SCALE_1_TO_10;
    for (BATTING_RATINGS* block : {&batter->ratings.true_ratings.batting_ratings_overall,
                                   &batter->ratings.true_ratings.batting_ratings_talent})
        *block = {200, 200, 200, 200, 200, 200, 200};
    // Contact, gap, eye, strikeouts, hit by pitch, BABIP, power.
    struct CASE {
        bool association;  // the association's current report, else a kept one
        int32_t month, year, day;
        SCOUTED_BATTING now, talent;
        const char* row;  // source, league, CON (Pot), POW (Pot), EYE (Pot)
    };
    const CASE cases[] = {
        {true, 5, 2010, 2, {45, 1, 77, 1, 1, 1, 120}, {150, 1, 99, 1, 1, 1, 170},
         "ZSB (05/02/2010)|FL|5|(8)|13|(9)|8|(5)|"},
        {false, 3, 2008, 1, {30, 1, 190, 1, 1, 1, 60}, {40, 1, 199, 1, 1, 1, 100},
         "03/01/2008|FL|4|(3)|7|(6)|20|(10)|"},
    };
    for (const CASE& test : cases) {
        auto* report = new SCOUTING_REPORT;
        report->player_id = batter->id;
        report->scout_id = test.association ? -1 : 0;
        report->team_id = test.association ? 0 : home->team_id;
        report->league_id = major->league_id;
        report->date.set_date(test.month, test.year, test.day);
        for (SCOUTED_BATTING& block : report->ratings.batting) block = test.now;
        report->ratings.batting[SCOUTED_SPLIT_TALENT] = test.talent;
        if (test.association) {
            db.add_scouting_report(report);
        } else {
            batter->club().scouting_reports.add(report);
        }
    }
    open(*batter, PLAYER_TAB_SCOUTING);
    for (const CASE& test : cases)
        EXPECT_TRUE(has_row_starting(test.row)) << test.row << "\n" << testing::PrintToString(page_rows());
}

TEST_F(PlayerTabsTest, AwardsAndTheirTotals) {
    auto award = [&](uint8_t kind, int16_t season) {
        auto* made = new PLAYER_AWARD;
        made->league_id = major->league_id;
        made->award_id = kind;
        made->year = season;
        made->season = season;
        made->month = 7;
        made->day = 4;
        batter->lists_part().awards.add(made);
    };
    award(AWARD_ALL_STAR, 2009);
    open(*batter, PLAYER_TAB_HISTORY);
    EXPECT_TRUE(has_row("7/4/2009|Fenwold League All-Star Selection"));
    EXPECT_FALSE(has_row("Totals"));
    award(AWARD_ALL_STAR, 2010);
    award(AWARD_PLAYER_OF_THE_WEEK, 2010);
    open(*batter, PLAYER_TAB_HISTORY);
    EXPECT_TRUE(has_row("Totals"));
    EXPECT_TRUE(has_row("2 times|All-Star Selection"));
    EXPECT_TRUE(has_row("1 time|Player of the Week"));
}

// The history is edited as its file's text: the edit mode shows the file, the box's report writes it, and
// the next display shows the change.
TEST_F(PlayerTabsTest, EditedHistoryRewritesTheFile) {
    const std::string name = "player_" + std::to_string(batter->id) + "_history.txt";
    const std::string path = history_file("History Test");
    ASSERT_TRUE(test_support::write_file(path, "20060315 Drafted\n20060315 Signed\n"));

    open(*batter, PLAYER_TAB_HISTORY);
    EXPECT_EQ(page()->history_text, "03/15/2006: Drafted ... Signed");
    report(nullptr, PLAYER_EVENT_HISTORY_EDIT, 0);
    ASSERT_EQ(page()->history_edit_mode, 1);
    ASSERT_NE(page()->history_box, nullptr);
    EXPECT_EQ(page()->history_box->get_text(), "20060315 Drafted\n20060315 Signed\n");

    // A write that fails (the file beside it cannot be made) keeps the history and says so.
    std::filesystem::create_directories(path + ".new");
    page()->history_box->set_text("20070401 Lost\n");
    report(page()->history_box, PLAYER_EVENT_HISTORY_SAVE, 0);
    EXPECT_EQ(test_support::read_file(path), "20060315 Drafted\n20060315 Signed\n");
    ASSERT_FALSE(ui.errors.empty());
    EXPECT_EQ(ui.errors.back(), "write_player_history_file - could not write the history file");
    EXPECT_NE(ui.boxes.back().text.find(name), std::string::npos) << ui.boxes.back().text;
    std::filesystem::remove(path + ".new");

    page()->history_box->set_text("20070401 Traded\n");
    report(page()->history_box, PLAYER_EVENT_HISTORY_SAVE, 0);
    EXPECT_EQ(test_support::read_file(path), "20070401 Traded\n");
    report(nullptr, PLAYER_EVENT_HISTORY_EDIT, 0);
    EXPECT_EQ(page()->history_edit_mode, 0);
    EXPECT_EQ(page()->history_text, "04/01/2007: Traded");
}

// A history taller than its box scrolls in a grid; a short one stands in the box.
TEST_F(PlayerTabsTest, ALongHistoryScrolls) {
    const std::string path = history_file("History Scroll Test");
    ASSERT_TRUE(test_support::write_file(path, "20060315 Drafted\n"));
    open(*batter, PLAYER_TAB_HISTORY);
    EXPECT_EQ(page()->history_scroll_grid, nullptr);
    std::string many;
    for (int32_t year = 1950; year < 2010; ++year) many += std::to_string(year) + "0401 Another season of note.\n";
    ASSERT_TRUE(test_support::write_file(path, many));
    open(*batter, PLAYER_TAB_HISTORY);
    ASSERT_NE(page()->history_scroll_grid, nullptr);
    EXPECT_GT(page()->history_scroll_grid->get_row_count(), 1);
}

}  // namespace
