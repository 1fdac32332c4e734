// The ratings and the personal, contract and personality data of the player's report page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "player_page_world.h"

namespace {

using player_pages_test::all_of;
using player_pages_test::PLAYER_PAGE_WORLD;

// The value cell of the labelled row of a two-column table.
std::string row_value(const std::string& html, const std::string& label) {
    // The label goes into the pattern unescaped, so it must hold no characters special to a
    // regular expression. The value cell has to be a bare td with plain text: a cell with a class
    // or a nested tag does not match and gives "(missing)". An empty cell gives "", so a test can
    // tell a blank row from an absent one. When several rows carry the label, the first one
    // counts.
    const auto found = all_of(html, "<td class=\"name\">" + label + "</td><td>([^<]*)</td>");
    return found.empty() ? "(missing)" : found.front();
}

// The tests share one world, made once for the suite. SetUp sets the scouting switch and the three
// display scales and picks the players again before each test; whatever else a test changes in a
// player, the league or the calendar stays in the world for the tests after it.
class PlayerReportDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { world = new PLAYER_PAGE_WORLD(4); }
    static void TearDownTestSuite() {
        delete world;
        world = nullptr;
    }
    void SetUp() override {
        // A world that is not ready ends SetUp here, so the test body does not run and the lookups
        // below never touch it.
        ASSERT_TRUE(world->ready());
        WORLD& w = world->farm.world();
        w.scouting_system_enabled = 0;
        // Tests turn scales down to 0 and leave them there, which works because each test starts
        // again from 5 here.
        w.actual_ratings_scale = 5;
        w.potential_ratings_scale = 5;
        w.other_ratings_scale = 5;
        // Position 1 is the pitcher here. find_player takes the first match in the order of the
        // player list, skipping retired players and those without a team, so a test that left its
        // player retired would change who the next one gets.
        batter = world->find_player([](const PLAYER& p) { return p.position != 1; });
        pitcher = world->find_player([](const PLAYER& p) { return p.position == 1; });
        ASSERT_NE(nullptr, batter);
        ASSERT_NE(nullptr, pitcher);
    }
    LEAGUE& top() { return *world->farm.top; }

    static PLAYER_PAGE_WORLD* world;
    PLAYER* batter = nullptr;
    PLAYER* pitcher = nullptr;
};
PLAYER_PAGE_WORLD* PlayerReportDataTest::world = nullptr;

TEST_F(PlayerReportDataTest, PitchLinesAreFilledUpToFive) {
    PITCH_RATINGS& pitches = pitcher->ratings.true_ratings.pitching_ratings_pitches;
    const PITCH_RATINGS kept = pitches;
    // Each call writes the page anew and cuts it from the Pitches heading to the end of that
    // table, so rows of other tables are not counted. all_of returns the first group, which is the
    // row's class ("" or "g"), not the pitch name.
    const auto lines = [&]() {
        const std::string html = world->player_page(pitcher->id);
        const size_t start = html.find("<td>Pitches</td>");
        return all_of(html.substr(start, html.find("</table>", start) - start), "<tr class=\"(g?)\"><td class=\"name\">([^<]*)</td>");
    };
    // The generated pitches are wiped first, so the number of pitches is exactly what the test
    // sets: two for the first list, five for the second.
    pitches.clear();
    pitches.fastball = 150;
    pitches.slider = 120;
    const auto two = lines();
    pitches.curveball = 100;
    pitches.changeup = 90;
    pitches.knuckleball = 80;
    const auto five = lines();
    pitches = kept;
    // Two pitches still give five rows: the two and three fillers, with the shaded class "g" on
    // every second row, fillers included.
    EXPECT_EQ((std::vector<std::string>{"", "g", "", "g", ""}), two);
    EXPECT_EQ(5u, five.size());
    // This page is made after the pitcher's own pitches are back.
    const std::string html = world->player_page(pitcher->id);
    EXPECT_EQ(std::string::npos, html.find("Catcher Ability")) << "no fielding cells for a pitcher";
}

