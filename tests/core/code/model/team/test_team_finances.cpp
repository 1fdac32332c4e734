// A team's payrolls, balances, budget room, the owner's approval of offers and the fans.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "model/contracts/contract_offer.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_codes.h"
#include "record_world.h"
#include "zirk/game_random.h"

namespace {

using record_world::RECORD_WORLD;

// Offers of the world, through the player services.
class FINANCE_OFFERS : public record_world::RECORDED_PLAYER_SERVICES {
public:
    ~FINANCE_OFFERS() override {
        for (int32_t i = 0; i < offers.get_count(); ++i) delete offers.get_as<CONTRACT_OFFER>(i);
    }
    PTRARRAY* get_contract_offers() override { return &offers; }
    PTRARRAY offers;
};

class FINANCES : public ::testing::Test {
protected:
    void SetUp() override {
        league = &world.add_league();
        league->rules_minimum_salary = 400;
        league->rules_financials = 1;
        league->rules_schedule_games_per_team = 100;
        league->league_state = 2;
        team = &world.add_team(league->league_id);
        affiliate = &world.add_team(league->league_id);
        affiliate->parent_team_id = team->team_id;
        team->affiliates[0] = affiliate->team_id;
    }
    PLAYER& contracted(TEAM& on, int32_t salary, bool major = true, int32_t years = 1, int32_t current = 0) {
        PLAYER& player = world.add_player();
        player.contract.is_major = major ? 1 : 0;
        player.contract.years = static_cast<uint8_t>(years);
        player.contract.current_year = static_cast<uint8_t>(current);
        for (int32_t y = 0; y < years; ++y) player.contract.salary[y] = salary;
        player.team_id = on.team_id;
        for (int32_t& slot : on.roster) {
            if (slot == 0) {
                slot = player.id;
                break;
            }
        }
        return player;
    }
    static void activate(TEAM& on, const PLAYER& player) {
        for (int32_t& slot : on.active_roster) {
            if (slot == 0) {
                slot = player.id;
                break;
            }
        }
    }
    CONTRACT_OFFER offer_of(int32_t salary, int32_t years = 1, int32_t player_id = 0) {
        CONTRACT_OFFER offer;
        offer.years = static_cast<uint8_t>(years);
        for (int32_t y = 0; y < years; ++y) offer.salary[y] = salary;
        offer.player_id = player_id != 0 ? player_id : world.add_player().id;
        offer.contract_team_id = team->team_id;
        return offer;
    }

