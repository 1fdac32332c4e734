// The league's and the team's checks of the day: the clubs' staff places after the staff moves, the managers'
// records of the running season at the playoffs' start, the season of a league without playoffs that has
// already ended, and a rebuilding club's trading block.
#include <gtest/gtest.h>

#include <string>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_playoffs.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/world.h"
#include "trade_world.h"

namespace {

using trade_world::TRADE_WORLD;

// Runs single day checks of a league or a club on a small prepared world and reads back the fields
// they change. A coach's post is held twice, as the club in his own record and as his id in the
// club's staff place, and the tests set the two apart so that they can disagree. Each test puts
// clubs, records and league state in place first, since the checks take no arguments and work from
// that state alone.
class LeagueDayChecks : public TRADE_WORLD {
protected:
    // Sets the coach's side only; the caller fills the club's staff place. Callers keep the
    // reference while adding further coaches, so adding one must not move those already there.
    COACH& coach_of(int32_t team_id) {
        COACH& coach = records.add_coach();
        coach.team_id = team_id;
        return coach;
    }
};

TEST_F(LeagueDayChecks, AStaffPlaceOfACoachNoLongerWithTheClubIsEmptied) {
    // The last two rows name the right club, so the retired or deleted flag alone must empty the
    // place.
    const struct {
        const char* what;
        int32_t team_id;
        uint8_t retired;
        uint8_t deleted;
        bool kept;
    } cases[] = {
        {"his own club's coach", 1, 0, 0, true},
        {"with another club", 2, 0, 0, false},
        {"without a club", 0, 0, 0, false},
        {"retired", 1, 1, 0, false},
        {"deleted", 1, 0, 1, false},
    };
    for (const auto& c : cases) {
        COACH& coach = coach_of(c.team_id);
        coach.retired = c.retired;
        coach.deleted = c.deleted;
        team(1).staff[TEAM_STAFF_MANAGER] = coach.id;
        // Cleared so that a coach from an earlier round cannot stand in the neighbouring place.
        team(1).staff[TEAM_STAFF_MANAGER + 1] = 0;
        league(1).daily_coach_check();
        EXPECT_EQ(team(1).staff[TEAM_STAFF_MANAGER], c.kept ? coach.id : 0) << c.what;
    }
    // A place naming a coach the world does not hold, and a club of another league left alone.
    team(1).staff[TEAM_STAFF_MANAGER] = 999;
    // His own record names club 1, so this place is as wrong as the "with another club" row; it
    // survives because the check of league 1 does not reach club 3.
    team(3).staff[TEAM_STAFF_MANAGER] = coach_of(1).id;
    league(1).daily_coach_check();
    EXPECT_EQ(team(1).staff[TEAM_STAFF_MANAGER], 0);
    EXPECT_NE(team(3).staff[TEAM_STAFF_MANAGER], 0);
}

TEST_F(LeagueDayChecks, TheManagersRecordsOfTheSeasonTakeThePlaceAndThePlayoffs) {
    COACH& first = coach_of(1);
    COACH& second = coach_of(2);
    team(1).staff[TEAM_STAFF_MANAGER] = first.id;
    team(2).staff[TEAM_STAFF_MANAGER] = second.id;
    for (COACH* coach : {&first, &second}) {
        auto* season = new TEAM_HISTORY(coach->team_id);
        season->year = 2010;
        coach->team_histories().add(season);
    }
    // A record of an earlier season with the same club stays as it was.
    auto* earlier = new TEAM_HISTORY(1);
    earlier->year = 2009;
    earlier->pos = 4;
    first.team_histories().add(earlier);
    team(1).pos = 1;
    team(1).gb = 0.0;
    team(2).pos = 2;
    team(2).gb = 6.5;

    league(1).refresh_season_records();
    // Index 0 is the 2010 record, as it was added before the 2009 one. Both pointers are read
    // again after the second refresh, so the refresh has to update records in place, not replace
    // them.
    const auto* one = first.team_histories().get_as<TEAM_HISTORY>(0);
    const auto* two = second.team_histories().get_as<TEAM_HISTORY>(0);
    EXPECT_EQ(one->pos, 1);
    EXPECT_EQ(two->pos, 2);
    EXPECT_DOUBLE_EQ(two->gb, 6.5);
    EXPECT_EQ(one->made_playoffs, 0) << "the regular season decides nothing yet";
    EXPECT_EQ(earlier->pos, 4);

    // Club 2 is in no fixture, so the second refresh must tell the two managers apart.
    auto* fixture = new PLAYOFF_FIXTURE;
    fixture->team_id0 = 1;
    fixture->team_id1 = 3;
    league(1).playoff_fixtures.add(fixture);
    league(1).league_state = LEAGUE_STATE_PLAYOFFS;
    league(1).refresh_season_records();
    EXPECT_EQ(one->made_playoffs, 1);
    EXPECT_EQ(two->made_playoffs, 0);
}

TEST_F(LeagueDayChecks, ASeasonWithoutPlayoffsHasEndedOnceItsOffSeasonIsOnTheCalendar) {
    LEAGUE& without = league(1);
    without.playoffs_disabled = 1;
    EXPECT_FALSE(without.can_end_without_playoffs());
    // Same event type and today's date: only the league id 2 keeps it from counting for league 1.
    records.calendar.add_league_event(records.calendar.current_date, EVENT_OFFSEASON, 2, "Other league");
    EXPECT_FALSE(without.can_end_without_playoffs()) << "another league's off-season";
    // The test adds no off-season event for league 1 itself; this call is what turns the answer to
    // true.
    without.crown_best_record_champion();
    EXPECT_TRUE(without.can_end_without_playoffs());
}

// A rebuilding computer club puts an expiring player it cannot pay on the block as he comes to it, in the
// regular season before the deadline.
TEST_F(LeagueDayChecks, ARebuildingClubPutsTheExpiringPlayersItCannotKeepOnTheBlock) {
    LEAGUE& owner = league(1);
    owner.rules_fa_minimum_years = 6;
    owner.rules_financials = 1;
    owner.rules_owner_decides_budget = 0;
    // Deep debt and no budget make the 9,000,000 salary one the club cannot pay.
    team(1).finances.cash = -500000000;
    team(1).finances.budget = 0;
    PLAYER& expiring = add_player(1, 6, 150, 31);
    expiring.mlb_service_years = 8;
    expiring.contract.years = 3;
    // Contract years count from 0, so 2 of 3 is the last season.
    expiring.contract.current_year = 2;
    expiring.contract.is_major = 1;
    expiring.contract.salary[0] = expiring.contract.salary[1] = expiring.contract.salary[2] = 9000000;
    // The control player: in year 0 of 3 he has two more seasons to run, so no row may block him.
    PLAYER& signed_on = add_player(1, 6, 150, 31);
    signed_on.mlb_service_years = 8;
    signed_on.contract.years = 3;
    signed_on.contract.current_year = 0;

    // Each row that expects no block differs from the last row in exactly one field, so a failure
    // points to the condition that was missed.
    const struct {
        const char* what;
        uint8_t focus;
        int32_t state;
        uint8_t deadline_passed;
        uint8_t human;
        bool blocked;
    } cases[] = {
        {"neutral", 0, LEAGUE_STATE_REGULAR_SEASON, 0, 0, false},
        {"winning now", 1, LEAGUE_STATE_REGULAR_SEASON, 0, 0, false},
        {"after the deadline", 2, LEAGUE_STATE_REGULAR_SEASON, 1, 0, false},
        {"in spring training", 2, LEAGUE_STATE_SPRING_TRAINING, 0, 0, false},
        {"a human's club", 2, LEAGUE_STATE_REGULAR_SEASON, 0, 1, false},
        {"rebuilding", 2, LEAGUE_STATE_REGULAR_SEASON, 0, 0, true},
    };
    for (const auto& c : cases) {
        // The rows share both players, so a status left from one round would spoil the next.
        expiring.trade_status = signed_on.trade_status = 0;
        team(1).team_focus = c.focus;
        team(1).human_team = c.human;
        owner.league_state = c.state;
        owner.trading_deadline = c.deadline_passed;
        team(1).update_trading_block();
        EXPECT_EQ(expiring.trade_status, c.blocked ? 2 : 0) << c.what;
        EXPECT_EQ(signed_on.trade_status, 0) << c.what;
    }
}

}  // namespace
