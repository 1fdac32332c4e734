// The yearly contract roll-over, the free-agent market factor, option decisions and arbitration hearings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/contracts/contract.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/text_log_services.h"
#include "record_world.h"

namespace {

using record_world::RECORD_WORLD;

// A top league of 2010 with financial rules, arbitration at 3 years,
// free agency at 6, a minimum salary of 400,000, and one computer-run team.
class ContractRollover : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_league();
        league->league_level = 1;
        league->season_year = 2010;
        league->league_state = 4;
        league->rules_financials = 1;
        league->rules_salary_arbitration_minimum_years = 3;
        league->rules_fa_minimum_years = 6;
        league->rules_minor_league_fa_minimum_years = 6;
        league->rules_minimum_salary = 400000;
        auto* sub_league = new SUB_LEAGUE(1, "Only");
        division = new DIVISION(1, "Only");
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        team = &add_team(false);
    }
    TEAM& add_team(bool human) {
        TEAM& added = world.add_team(league->league_id);
        added.human_team = human ? 1 : 0;
        division->add_team_id(added.team_id);
        return added;
    }
    // A player of the team's roster under a one-year major contract of 2010.
    PLAYER& signed_player(int32_t service_years, int32_t salary, bool active = true, bool played = true) {
        PLAYER& player = world.add_player();
        player.mlb_service_years = static_cast<uint8_t>(service_years);
        player.team_id = team->team_id;
        player.organization_id = team->team_id;
        player.league_id = league->league_id;
        player.position = 6;
        player.contract.is_major = 1;
        player.contract.years = 1;
        player.contract.season_year = 2010;
        player.contract.salary[0] = salary;
        player.contract.contract_team_id = team->team_id;
        team->roster[slot] = player.id;
        if (active) team->active_roster[slot] = player.id;
        ++slot;
        if (played) {
            auto* line = new BASIC_BATTING_STATS;
            line->year = 2010;
            line->league_id = league->league_id;
            line->team_id = team->team_id;
            player.lists_part().season_batting_lines.add(line);
        }
        return player;
    }

    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    DIVISION* division = nullptr;
    TEAM* team = nullptr;
    int32_t slot = 0;
};

TEST_F(ContractRollover, ExpiringContractsOfEachServiceClass) {
    PLAYER& renewed = signed_player(2, 300000);
    PLAYER& sent_down = signed_player(1, 450000, false);
    PLAYER& next_season = signed_player(1, 500000);
    next_season.contract.season_year = 2011;
    PLAYER& two_years = signed_player(4, 900000);
    two_years.contract.years = 2;
    two_years.contract.salary[1] = 950000;
    two_years.contract.last_year_team_option = 1;
    PLAYER& awarded = signed_player(4, 800000);
    awarded.has_received_arbitration = 1;
    PLAYER& extended = signed_player(7, 5000000);
    extended.club().contract_extension.years = 3;
    extended.club().contract_extension.salary[0] = 6000000;
    PLAYER& veteran = signed_player(8, 7000000);

    league->roll_over_contracts();

    // Pre-arbitration on the active roster: renewed at least at the minimum.
    EXPECT_EQ(renewed.contract.is_major, 1);
    EXPECT_EQ(renewed.contract.years, 1);
    EXPECT_EQ(renewed.contract.current_year, 0);
    EXPECT_EQ(renewed.contract.season_year, 2011);
    EXPECT_EQ(renewed.contract.salary[0], 400000);
    const auto history = world.lines_of(TXT_PLAYER_HISTORY, renewed.id);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0], "Received a 1-year contract worth a total of $400000 through automatic renewal.");
    bool logged = false;
    for (const auto& line : world.lines)
        logged = logged || line.text.find(" received a 1-year contract through automatic renewal worth a total of "
                                          "$400000.") != std::string::npos;
    EXPECT_TRUE(logged);
    // Pre-arbitration in the minors: no major contract any more.
    EXPECT_EQ(sent_down.contract.is_major, 0);
    EXPECT_EQ(sent_down.contract.years, 0);
    // Signed for next season: untouched.
    EXPECT_EQ(next_season.contract.current_year, 0);
    EXPECT_EQ(next_season.contract.season_year, 2011);
    // Into the last year: the options go.
    EXPECT_EQ(two_years.contract.current_year, 1);
    EXPECT_EQ(two_years.contract.last_year_team_option, 0);
    // An arbitration award keeps the contract in its last year.
    EXPECT_EQ(awarded.contract.current_year, 0);
    EXPECT_EQ(awarded.has_received_arbitration, 0);
    // The extension starts.
    EXPECT_EQ(extended.contract.years, 3);
    EXPECT_EQ(extended.contract.salary[0], 6000000);
    EXPECT_EQ(extended.contract.season_year, 2011);
    EXPECT_EQ(extended.club().contract_extension.years, 0);
    // Without compensation rules the veteran leaves, with his club's line and his history line.
    EXPECT_EQ(veteran.free_agent, 1);
    EXPECT_EQ(world.lines_of(TXT_PLAYER_HISTORY, veteran.id), std::vector<std::string>{"Became a free agent."});
    const std::vector<std::string> moves = world.lines_of(TXT_TEAM_TRANSACTIONS, team->team_id);
    EXPECT_TRUE(std::any_of(moves.begin(), moves.end(), [](const std::string& line) {
        return line.find(" becomes a free-agent.") != std::string::npos;
    }));
    EXPECT_EQ(league->contract_renewals_done, 1);
}