    FINANCE_OFFERS services;
    RECORD_WORLD world;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    TEAM* affiliate = nullptr;
};

TEST_F(FINANCES, StaffPayrollUnderTheWorldOptions) {
    const int32_t slots[] = {TEAM_STAFF_GENERAL_MANAGER, TEAM_STAFF_MANAGER, TEAM_STAFF_HEAD_SCOUT,
                             TEAM_STAFF_SCOUT_0 + 4, TEAM_STAFF_OWNER};
    const int32_t salaries[] = {1, 10, 100, 1000, 10000};
    for (size_t i = 0; i < std::size(slots); ++i) {
        COACH& coach = world.add_coach();
        coach.contract_salary = salaries[i];
        team->staff[slots[i]] = coach.id;
    }
    COACH& affiliate_manager = world.add_coach();
    affiliate_manager.contract_salary = 100000;
    affiliate->staff[TEAM_STAFF_MANAGER] = affiliate_manager.id;
    team->staff[TEAM_STAFF_BENCH_COACH] = 77;  // unknown: nothing
    struct CASE {
        uint8_t coaching, scouting;
        int32_t payroll;
    };
    for (const CASE c : {CASE{0, 0, 0}, CASE{1, 0, 100011}, CASE{0, 1, 1100}, CASE{1, 1, 101111}}) {
        world.calendar.coaching_system_enabled = c.coaching;
        world.calendar.scouting_system_enabled = c.scouting;
        EXPECT_EQ(team->get_staff_payroll(), c.payroll) << int(c.coaching) << int(c.scouting);
    }
}

TEST_F(FINANCES, PlayerPayrolls) {
    PLAYER& star = contracted(*team, 10000, true, 3, 0);
    activate(*team, star);
    contracted(*affiliate, 400);                     // the minimum, off the parent's active roster
    PLAYER& minor = contracted(*team, 0, false, 0);  // a minor leaguer on the active roster
    activate(*team, minor);
    contracted(*team, 5000, true, 0);  // no contract years: nothing
    EXPECT_EQ(team->get_player_payroll(false, false), 10000 + 400 + 400);
    // This season's payroll leaves the working list as its caller built it.
    team->list_active_roster();
    EXPECT_EQ(team->get_player_payroll(false, true), 10000 + 66 + 400);
    ASSERT_EQ(team->player_list.get_count(), 2);
    EXPECT_EQ(team->player_list.get(0), &star);
    EXPECT_EQ(team->player_list.get(1), &minor);
    // Next season: the star's second year and the estimate of the young
    // player in his last year (pre-arbitration: the minimum).
    EXPECT_EQ(team->get_player_payroll_next_season(), 10000 + 400);

    // Offers: a submitted free-agent offer to a free agent, open or favoured.
    PLAYER& target = world.add_player();
    target.free_agent = 1;
    auto* open = new CONTRACT_OFFER(offer_of(700, 2, target.id));
    open->is_submitted = 1;
    open->offer_id = 1;
    open->salary[1] = 900;
    services.offers.add(open);
    auto* draft = new CONTRACT_OFFER(offer_of(5000, 1, target.id));  // not submitted
    draft->offer_id = 2;
    services.offers.add(draft);
    EXPECT_EQ(team->get_player_payroll(true, false), 10800 + 700);
    EXPECT_EQ(team->get_player_payroll_next_season(), 10400 + 900);
    open->is_answered = 1;
    open->answer_code = CONTRACT_ANSWER_NOT_ENOUGH;
    EXPECT_EQ(team->get_player_payroll(true, false), 10800);
    target.club().contract_offers.best_contract_offer_id = 1;
    EXPECT_EQ(team->get_player_payroll(true, false), 10800 + 700);
}

// A held payroll is summed once: a raise given meanwhile shows only once the outermost hold has ended, and
// every asking still lists the organisation in the working list.
TEST_F(FINANCES, AHeldNextSeasonPayrollIsSummedOnce) {
    PLAYER& star = contracted(*team, 10000, true, 3, 0);
    PLAYER& prospect = contracted(*affiliate, 400, true, 2, 0);
    {
        const PAYROLL_HOLD hold(*team);
        EXPECT_EQ(team->get_player_payroll_next_season(), 10400);
        star.contract.salary[1] = 12000;
        {
            const PAYROLL_HOLD inner(*team);
            team->list_active_roster();
            EXPECT_EQ(team->get_player_payroll_next_season(), 10400);
            ASSERT_EQ(team->player_list.get_count(), 2);
            EXPECT_EQ(team->player_list.get(1), &prospect);
        }
        EXPECT_EQ(team->get_player_payroll_next_season(), 10400);
    }
    EXPECT_EQ(team->get_player_payroll_next_season(), 12400);
    // Another team's hold is its own.
    const PAYROLL_HOLD other(*affiliate);
    prospect.contract.salary[1] = 500;
    EXPECT_EQ(team->get_player_payroll_next_season(), 12500);
}

// A run holding the payrolls forgets them after each move it makes: every move that changes what a payroll
// reads must show in the sums asked after forget(), as it does in the sums asked with no hold alive.
TEST_F(FINANCES, HeldPayrollsForgottenAfterAMoveEqualTheOnesSummedAfresh) {
    world.calendar.coaching_system_enabled = 1;
    world.calendar.scouting_system_enabled = 1;
    TEAM& rival = world.add_team(league->league_id);
    PLAYER& star = contracted(*team, 10000, true, 3, 0);
    star.contract.salary[1] = 11000;
    activate(*team, star);
    PLAYER& minor = contracted(*team, 0, false, 0);
    activate(*team, minor);
    PLAYER& reserve = contracted(*team, 0, false, 0);
    activate(*team, reserve);
    PLAYER& prospect = contracted(*affiliate, 0, false, 0);
    PLAYER& veteran = contracted(rival, 3000, true, 2, 0);
    PLAYER& newcomer = world.add_player();
    newcomer.free_agent = 1;
    newcomer.contract.is_major = 1;
    newcomer.contract.years = 2;
    newcomer.contract.salary[0] = newcomer.contract.salary[1] = 2000;
    PLAYER& target = world.add_player();
    target.free_agent = 1;
    auto* bid = new CONTRACT_OFFER(offer_of(700, 2, target.id));
    bid->salary[1] = 900;
    bid->offer_id = 1;
    bid->offer_type = CONTRACT_OFFER_FREE_AGENT;
    services.offers.add(bid);
    COACH& manager = world.add_coach();
    manager.contract_salary = 900;
    team->staff[TEAM_STAFF_MANAGER] = manager.id;
    COACH& pitching_coach = world.add_coach();
    COACH& scout = world.add_coach();
    scout.contract_salary = 30;
    affiliate->staff[TEAM_STAFF_HEAD_SCOUT] = scout.id;

    // This season's without and with the offers, next season's, the staff's.
    using PAYROLLS = std::array<int32_t, 4>;
    const auto ask = [&] {
        return PAYROLLS{team->get_player_payroll(false, false), team->get_player_payroll(true, false),
                        team->get_player_payroll_next_season(), team->get_staff_payroll()};
    };
    struct MOVE {
        const char* name;
        std::function<void()> make;
    };
    const MOVE moves[] = {
        {"a signing", [&] { ASSERT_TRUE(team->add_player(&newcomer, nullptr, 0, true, false, true)); }},
        {"an offer made", [&] { target.submit_contract_offer(*bid); }},
        {"the offer answered",
         [&] {
             bid->is_answered = 1;
             bid->answer_code = CONTRACT_ANSWER_NOT_ENOUGH;
         }},
        {"the answered offer favoured", [&] { target.club().contract_offers.best_contract_offer_id = 1; }},
        {"the offer voided", [&] { bid->is_void = 1; }},
        {"a call-up", [&] { ASSERT_TRUE(team->promote_player(prospect, team->team_id)); }},
        // A minor leaguer sent down no longer counts the minimum.
        {"a send-down", [&] { ASSERT_TRUE(team->demote_player(minor, affiliate->team_id)); }},
        {"a disabled-list move", [&] { ASSERT_TRUE(team->place_on_disabled_list(reserve, false)); }},
        {"a contract's year turning", [&] { star.contract.current_year = 1; }},
        {"the league's minimum raised", [&] { league->rules_minimum_salary = 500; }},
        {"a trade",
         [&] {
             rival.make_player_free_agent(veteran, false, true);
             ASSERT_TRUE(team->add_player(&veteran, nullptr, 0, false, false, true));
         }},
        {"a release", [&] { team->release_player(star, false); }},
        {"a coach hired",
         [&] { ASSERT_TRUE(team->hire_coach(pitching_coach, STAFF_SLOT_PITCHING_COACH, 1500, 1)); }},
        {"a coach fired", [&] { team->fire_coach(manager.id, false); }},
        {"an affiliate's scout fired", [&] { affiliate->fire_coach(scout.id, false); }},
    };
    for (const MOVE& move : moves) {
        const PAYROLLS before = ask();
        PAYROLLS held{};
        {
            const PAYROLL_HOLD hold(*team);
            EXPECT_EQ(ask(), before) << move.name;
            move.make();
            EXPECT_EQ(ask(), before) << move.name << ": the hold keeps its sums";
            hold.forget();
            held = ask();
        }
        EXPECT_EQ(held, ask()) << move.name;
        EXPECT_NE(held, before) << move.name << " moves no payroll";
    }
}

// An organisation of several hundred players, as a game's attendance asks of both teams: the minor
// leaguers (most of them on the affiliates) count the minimum only while on the parent's active roster,
// whatever their ids have in common with the active players' ids.
TEST_F(FINANCES, PlayerPayrollOfALargeOrganisation) {
    TEAM* affiliates[] = {affiliate, &world.add_team(league->league_id), &world.add_team(league->league_id)};
    for (int32_t i = 1; i < 3; ++i) {
        affiliates[i]->parent_team_id = team->team_id;
        team->affiliates[i + 1] = affiliates[i]->team_id;  // slot 1 left empty
    }
    int64_t payroll = 0;
    int64_t prorated = 0;
    const int32_t share = 66;  // 0.165 x the minimum of 400
    // 600 players: every eighth on the parent's roster, a quarter of those active; the rest spread over
    // the affiliates. Every third a major contract (every ninth of those at the minimum), the others minor.
    for (int32_t n = 0; n < 600; ++n) {
        const bool on_parent = n % 8 == 0;
        const bool active = on_parent && n % 32 == 0;
        const bool major = n % 3 == 0;
        const int32_t salary = major ? (n % 9 == 0 ? 400 : 1000 + n) : 0;
        PLAYER& player = contracted(on_parent ? *team : *affiliates[n % 3], salary, major, major ? 2 : 0);
        if (active) activate(*team, player);
        if (major) {
            payroll += salary;
            prorated += !active && salary == 400 ? share : salary;
        } else if (active) {
            payroll += 400;
            prorated += 400;
        }
    }
    // A minor leaguer the parent plays though an affiliate lists him, one of the affiliate's own active
    // players (no part of the parent's active roster), a deleted active player and an unknown active id.
    PLAYER& called_up = contracted(*affiliates[2], 0, false, 0);
    activate(*team, called_up);
    PLAYER& affiliate_active = contracted(*affiliates[1], 0, false, 0);
    activate(*affiliates[1], affiliate_active);
    PLAYER& deleted = contracted(*team, 0, false, 0);
    activate(*team, deleted);
    deleted.deleted = 1;
    team->active_roster[150] = 99999;
    payroll += 400;
    prorated += 400;
    // A major leaguer at the minimum on the disabled list keeps his whole salary in the prorated sum.
    PLAYER& hurt = contracted(*team, 400, true, 1);
    team->disabled_list[0] = hurt.id;
    payroll += 400;
    prorated += 400;

    EXPECT_EQ(team->get_player_payroll(false, false), payroll);
    EXPECT_EQ(team->get_player_payroll(false, true), prorated);
}

TEST_F(FINANCES, LastYearEstimates) {
    league->rules_salary_arbitration_minimum_years = 3;
    league->rules_fa_minimum_years = 6;
    league->rules_min_service_days = 172;
    PLAYER& young = contracted(*team, 400);
    young.mlb_service_years = 1;
    PLAYER& arbitration = contracted(*team, 3000);
    arbitration.mlb_service_years = 4;
    PLAYER& leaving = contracted(*team, 9000);
    leaving.mlb_service_years = 7;
    PLAYER& extended = contracted(*team, 5000);
    extended.club().contract_extension.years = 2;
    extended.club().contract_extension.salary[0] = 6000;
    // pre-arbitration: the minimum; arbitration: the award (at least his
    // current salary); free agent: nothing; extension: its first salary.
    PLAYER_CONTRACT award;
    league->make_arbitration_contract(arbitration.id, award);
    EXPECT_GE(award.salary[0], 3000);
    EXPECT_EQ(team->get_player_payroll_next_season(), 400 + award.salary[0] + 0 + 6000);
}

TEST_F(FINANCES, BudgetRoomAndBalances) {
    contracted(*team, 10000);
    team->finances.budget = 50000;
    team->finances.scouting_budget = 1000;
    team->finances.staff_expenses = 500;
    team->finances.player_expenses = 2000;
    team->g = 40;
    // Outstanding: 10000 x 60 / 100 = 6000.
    EXPECT_EQ(team->get_remaining_budget(nullptr, false), 50000 - 1000 - 500 - 2000 - 6000);
    league->league_state = 4;  // the off-season charges the whole year
    EXPECT_EQ(team->get_remaining_budget(nullptr, false), 50000 - 1000 - 500 - 2000 - 10000);
    league->league_state = 2;
    league->rules_schedule_games_per_team = 0;  // no schedule length: the whole year, no division by 0
    EXPECT_EQ(team->get_remaining_budget(nullptr, false), 50000 - 1000 - 500 - 2000 - 10000);

    team->finances.gate_revenue = 3000;
    team->finances.media_revenue = 2000;
    team->finances.merchandising_revenue = 1000;
    team->finances.playoff_revenue = 500;
    team->finances.cash = 4000;
    team->finances.other_revenue = 99999;
    team->finances.revenue_sharing = 99999;
    team->finances.stadium_expenses = 700;
    EXPECT_EQ(team->get_current_balance(), 3000 + 2000 + 1000 + 500 + 4000 - 2000 - 500 - 700 - 1000);
    team->last_finances.gate_revenue = 100;
    team->last_finances.media_revenue = 10;
    team->last_finances.playoff_revenue = 1;
    EXPECT_EQ(team->get_last_season_final_balance(), 111);

    // Projected: games played without a home game fall back on last season's revenue.
    league->rules_schedule_games_per_team = 100;
    const int32_t current = team->get_current_balance();
    EXPECT_EQ(team->get_projected_final_balance(), current - 6000 + 111);
    // Ten home games of 20 played: 40 more to come at (3000 + 1000) / 10 each.
    for (int32_t n = 0; n < 10; ++n) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = league->league_id;
        game->home_team = team->team_id;
        game->away_team = affiliate->team_id;
        game->played = 1;
        world.calendar.scheduled_games.add(game);
    }
    EXPECT_EQ(team->get_projected_final_balance(), current - 6000 + 40 * 400);
}

