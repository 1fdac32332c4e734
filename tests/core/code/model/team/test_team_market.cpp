// The computer general manager on the free-agent market: the roster template, the organisation's
// signings, the winter bids and the young free agents on minor-league deals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/contracts/offer_list.h"
#include "model/league/division.h"
#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/sub_league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_identity.h"
#include "model/team/team_ideal_roster.h"
#include "model/world/text_log_services.h"
#include "record_world.h"
#include "roster_world.h"
#include "zirk/game_random.h"

namespace {

using record_world::RECORD_WORLD;

class MARKET_OFFERS : public record_world::RECORDED_PLAYER_SERVICES {
public:
    ~MARKET_OFFERS() override {
        for (int32_t i = 0; i < offers.get_count(); ++i) delete offers.get_as<CONTRACT_OFFER>(i);
    }
    PTRARRAY* get_contract_offers() override { return &offers; }
    PTRARRAY offers;
};

TEST(RosterTemplate, PlacesByTheLeaguesPitchingSettings) {
    struct CASE {
        int32_t size, relievers_setting, stamina_setting;
        bool dh;
        int32_t relievers, infield, outfield;
    };
    const CASE cases[] = {
        {25, 0, 0, true, 4, 3, 3},    // "Normal": two extra bench places
        {25, 1, 0, true, 6, 2, 2},    // "Often": none
        {20, 2, 0, true, 3, 0, 0},    // "Very Often", a small roster: 22 - 20 fewer relievers
        {25, 0, 0, false, 5, 3, 3},   // no designated hitter: one more reliever
        {25, -2, 2, true, -1, 0, 0},  // "Very Rarely" with "Very High" stamina: 6 extra places
    };
    LEAGUE league;
    league.ai_rotation_size = 5;
    for (const CASE& c : cases) {
        league.ai_use_of_relievers = static_cast<int16_t>(c.relievers_setting);
        league.ai_pitcher_stamina = static_cast<int16_t>(c.stamina_setting);
        const ROSTER_TEMPLATE t = make_roster_template(league, c.dh, c.size, BENCH_COUNTING::USUAL);
        if (c.relievers >= 0) {
            EXPECT_EQ(t.reliever_slots, c.relievers) << c.size << " " << c.relievers_setting;
            EXPECT_EQ(t.infield_bench_slots, c.infield) << c.size << " " << c.relievers_setting;
            EXPECT_EQ(t.outfield_bench_slots, c.outfield) << c.size << " " << c.relievers_setting;
        }
        EXPECT_EQ(t.starter_slots, 5);
        EXPECT_EQ(t.catcher_slots, 2);
        EXPECT_EQ(t.dh_slots, c.dh ? 1 : 0);
        if (c.size == 25 && c.relievers >= 0) {
            int32_t total = t.catcher_slots + t.dh_slots + t.starter_slots + t.reliever_slots +
                            t.infield_bench_slots + t.outfield_bench_slots;
            for (int32_t pos = 3; pos <= 9; ++pos) total += t.position_slots[pos];
            EXPECT_EQ(total, 25) << c.relievers_setting << " " << c.dh;
        }
    }
    // The counting form keeps a bench place more for a normal bullpen; from "Very Often" none.
    league.ai_use_of_relievers = 0;
    league.ai_pitcher_stamina = 0;
    EXPECT_EQ(make_roster_template(league, true, 25, BENCH_COUNTING::ORGANISATION).reliever_slots, 3);
    league.ai_use_of_relievers = 1;
    EXPECT_EQ(make_roster_template(league, true, 25, BENCH_COUNTING::ORGANISATION).reliever_slots, 4);
    league.ai_use_of_relievers = 2;
    EXPECT_EQ(make_roster_template(league, true, 25, BENCH_COUNTING::ORGANISATION).reliever_slots, 6);
}

TEST(FreeAgentBids, RaiseByTheMoneyAvailable) {
    struct CASE {
        int64_t money;
        bool outbidding;
        double factor;
    };
    const CASE cases[] = {
        {25000000, false, 1.0},   {25000001, false, 1.05}, {45000000, false, 1.07}, {55000000, false, 1.1},
        {70000000, false, 1.15},  {70000001, false, 1.2},  {35000000, true, 1.02},  {35000001, true, 1.05},
        {55000000, true, 1.1},    {70000000, true, 1.15},  {70000001, true, 1.25},
    };
    for (const CASE& c : cases)
        EXPECT_DOUBLE_EQ(free_agent_bid_factor(c.money, c.outbidding), c.factor) << c.money << " " << c.outbidding;
}

class MARKET : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_league();
        league->league_level = 1;
        league->season_year = 2010;
        league->rules_active_roster_limit = 25;
        league->league_state = 2;
        league->ai_rotation_size = 5;
        league->rules_financials = 0;
        for (int32_t code = 0; code < LEAGUE_RATING_LEVEL_GROUPS; ++code) league->position_rating_levels[0][code] = 100;
        team = &world.add_team(league->league_id);
        zirk_srand(11);
    }
    // A free agent at shortstop with his values.
    PLAYER& free_agent(int32_t age, int32_t overall, int32_t talent) {
        PLAYER& p = world.add_player();
        p.free_agent = 1;
        p.age = static_cast<int16_t>(age);
        p.position = 6;
        p.values.overall_value = static_cast<int16_t>(overall);
        p.values.talent_value = static_cast<int16_t>(talent);
        league->free_agent_list.add(&p);
        return p;
    }
    // Back on the market after a signing.
    void release(PLAYER& p) {
        team->remove_player_id_from_all_lists(p.id);
        p.free_agent = 1;
        p.team_id = 0;
        p.organization_id = 0;
    }

    MARKET_OFFERS services;
    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
};

