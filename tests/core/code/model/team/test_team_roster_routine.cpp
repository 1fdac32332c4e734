// The computer general manager's daily routine: the delegation, the roster flags and contracts, the
// running strategies, the disabled list and releases with the money still owed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/text_log_services.h"
#include "mytools/enum_codes.h"
#include "record_world.h"
#include "stored_bytes.h"

namespace {

using record_world::RECORD_WORLD;

// Each test starts from a small organization: a major league team and, one level down, an
// affiliate linked to it in both directions. Tests add players with player_of, set the date, rules
// or contract fields they depend on, run one team method and then inspect the rosters, player
// fields, finances or logged lines. GoogleTest builds a new fixture object for every test, so
// nothing set up in one test reaches the next, while cases looped inside a single test do share
// the same teams and players.
class ROUTINE : public ::testing::Test {
protected:
    void SetUp() override {
        major = &world.add_forty_man_major_league();
        major->name = "Major League";
        major->rules_schedule_games_per_team = 162;
        major->rules_financials = 1;
        major->rules_minimum_salary = 400000;
        major->rules_disabled_list_days = 15;
        minor = &world.add_league();
        minor->league_level = 2;
        minor->name = "Triple A";
        minor->parent_league_id = major->league_id;
        // Both leagues use 15 days, so the disabled list tests can expect the same length on
        // either level until one of them changes the rule.
        minor->rules_disabled_list_days = 15;
        parent = &world.add_team(major->league_id);
        parent->level = 1;
        affiliate = &world.add_team(minor->league_id);
        affiliate->level = 2;
        affiliate->parent_team_id = parent->team_id;
        // The link is stored twice, here and in parent_team_id above. Both sides have to agree,
        // because the tests enter through the parent as well as through the affiliate.
        parent->affiliates[0] = affiliate->team_id;
    }
    // The league comes from the given team, but the organization is the parent even for an
    // affiliate's player. He gets a place on the roster and, if asked, on the active roster. He
    // gets none on secondary_roster, so a test about the 40-man roster has to add him itself.
    PLAYER& player_of(TEAM& team, bool active) {
        PLAYER& p = world.add_player();
        p.position = POSITION_SHORTSTOP;
        p.team_id = team.team_id;
        p.league_id = team.league_id;
        p.organization_id = parent->team_id;
        add_to(team.roster, p.id);
        if (active) add_to(team.active_roster, p.id);
        return p;
    }
    // A zero marks an empty slot, and the id goes into the first one found. On a full list nothing
    // is written and no error is raised, so a caller that needs the entry must leave room.
    static void add_to(int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id) {
        for (int32_t& slot : list) {
            if (slot == 0) {
                slot = id;
                return;
            }
        }
    }
    // The scan covers the whole array instead of stopping at the first zero, so an id behind a gap
    // is still found.
    static bool holds(const int32_t (&list)[TEAM_ROSTER_SLOTS], int32_t id) {
        for (int32_t slot : list)
            if (slot == id) return true;
        return false;
    }