TEST_F(FINANCES, ATeamWithoutALeague) {
    team->league_id = 42;
    team->finances.cash = 300;
    team->finances.budget = 50000;
    EXPECT_EQ(team->get_current_balance(), 300);
    EXPECT_EQ(team->get_remaining_budget(nullptr, true), 0);
    EXPECT_EQ(team->get_money_available(false, nullptr), 0);
    EXPECT_EQ(team->get_money_available(true, nullptr), 0);
    EXPECT_EQ(team->get_projected_final_balance(), 300);
    EXPECT_FALSE(team->can_afford_contract_offer(offer_of(100)));
}

TEST_F(FINANCES, TheOwnersApproval) {
    team->finances.budget = 100000;
    team->finances.cash = 10000;
    league->rules_salary_cap = 100000;
    const CONTRACT_OFFER modest = offer_of(30000);
    const CONTRACT_OFFER large = offer_of(36000);
    EXPECT_TRUE(team->can_afford_contract_offer(modest));
    EXPECT_FALSE(team->can_afford_contract_offer(large));  // above 35 % of the cap
    team->human_team = 1;
    EXPECT_TRUE(team->can_afford_contract_offer(large));
    team->human_team = 0;
    // A computer team offers at most twice the player's request a year.
    CONTRACT_OFFER minor = offer_of(0);
    const int32_t limit = 2 * world.player(minor.player_id)
                                  ->make_contract_request(league->league_id, true, false)
                                  .get_average_salary();
    ASSERT_GT(limit, team->finances.budget);
    minor.salary[0] = limit;
    minor.is_major = 0;
    EXPECT_TRUE(team->can_afford_contract_offer(minor));  // beyond the budget, but a minor-league deal
    minor.salary[0] = limit + 1;
    EXPECT_FALSE(team->can_afford_contract_offer(minor));  // beyond the demand limit
    team->human_team = 1;
    EXPECT_TRUE(team->can_afford_contract_offer(minor));  // a human team's offer is not measured by it
    team->human_team = 0;
    minor.salary[0] = limit;
    minor.is_major = 1;
    league->rules_financials = 0;
    EXPECT_TRUE(team->can_afford_contract_offer(minor));
    league->rules_financials = 1;
    EXPECT_FALSE(team->can_afford_contract_offer(offer_of(20000, 1, 999)));  // unknown player
    team->finances.budget = 20000;  // R - cash + P + M = 20000, and room for this season's share
    EXPECT_TRUE(team->can_afford_contract_offer(modest));
    team->finances.budget = 19999;
    EXPECT_FALSE(team->can_afford_contract_offer(modest));
    PLAYER& holder = *world.player(modest.player_id);
    holder.contract = modest;
    EXPECT_TRUE(team->can_afford_contract(holder) == team->can_afford_contract_offer(modest));
}