TEST_F(MARKET, NobodySignsInThePlayoffsOrTheOffSeason) {
    PLAYER& p = free_agent(25, 50, 60);
    for (uint8_t state : {uint8_t{3}, uint8_t{4}}) {
        league->league_state = state;
        EXPECT_FALSE(team->sign_free_agents_ai()) << int(state);
        EXPECT_EQ(p.free_agent, 1);
    }
}

TEST_F(MARKET, WithoutFinancialRulesAShortHandedTeamSignsAtOnceOnOneYearTerms) {
    PLAYER& p = free_agent(29, 50, 60);
    EXPECT_TRUE(team->sign_free_agents_ai());
    EXPECT_EQ(p.free_agent, 0);
    EXPECT_EQ(p.team_id, team->team_id);
    EXPECT_EQ(p.contract.years, 1);
    EXPECT_EQ(p.contract.is_major, 0);
    const std::string who = std::string("SS ") + p.get_html_link_text().c_str();
    const auto lines = world.lines_of(TXT_TEAM_ALL_TRANSACTIONS, team->team_id);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Signed " + who + ".");
    const auto history = world.lines_of(TXT_PLAYER_HISTORY, p.id);
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back(),
              std::string("Signed with the ") + get_html_link(*team, true).c_str() + " organization.");
}

TEST_F(MARKET, ACheapOfferNeedsNoApproval) {
    // With financial rules, a team with little money and a player too good for a minor-league deal: an offer
    // of at most 1.5 times the league minimum goes out although the owner would not approve it.
    league->rules_financials = 1;
    league->rules_minimum_salary = 10000000;
    for (int32_t i = 0; i < LEAGUE_SALARY_TIERS; ++i) league->rules_player_salary[i] = 500000 * (i + 1);
    team->finances.cash = 1000000;
    PLAYER& p = free_agent(29, 95, 95);
    EXPECT_FALSE(team->sign_free_agents_ai());
    const CONTRACT_OFFER* pending = p.club().contract_offers.find_pending_contract_offer(team->team_id, 0);
    ASSERT_NE(pending, nullptr);
    EXPECT_LE(pending->salary[0], 15000000);
    EXPECT_FALSE(team->can_afford_contract_offer(*pending));
    EXPECT_EQ(p.free_agent, 1);
}

TEST_F(MARKET, YoungFreeAgentsSignByAgeTalentAndLiking) {
    // Talent at the base value of his position qualifies, one point less does not, and 27 is too old.
    PLAYER& at_base = free_agent(22, 30, 100);
    PLAYER& below = free_agent(22, 30, 99);
    PLAYER& old = free_agent(27, 30, 150);
    const int32_t liking = at_base.get_team_preference(team->team_id, false, false);
    ASSERT_GT(liking, 0);
    int32_t signed_days = 0;
    const int32_t days = 1500;
    for (int32_t day = 0; day < days; ++day) {
        if (team->sign_minor_league_free_agents_ai()) ++signed_days;
        EXPECT_EQ(below.free_agent, 1);
        EXPECT_EQ(old.free_agent, 1);
        if (at_base.free_agent == 0) release(at_base);
    }
    // A chance of liking / 500 a day.
    const double expected = days * liking / 500.0;
    EXPECT_NEAR(signed_days, expected, 4.0 * std::sqrt(expected) + 2.0) << liking;
}