    RECORD_WORLD world;
    LEAGUE* major = nullptr;
    LEAGUE* minor = nullptr;
    TEAM* parent = nullptr;
    TEAM* affiliate = nullptr;
};

// In the control table a 1 hands a task to the computer and a 0 keeps it with the manager. The
// affiliate follows its own entries for lineups and promotions: under a human parent,
// ROSTER_TASK_LINEUPS is refused for both teams, while on vacation the parent's lineups go to the
// computer and the affiliate's do not.
TEST_F(ROUTINE, WhoDecidesWhichTask) {
    HUMAN_MANAGER& manager = world.add_human_manager();
    struct CASE {
        const char* name;
        bool human_parent;
        bool human_affiliate;
        bool vacation;
        bool missing_manager;
        int32_t task;
        bool parent_expected;
        bool affiliate_expected;
    };
    // The manager keeps the lineups (1) and minor-league lineups (5) and
    // delegates the roster moves (0) and minor promotions (6); on vacation
    // he hands over the lineups and keeps the current setting for the rest.
    manager.control[ROSTER_TASK_MOVES] = 1;
    manager.control[ROSTER_TASK_MINOR_PROMOTIONS] = 1;
    manager.vacation_control[ROSTER_TASK_LINEUPS] = 1;
    const CASE cases[] = {
        {"computer teams", false, false, false, false, ROSTER_TASK_LINEUPS, true, true},
        {"human parent, lineups", true, false, false, false, ROSTER_TASK_LINEUPS, false, false},
        {"human parent, moves", true, false, false, false, ROSTER_TASK_MOVES, true, true},
        {"human parent, minor signings", true, false, false, false, ROSTER_TASK_TRANSACTIONS, false, false},
        {"vacation, lineups", true, false, true, false, ROSTER_TASK_LINEUPS, true, false},
        {"vacation, current setting", true, false, true, false, ROSTER_TASK_MOVES, true, true},
        {"human affiliate, lineups", false, true, false, false, ROSTER_TASK_LINEUPS, true, false},
        {"human affiliate, trades", false, true, false, false, ROSTER_TASK_TRADES, true, true},
        {"missing manager", true, false, false, true, ROSTER_TASK_TRADES, true, true},
        {"task outside the list", false, false, false, false, 7, false, false},
    };
    for (const CASE& c : cases) {
        parent->human_team = c.human_parent ? 1 : 0;
        affiliate->human_team = c.human_affiliate ? 1 : 0;
        // Both teams carry the same human_id, so the human_team flags alone decide which of them
        // is run by a person. In the missing manager case the id 99 leads to no manager, and the
        // computer is expected to take over both teams.
        parent->human_id = affiliate->human_id = c.missing_manager ? 99 : manager.id;
        manager.on_vacation = c.vacation ? 1 : 0;
        EXPECT_EQ(c.parent_expected, parent->computer_handles(c.task)) << c.name;
        EXPECT_EQ(c.affiliate_expected, affiliate->computer_handles(c.task)) << c.name;
    }
    parent->human_team = 0;
    // The block applies to a computer team as well, so human control is switched off first to show
    // that the flag alone causes the refusal.
    parent->prevent_any_moves = 1;
    EXPECT_FALSE(parent->computer_handles(ROSTER_TASK_MOVES));
    {
        // The override lasts as long as this object. The inner braces end its life before the last
        // check, which expects the global counter back at zero.
        AI_OVERRIDE_SCOPE scope;
        EXPECT_TRUE(parent->computer_handles(ROSTER_TASK_MOVES));
    }
    EXPECT_EQ(0, gs_ai_override);
}

TEST_F(ROUTINE, AProtectedTeamIsLeftAlone) {
    // Five active players without a major league contract give the routine something it would
    // otherwise change, as ActivePlayersHoldTheMinimum shows.
    for (int32_t i = 0; i < 5; ++i) player_of(*parent, true).contract.is_major = 0;
    parent->prevent_any_moves = 1;
    world.calendar.current_date.set_date(6, 2010, 7);  // a Monday
    // Comparing the written form of the team catches a change in any stored field without naming
    // each one. Player contracts are separate records, so one is checked on its own below.
    const std::string before = test_support::written(*parent);
    parent->manage_roster_ai(true, false, false);
    EXPECT_EQ(before, test_support::written(*parent));
    EXPECT_EQ(0, world.player(1)->contract.is_major);
}

TEST_F(ROUTINE, ActivePlayersHoldTheMinimum) {
    world.calendar.current_date.set_date(6, 2010, 7);
    // The league has already started by the current date. The end of this test shows that
    // contracts are left alone when the two dates are equal.
    major->start_date.set_date(4, 2010, 5);
    PLAYER& without = player_of(*parent, true);
    without.contract = PLAYER_CONTRACT();
    without.contract.is_major = 0;
    PLAYER& cheap = player_of(*parent, true);
    cheap.contract.is_major = 1;
    // Two years show that the minimum is applied to the current salary: 100000 rises to 400000,
    // while the 900000 of the second year stays as it is.
    cheap.contract.years = 2;
    cheap.contract.salary[0] = 100000;
    cheap.contract.salary[1] = 900000;
    // He is on the roster but not active, so he must keep his minor league contract and end with
    // is_active at 0.
    PLAYER& reserve = player_of(*parent, false);
    reserve.contract.is_major = 0;
    parent->update_roster_status();
    EXPECT_EQ(1, without.contract.is_major);
    EXPECT_EQ(400000, without.contract.salary[0]);
    EXPECT_EQ(1, without.contract.years);
    EXPECT_EQ(parent->team_id, without.contract.contract_team_id);
    EXPECT_EQ(400000, cheap.contract.salary[0]);
    EXPECT_EQ(900000, cheap.contract.salary[1]);
    EXPECT_EQ(0, reserve.contract.is_major);
    EXPECT_EQ(1, without.is_active);
    EXPECT_EQ(0, reserve.is_active);
    // Not on the league's first day.
    PLAYER& newcomer = player_of(*parent, true);
    newcomer.contract.is_major = 0;
    major->start_date = world.calendar.current_date;
    parent->update_roster_status();
    EXPECT_EQ(0, newcomer.contract.is_major);
}

TEST_F(ROUTINE, AFreeAgentLeavesTheAffiliateThatHoldsHim) {
    PLAYER& p = player_of(*affiliate, true);
    p.free_agent = 1;
    // The call goes to the parent although the player is on the affiliate, so the pass has to
    // reach down to the affiliate's lists. last_team_id must then name the affiliate, not the
    // parent.
    parent->update_roster_status();
    EXPECT_FALSE(holds(affiliate->roster, p.id));
    EXPECT_FALSE(holds(affiliate->active_roster, p.id));
    EXPECT_EQ(0, p.team_id);
    EXPECT_EQ(affiliate->team_id, p.last_team_id);
    EXPECT_EQ(1, p.free_agent);
}

TEST_F(ROUTINE, RunningStrategies) {
    PLAYER& p = player_of(*parent, true);
    p.values.stealing_value = 48;
    p.values.running_value = 195;
    // The -1 is a marker: if the first pass wrote a stealing strategy, the value would no longer
    // be there.
    p.club().strategy_stealing = -1;
    parent->set_running_strategies();
    EXPECT_EQ(-1, p.club().strategy_stealing);  // other leagues leave it
    EXPECT_EQ(0, p.club().strategy_override_team);
    EXPECT_EQ(2, p.club().strategy_running);
    // The same ratings now produce a stealing strategy and set the team override, so the
    // historical_league flag is the sole difference between the two passes.
    major->historical_league = 1;
    parent->set_running_strategies();
    EXPECT_EQ(1, p.club().strategy_stealing);
    EXPECT_EQ(1, p.club().strategy_override_team);
}

TEST_F(ROUTINE, LineupsAreRebuiltWhenTheActiveRosterChanged) {
    world.calendar.current_date.set_date(6, 2010, 8);  // a Tuesday
    PLAYER& c = player_of(*parent, true);
    c.position = POSITION_CATCHER;
    PLAYER& p = world.add_player();
    p.position = POSITION_PITCHER;
    p.team_id = parent->team_id;
    add_to(parent->roster, p.id);
    add_to(parent->active_roster, p.id);
    parent->manage_roster_ai(true, true, false);
    // The active roster did not change and it is no Monday: the staff stays empty.
    EXPECT_EQ(0, parent->rotation[0] + parent->closers[0]);
    // With the snapshot equal to the active roster, a roster change can no longer be the reason
    // for a rebuild, which leaves the Monday date to trigger it.
    std::copy(std::begin(parent->active_roster), std::end(parent->active_roster),
              std::begin(parent->previous_active_roster));
    world.calendar.current_date.set_date(6, 2010, 7);  // Monday
    parent->manage_roster_ai(true, true, false);
    EXPECT_NE(STAFF_ROLE_NONE, parent->get_pitcher_staff_role(p.id));
}

// With a 15-day list, an ordinary injury is listed from 8 days on and not at 7, while a day-to-day
// injury needs more than the full 15 days, so 16 is listed and 15 is not. At 60 days the player
// goes on the long list.
TEST_F(ROUTINE, TheDisabledListPass) {
    struct CASE {
        int16_t days;
        bool day_to_day;
        bool listed;
        bool sixty;
    };
    for (const CASE& c : {CASE{8, false, true, false}, CASE{7, false, false, false}, CASE{16, true, true, false},
                          CASE{15, true, false, false}, CASE{60, false, true, true}}) {
        PLAYER& p = player_of(*parent, true);
        add_to(parent->secondary_roster, p.id);
        p.injury_is_injured = 1;
        p.injury_dtd_injury = c.day_to_day ? 1 : 0;
        p.injury_left = c.days;
        // Players from earlier cases stay on the team, so the working list is cut down to the
        // current one before each pass.
        parent->player_list.clear();
        parent->player_list.add(&p);
        parent->manage_disabled_list();
        EXPECT_EQ(c.listed, holds(parent->disabled_list, p.id)) << c.days;
        // Listing and leaving the active roster go together: a player who is not listed must still
        // be active.
        EXPECT_EQ(c.listed, !holds(parent->active_roster, p.id)) << c.days;
        EXPECT_EQ(c.sixty, p.is_on_dl60 != 0) << c.days;
        // The 60-day list frees the 40-man slot; the standard list keeps it.
        if (c.listed) {
            EXPECT_EQ(!c.sixty, holds(parent->secondary_roster, p.id)) << c.days;
            // The days to serve come from the kind of list and not from the injury, so the 8-day
            // injury still starts with 15.
            EXPECT_EQ(c.sixty ? 60 : 15, p.injury_dl_left);
        }
    }
    // Healed with days still to serve: stays; with none left: activated.
    PLAYER& healed = *world.player(1);
    healed.injury_is_injured = 0;
    healed.injury_dl_left = 3;
    parent->player_list.clear();
    parent->player_list.add(&healed);
    parent->manage_disabled_list();
    EXPECT_TRUE(holds(parent->disabled_list, healed.id));
    healed.injury_dl_left = 0;
    parent->manage_disabled_list();
    EXPECT_FALSE(holds(parent->disabled_list, healed.id));
    EXPECT_EQ(1, healed.was_on_dl);
    EXPECT_EQ(1, healed.just_signed);
}

TEST_F(ROUTINE, AnAffiliatePlayerOffTheFortyManRosterGoesOnHisOwnTeamsList) {
    PLAYER& p = player_of(*affiliate, true);
    p.injury_is_injured = 1;
    // Seventy days would be enough for the 60-day list, but he has no place on the parent's 40-man
    // roster. He therefore gets the standard 15 days on the affiliate's own list.
    p.injury_left = 70;
    affiliate->manage_disabled_list();
    EXPECT_TRUE(holds(affiliate->disabled_list, p.id));
    EXPECT_FALSE(holds(parent->disabled_list, p.id));
    EXPECT_EQ(0, p.is_on_dl60);
    EXPECT_EQ(15, p.injury_dl_left);
    const auto parent_lines = world.lines_of(TXT_TEAM_ALL_TRANSACTIONS, parent->team_id);
    // The assertion stops the test here if there are no lines, because calling back() on an empty
    // vector is undefined.
    ASSERT_FALSE(parent_lines.empty());
    EXPECT_NE(std::string::npos, parent_lines.back().find("on the Triple A 15-day disabled list."));
}

TEST_F(ROUTINE, ALeagueWithoutAListLengthStillMeasuresAgainstFifteenDays) {
    // A length of 0 does not move the threshold, which stays between 7 and 8 days. It does become
    // the time to serve, so the listed player ends with injury_dl_left at 0.
    major->rules_disabled_list_days = 0;
    PLAYER& p = player_of(*parent, true);
    p.injury_is_injured = 1;
    p.injury_left = 7;
    parent->player_list.clear();
    parent->player_list.add(&p);
    parent->manage_disabled_list();
    EXPECT_FALSE(holds(parent->disabled_list, p.id));
    p.injury_left = 8;
    parent->manage_disabled_list();
    EXPECT_TRUE(holds(parent->disabled_list, p.id));
    EXPECT_EQ(0, p.injury_dl_left);
}

TEST_F(ROUTINE, AFailedPlacementChangesNothing) {
    PLAYER& p = player_of(*parent, true);
    add_to(parent->secondary_roster, p.id);
    // Any nonzero id occupies a slot, so this leaves no room on the disabled list and both kinds
    // of placement have to fail.
    for (int32_t& slot : parent->disabled_list) slot = 5000;
    const std::string before = test_support::written(*parent);
    EXPECT_FALSE(parent->place_on_disabled_list(p, false));
    EXPECT_FALSE(parent->place_on_disabled_list(p, true));
    EXPECT_EQ(before, test_support::written(*parent));
    EXPECT_EQ(0, p.is_on_dl);
    // A full 40-man roster refuses a standard placement of a player without a slot.
    for (int32_t& slot : parent->disabled_list) slot = 0;
    PLAYER& outside = player_of(*parent, true);
    // The first player already holds a slot, so these forty ids fill whatever is left of the
    // 40-man limit.
    for (int32_t i = 0; i < 40; ++i) add_to(parent->secondary_roster, 3000 + i);
    EXPECT_FALSE(parent->place_on_disabled_list(outside, false));
    EXPECT_TRUE(holds(parent->active_roster, outside.id));
    // The same player is accepted for the 60-day list, since that placement needs no 40-man slot.
    // This also relies on the refused attempt having left him on the active roster.
    EXPECT_TRUE(parent->place_on_disabled_list(outside, true));
}

// The share is the salary times the games left over the games scheduled: 1620000 * 81 / 162 =
// 810000. The last case, 1000 * 2 / 3, gives 667 and so requires rounding instead of truncation. A
// schedule of 0 games gives 0 without dividing, and more games played than scheduled gives 0
// instead of a negative amount.
TEST_F(ROUTINE, TheRestOfTheSeasonShare) {
    struct CASE {
        int32_t salary, games, played, share;
    };
    for (const CASE& c : {CASE{1620000, 162, 81, 810000}, CASE{1000000, 162, 0, 1000000}, CASE{1000000, 0, 10, 0},
                          CASE{1000000, 162, 170, 0}, CASE{1000000, 162, 162, 0}, CASE{1000, 3, 1, 667}})
        EXPECT_EQ(c.share, rest_of_season_share(c.salary, c.games, c.played)) << c.games << " " << c.played;
}

TEST_F(ROUTINE, WhatAReleaseCosts) {
    PLAYER& p = player_of(*parent, true);
    p.contract.is_major = 1;
    // Contract and league are set to the same season, so salary[0] is the current year's pay.
    p.contract.season_year = 2010;
    p.contract.years = 1;
    p.contract.salary[0] = 1000000;
    major->season_year = 2010;
    major->league_state = 4;
    auto* filing = new LEAGUE_EVENT;
    filing->league_id = major->league_id;
    filing->type = 17;
    filing->start_date.set_date(11, 2010, 1);
    world.calendar.league_events.add(filing);
    world.calendar.current_date.set_date(10, 2010, 10);
    // The whole schedule is played, so a share by remaining games would be 0. The 1000000 expected
    // once the event is over therefore has to come from another rule.
    parent->g = 162;
    // Before the filing the last year costs nothing; after it the full year.
    EXPECT_EQ(0, parent->get_release_cost(p));
    filing->event_over = 1;
    EXPECT_EQ(1000000, parent->get_release_cost(p));
    // A team-option year is never charged, nor an extension's.
    major->league_state = 2;
    parent->g = 81;
    p.contract.years = 3;
    p.contract.salary[1] = 2000000;
    p.contract.salary[2] = 3000000;
    p.contract.last_year_team_option = 1;
    // Half the schedule remains, so the first year costs 500000. The second year adds its full
    // 2000000, and the 3000000 of the option year is left out.
    EXPECT_EQ(500000 + 2000000, parent->get_release_cost(p));
    p.club().contract_extension.is_major = 1;
    p.club().contract_extension.years = 2;
    p.club().contract_extension.salary[0] = 100;
    p.club().contract_extension.salary[1] = 200;
    p.club().contract_extension.last_year_team_option = 1;
    // Of the extension's two years, the 100 counts and the 200 is dropped as its own option year.
    EXPECT_EQ(500000 + 2000000 + 100, parent->get_release_cost(p));
    // The extension is owed on its own: after a last year that costs nothing, and after a minor league deal.
    major->league_state = 4;
    filing->event_over = 0;
    p.contract.years = 1;
    p.contract.last_year_team_option = 0;
    EXPECT_EQ(100, parent->get_release_cost(p));
    major->league_state = 2;
    // Without a major league contract the 500000 for the rest of the season falls away, and the
    // extension's 100 is what remains.
    p.contract.is_major = 0;
    EXPECT_EQ(100, parent->get_release_cost(p));
}

TEST_F(ROUTINE, ReleasingAnAffiliatesPlayerChargesTheParent) {
    world.calendar.current_date.set_date(6, 2010, 8);
    PLAYER& p = player_of(*affiliate, true);
    p.contract.is_major = 1;
    p.contract.years = 1;
    p.contract.salary[0] = 1620000;
    parent->g = 81;
    // The two teams have played different numbers of games to show whose count is used. The
    // parent's 81 give 1620000 * 81 / 162 = 810000, while the affiliate's 70 would give 920000.
    affiliate->g = 70;
    affiliate->release_player(p, true);
    EXPECT_EQ(810000, parent->finances.player_expenses);
    EXPECT_EQ(0, affiliate->finances.player_expenses);
    EXPECT_EQ(1, p.free_agent);
    EXPECT_EQ(0, p.team_id);
    EXPECT_FALSE(holds(affiliate->roster, p.id));
    // The release is logged in two places: the organization-wide list under the parent's id and
    // the team's own list under the affiliate's.
    EXPECT_FALSE(world.lines_of(TXT_TEAM_ALL_TRANSACTIONS, parent->team_id).empty());
    EXPECT_FALSE(world.lines_of(TXT_TEAM_TRANSACTIONS, affiliate->team_id).empty());
    const auto history = world.lines_of(TXT_PLAYER_HISTORY, p.id);
    ASSERT_EQ(1u, history.size());
    EXPECT_NE(std::string::npos, history[0].find(" organization."));
    EXPECT_NE(std::string::npos, std::string(affiliate->players_lost_text.c_str()).find("(released)."));
}

// The same rules are checked through two entry points, the plain designation called on the
// affiliate and the one with waivers called on the parent. Both must find a free parent slot
// before they touch the player, or he would be left half moved, with lists, flags or morale
// already changed.
TEST_F(ROUTINE, ADesignationNeedsRoomOnTheParentsRoster) {
    major->rules_waiver_period_length = 3;
    for (bool with_waivers : {false, true}) {
        // The first round leaves the parent's roster full of filler ids, so it is emptied before
        // the second.
        std::fill(std::begin(parent->roster), std::end(parent->roster), 0);
        PLAYER& p = player_of(*affiliate, true);
        const int16_t morale_before = p.morale_team_transactions;
        // A full parent roster: nothing changes.
        for (int32_t& slot : parent->roster) slot = 9999;
        if (with_waivers) parent->designate_and_place_on_waivers(p, true, true);
        else affiliate->designate_for_assignment(p);
        EXPECT_EQ(affiliate->team_id, p.team_id) << with_waivers;
        EXPECT_TRUE(holds(affiliate->roster, p.id)) << with_waivers;
        EXPECT_TRUE(holds(affiliate->active_roster, p.id)) << with_waivers;
        EXPECT_EQ(0, p.designated_for_assignment) << with_waivers;
        EXPECT_EQ(0, p.is_on_waivers) << with_waivers;
        EXPECT_EQ(morale_before, p.morale_team_transactions) << with_waivers;
        // With a free slot he joins the parent designated.
        parent->roster[7] = 0;
        if (with_waivers) parent->designate_and_place_on_waivers(p, true, true);
        else affiliate->designate_for_assignment(p);
        EXPECT_EQ(parent->team_id, p.team_id) << with_waivers;
        EXPECT_EQ(p.id, parent->roster[7]) << with_waivers;
        EXPECT_FALSE(holds(affiliate->roster, p.id)) << with_waivers;
        EXPECT_EQ(1, p.designated_for_assignment) << with_waivers;
        EXPECT_EQ(10, p.days_on_dfa_left) << with_waivers;
        EXPECT_EQ(with_waivers ? 1 : 0, p.is_on_waivers) << with_waivers;
        // The 3 days come from rules_waiver_period_length set above. A plain designation must
        // leave the waiver fields at 0 while still starting the 10 designation days.
        EXPECT_EQ(with_waivers ? 3 : 0, p.days_on_waivers_left) << with_waivers;
        EXPECT_EQ(with_waivers ? 1 : 0, p.irrevocable_waivers) << with_waivers;
    }
}

TEST_F(ROUTINE, AnAffiliatesPlayerBecomesAFreeAgent) {
    PLAYER& p = player_of(*affiliate, true);
    p.contract.is_major = 0;
    affiliate->let_player_become_free_agent(p);
    EXPECT_EQ(1, p.free_agent);
    EXPECT_EQ(0, p.team_id);
    EXPECT_FALSE(holds(affiliate->roster, p.id));
    // The check looks at the newest line, and the test for an empty list comes first so that
    // back() is not called on one.
    const auto ends_with_text = [](const std::vector<std::string>& lines) {
        return !lines.empty() && lines.back().find(" becomes a free-agent.") != std::string::npos;
    };
    EXPECT_TRUE(ends_with_text(world.lines_of(TXT_TEAM_ALL_TRANSACTIONS, parent->team_id)));
    EXPECT_TRUE(ends_with_text(world.lines_of(TXT_TEAM_TRANSACTIONS, affiliate->team_id)));
    // Comparing the whole vector also proves that the history received this one line and no second
    // entry.
    EXPECT_EQ(std::vector<std::string>{"Became a minor league free agent."}, world.lines_of(TXT_PLAYER_HISTORY, p.id));
}

}  // namespace