// A player's contract is approved as an offer made to him, whoever the contract's copy of his id names: a
// blank or released contract names nobody until his record is written or read, and a world saved between
// would otherwise answer otherwise than the same world not saved.
TEST_F(FINANCES, APlayersContractIsApprovedAsAnOfferToHimWhateverItsCopyOfHisIdNames) {
    team->finances.budget = 100000;
    team->finances.cash = 10000;
    league->rules_salary_cap = 100000;
    PLAYER& other = world.add_player();
    struct CASE {
        const char* what;
        int32_t salary;
        bool approved;
    };
    const CASE cases[] = {{"within the budget", 30000, true}, {"above the cap's share", 36000, false}};
    for (const CASE& c : cases) {
        const CONTRACT_OFFER offer = offer_of(c.salary);
        PLAYER& player = *world.player(offer.player_id);
        ASSERT_EQ(team->can_afford_contract_offer(offer), c.approved) << c.what;
        for (const int32_t named : {player.id, 0, other.id}) {
            player.contract = offer;
            player.contract.player_id = named;
            EXPECT_EQ(team->can_afford_contract(player), c.approved) << c.what << ", the copy names " << named;
            EXPECT_EQ(player.contract.player_id, named) << c.what;
        }
    }
}

TEST_F(FINANCES, AnOfferNotAboveTheArbitrationAwardIsApprovedAtOnce) {
    league->rules_salary_arbitration_minimum_years = 3;
    league->rules_fa_minimum_years = 6;
    team->finances.budget = 0;
    PLAYER& player = contracted(*team, 4000);
    player.mlb_service_years = 4;
    PLAYER_CONTRACT award;
    league->make_arbitration_contract(player.id, award);
    CONTRACT_OFFER extension = offer_of(award.salary[0], 1, player.id);
    extension.offer_type = CONTRACT_OFFER_EXTENSION;
    EXPECT_TRUE(team->can_afford_contract_offer(extension));
    extension.salary[0] = award.salary[0] + 1;
    EXPECT_FALSE(team->can_afford_contract_offer(extension));
}