TEST_F(MARKET, EachDaysPassWalksTheMarketAsItStandsThatDay) {
    // The day's pass makes its list of free agents before the clubs walk it: a player who became a free
    // agent since the last pass is on it, and one signed since is not signed again. (The league's clubs are
    // those of its divisions.)
    auto* sub_league = new SUB_LEAGUE(1, "All");
    auto* division = new DIVISION(1);
    division->add_team_id(team->team_id);
    sub_league->divisions.add(division);
    league->sub_leagues.add(sub_league);
    league->free_agent_list.remove_all();
    league->daily_free_agent_signings(nullptr);
    PLAYER& p = world.add_player();
    p.free_agent = 1;
    p.age = 29;
    p.position = 6;
    p.values.overall_value = 50;
    p.values.talent_value = 60;
    EXPECT_EQ(league->free_agent_list.get_count(), 0);  // not on the list the last pass made
    league->daily_free_agent_signings(nullptr);
    EXPECT_EQ(p.free_agent, 0);
    EXPECT_EQ(p.team_id, team->team_id);
    const auto signings = world.lines_of(TXT_TEAM_ALL_TRANSACTIONS, team->team_id).size();
    league->daily_free_agent_signings(nullptr);
    EXPECT_EQ(p.team_id, team->team_id);
    EXPECT_EQ(world.lines_of(TXT_TEAM_ALL_TRANSACTIONS, team->team_id).size(), signings);
}

TEST_F(MARKET, TheWintersLookPassesOverAFreeAgentWhoBrokeOffWithTheClub) {
    // Without financial rules the off-season look signs at once the free agents the club would field: not
    // one who broke off with it, though one who broke off with another club or only told it no.
    struct CASE {
        const char* what;
        bool ours;
        int16_t answer;
        bool signs;
    };
    const CASE cases[] = {
        {"broke off with us", true, CONTRACT_ANSWER_BROKE_OFF, false},
        {"broke off with another club", false, CONTRACT_ANSWER_BROKE_OFF, true},
        {"told us it was not enough", true, CONTRACT_ANSWER_NOT_ENOUGH, true},
    };
    league->league_state = LEAGUE_STATE_OFFSEASON;
    TEAM& other = world.add_team(league->league_id);
    for (const CASE& c : cases) {
        PLAYER& p = free_agent(29, 50, 60);
        CONTRACT_OFFER made;
        made.contract_team_id = c.ours ? team->team_id : other.team_id;
        made.player_id = p.id;
        made.offer_type = CONTRACT_OFFER_FREE_AGENT;
        made.is_submitted = 1;
        made.is_answered = 1;
        made.answer_code = c.answer;
        CONTRACT_OFFER* stored = add_contract_offer(services.offers, made);
        ASSERT_NE(stored, nullptr);
        p.club().contract_offers.offers.add(stored);
        EXPECT_EQ(team->sign_offseason_free_agents_ai(), c.signs) << c.what;
        EXPECT_EQ(p.free_agent == 0, c.signs) << c.what;
        if (p.free_agent == 0) release(p);
        p.club().contract_offers.offers.remove_all();
        stored->is_void = 1;
        league->free_agent_list.remove_all();
    }
}

// A full roster (12 pitchers, 13 fielders, none short) that finds no hole and no upgrade on a market of weak
// free agents: the day's look ends after the counting pass and the upgrade check.
class FULL_ROSTER_MARKET : public MARKET {
protected:
    void SetUp() override {
        MARKET::SetUp();
        int32_t seed = 5;
        roster_world::fill_team(world, *team, seed, 25);
    }
    // An offer of the team's in the collection and on the player's list: pending, or answered and the one
    // he favours.
    void offer(PLAYER& p, int32_t team_id, bool favoured) {
        CONTRACT_OFFER made;
        made.contract_team_id = team_id;
        made.player_id = p.id;
        made.offer_type = CONTRACT_OFFER_FREE_AGENT;
        made.is_submitted = 1;
        made.is_answered = favoured ? 1 : 0;
        CONTRACT_OFFER* stored = add_contract_offer(services.offers, made);
        ASSERT_NE(stored, nullptr);
        p.club().contract_offers.offers.add(stored);
        if (favoured) p.club().contract_offers.best_contract_offer_id = stored->offer_id;
    }
    // A free agent's offer and whether the counting pass takes him as one of ours.
    struct OFFER_CASE {
        const char* what;
        bool ours, favoured, counted;
    };
    static constexpr OFFER_CASE OFFER_CASES[] = {
        {"our pending offer", true, false, true},
        {"our offer he favours", true, true, true},
        {"another club's pending offer", false, false, false},
        {"another club's offer he favours", false, true, false},
    };
};

TEST_F(FULL_ROSTER_MARKET, TheCountingPassTakesTheFreeAgentsWithTheTeamsOffersOnly) {
    // A free agent counted as one of ours has his working values from his values, grown by a tenth; one
    // passed over keeps what he had (and no club's earlier look leaves him a position).
    TEAM& other = world.add_team(league->league_id);
    for (const OFFER_CASE& c : OFFER_CASES) {
        PLAYER& p = free_agent(29, 100, 100);
        offer(p, c.ours ? team->team_id : other.team_id, c.favoured);
        p.live_part().working_values.overall_value = 7;
        p.live_part().ai_position = POSITION_CATCHER;
        EXPECT_FALSE(team->sign_free_agents_ai()) << c.what;
        EXPECT_EQ(p.free_agent, 1) << c.what;
        EXPECT_EQ(p.live().working_values.overall_value, c.counted ? 110 : 7) << c.what;
        EXPECT_NE(p.live().ai_position, POSITION_CATCHER) << c.what;
        league->free_agent_list.remove_all();
    }
}

