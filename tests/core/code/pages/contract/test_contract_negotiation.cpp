// The negotiation behind the player contract page: when an offer may be made, the form's edits with their
// checked amounts and step buttons, the contract type's round trip, and the summary's structure checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "model/contracts/offer_list.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "pages/contract/contract_negotiation.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

// Each test gets its own world with one major league, one team in it and an empty offer list. The
// tests call the negotiation functions directly on these records, with no page or window involved.
class CONTRACT_NEGOTIATION : public ::testing::Test {
protected:
    void SetUp() override {
        // The league comes first because the team is added under its id. The minimum of 400000 is
        // the figure the default salaries and the summary's structure check are measured against
        // below.
        league = &world.add_forty_man_major_league();
        league->rules_minimum_salary = 400000;
        league->rules_player_salary[2] = 5000000;
        team = &world.add_team(league->league_id);
        team->level = 1;
    }
    void TearDown() override {
        // The list holds plain pointers, so the offers opened during a test are freed here, before
        // the members are destroyed. A test must not delete an offer itself, or it would be freed
        // twice.
        for (int32_t i = 0; i < offers.get_count(); ++i) delete offers.get_as<CONTRACT_OFFER>(i);
    }
    // A player of the team in the given season of a contract of that many years.
    PLAYER& signed_player(int32_t years, int32_t current_year, int16_t age) {
        // The current year counts from 0, so the seasons left are years minus current_year: 4 and
        // 1 leave three, 1 and 0 leave one.
        PLAYER& p = world.add_player();
        p.position = POSITION_SHORTSTOP;
        p.age = age;
        p.team_id = p.organization_id = team->team_id;
        p.league_id = league->league_id;
        p.contract.is_major = 1;
        p.contract.years = static_cast<uint8_t>(years);
        p.contract.current_year = static_cast<uint8_t>(current_year);
        // Only the signed years get a salary, so years must stay within the length of the salary
        // array.
        for (int32_t y = 0; y < years; ++y) p.contract.salary[y] = 1000000;
        return p;
    }

    RECORD_WORLD world;
    record_world::RECORDED_PLAYER_SERVICES services;
    PTRARRAY offers{10, 10};
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
};

TEST_F(CONTRACT_NEGOTIATION, TheOfferTabSaysWhyNoOfferCanBeMade) {
    struct CASE {
        const char* name;
        int32_t years, current_year;
        int16_t age;
        uint8_t offer_type;
        const char* message;  // null: the form
    };
    // The rows sit on both sides of each limit. For an extension, 4 - 1 = 3 seasons left is
    // refused at 30, 3 - 1 = 2 is refused at 33 but allowed at 34, and 3 - 2 = 1 is allowed at 25.
    // The last row repeats the first one's contract with offer type 0, which the season limit does
    // not touch.
    const CASE cases[] = {
        {"extension with three seasons left", 4, 1, 30, 1, "The player is not in his last or next to last contract year."},
        {"extension with two seasons left at 33", 3, 1, 33, 1,
         "This player will not listen to offers until he is in his last contract year."},
        {"extension with two seasons left at 34", 3, 1, 34, 1, nullptr},
        {"extension in the last season", 3, 2, 25, 1, nullptr},
        {"new contract with three seasons left", 4, 1, 30, 0, nullptr},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player for each row keeps an offer opened in one row from being found in the next.
        PLAYER& p = signed_player(c.years, c.current_year, c.age);
        const CONTRACT_OFFER_VIEW view = choose_contract_offer(p, team->team_id, c.offer_type, false, offers);
        if (c.message == nullptr) {
            EXPECT_EQ(view.message, nullptr);
            ASSERT_NE(view.offer, nullptr);
            EXPECT_EQ(view.offer->offer_type, c.offer_type);
        } else {
            // The assertion comes before the string is built, since a std::string made from a null
            // pointer is undefined behaviour.
            ASSERT_NE(view.message, nullptr);
            EXPECT_EQ(std::string(view.message), c.message);
            EXPECT_EQ(view.offer, nullptr);
        }
    }

    // A signed extension, a career-ending injury and a submitted offer stop the form too.
    PLAYER& extended = signed_player(2, 1, 30);
    // The contract alone has 2 - 1 = 1 season left and would pass, as in the table. The two years
    // of the signed extension are what bring the refusal.
    extended.club().contract_extension.years = 2;
    EXPECT_EQ(std::string(choose_contract_offer(extended, team->team_id, 1, false, offers).message),
              "The player is not in his last or next to last contract year.");
    PLAYER& hurt = signed_player(1, 0, 30);
    hurt.injury_is_injured = hurt.injury_career_ending = 1;
    EXPECT_EQ(std::string(choose_contract_offer(hurt, team->team_id, 0, false, offers).message),
              "The player will never play again because of an injury.");
    PLAYER& asked = signed_player(1, 0, 30);
    // The first call opens the offer, and submitting it changes what the second call answers for
    // the same player and team.
    CONTRACT_OFFER* open = choose_contract_offer(asked, team->team_id, 0, false, offers).offer;
    ASSERT_NE(open, nullptr);
    asked.submit_contract_offer(*open);
    const CONTRACT_OFFER_VIEW waiting = choose_contract_offer(asked, team->team_id, 0, false, offers);
    EXPECT_EQ(std::string(waiting.message),
              "You have recently submitted an offer. Please wait for the response before you make a new offer.");
    // A message does not always mean a null offer: here the view carries both the reason to wait
    // and the very offer that is pending.
    EXPECT_EQ(waiting.offer, open);
}