// The owner's reckoning of an offer beyond its first year's salary: an extension is charged to next season,
// less the cash the owner lets the club carry over (a computer club also pays back a debt), and a computer
// club keeps five slot bonuses aside; a free-agent offer of two years must fit next season's budget as well,
// and in the off-season a computer club keeps the bonuses aside this season too. The player asks the offered
// salary, so the demand limit passes; with nobody under contract every payroll is 0 and the sums turn on
// the budget alone.
TEST_F(FINANCES, TheOwnersReckoningOfExtensionsAndLongerOffers) {
    league->slot_bonus_baseline = 100;
    const CONTRACT_OFFER probe = offer_of(0);
    const int32_t asked = world.player(probe.player_id)
                              ->make_contract_request(league->league_id, true, false)
                              .get_average_salary();
    ASSERT_GT(asked, 0);
    constexpr int32_t BONUSES = 500;  // five slot bonuses
    struct CASE {
        const char* what;
        bool extension;
        int32_t years;
        bool owner_sets_budget;
        bool human;
        uint8_t state;
        int32_t cash;
        int32_t budget_above_salary;  // the budget is the salary plus this
        bool approved;
    };
    const CASE cases[] = {
        {"extension, the club's cash carried over", true, 1, false, true, 2, 300, -300, true},
        {"extension, a unit short of the cash carried over", true, 1, false, true, 2, 300, -301, false},
        {"extension, the owner keeps the cash", true, 1, true, true, 2, 300, -1, false},
        {"extension, the owner keeps the cash, exactly the salary", true, 1, true, true, 2, 300, 0, true},
        {"extension, a computer club pays back its debt and keeps bonuses", true, 1, true, false, 2, -200,
         200 + BONUSES, true},
        {"extension, a computer club a unit short", true, 1, true, false, 2, -200, 199 + BONUSES, false},
        {"extension, a human club's debt is not charged", true, 1, true, true, 2, -200, 0, true},
        {"two years, a computer club keeps bonuses next season", false, 2, true, false, 2, 0, BONUSES, true},
        {"two years, a computer club a unit short next season", false, 2, true, false, 2, 0, BONUSES - 1, false},
        {"two years, a human club keeps nothing aside", false, 2, true, true, 2, 0, 0, true},
        {"one year in the off-season, a computer club keeps bonuses", false, 1, true, false, 4, 0, BONUSES, true},
        {"one year in the off-season, a computer club a unit short", false, 1, true, false, 4, 0, BONUSES - 1, false},
        {"one year in the season, a computer club", false, 1, true, false, 2, 0, 0, true},
    };
    for (const CASE& c : cases) {
        league->rules_owner_decides_budget = c.owner_sets_budget ? 1 : 0;
        league->league_state = c.state;
        team->human_team = c.human ? 1 : 0;
        team->finances.cash = c.cash;
        team->finances.budget = asked + c.budget_above_salary;
        CONTRACT_OFFER offer = offer_of(asked, c.years, probe.player_id);
        offer.offer_type = c.extension ? CONTRACT_OFFER_EXTENSION : CONTRACT_OFFER_FREE_AGENT;
        EXPECT_EQ(team->can_afford_contract_offer(offer), c.approved) << c.what;
    }
}