TEST_F(PlayerReportDataTest, RatingsFollowTheDisplayScales) {
    FIELDING_RATINGS& fielding = batter->ratings.true_ratings.fielding_ratings;
    const uint8_t ability = fielding.catcher_ability;
    fielding.catcher_ability = 120;
    const std::string both = world->player_page(batter->id);
    // A rated position has a grade of 1 to 5 and a number in its first cell; the next two cells
    // show a dash with grade0.
    EXPECT_TRUE(std::regex_search(both, std::regex("<td class=\"name\">Catcher Ability</td><td class=\"grade[1-5]\">[0-9]+</td>"
                                                   "<td class=\"grade0\">-</td><td class=\"grade0\">-</td>")));
    EXPECT_EQ(10u, all_of(both, "rating_bar_[0-9]{2}\\.png").size()) << "five rows, current and potential";
    EXPECT_NE(std::string::npos, both.find("<td>Potential</td>"));

    WORLD& w = world->farm.world();
    // A scale of 0 switches that kind of rating off. Without potential the ten bars drop to five,
    // and both the Potential heading and the "Pot." label go, while the current ratings stay.
    w.potential_ratings_scale = 0;
    const std::string current = world->player_page(batter->id);
    EXPECT_EQ(5u, all_of(current, "rating_bar_[0-9]{2}\\.png").size()) << "no potential bars";
    EXPECT_EQ(std::string::npos, current.find("<td>Potential</td>"));
    EXPECT_EQ(std::string::npos, current.find("Pot."));
    EXPECT_NE(std::string::npos, current.find("<td>Overall</td>"));
    // The potential scale is still 0, so now both are off and the whole grid is gone, the fielding
    // cells with it.
    w.actual_ratings_scale = 0;
    const std::string none = world->player_page(batter->id);
    EXPECT_EQ(std::string::npos, none.find("ratings_grid"));
    EXPECT_EQ(std::string::npos, none.find("Catcher Ability"));
    fielding.catcher_ability = ability;
}