TEST_F(ContractRollover, CompensationAndMinorLeagueFreeAgency) {
    league->rules_fa_compensation = 1;
    // A computer club's top free agent of 33 never accepts arbitration; his class stays claimed.
    PLAYER& star = signed_player(8, 7000000);
    star.age = 33;
    star.free_agent_type = 3;
    // A human club that offered nothing: free agent without a class.
    TEAM& human = add_team(true);
    TEAM* computer = team;
    team = &human;
    slot = 0;
    PLAYER& unoffered = signed_player(8, 3000000);
    unoffered.free_agent_type = 2;
    team = computer;
    // A minor leaguer of 7 professional years, none on a 40-man roster.
    PLAYER& minor = signed_player(0, 0, false, false);
    minor.contract.is_major = 0;
    minor.contract.years = 0;
    minor.pro_service_years = 7;
    PLAYER& protected_minor = signed_player(0, 0, false, false);
    protected_minor.contract.is_major = 0;
    protected_minor.pro_service_years = 7;
    protected_minor.secondary_service_years = 2;
    team->secondary_roster[0] = protected_minor.id;

    league->roll_over_contracts();

    EXPECT_EQ(star.free_agent, 1);
    EXPECT_EQ(star.free_agent_type, 3);
    EXPECT_EQ(star.club().arbitration_offered, 1);
    EXPECT_EQ(unoffered.free_agent, 1);
    EXPECT_EQ(unoffered.free_agent_type, 0);
    EXPECT_EQ(minor.free_agent, 1);
    EXPECT_EQ(world.lines_of(TXT_PLAYER_HISTORY, minor.id),
              std::vector<std::string>{"Became a minor league free agent."});
    EXPECT_EQ(world.lines_of(TXT_PLAYER_HISTORY, star.id), std::vector<std::string>{"Became a free agent."});
    EXPECT_EQ(protected_minor.free_agent, 0);
}

TEST_F(ContractRollover, NothingBelowTheTopOrWithoutMoneyRules) {
    PLAYER& player = signed_player(2, 300000);
    league->rules_financials = 0;
    league->roll_over_contracts();
    EXPECT_EQ(player.contract.current_year, 0);
    EXPECT_EQ(league->contract_renewals_done, 0);
    league->rules_financials = 1;
    league->parent_league_id = 9;
    league->roll_over_contracts();
    EXPECT_EQ(player.contract.current_year, 0);
}