TEST_F(CONTRACT_NEGOTIATION, TypedAmountsAreStoredAsTheFieldReadsThemAndStepsStayInRange) {
    PLAYER& p = signed_player(1, 0, 28);
    CONTRACT_OFFER& offer = *choose_contract_offer(p, team->team_id, 0, false, offers).offer;
    offer.years = 2;
    fill_contract_offer_defaults(offer, league->rules_minimum_salary);
    EXPECT_EQ(offer.salary[0], 400000);
    EXPECT_EQ(offer.salary[1], 400000);

    // Typed amounts: a negative one is stored as 0 and redraws the page to show it; a text that is no
    // plain amount is read as far as it goes.
    const struct {
        // Dollar signs and commas are skipped, so "$-1,000" counts as negative and becomes 0 with
        // a redraw. An empty text also gives 0 but needs no redraw, and 99999999999 is held at
        // 2147483647.
        const char* text;
        int32_t stored;
        bool redraw;
    } amounts[] = {{"$1,500,000", 1500000, false}, {"-5", 0, true},   {"$-1,000", 0, true}, {"", 0, false},
                   {"abc", 0, false},              {"12abc", 12, false}, {"99999999999", INT32_MAX, false}};
    for (const auto& c : amounts) {
        SCOPED_TRACE(c.text);
        // The 777 is a marker: without it, a row that expects 0 could pass although nothing was
        // written.
        offer.salary[1] = 777;
        // Code 202 is the second season's salary field, so it writes salary[1]. The result reports
        // the stored amount, not the typed one.
        const CONTRACT_EDIT salary = apply_contract_edit(offer, 202, 0, c.text, team->team_id, 0);
        EXPECT_EQ(offer.salary[1], c.stored);
        EXPECT_EQ(salary.money, c.stored);
        EXPECT_EQ(salary.refresh, c.redraw);
        EXPECT_TRUE(salary.summary);
        offer.minimum_pa_bonus = 777;
        // The bonus field follows the same reading rules as the salary, so the same rows serve for
        // both.
        EXPECT_EQ(apply_contract_edit(offer, 901, 0, c.text, team->team_id, 0).refresh, c.redraw);
        EXPECT_EQ(offer.minimum_pa_bonus, c.stored);
    }
    // Counts are read as a leading whole number within the field's 16 bits.
    const struct {
        // Each expected count differs from the one before it (550, 0, 40, 32767, 0), so an edit
        // that stores nothing is noticed without a marker value.
        const char* text;
        int16_t stored;
    } counts[] = {{"550", 550}, {"abc", 0}, {"40abc", 40}, {"40000", INT16_MAX}, {"", 0}};
    for (const auto& c : counts) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(apply_contract_edit(offer, 900, 0, c.text, team->team_id, 0).summary);
        EXPECT_EQ(offer.minimum_pa, c.stored);
    }
    // All the salary edits above went to the second season, so the first must still hold its
    // default.
    EXPECT_EQ(offer.salary[0], 400000);

    // The minus buttons need the whole step; a plus stops at the largest amount.
    EXPECT_FALSE(contract_minus_enabled(9999, 601));
    EXPECT_TRUE(contract_minus_enabled(10000, 601));
    EXPECT_FALSE(contract_minus_enabled(999999, 801));
    offer.salary[0] = 9999;
    // The edit itself also refuses a step that is too large, so the amount stays at 9999 instead
    // of falling to 0 or below.
    apply_contract_edit(offer, 601, 0, nullptr, team->team_id, 0);
    EXPECT_EQ(offer.salary[0], 9999);
    // Only 5 remain up to the largest value, less than one step. The sum has to be limited before
    // it is stored, because signed overflow is undefined.
    offer.salary[0] = INT32_MAX - 5;
    apply_contract_edit(offer, 501, 0, nullptr, team->team_id, 0);
    EXPECT_EQ(offer.salary[0], INT32_MAX);
    // Codes outside the ten years are not the form's.
    EXPECT_FALSE(apply_contract_edit(offer, 200, 0, "5", team->team_id, 0).handled);
    EXPECT_FALSE(apply_contract_edit(offer, 311, 0, nullptr, team->team_id, 0).handled);
}