TEST_F(FINANCES, FansAndMovingStars) {
    team->finances.fan_loyalty = 30;
    team->finances.market = 5;
    team->finances.fan_interest = 60;
    struct CASE {
        uint8_t popularity;
        bool leaving;
        int32_t change;  // r = 1 for level 5 with the source below
    };
    const CASE cases[] = {{2, false, 0},  {3, false, 2},        {4, false, 4},         {5, false, 8},
                          {6, false, 15}, {7, false, 0},        {2, true, 0},          {3, true, -2},
                          {4, true, -5},  {5, true, -(9 - 10)}, {6, true, -(15 - 15)}, {7, true, 0}};
    for (const CASE& c : cases) {
        PLAYER& player = world.add_player();
        player.lock_popularity = 1;  // joining refreshes his popularity; keep it
        player.national_pop = c.popularity;
        player.local_pop = c.popularity;
        team->finances.fan_modifier = 0;
        // A seed whose first draw of 1..3 is 1.
        uint32_t seed = 1;
        while (GAME_RANDOM(seed).next() > 10922) ++seed;
        zirk_srand(seed);
        team->update_fans_for_player_move(player, c.leaving, false);
        EXPECT_EQ(team->finances.fan_modifier, c.change) << int(c.popularity) << c.leaving;
    }
    team->finances.fan_modifier = 60;
    EXPECT_EQ(team->get_fan_interest(), 100);
    team->finances.fan_modifier = -80;
    EXPECT_EQ(team->get_fan_interest(), 1);
}