TEST_F(PlayerReportDataTest, ContractDraftAndServiceTexts) {
    // The test writes straight into the shared batter and league, so every field it touches is
    // copied first and put back at the end.
    const PLAYER_CONTRACT extension = batter->club().contract_extension;
    const int16_t draft_year = batter->draft_year, options = batter->options_used;
    const uint8_t option_this_year = batter->option_used_this_year, years = batter->mlb_service_years;
    LEAGUE& league = top();
    const uint8_t financials = league.rules_financials;
    const int16_t arbitration = league.rules_salary_arbitration_minimum_years, free_agency = league.rules_fa_minimum_years;

    // With financials off the three rows below are still on the page with an empty value;
    // row_value would give "(missing)" had they been left out.
    league.rules_financials = 0;
    batter->draft_year = 0;
    std::string html = world->player_page(batter->id);
    EXPECT_EQ("-", row_value(html, "Drafted"));
    EXPECT_EQ("", row_value(html, "League Service"));
    EXPECT_EQ("", row_value(html, "Minor League Options"));
    EXPECT_EQ("", row_value(html, "Contract Extension"));
    // Retired lasts for one page only, as the checks below need an active player with a contract.
    batter->retired = 1;
    EXPECT_EQ("RETIRED", row_value(world->player_page(batter->id), "Contract"));
    batter->retired = 0;
    // The last season of a major league contract from this season and the years it still runs, whatever
    // season it was signed in.
    {
        const PLAYER_CONTRACT kept = batter->contract;
        const int32_t season = world->database().get_league_season_year(batter->league_id);
        // Free agency, contract type and salaries are the same for all cases, so only the three
        // term fields decide the result.
        batter->free_agent = 0;
        batter->contract.is_major = 1;
        batter->contract.salary[0] = batter->contract.salary[1] = batter->contract.salary[2] = 500000;
        struct THROUGH {
            int16_t signed_in;
            uint8_t years, current_year;
            int32_t last;
        };
        // The last season is this season + years - current_year - 1, and the signing year plays no
        // part. Three years with current_year 1 give season + 3 - 1 - 1 = season + 1; one year
        // with current_year 0 gives this season although it was signed two seasons ago; a signing
        // year of 0 with two years gives season + 1.
        for (const THROUGH& c : {THROUGH{static_cast<int16_t>(season), 3, 0, season + 2},
                                 THROUGH{static_cast<int16_t>(season - 1), 3, 1, season + 1},
                                 THROUGH{static_cast<int16_t>(season - 2), 1, 0, season},
                                 THROUGH{0, 2, 0, season + 1}}) {
            batter->contract.season_year = c.signed_in;
            batter->contract.years = c.years;
            batter->contract.current_year = c.current_year;
            EXPECT_EQ(std::to_string(c.last) + " Season", row_value(world->player_page(batter->id), "Signed Through"))
                << c.signed_in << " " << int(c.years) << " " << int(c.current_year);
        }
        batter->contract = kept;
    }

    league.rules_financials = 1;
    // The texts below hang on these two limits, so the test sets them instead of relying on the
    // league's own rules.
    league.rules_salary_arbitration_minimum_years = 3;
    league.rules_fa_minimum_years = 6;
    struct OPTIONS {
        int16_t used;
        uint8_t this_year;
        const char* text;
    };
    // Three options can be used. With all three used the text depends on whether the third went
    // this year: then it is the last option year, otherwise none are left. Below that it is 3
    // minus the used ones: 3 - 2 = 1, in the singular, and 3 - 0 = 3.
    for (const OPTIONS& c : {OPTIONS{3, 0, "Out of option years"}, OPTIONS{3, 1, "Last option year"},
                             OPTIONS{2, 0, "1 option year left"}, OPTIONS{0, 0, "3 option years left"}}) {
        batter->options_used = c.used;
        batter->option_used_this_year = c.this_year;
        EXPECT_EQ(c.text, row_value(world->player_page(batter->id), "Minor League Options")) << c.used;
    }
    struct SERVICE {
        uint8_t years;
        const char* text;
    };
    // With limits of 3 and 6 years, each text starts at or just before a limit: 2 is one short of
    // arbitration, 3 reaches it, 5 is one short of free agency, and 8 is past it, where
    // arbitration no longer applies.
    for (const SERVICE& c : {SERVICE{1, "Not yet eligible"}, SERVICE{2, "Not yet, but possibly eligible after this season"},
                             SERVICE{3, "Arbitration eligible in offseason"},
                             SERVICE{5, "Eligible, but possibly free agent after season!"},
                             SERVICE{8, "Not eligible, free agent after contract expires!"}}) {
        batter->mlb_service_years = c.years;
        EXPECT_EQ(c.text, row_value(world->player_page(batter->id), "Arbitration")) << int(c.years);
    }
    batter->club().contract_extension = PLAYER_CONTRACT();
    // An extension of no years counts as none and shows a dash between spaces, unlike the empty
    // cell with financials off.
    batter->club().contract_extension.years = 0;
    EXPECT_EQ(" - ", row_value(world->player_page(batter->id), "Contract Extension"));
    batter->club().contract_extension.years = 3;
    batter->club().contract_extension.is_major = 1;
    for (int32_t i = 0; i < 3; ++i) batter->club().contract_extension.salary[i] = 1000000;
    // Only the end of the text is compared, which leaves the way the amount is written open.
    EXPECT_TRUE(row_value(world->player_page(batter->id), "Contract Extension").ends_with(" total for 3 years"));
    // The salaries and the three years are still set, but a minor league extension shows neither.
    batter->club().contract_extension.is_major = 0;
    EXPECT_EQ("Minor League Extension", row_value(world->player_page(batter->id), "Contract Extension"));

    batter->club().contract_extension = extension;
    batter->draft_year = draft_year;
    batter->options_used = options;
    batter->option_used_this_year = option_this_year;
    batter->mlb_service_years = years;
    league.rules_financials = financials;
    league.rules_salary_arbitration_minimum_years = arbitration;
    league.rules_fa_minimum_years = free_agency;
}