TEST_F(CONTRACT_NEGOTIATION, BackToAMajorLeagueContractRestoresTheFirstSeason) {
    PLAYER& p = signed_player(1, 0, 28);
    CONTRACT_OFFER& offer = *choose_contract_offer(p, team->team_id, 0, false, offers).offer;
    const int32_t first_season = offer.season_year;
    // If the season were 0 from the start, the last comparison would pass even when nothing was
    // restored.
    ASSERT_GT(first_season, 0);
    // Value 0 picks the minor league contract, which also clears the years. Value 1 below picks
    // the major league one.
    apply_contract_edit(offer, CONTRACT_EVENT_TYPE, 0, nullptr, team->team_id, 0);
    EXPECT_EQ(offer.is_major, 0);
    EXPECT_EQ(offer.years, 0);
    apply_contract_edit(offer, CONTRACT_EVENT_TYPE, 1, nullptr, team->team_id, 0);
    EXPECT_EQ(offer.is_major, 1);
    EXPECT_EQ(offer.season_year, first_season);
}

TEST_F(CONTRACT_NEGOTIATION, TheSummaryStopsAtABadStructureAndNamesTheDraftPick) {
    PLAYER& p = signed_player(1, 0, 28);
    CONTRACT_OFFER& offer = *choose_contract_offer(p, team->team_id, 0, false, offers).offer;
    offer.years = 2;
    offer.salary[0] = 1000000;
    // 100 is under the league's minimum of 400000, so the text ends with that complaint and never
    // reaches the offer's description.
    offer.salary[1] = 100;
    NEGOTIATION_SUMMARY low = build_negotiation_summary(p, &offer, 0, *team, true, offers);
    EXPECT_NE(low.text.find("One year has a salary below the minimum."), std::string::npos);
    EXPECT_EQ(low.text.find("You are offering"), std::string::npos);
    EXPECT_FALSE(low.submit_enabled);

    // Both salaries now pass the minimum, but 9000000 against 1000000 is too uneven a split.
    offer.salary[1] = 9000000;
    NEGOTIATION_SUMMARY uneven = build_negotiation_summary(p, &offer, 0, *team, true, offers);
    EXPECT_NE(uneven.text.find("distribute the total salary more evenly"), std::string::npos);
    EXPECT_FALSE(uneven.submit_enabled);

    offer.salary[1] = 1000000;
    // Equal salaries pass the structure checks. The draft pick line then needs both the free agent
    // type and the league's compensation rule.
    p.free_agent = 1;
    p.free_agent_type = 3;
    league->rules_fa_compensation = 1;
    NEGOTIATION_SUMMARY fine = build_negotiation_summary(p, &offer, 0, *team, true, offers);
    EXPECT_NE(fine.text.find("The total value of the contract is "), std::string::npos);
    EXPECT_NE(fine.text.find("The player is a type-A free agent. Signing him may result in a loss of a draft pick."),
              std::string::npos);
    EXPECT_TRUE(fine.submit_enabled);  // the commissioner approves

    // The pick goes by the rules of the signing team's own league, not those of its parent league.
    LEAGUE& minor = world.add_league();
    minor.parent_league_id = league->league_id;
    // The same minimum keeps the salary check from ending the text early. The total value line
    // below proves that the summary got far enough for the missing pick line to mean something.
    minor.rules_minimum_salary = league->rules_minimum_salary;
    minor.rules_fa_compensation = 0;
    TEAM& affiliate = world.add_team(minor.league_id);
    const NEGOTIATION_SUMMARY below = build_negotiation_summary(p, &offer, 0, affiliate, true, offers);
    EXPECT_NE(below.text.find("The total value of the contract is "), std::string::npos);
    EXPECT_EQ(below.text.find("type-A free agent"), std::string::npos);
}

TEST_F(CONTRACT_NEGOTIATION, MeetDemandTakesTheCounterOfferElseTheDemand) {
    PLAYER& p = signed_player(1, 0, 28);
    CONTRACT_OFFER& open = *choose_contract_offer(p, team->team_id, 0, false, offers).offer;
    // The comparison below is meant for a player who turns down a minor league contract, so this
    // is checked first.
    ASSERT_FALSE(p.accepts_minor_league_contract(team->team_id, false));
    CONTRACT_OFFER demand;
    // The expected demand is made separately from the open offer, and all salary entries are
    // compared, not only those of the offered years.
    p.make_free_agent_demand_offer(demand, team->team_id);
    meet_contract_demand(open, p, team->team_id, 0, nullptr);
    EXPECT_EQ(open.years, demand.years);
    EXPECT_TRUE(std::equal(std::begin(open.salary), std::end(open.salary), std::begin(demand.salary)));

    CONTRACT_OFFER counter = demand;
    // One more year and a different salary set the counter offer apart from the demand, so the
    // test can tell which of the two was taken.
    counter.years = static_cast<uint8_t>(demand.years + 1);
    for (int32_t& salary : counter.salary) salary = 2345000;
    meet_contract_demand(open, p, team->team_id, 0, &counter);
    EXPECT_EQ(open.years, counter.years);
    EXPECT_EQ(open.salary[0], 2345000);
    EXPECT_EQ(open.offer_type, 0);
}

}  // namespace