namespace {

TEST_F(ROUTINE, ReleasedCoachesAndWhatTheyCost) {
    struct CASE {
        bool unemployed;
        int32_t years;
        int32_t expected;
    };
    parent->g = 81;
    // Half the season remains, so one contract year costs 100000 * 81 / 162 = 50000, and a second
    // year adds its full 100000 for 150000. A coach who is not released into unemployment costs
    // nothing. The charge goes to the parent although the coach works for the affiliate.
    for (const CASE& c : {CASE{true, 1, 50000}, CASE{false, 1, 0}, CASE{true, 2, 150000}}) {
        // The expenses add up on the shared parent, so they are reset to let each case show its
        // own amount.
        parent->finances.staff_expenses = 0;
        COACH& coach = world.add_coach();
        coach.team_id = affiliate->team_id;
        coach.contract_salary = 100000;
        coach.contract_years = static_cast<uint8_t>(c.years);
        affiliate->staff[TEAM_STAFF_HITTING_COACH] = coach.id;
        affiliate->release_coach(coach, c.unemployed);
        EXPECT_EQ(c.expected, parent->finances.staff_expenses) << c.unemployed << " " << c.years;
        EXPECT_EQ(0, affiliate->staff[TEAM_STAFF_HITTING_COACH]);
        EXPECT_EQ(0, coach.contract_salary);
        EXPECT_EQ(c.unemployed ? 1 : 0, coach.free_agent);
    }
    // The manager takes the strategy with him; the owner stays.
    COACH& manager = world.add_coach();
    parent->staff[TEAM_STAFF_MANAGER] = manager.id;
    // One coach fills both posts, so a release that cleared every slot holding his id would
    // wrongly remove the owner too.
    parent->staff[TEAM_STAFF_OWNER] = manager.id;
    parent->strategy[0][0].stealing = 3;
    parent->release_coach(manager, false);
    EXPECT_EQ(0, parent->staff[TEAM_STAFF_MANAGER]);
    EXPECT_EQ(manager.id, parent->staff[TEAM_STAFF_OWNER]);
    EXPECT_EQ(0, parent->strategy[0][0].stealing);
}

}  // namespace