TEST_F(FINANCES, AStarsMoveReachesTheRosterAndAHumanTeamsFans) {
    PLAYER& teammate = contracted(*team, 100);
    PLAYER& star = world.add_player();
    star.lock_popularity = 1;
    star.local_pop = 6;
    team->human_team = 1;
    team->update_fans_for_player_move(star, true, false);
    EXPECT_EQ(teammate.morale_team_transactions, -(20 + teammate.personality_play_for_winner / 5));
    EXPECT_EQ(services.stand_in_calls["send_fan_reaction_letter"], 1);
}

TEST_F(FINANCES, AveragesAndTheVeteranCore) {
    PLAYER& a = contracted(*team, 1000);
    PLAYER& b = contracted(*affiliate, 2001);
    contracted(*team, 0, false, 0);
    EXPECT_EQ(team->get_average_salary(), 1501);
    (void)a;
    (void)b;
    world.calendar.current_date.set_date(7, 2010, 1);
    PLAYER& old_one = contracted(*team, 0);
    old_one.age = 30;
    old_one.date_of_birth.set_date(1, 1980, 1);
    activate(*team, old_one);
    team->disabled_list[0] = a.id;
    a.age = 20;
    a.date_of_birth.set_date(7, 1990, 1);
    EXPECT_NEAR(team->get_average_age(), (30 + 181.0 / 365 + 20) / 2, 1e-9);
    // Veterans: the first seven by overall value.
    team->player_list.remove_all();
    for (int32_t n = 0; n < 9; ++n) {
        PLAYER& player = world.add_player();
        player.values.overall_value = static_cast<int16_t>(100 - n);
        player.age = static_cast<int16_t>(n < 2 || n == 8 ? 35 : 25);
        team->player_list.add(&player);
    }
    EXPECT_FALSE(team->has_veteran_core());
    team->player_list.get_as<PLAYER>(8)->values.overall_value = 99;
    EXPECT_TRUE(team->has_veteran_core());
}

