// The owners' expectations on Opening Day (the sub-league's ranking, the owner's patience and last season's
// playoffs) and the fans' daily ticket prices and fan modifier.
#include <gtest/gtest.h>

#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "season_world.h"

namespace {

using season_test::SEASON_RECORDS;

struct OWNER_WORLD {
    SEASON_RECORDS records;
    LEAGUE* league = nullptr;
    explicit OWNER_WORLD(int32_t teams) {
        league = &records.add_league();
        records.build_structure(*league, {{teams}});
        // Last season's record ranks them in id order.
        for (int32_t id = 1; id <= teams; ++id) {
            auto* history = new TEAM_HISTORY;
            history->pct = 0.600 - 0.010 * id;
            records.team(id)->histories().add(history);
        }
    }
    std::vector<int32_t> expectations(int32_t teams) {
        std::vector<int32_t> found;
        for (int32_t id = 1; id <= teams; ++id) found.push_back(records.team(id)->finances.owner_expectation);
        return found;
    }
};

TEST(LeagueOwnersFans, TheRankingTheOwnersPatienceAndLastSeasonSetTheExpectation) {
    OWNER_WORLD w(10);
    w.league->set_owner_expectations();
    EXPECT_EQ(w.expectations(10), (std::vector<int32_t>{5, 4, 4, 3, 3, 3, 2, 2, 2, 1}));

    // Last season's champion ranked 8th: patience 4 ends at 4, patience 9 at 2.
    for (const auto& [patience, expected] : {std::pair<int16_t, int32_t>{4, 4}, {9, 2}}) {
        OWNER_WORLD v(10);
        TEAM& champion = *v.records.team(8);
        auto* last = champion.histories().get_as<TEAM_HISTORY>(0);
        last->made_playoffs = 1;
        last->won_playoffs = 1;
        COACH& owner = v.records.add_coach();
        owner.spare_a = patience;
        champion.staff[TEAM_STAFF_OWNER] = owner.id;
        v.league->set_owner_expectations();
        EXPECT_EQ(champion.finances.owner_expectation, expected) << patience;
    }

    // A child league asks at most a winning season.
    OWNER_WORLD child(10);
    child.league->parent_league_id = 7;
    child.league->set_owner_expectations();
    EXPECT_EQ(child.expectations(3), (std::vector<int32_t>{3, 3, 3}));
}

TEST(LeagueOwnersFans, TheRosterRankingCountsAPlayerBeyondHisPlaceAtHalfValue) {
    // No last season and no payroll: the roster strength alone ranks the two clubs. Two catchers of 100
    // count 100 + 50; a catcher and a first baseman of 90 count 180.
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    league.rules_minimum_salary = 0;
    records.build_structure(league, {{2}});
    const auto active = [&](TEAM& team, int32_t position, int16_t value) {
        PLAYER& player = records.add_player();
        player.position = static_cast<uint8_t>(position);
        player.values.overall_value = value;
        add_to_roster_slots(team.roster, player.id);
        add_to_roster_slots(team.active_roster, player.id);
    };
    TEAM& doubled = *records.team(1);
    TEAM& spread = *records.team(2);
    active(doubled, 2, 100);
    active(doubled, 2, 100);
    active(spread, 2, 90);
    active(spread, 3, 90);
    league.set_owner_expectations();
    EXPECT_EQ(spread.finances.owner_expectation, 5);
    EXPECT_EQ(doubled.finances.owner_expectation, 3);
}

TEST(LeagueOwnersFans, TicketPricesFollowTheFansAndTheModifierDriftsBack) {
    OWNER_WORLD w(2);
    w.league->rules_financials = 1;
    w.league->rules_average_ticket_price = 10.0;
    w.league->rules_schedule_games_per_team = 162;
    TEAM& keen = *w.records.team(1);
    TEAM& cool = *w.records.team(2);
    for (TEAM* team : {&keen, &cool}) {
        team->g = 30;
        team->pct = 0.5;
        team->finances.fan_loyalty = 5;
    }
    keen.finances.fan_interest = 100;
    keen.finances.fan_modifier = 30;
    cool.finances.fan_interest = 15;
    w.league->update_fan_interest();
    EXPECT_DOUBLE_EQ(keen.finances.ticket_price, 12.1);
    EXPECT_EQ(keen.finances.fan_interest, 100);
    EXPECT_NEAR(cool.finances.ticket_price, 8.1, 1e-9);
    for (int32_t day = 0; day < 4; ++day) w.league->update_fan_interest();  // one a day above 25
    EXPECT_EQ(keen.finances.fan_modifier, 25);
    // Twenty games or fewer: the fans are left alone.
    cool.g = 20;
    cool.finances.ticket_price = 3.0;
    w.league->update_fan_interest();
    EXPECT_EQ(cool.finances.ticket_price, 3.0);
}

}  // namespace