TEST(ContractMarket, FactorOfRoomAgainstAskingPrices) {
    struct CASE {
        int64_t room, asked;
        bool historical;
        double factor;
    };
    const CASE cases[] = {
        {150000000, 50000000, false, 1.2},  // 3 -> 2 -> 1.2
        {500000000, 50000000, false, 1.5},  // 10 -> 5.5 -> 1.5
        {50000000, 50000000, false, 1.0},   {40000000, 50000000, false, 0.8},
        {10000000, 50000000, false, 0.5},   {500000000, 50000000, true, 1.1},
        {0, 0, false, 1.0},
    };
    for (const CASE& c : cases)
        EXPECT_DOUBLE_EQ(LEAGUE::market_factor(c.room, c.asked, c.historical), c.factor) << c.room;
}

TEST(ContractOptions, PlayerDecision) {
    struct CASE {
        int64_t asked, salary;
        int32_t injury, preference;
        bool declines;
    };
    const CASE cases[] = {
        {3000000, 2000000, 0, 70, true},    // above 130% of his salary
        {2500000, 2000000, 0, 70, false},   // more, but he likes the club
        {2500000, 2000000, 0, 59, true},    // more, and he does not
        {2000000, 2000000, 0, 10, false},   // no more than he earns
        {3000000, 2000000, 90, 10, false},  // hurt too long
    };
    for (const CASE& c : cases)
        EXPECT_EQ(LEAGUE::player_declines_option(c.asked, c.salary, c.injury, c.preference), c.declines)
            << c.asked << " " << c.preference;
}

TEST(ArbitrationHearing, ArbitratorsChoice) {
    struct CASE {
        int32_t offer, demand, fair;
        double performance;
        bool for_player;
    };
    const CASE cases[] = {
        {900000, 1300000, 1000000, 0.0, false},   // 1 - f = 0.2 < e - 1 = 0.3
        {900000, 1050000, 1000000, 0.0, true},    // 0.2 > 0.05
        {500000, 1300000, 1000000, 20.0, true},   // e = 0.7 < 1
        {900000, 1300000, 0, 0.0, false},         // no fair award: the club's figure
    };
    for (const CASE& c : cases)
        EXPECT_EQ(LEAGUE::arbitrator_rules_for_player(c.offer, c.demand, c.fair, c.performance), c.for_player)
            << c.offer << " " << c.demand << " " << c.fair;
}

TEST_F(ContractRollover, HearingsOfHumanAndComputerClubs) {
    PLAYER& computer_case = signed_player(4, 800000);
    PLAYER& idle_case = signed_player(4, 800000, true, false);
    TEAM& human = add_team(true);
    team = &human;
    slot = 0;
    PLAYER& non_tendered = signed_player(3, 800000);
    non_tendered.free_agent_type = 2;
    PLAYER& tendered = signed_player(5, 800000);
    tendered.club().arbitration_offer = 900000;

    league->hold_arbitration_hearings();

    // A computer club pays at least the fair award, 1.5 minimums.
    EXPECT_EQ(computer_case.has_received_arbitration, 1);
    EXPECT_EQ(computer_case.contract.season_year, 2011);
    EXPECT_GE(computer_case.contract.salary[0], 800000);
    EXPECT_GE(computer_case.contract.salary[0], 600000);
    EXPECT_EQ(computer_case.club().arbitration_demand, 0);
    // Not played and not disabled: the contract ends.
    EXPECT_EQ(idle_case.contract.is_major, 0);
    EXPECT_EQ(idle_case.contract.years, 0);
    // A human club that offered nothing loses the player without a class.
    EXPECT_EQ(non_tendered.free_agent, 1);
    EXPECT_EQ(non_tendered.free_agent_type, 0);
    const std::vector<std::string> moves = world.lines_of(TXT_TEAM_TRANSACTIONS, human.team_id);
    ASSERT_FALSE(moves.empty());
    EXPECT_NE(moves.front().find(" becomes a free-agent."), std::string::npos) << moves.front();
    EXPECT_EQ(world.lines_of(TXT_PLAYER_HISTORY, non_tendered.id), std::vector<std::string>{"Became a free agent."});
    // The tendered case ends in one of the two figures.
    EXPECT_EQ(tendered.has_received_arbitration, 1);
    EXPECT_EQ(tendered.contract.years, 1);
    EXPECT_GE(tendered.contract.salary[0], 900000);
}

}  // namespace