// A class one service year short of arbitration, in the off-season before the free agency filing: the
// player with the most service days of the class is a super-two and eligible a year early; the other one
// of the class is not.
TEST_F(PlayerReportDataTest, ASuperTwoPlayerIsArbitrationEligibleAYearEarly) {
    // Both players must belong to the top league and have season batting lines; the second lookup
    // excludes the first by id, or it would return the same player.
    LEAGUE& league = top();
    PLAYER* first = world->find_player([&](const PLAYER& p) {
        return p.position != 1 && p.league_id == league.league_id &&
               p.lists().season_batting_lines.get_count() > 0;
    });
    ASSERT_NE(nullptr, first);
    PLAYER* second = world->find_player([&](const PLAYER& p) {
        return p.id != first->id && p.position != 1 && p.league_id == league.league_id &&
               p.lists().season_batting_lines.get_count() > 0;
    });
    ASSERT_NE(nullptr, second);
    // The free agency filing still ahead in the league's calendar.
    WORLD& w = world->farm.world();
    LEAGUE_EVENT filing;
    filing.league_id = league.league_id;
    filing.type = EVENT_FREE_AGENCY_FILING;
    filing.start_date = w.current_date;
    // Thirty days after the world's current date, so the filing has not yet come when the pages
    // are made.
    filing.start_date.add_days(30);
    w.league_events.add(&filing);

    const uint8_t financials = league.rules_financials, state = league.league_state;
    const int16_t arbitration = league.rules_salary_arbitration_minimum_years, free_agency = league.rules_fa_minimum_years;
    struct KEPT {
        PLAYER* player;
        uint8_t years;
        int16_t days, days_this_year;
    } kept[] = {{first, first->mlb_service_years, first->mlb_service_days, first->mlb_service_days_this_year},
                {second, second->mlb_service_years, second->mlb_service_days, second->mlb_service_days_this_year}};
    // Service years no generated player reaches, so the class is these two alone.
    league.rules_financials = 1;
    // With 29 years of service both players are one short of arbitration at 30. Free agency at 33
    // keeps them clear of the text for the year before it, which would start at 32.
    league.rules_salary_arbitration_minimum_years = 30;
    league.rules_fa_minimum_years = 33;
    first->mlb_service_years = second->mlb_service_years = 29;
    // The 100 days between 5000 and 4900 are the only difference in service between the two, as
    // years and this year's days are equal. That alone decides which one is the super-two.
    first->mlb_service_days = 5000;
    second->mlb_service_days = 4900;
    first->mlb_service_days_this_year = second->mlb_service_days_this_year = 60;
    // The service fields are written directly, so this call follows each batch of changes: here
    // and again once the old values are back.
    note_service_time_changed();

    struct CASE {
        uint8_t state;
        const char* first_text;
        const char* second_text;
    };
    const CASE cases[] = {
        {LEAGUE_STATE_OFFSEASON, "Arbitration eligible in offseason", "Not yet, but possibly eligible after this season"},
        // In the season nobody of the class is a super-two yet.
        {LEAGUE_STATE_REGULAR_SEASON, "Not yet, but possibly eligible after this season",
         "Not yet, but possibly eligible after this season"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(int(c.state));
        league.league_state = c.state;
        EXPECT_EQ(c.first_text, row_value(world->player_page(first->id), "Arbitration"));
        EXPECT_EQ(c.second_text, row_value(world->player_page(second->id), "Arbitration"));
    }

    for (const KEPT& k : kept) {
        k.player->mlb_service_years = k.years;
        k.player->mlb_service_days = k.days;
        k.player->mlb_service_days_this_year = k.days_this_year;
    }
    league.rules_financials = financials;
    league.league_state = state;
    league.rules_salary_arbitration_minimum_years = arbitration;
    league.rules_fa_minimum_years = free_agency;
    // The event is a local variable, so it has to leave the list before the test returns. Its slot
    // is set to null before removal, so the list does not act on the event itself. This relies on
    // the event still being the last element.
    w.league_events.set_at(w.league_events.get_count() - 1, nullptr);
    w.league_events.remove_at(w.league_events.get_count() - 1);
    note_service_time_changed();
}

TEST_F(PlayerReportDataTest, PersonalityShowsWordsAndGradesOnTheOtherScale) {
    // 39 and 40 lie on either side of the border between Very Low and Low; 160 is already Very
    // High.
    batter->personality_leader = 39;
    batter->personality_loyalty = 40;
    batter->personality_greed = 160;
    const auto words = [&](const std::string& html) {
        return all_of(html, "<td class=\"name\">(?:Leadership|Loyalty|Greed)</td><td class=\"grade[0-5]\">([^<]*)</td>");
    };
    const std::string shown = world->player_page(batter->id);
    EXPECT_EQ((std::vector<std::string>{"Very Low", "Low", "Very High"}), words(shown));
    // Switching the other ratings off keeps the words and takes only the colours.
    world->farm.world().other_ratings_scale = 0;
    const std::string none = world->player_page(batter->id);
    EXPECT_EQ(words(shown), words(none));
    // The count is limited to the Personality table, because grade0 is used in other tables too,
    // such as the fielding cells.
    const size_t start = none.find("<td colspan=\"2\">Personality</td>");
    EXPECT_EQ(6u, all_of(none.substr(start, none.find("</table>", start) - start), "class=\"grade0\"").size());
}

}  // namespace
