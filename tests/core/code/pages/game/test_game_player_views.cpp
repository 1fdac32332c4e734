// The player views of the live game screen, built on the player page's small world: the tab table, the game
// screen's header with its status block, and every view looked at without changing the player's record.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../player/player_page_fixture.h"
#include "memory_device.h"
#include "model/player/player_sub_records.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_calendar_texts.h"
#include "mytools/enum_stats_texts.h"
#include "pages/game/game_player_view.h"
#include "pages/player/player_header.h"
#include "pages/player/player_stats_view.h"

namespace {

using player_page_test::PLAYER_PAGE_TEST;

// A page of the main area that only hosts the views' frame.
class HOST_PAGE : public WM_PAGE_BASE {
public:
    HOST_PAGE() : WM_PAGE_BASE(0, WM_AREA_MAIN) {}
    void create(WM_SYSTEM*) override {}
};

class GamePlayerViewTest : public PLAYER_PAGE_TEST {
protected:
    void TearDown() override {
        if (shown != nullptr && shown->frame != nullptr) host->remove_child(shown->frame, true);
        shown.reset();
        host.reset();
        PLAYER_PAGE_TEST::TearDown();
    }
    // The player's view built afresh into the host page.
    GAME_PLAYER_VIEW& show(const PLAYER& player, int32_t view_id) {
        if (host == nullptr) host = std::make_unique<HOST_PAGE>();  // once the window manager is built
        if (shown != nullptr && shown->frame != nullptr) host->remove_child(shown->frame, true);
        shown = std::make_unique<GAME_PLAYER_VIEW>(player.id, view_id);
        shown->build(*host);
        return *shown;
    }
    GAME_PLAYER_VIEW& view() const { return *shown; }
    // The rows of the status block, each row's cell texts joined by "|".
    std::vector<std::string> status_rows() const {
        std::vector<std::string> rows;
        WM_GRID* grid = shown->status_grid;
        for (int32_t row = 0; grid != nullptr && row < grid->get_row_count(); ++row) {
            const WM_GRID_ROW* r = grid->get_row(row);
            std::string text;
            for (size_t c = 0; r != nullptr && c < r->cells.size(); ++c) text += (c == 0 ? "" : "|") + text_of(r->cells[c]);
            if (!text.empty()) rows.push_back(text);
        }
        return rows;
    }
    // Every grid row of the view, as status_rows.
    std::vector<std::string> view_rows() const {
        std::vector<std::string> rows;
        std::vector<WM_GRID*> grids;
        grids_under(shown->frame, grids);
        for (WM_GRID* grid : grids)
            for (int32_t row = 0; row < grid->get_row_count(); ++row) {
                const WM_GRID_ROW* r = grid->get_row(row);
                std::string text;
                for (size_t c = 0; r != nullptr && c < r->cells.size(); ++c)
                    text += (c == 0 ? "" : "|") + text_of(r->cells[c]);
                rows.push_back(text);
            }
        return rows;
    }
    // Every text of the view: grid rows (cells joined by "|"), labels and buttons.
    std::vector<std::string> view_texts() const {
        std::vector<std::string> texts = view_rows();
        std::function<void(WM_SCREEN_OBJECT*)> walk = [&](WM_SCREEN_OBJECT* object) {
            if (object == nullptr) return;
            if (const auto* label = dynamic_cast<const WM_SCRIPT*>(object)) {
                if (label->get_text() != nullptr) texts.emplace_back(label->get_text());
            } else if (const auto* button = dynamic_cast<const WM_BUTTON*>(object)) {
                texts.emplace_back(button->get_text());
            }
            for (WM_SCREEN_OBJECT* child : object->get_children()) walk(child);
        };
        walk(shown->frame);
        return texts;
    }
    bool view_shows(const std::string& text) const {
        const std::vector<std::string> texts = view_texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    bool view_shows_start(const std::string& start) const {
        for (const std::string& text : view_texts())
            if (text.rfind(start, 0) == 0) return true;
        return false;
    }
    static std::string record_of(PLAYER& player) {
        test_support::MEMORY_DEVICE device;
        EXPECT_TRUE(player.put_to_data_device(device));
        return device.text();
    }

    std::unique_ptr<HOST_PAGE> host;
    std::unique_ptr<GAME_PLAYER_VIEW> shown;
};

TEST_F(GamePlayerViewTest, TheTabTableHasTwentyThreeItemsOrTwentySevenWithRealLifeLines) {
    struct CASE {
        const char* lines;
        bool batting;
        bool fielding;
        size_t items;
    };
    const CASE cases[] = {{"none", false, false, 23}, {"batting", true, false, 27}, {"fielding", false, true, 27}};
    for (const CASE& test : cases) {
        PLAYER& player = add_player(home, "Real", test.lines, POSITION_CATCHER, 9);
        if (test.batting) player.lists_part().real_batting_lines.add(new BASIC_BATTING_STATS);
        if (test.fielding) player.lists_part().real_fielding_lines.add(new BASIC_FIELDING_STATS);
        const std::vector<PANEL_FRAME_TAB> tabs = game_player_view_tabs(player);
        ASSERT_EQ(tabs.size(), test.items) << test.lines;
        EXPECT_EQ(tabs[tabs.size() - 3].caption, "History");
        EXPECT_EQ(tabs[tabs.size() - 2].caption, "Accomplishments");
        EXPECT_EQ(tabs.back().caption, "VIZ Player Page");
        EXPECT_EQ(tabs[2].caption, "Contract Status");
        EXPECT_EQ(tabs[7].caption, "2010 Batting Splits");
        EXPECT_EQ(tabs[15].caption, "2010 Game Log");
        // Main tab and first sub-tab open the same view; the career fielding sub-tab opens view 16.
        EXPECT_EQ(tabs[17].caption, "Fielding Stats");
        EXPECT_EQ(tabs[17].is_sub_tab, 0);
        EXPECT_EQ(tabs[17].id, GAME_VIEW_FIELDING);
        EXPECT_EQ(tabs[18].id, GAME_VIEW_FIELDING);
        EXPECT_EQ(tabs[19].caption, "Career Fielding Stats");
        EXPECT_EQ(tabs[19].id, GAME_VIEW_CAREER_FIELDING);
        if (test.items == 27) {
            EXPECT_EQ(tabs[20].caption, "Real Life Stats");
            EXPECT_EQ(tabs[21].caption, "Real Life Batting");
            EXPECT_EQ(tabs[23].caption, "Real Life Fielding");
            EXPECT_EQ(tabs[23].id, GAME_VIEW_REAL_FIELDING);
        }
    }
    // The year is the player's league's season, read at each build.
    major->season_year = 2011;
    EXPECT_EQ(game_player_view_tabs(*batter)[7].caption, "2011 Batting Splits");
}

TEST_F(GamePlayerViewTest, TheHeaderOfAHealthyPositionPlayer) {
    db.world->morale_system_enabled = 0;
    show(*batter, GAME_VIEW_PROFILE);
    WEXO_PROFILE_PANEL_GRID* details = details_panel(view().frame);
    ASSERT_NE(details, nullptr);
    for (int32_t row = 1; row <= 16; ++row) EXPECT_NE(details->grid->get_cell(row, 0), nullptr) << row;
    EXPECT_EQ(details->grid->get_cell(17, 0), nullptr);  // morale is off
    const std::vector<std::string> rows = status_rows();
    ASSERT_EQ(rows.size(), 4u) << testing::PrintToString(rows);
    EXPECT_EQ(rows[0], "Status");
    EXPECT_EQ(rows[1], "Health Status|OK");
    EXPECT_EQ(rows[2].rfind("Injury History|", 0), 0u);
    EXPECT_EQ(rows[3].rfind("Rest Status|", 0), 0u);
    // The views begin right of the header.
    EXPECT_EQ(view().stats_x, 0);
    show(*batter, GAME_VIEW_CAREER_BATTING);
    EXPECT_EQ(view().stats_x, view().header_width + get_style_set("PANEL_FRAME_CENTRE").x_spacing);
}

TEST_F(GamePlayerViewTest, RestSharesMoraleImagesAndArbitrationTexts) {
    struct REST {
        double share;
        const char* text;
        int32_t grade;
    };
    const REST rests[] = {{9.9, "10% - Totally Exhausted", 1}, {10, "10% - Exhausted", 2}, {50, "50% - Tired", 2},
                          {50.4, "50% - Slightly Tired", 3},  {75, "75% - Slightly Tired", 3},
                          {99.6, "100% - Rested", 4},         {100, "100% - Completely Rested", 5}};
    for (const REST& test : rests) {
        const PLAYER_REST_TEXT made = game_rest_text(test.share);
        EXPECT_EQ(made.text, test.text) << test.share;
        EXPECT_EQ(made.level, test.grade) << test.share;
    }
    EXPECT_STREQ(player_mood_image(90), "PLAYER_MOOD_VERY_GOOD");
    EXPECT_STREQ(player_mood_image(91), "PLAYER_MOOD_GREAT");
    const char* const arbitration[] = {"Not yet eligible",
                                       "Not yet eligible",
                                       "Not yet, but possibly eligible after this season",
                                       "Arbitration eligible in offseason",
                                       "Arbitration eligible in offseason",
                                       "Eligible, but possibly free agent after season!",
                                       "Not eligible, free agent after contract expires!"};
    for (int32_t years = 0; years <= 6; ++years)
        EXPECT_EQ(arbitration_status_text(years, 3, 6, false), arbitration[years]) << years;
}

TEST_F(GamePlayerViewTest, TheTeamRowNamesTheClubItsLeagueAndABelowMajorLevel) {
    PLAYER& prospect = add_player(farm, "Finn", "Prospect", POSITION_CENTER_FIELD, 3);
    struct CASE {
        const PLAYER* player;
        std::string team;
    };
    const CASE cases[] = {{batter, std::string(db.get_team_name(home->team_id, true).c_str()) + " (FL)"},
                          {&prospect, std::string(db.get_team_name(farm->team_id, true).c_str()) + " (FTA, " +
                                          get_league_level_string(2, false).c_str() + ")"},
                          {free_agent, "No Team"},
                          {retiree, "No Team"}};
    for (const CASE& test : cases) {
        EXPECT_EQ(game_team_text(*test.player), test.team);
        show(*test.player, GAME_VIEW_PROFILE);
        WEXO_PROFILE_PANEL_GRID* details = details_panel(view().frame);
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(text_of(details->grid->get_cell(14, 0)), test.team);
    }
    EXPECT_EQ(std::string(get_league_level_string(2, false).c_str()), "AAA");
}

TEST_F(GamePlayerViewTest, TheStatusBlockByThePlayersState) {
    struct CASE {
        const char* name;
        std::function<void(PLAYER&)> make;
        std::vector<std::string> rows;  // the rows after "Status", up to "Injury History"
    };
    const auto injured = [](PLAYER& p, uint8_t dtd, uint8_t dl_left, uint8_t sixty) {
        p.injury_is_injured = 1;
        p.injury_dtd_injury = dtd;
        p.injury_left = 5;
        p.dtd_injury_effect = 10;
        p.injury_dl_left = dl_left;
        p.is_on_dl60 = sixty;
        p.club().injury_text.assign("Sore Elbow");
    };
    const std::string recovery = "Recovery Time|" + std::string(get_duration_string(5, true).c_str());
    const std::vector<CASE> cases = {
        {"day-to-day", [&](PLAYER& p) { injured(p, 1, 0, 0); },
         {"Health Status|Day-to-Day", "Diagnosis", "Sore Elbow", "Performance Loss|10%", recovery, "Disabled List Status|Not on DL"}},
        {"60-day list, no days left", [&](PLAYER& p) {
             injured(p, 0, 0, 1);
             add_to_roster_slots(home->disabled_list, p.id);
         },
         {"Health Status|OUT", "Diagnosis", "Sore Elbow", recovery, "Disabled List Status|On DL, eligible for return (60-day DL)"}},
        {"60-day list, 12 days left", [&](PLAYER& p) {
             injured(p, 0, 12, 1);
             add_to_roster_slots(home->disabled_list, p.id);
         },
         {"Health Status|OUT", "Diagnosis", "Sore Elbow", recovery, "Disabled List Status|12 day(s) left (60-day DL)"}},
        {"suspended", [](PLAYER& p) {
             p.suspended = 1;
             p.suspension_games_left = 3;
         },
         {"Roster Status|SUSPENDED", "Duration|3 Games"}},
    };
    for (const CASE& test : cases) {
        PLAYER& player = add_player(home, "State", test.name, POSITION_SHORTSTOP, 5);
        test.make(player);
        show(player, GAME_VIEW_PROFILE);
        std::vector<std::string> rows = status_rows();
        ASSERT_GT(rows.size(), test.rows.size() + 1) << test.name;
        const std::vector<std::string> got(rows.begin() + 1, rows.begin() + 1 + static_cast<long>(test.rows.size()));
        EXPECT_EQ(got, test.rows) << test.name;
        EXPECT_EQ(rows[test.rows.size() + 1].rfind("Injury History|", 0), 0u) << test.name;
    }
}

TEST_F(GamePlayerViewTest, APitcherInTheGameHasNoRestStatusButHisPitchesOfSixDays) {
    // The counts keep today last: he threw 15 pitches today, 10 five days ago.
    for (int32_t d = 0; d < 6; ++d) closer->fatigue_pitches[d] = static_cast<uint8_t>(10 + d);
    db.world->hide_injury_rating = 1;
    closer->game_position = 1;
    show(*closer, GAME_VIEW_PROFILE);
    EXPECT_EQ(status_rows(), (std::vector<std::string>{"Status", "Health Status|OK", "Pitches Today|15",
                                                       "Pitches Yesterday|14", "Pitches 2 Days ago|13",
                                                       "Pitches 3 Days ago|12", "Pitches 4 Days ago|11",
                                                       "Pitches 5 Days ago|10"}));
    closer->game_position = 0;
    show(*closer, GAME_VIEW_PROFILE);
    const std::vector<std::string> rows = status_rows();
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[2].rfind("Rest Status|", 0), 0u);
    EXPECT_EQ(rows.size(), 9u);
}

// Every view of the player is built; his stored record (streaks, the pitchers he faced, his shown ratings
// included) reads the same before and after, with the complete scouting system on.
TEST_F(GamePlayerViewTest, LookingAtEveryViewChangesNothingOfThePlayer) {
    db.world->scouting_system_enabled = 1;
    for (uint8_t type : {3, 0, 1}) {
        auto* streak = new PLAYER_STREAK;
        streak->league_id = major->league_id;
        streak->streak_id = type;
        streak->value = 4;
        batter->lists_part().streaks.add(streak);
    }
    for (int32_t opponent : {closer->id, 9999, slugger->id}) {
        auto* line = new INDIVIDUAL_BATTING_STATS;
        line->opponent_id = opponent;
        line->ab = 3;
        line->h = 1;
        batter->lists_part().individual_batting_lines.add(line);
    }
    add_batting_line(*batter, 2010, home->team_id, major->league_id, 1, 1);
    add_batting_line(*batter, 2009, farm->team_id, triple_a->league_id, 2, 1);
    // The screen shows every player of the game as the best-informed scout sees him; from then on the views
    // change nothing.
    show(*batter, 1);
    const std::string before = record_of(*batter);
    const int32_t views[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 23, 25};
    for (int32_t id : views) {
        show(*batter, id);
        EXPECT_EQ(view().frame->selected_id, id);
        EXPECT_EQ(record_of(*batter), before) << "view " << id;
    }
    // The accomplishments show the history without the player page's editing.
    show(*batter, GAME_VIEW_ACCOMPLISHMENTS);
    EXPECT_TRUE(view_shows("Player History"));
    EXPECT_FALSE(view_shows("Edit History"));
    // He has no history file: the box stays empty (the player page says "No history data found").
    EXPECT_EQ(view().history_text, "");
    // The streaks view lists them by type while his list keeps its order.
    show(*batter, GAME_VIEW_BATTING_STREAKS);
    std::vector<std::string> streak_rows;
    for (const std::string& row : view_rows())
        if (row.find(" Streak|") != std::string::npos) streak_rows.push_back(row.substr(0, row.find('|')));
    EXPECT_EQ(streak_rows, (std::vector<std::string>{"Hitting Streak", "Scoring Streak", "RBI Streak"}));
    EXPECT_EQ(static_cast<PLAYER_STREAK*>(batter->lists().streaks.get(0))->streak_id, 3);
}

// The views are the player page's tables: a few of their texts as the game screen shows them.
TEST_F(GamePlayerViewTest, TheViewsShowThePlayerPagesContractProfileSplitsAndScouting) {
    major->rules_financials = 1;
    major->rules_minor_league_options = 1;
    PLAYER_CONTRACT& deal = batter->contract;
    deal.is_major = 1;
    deal.years = 3;
    deal.season_year = 2010;
    deal.current_year = 1;
    deal.last_year_team_option = 1;
    deal.salary[0] = deal.salary[1] = deal.salary[2] = 500000;
    struct CASE {
        const char* what;
        const PLAYER* player;
        int32_t view;
        std::function<void()> make;
        std::vector<std::string> shown;      // texts shown whole
        std::vector<std::string> starts;     // texts shown with this start
        std::vector<std::string> not_shown;  // starts of texts that must be absent
    };
    const std::vector<CASE> cases = {
        {"a free agent", free_agent, GAME_VIEW_CONTRACT, [] {}, {"Free Agent!", "NO EXTENSION SIGNED"}, {}, {}},
        {"a three-year deal in its second year", batter, GAME_VIEW_CONTRACT, [] {}, {},
         {"2011 Season|", "2012 Season|Team Opt. "}, {"2010 Season|", "2011 Season|Team Opt."}},
        {"the last option year", batter, GAME_VIEW_CONTRACT,
         [&] {
             batter->options_used = 3;
             batter->option_used_this_year = 1;
         },
         {"Minor League Options|Last option year"}, {}, {}},
        {"no option year left", batter, GAME_VIEW_CONTRACT, [&] { batter->option_used_this_year = 0; },
         {"Minor League Options|Out of option years"}, {}, {}},
        {"no lines this season", slugger, GAME_VIEW_PROFILE, [] {}, {"No Stats so far this Year"}, {}, {}},
        {"the splits caption", batter, GAME_VIEW_BATTING_SPLITS, [] {}, {"Selected View : Batting at All Levels"}, {}, {}},
        {"no scouting report", batter, GAME_VIEW_SCOUTING, [] {}, {}, {}, {}},
        {"a pitcher's infield ratings", closer, GAME_VIEW_PROFILE, [] {}, {}, {"Infield Range|", "Turn Double Play|"}, {}},
        {"a pitcher's rating at the position, by its long name", closer, GAME_VIEW_PROFILE,
         [&] {
             FIELDING_RATINGS& shown = closer->ratings.shown_ratings.fielding_ratings;
             shown.infield_range = shown.infield_error = shown.infield_arm = shown.turn_doubleplay = 120;
             closer->ratings.fielding_experience[1] = 200;
             db.world->personality_ratings_enabled = 1;
         },
         {}, {"Rating at Pitcher|"}, {"Rating at P|"}},
        {"without the personality layout, by its code", closer, GAME_VIEW_PROFILE,
         [&] { db.world->personality_ratings_enabled = 0; }, {}, {"Rating at P|"}, {"Rating at Pitcher|"}},
        // A fielder shows the row at P from 150 experience there on this screen (the player page from 100).
        {"a fielder with some pitching", batter, GAME_VIEW_PROFILE,
         [&] {
             FIELDING_RATINGS& shown = batter->ratings.shown_ratings.fielding_ratings;
             shown.infield_range = shown.infield_error = shown.infield_arm = shown.turn_doubleplay = 120;
             batter->ratings.fielding_experience[1] = 120;
         },
         {}, {}, {"Rating at P|"}},
        {"a fielder who has pitched much", batter, GAME_VIEW_PROFILE,
         [&] { batter->ratings.fielding_experience[1] = 160; }, {}, {"Rating at P|"}, {}},
        {"a season at two clubs of one level", batter, GAME_VIEW_CAREER_BATTING,
         [&] {
             TEAM* other = add_team("Cole", "Crows", "COL", major->league_id, 1);
             add_batting_line(*batter, 2009, home->team_id, major->league_id, 1, 1);
             add_batting_line(*batter, 2009, other->team_id, major->league_id, 1, 1);
         },
         {}, {"Total 2009"}, {}},
        {"the caption with a team and a double split", batter, GAME_VIEW_BATTING_SPLITS,
         [&] {
             player_stats_view().versus_team = home->team_id;
             player_stats_view().double_split = 48;
         },
         {"Selected View : Batting against " + std::string(db.get_team_name(home->team_id).c_str()) +
          " - Double Split: Bases Loaded"},
         {}, {}},
    };
    for (const CASE& test : cases) {
        SCOPED_TRACE(test.what);
        test.make();
        show(*test.player, test.view);
        for (const std::string& text : test.shown) EXPECT_TRUE(view_shows(text)) << text << testing::PrintToString(view_texts());
        for (const std::string& start : test.starts) EXPECT_TRUE(view_shows_start(start)) << start;
        for (const std::string& start : test.not_shown) EXPECT_FALSE(view_shows_start(start)) << start;
    }
    reset_player_stats_choices();
    show(*batter, GAME_VIEW_SCOUTING);
    EXPECT_EQ(view().report_body, "There is no report for this player available.");
}

// Where the game screen's views are laid out otherwise than the player page's tabs: the contract view shows no
// draft demand, service days of this year or arbitration estimate and asks about minor league free agency only
// once the contract has run out; the profile view's grades hide without a club, its position ratings follow
// the fielding rows directly and a pitcher has no projected role; the opponents' expanded splits end at "RC".
TEST_F(GamePlayerViewTest, TheViewsKeepTheGameScreensOwnLayout) {
    major->rules_financials = 1;
    major->rules_salary_arbitration_minimum_years = 3;
    major->rules_fa_minimum_years = 6;
    major->rules_minor_league_fa_minimum_years = 6;
    batter->mlb_service_years = 3;
    batter->pro_service_years = 8;
    batter->pro_service_days = 1200;
    batter->pro_service_days_this_year = 45;
    PLAYER_CONTRACT& deal = batter->contract;
    deal.is_major = 0;
    deal.years = 2;
    deal.current_year = 1;
    show(*batter, GAME_VIEW_CONTRACT);
    EXPECT_TRUE(view_shows("Salary Arbitration Status|Arbitration eligible in offseason"));
    EXPECT_TRUE(view_shows("Time as a Professional|8 Year(s), 45 Days"));
    for (const char* absent : {"Major League Service Time This Year|", "Arbitration Estimate|",
                               "Minor League Free Agency Eligibility|", "Draft Bonus Demand|"})
        EXPECT_FALSE(view_shows_start(absent)) << absent;
    deal.current_year = 2;
    show(*batter, GAME_VIEW_CONTRACT);
    EXPECT_TRUE(view_shows("Minor League Free Agency Eligibility|Eligible after this season"));
    // The expectation has twice the room of its label.
    std::vector<WM_GRID*> grids;
    grids_under(view().frame, grids);
    std::vector<int16_t> weights;
    for (WM_GRID* grid : grids)
        for (int32_t row = 0; row < grid->get_row_count(); ++row)
            if (text_of(grid->get_cell(row, 0)) == "Player Expectation") weights = grid->get_row(row)->weights;
    EXPECT_EQ(weights, (std::vector<int16_t>{1, 2}));

    // The profile's grades: "-" while the complete scouting system leaves a manager without a club no scout,
    // graded otherwise whoever's report is shown.
    const uint8_t scouting = db.world->scouting_system_enabled;
    const uint8_t display = db.world->overall_rating_display;
    db.world->scouting_system_enabled = 1;
    db.world->overall_rating_display = 1;
    DATABASE::current_scout_id = -1;
    show(*batter, GAME_VIEW_PROFILE);
    EXPECT_FALSE(view_shows("Overall Rating|-"));
    const int32_t club = manager.team_id;
    manager.team_id = 0;
    show(*batter, GAME_VIEW_PROFILE);
    EXPECT_TRUE(view_shows("Overall Rating|-"));
    EXPECT_TRUE(view_shows("Potential Rating|-"));
    manager.team_id = club;
    db.world->scouting_system_enabled = scouting;
    db.world->overall_rating_display = display;
    DATABASE::current_scout_id = 0;

    FIELDING_RATINGS& fielding = closer->ratings.shown_ratings.fielding_ratings;
    fielding.infield_range = fielding.infield_error = fielding.infield_arm = fielding.turn_doubleplay = 120;
    closer->ratings.fielding_experience[1] = 200;
    show(*closer, GAME_VIEW_PROFILE);
    const std::vector<std::string> rows = view_rows();
    const auto double_play = std::find_if(rows.begin(), rows.end(), [](const std::string& row) {
        return row.rfind("Turn Double Play|", 0) == 0;
    });
    ASSERT_NE(double_play, rows.end());
    ASSERT_NE(double_play + 1, rows.end());
    EXPECT_EQ((double_play + 1)->rfind("Rating at ", 0), 0u) << *(double_play + 1);
    EXPECT_FALSE(view_shows_start("Projected Role in"));

    // A retired pitcher who still names a club: "Retired" as the club's link.
    auto* faced = new INDIVIDUAL_BATTING_STATS;
    faced->opponent_id = closer->id;
    faced->ab = 3;
    batter->lists_part().individual_batting_lines.add(faced);
    closer->retired = 1;
    show(*batter, GAME_VIEW_BATTING_VS_PITCHERS);
    closer->retired = 0;
    WM_BUTTON* retired_club = nullptr;
    std::vector<WM_GRID*> tables;
    grids_under(view().frame, tables);
    for (WM_GRID* grid : tables)
        for (int32_t row = 1; row < grid->get_row_count(); ++row)
            if (text_of(grid->get_cell(row, 0)) == closer->get_full_name(false).c_str())
                retired_club = dynamic_cast<WM_BUTTON*>(grid->get_cell(row, 1));
    ASSERT_NE(retired_club, nullptr);
    EXPECT_STREQ(retired_club->get_text(), "Retired");

    player_stats_view().view = 1;
    show(*closer, GAME_VIEW_OPPONENT_SPLITS);
    EXPECT_TRUE(view_shows("Split|GS|SF|SH|HBP|IBB|GDP|TPA|NP|TB|XBH|SBP|wOBA|ISO|RC"));
    reset_player_stats_choices();
}

// The game screen's game logs keep only the date and the opponent as texts on the left: the result's caption
// and the decision stand on the right with the figures.
TEST_F(GamePlayerViewTest, TheGameLogsAlignTheResultCaptionAndTheDecisionWithTheFigures) {
    TEAM* rival = add_team("Corby", "Crows", "COR", major->league_id, 1);
    auto* game = new SCHEDULED_GAME;
    game->game_id = db.world->scheduled_games.get_count() + 1;
    game->league_id = major->league_id;
    game->home_team = home->team_id;
    game->away_team = rival->team_id;
    game->month = 4;
    game->day = 7;
    game->year = 2010;
    game->game_type = GT_REGULAR;
    game->played = 1;
    game->runs1 = 5;
    game->runs0 = 3;
    game->starter1 = closer->id;
    game->winning_pitcher = closer->id;
    db.world->scheduled_games.add(game);
    auto* pitched = new BASIC_PITCHING_STATS;
    pitched->year = 2010;
    pitched->game_id = game->game_id;
    pitched->team_id = home->team_id;
    pitched->league_id = major->league_id;
    pitched->level_id = 1;
    pitched->g = 1;
    pitched->w = 1;
    pitched->ip = 3;
    pitched->ha = 6;
    pitched->r = 4;
    pitched->er = 4;
    pitched->bb = 1;
    pitched->k = 2;
    closer->lists_part().game_pitching_lines.add(pitched);
    auto* batted = new BASIC_BATTING_STATS;
    batted->year = 2010;
    batted->game_id = game->game_id;
    batted->team_id = home->team_id;
    batted->league_id = major->league_id;
    batted->level_id = 1;
    batted->g = 1;
    batted->ab = 4;
    batted->h = 2;
    batter->lists_part().game_batting_lines.add(batted);

    const auto flags_of = [](const char* style) {
        const WM_SCRIPT sample(get_style_set(style), 0, 0, 10, 10, "");
        return sample.label_flags & (WM_LABEL_LEFT | WM_LABEL_RIGHT);
    };
    const auto flags_at = [&](int32_t row, int32_t column) -> uint32_t {
        std::vector<WM_GRID*> grids;
        grids_under(view().frame, grids);
        for (WM_GRID* grid : grids)
            if (text_of(grid->get_cell(0, 0)) == "Date")
                if (const auto* cell = dynamic_cast<const WM_SCRIPT*>(grid->get_cell(row, column)))
                    return cell->label_flags & (WM_LABEL_LEFT | WM_LABEL_RIGHT);
        ADD_FAILURE() << "no cell at " << row << ", " << column;
        return 0;
    };
    show(*closer, GAME_VIEW_PITCHING_GAME_LOG);
    EXPECT_TRUE(view_shows("4/7/2010|COR|Win, 5-3|3.0|6|4|4|0|1|2|0|0|0|0|30|W (1-0)|12.00"))
        << ::testing::PrintToString(view_rows());
    EXPECT_EQ(flags_at(0, 1), flags_of("GRID_TITLE"));
    EXPECT_EQ(flags_at(0, 2), flags_of("GRID_TITLE_SMALL_RIGHT"));
    EXPECT_EQ(flags_at(1, 15), flags_of("GRID_ENTRY_SMALL_RIGHT"));
    show(*batter, GAME_VIEW_BATTING_GAME_LOG);
    EXPECT_EQ(flags_at(0, 2), flags_of("GRID_TITLE_SMALL_RIGHT"));
}

// The game screen's fielding view writes its rows as the game screen does: a major-league club without its
// level and the catcher's ERA as a whole number (the player page shows both with more).
TEST_F(GamePlayerViewTest, TheFieldingViewWritesTheGameScreensRows) {
    auto* line = new BASIC_FIELDING_STATS;
    line->year = 2009;
    line->team_id = home->team_id;
    line->league_id = major->league_id;
    line->level_id = 1;
    line->position = 2;
    line->g = 10;
    line->tc = 60;
    line->po = 55;
    line->a = 5;
    line->ip = 80;
    line->ipf = 1;
    line->er = 30;
    batter->lists_part().season_fielding_lines.add(line);
    show(*batter, GAME_VIEW_CAREER_FIELDING);
    const std::vector<std::string> rows = view_rows();
    const auto found = std::find_if(rows.begin(), rows.end(), [](const std::string& row) { return row.rfind("2009|C|", 0) == 0; });
    ASSERT_NE(found, rows.end()) << testing::PrintToString(rows);
    EXPECT_EQ(found->rfind("2009|C|AVO|10|", 0), 0u) << *found;
    EXPECT_EQ(found->substr(found->size() - 2), "|3") << *found;
}

// The game screen's game log names a save in place of a win or a loss, and no blown save.
TEST(GameScreenGameLog, TheDecisionOfTheGame) {
    PITCHING_STATS running;
    running.w = 4;
    running.l = 5;
    running.s = 12;
    running.bs = 2;
    const struct {
        int32_t winner, loser, saver;
        const char* text;
    } cases[] = {{7, 0, 0, "W (4-5)"}, {0, 7, 0, "L (4-5)"}, {0, 0, 7, "SV (12)"}, {7, 0, 7, "SV (12)"}, {0, 0, 0, "-"}};
    for (const auto& c : cases) {
        SCHEDULED_GAME game;
        game.winning_pitcher = c.winner;
        game.losing_pitcher = c.loser;
        game.save_pitcher = c.saver;
        EXPECT_EQ(game_screen_decision_text(7, game, running), c.text);
    }
}

TEST_F(GamePlayerViewTest, TheStatisticsMenusShareTheirChoicesWithThePlayerPage) {
    PLAYER_STATS_VIEW& choice = player_stats_view();
    reset_player_stats_choices();
    // A level choice clears a chosen team; a team choice resets the level.
    choice.versus_team = 12;
    EXPECT_TRUE(choose_player_stats(2003));
    EXPECT_EQ(choice.level, 3);
    EXPECT_EQ(choice.versus_team, 0);
    EXPECT_TRUE(choose_player_stats(10012));
    EXPECT_EQ(choice.versus_team, 12);
    EXPECT_EQ(choice.level, 0);
    // A batting or fielding view puts a pitching column set of 2 or 3 back to 0.
    for (int32_t id : {GAME_VIEW_CAREER_BATTING, GAME_VIEW_FIELDING, GAME_VIEW_CAREER_FIELDING}) {
        choice.view = 3;
        show(*batter, id);
        EXPECT_EQ(choice.view, 0) << id;
    }
    choice.view = 3;
    show(*closer, GAME_VIEW_CAREER_PITCHING);
    EXPECT_EQ(choice.view, 3);
    reset_player_stats_choices();
}

}  // namespace