TEST_F(FULL_ROSTER_MARKET, TheWintersCountingPassTakesTheFreeAgentsWithTheTeamsOffersOnly) {
    // In the off-season a free agent counted with the roster has his working values from his values grown
    // by 12 in a hundred; one passed over has them as they were or as the candidates' walk sets them.
    league->league_state = LEAGUE_STATE_OFFSEASON;
    TEAM& other = world.add_team(league->league_id);
    for (const OFFER_CASE& c : OFFER_CASES) {
        PLAYER& p = free_agent(29, 100, 100);
        offer(p, c.ours ? team->team_id : other.team_id, c.favoured);
        p.live_part().working_values.overall_value = 7;
        team->sign_offseason_free_agents_ai();
        EXPECT_EQ(p.live().working_values.overall_value == 112, c.counted)
            << c.what << ": " << p.live().working_values.overall_value;
        if (p.free_agent == 0) release(p);
        league->free_agent_list.remove_all();
    }
}

TEST_F(FULL_ROSTER_MARKET, AWorkhorseCountedAsOursIsAPitcherAgainAfterTheUpgradeCheck) {
    // The counting pass judges a free agent of 100 stamina a starter; the upgrade check turns every market
    // starter back into a pitcher, whether he holds our offer or not.
    PLAYER& ours = free_agent(29, 100, 100);
    PLAYER& theirs = free_agent(29, 100, 100);
    for (PLAYER* p : {&ours, &theirs}) {
        p->position = POSITION_PITCHER;
        p->values.pitching_value = 100;
        p->ratings.true_ratings.pitching_ratings_misc.stamina = 120;
    }
    offer(ours, team->team_id, false);
    EXPECT_FALSE(team->sign_free_agents_ai());
    EXPECT_EQ(ours.live().working_values.overall_value, 110);  // counted
    EXPECT_EQ(ours.live().ai_position, POSITION_PITCHER);
    EXPECT_NE(theirs.live().ai_position, POSITION_STARTING_PITCHER);
}

TEST_F(FULL_ROSTER_MARKET, EachDaysWalksReachEveryFreeAgentsOwnLivePartHoweverTheListChanged) {
    // With no offer of the team's and nobody better than its own, the day's walks forget every market
    // player's position and judge it afresh: each ends with his own best position, whatever his part held.
    // Between days the list is made in another order, loses and gains players, and a player's live part
    // is let go and made again elsewhere: a walk that reached a part by an address kept from an earlier day
    // would judge the wrong player or write to a part that is gone.
    constexpr uint8_t LEFT_OVER = POSITION_DESIGNATED_HITTER;
    std::vector<PLAYER*> players;
    for (int32_t position = POSITION_CATCHER; position <= POSITION_RIGHT_FIELD; ++position) {
        PLAYER& p = free_agent(29, 1, 1);
        p.position = static_cast<uint8_t>(position);
        players.push_back(&p);
    }
    const auto make_list = [&](const std::vector<PLAYER*>& order) {
        league->free_agent_list.remove_all();
        for (PLAYER* p : order) league->free_agent_list.add(p);
    };
    const auto run_day = [&](const char* what) {
        for (PLAYER* p : players) p->live_part().ai_position = LEFT_OVER;
        EXPECT_FALSE(team->sign_free_agents_ai()) << what;
        for (int32_t i = 0; i < league->free_agent_list.get_count(); ++i) {
            PLAYER* p = league->free_agent_list.get_as<PLAYER>(i);
            EXPECT_EQ(p->live().ai_position, p->get_best_position()) << what << ": place " << i;
        }
    };
    run_day("the first day");
    make_list({players.rbegin(), players.rend()});
    run_day("the list the other way round");
    make_list({players.begin() + 3, players.end()});
    run_day("the first three gone");
    make_list(players);
    run_day("all back");
    {
        // His new part cannot take the old one's address: another part holds it meanwhile.
        PLAYER& moved = *players[4];
        moved.release_live_part();
        const auto in_the_old_place = std::make_unique<PLAYER_LIVE_PART>();
        moved.live_part();
        make_list(players);
        run_day("a part let go and made again");
    }
    std::rotate(players.begin(), players.begin() + 2, players.end());
    make_list(players);
    run_day("two moved to the end");
}

}  // namespace