// Lookups that page a retired player's record in when he is looked up, as the database does, and that
// may offer no collection of the players (as a database without a loaded world does not).
class PAGING_WORLD : public RECORD_WORLD {
public:
    PLAYER* player(int32_t id) const override {
        PLAYER* player = RECORD_WORLD::player(id);
        if (player != nullptr && player->retired != 0 && player->stats_loaded == 0) {
            player->stats_loaded = 1;
            player->contract.is_major = 1;
            player->contract.years = 1;
            player->contract.salary[0] = paged_salary;
            ++pages;
        }
        return player;
    }
    const PTRARRAY* players() const override { return offers_players ? RECORD_WORLD::players() : nullptr; }

    bool offers_players = true;
    int32_t paged_salary = 0;
    mutable int32_t pages = 0;
};

// The payroll finds a player in any slot of the rosters, alone in his block of slots or not, reads each
// by id whether the lookups offer their collection or not, and reads a retired player's contract from his
// record in memory without paging his statistics in (only lookups without a collection page him in, as
// every id goes through them). Each salary is a power of two: the sum tells who was counted.
TEST(PAYROLL_WALK, EverySlotOfTheOrganisationIsReadThroughTheLookups) {
    const int32_t slots[] = {0, 1, 5, 6, 7, 8, 15, 16, 100, 191, 192, 198, 199};
    for (const bool offered : {true, false}) {
        PAGING_WORLD world;
        world.offers_players = offered;
        LEAGUE& league = world.add_league();
        league.rules_minimum_salary = 400;
        TEAM& team = world.add_team(league.league_id);
        TEAM& affiliate = world.add_team(league.league_id);
        affiliate.parent_team_id = team.team_id;
        team.affiliates[3] = affiliate.team_id;
        world.add_empty_player_slot();  // an id with no player
        const int32_t nobody = world.RECORD_WORLD::players()->get_count();
        int32_t bit = 0;
        int64_t expected = 0;
        const auto sign = [&](int32_t (&roster)[TEAM_ROSTER_SLOTS], int32_t slot) {
            PLAYER& player = world.add_player();
            player.contract.is_major = 1;
            player.contract.years = 1;
            player.contract.salary[0] = 1 << bit;
            expected += int64_t{1} << bit++;
            roster[slot] = player.id;
            return &player;
        };
        for (const int32_t slot : slots) sign(team.roster, slot);
        for (const int32_t slot : {0, 7, 8, 199}) sign(affiliate.roster, slot);
        // Not counted: a negative id alone in its block, an id past the players, an empty slot's id, a
        // deleted player.
        team.roster[120] = -5;
        team.roster[130] = 100000;
        affiliate.roster[50] = nobody;
        PLAYER* deleted = sign(affiliate.roster, 60);
        deleted->deleted = 1;
        expected -= deleted->contract.salary[0];
        // A retired player, his statistics not in memory: his record holds the contract a page-in gives.
        PLAYER* retired = sign(affiliate.roster, 61);
        retired->retired = 1;
        retired->stats_loaded = 0;
        world.paged_salary = retired->contract.salary[0];

        EXPECT_EQ(team.get_player_payroll(false, false), expected) << "collection offered " << offered;
        EXPECT_EQ(world.pages, offered ? 0 : 1) << "collection offered " << offered;
    }
}

}  // namespace
