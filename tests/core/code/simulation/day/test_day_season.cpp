// A season driven only by the day driver: a league of generated teams goes through preseason, spring
// training, the regular season, the playoffs and the off-season along its events, and the standings add up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "day_world.h"
#include "model/league/league_playoffs.h"
#include "model/league/league_records.h"
#include "model/world/scheduled_game.h"
#include "mytools/date_texts.h"
#include "mytools/pending_notice.h"
#include "simulation/day/day_services.h"
#include "simulation/day/world_day.h"

namespace {

using day_world::date;
using day_world::DAY_WORLD;

struct SEASON_RESULT {
    std::vector<int32_t> states;  // league states in the order reached
    std::vector<int32_t> wins;
    int32_t champion = 0;
    int32_t days = 0;
};

SEASON_RESULT play_season(uint32_t seed) {
    DAY_WORLD w(14, seed);
    WORLD& world = w.world();
    world.add_league_event(date(2, 2, 2030), 10, 1, "2030 Preseason begins");
    world.add_league_event(date(1, 3, 2030), 11, 1, "2030 Spring Training Begins");
    world.add_league_event(date(1, 4, 2030), 12, 1, "2030 OPENING DAY");
    EXPECT_TRUE(world.create_league_schedule(1, 40, date(1, 4, 2030), 3, true, false, 0, false));
    SEASON_RESULT result;
    result.states.push_back(w.league->league_state);
    WORLD_DAY day(*w.database);
    for (int32_t i = 0; i < 400; ++i) {
        EXPECT_TRUE(day.simulate_day(false)) << date_to_string(world.current_date, 2).c_str();
        if (is_notice_pending()) clear_pending_notice();
        ++result.days;
        if (w.league->league_state != result.states.back()) result.states.push_back(w.league->league_state);
        if (result.states.size() >= 6) break;
    }
    result.champion = w.league->league_playoffs.winner;
    int32_t total_wins = 0;
    int32_t total_losses = 0;
    for (int32_t t = 0; t < w.database->teams.get_count(); ++t) {
        const TEAM* team = w.database->teams.get_as<TEAM>(t);
        result.wins.push_back(team->w);
        total_wins += team->w;
        total_losses += team->l;
    }
    EXPECT_EQ(total_wins, total_losses);
    return result;
}

TEST(DaySeason, ALeagueGoesThroughItsSeasonDayByDayAndTheSameSeedRepeats) {
    const SEASON_RESULT first = play_season(11);
    // Off-season, preseason, spring training, regular season, playoffs, off-season.
    EXPECT_EQ(first.states, (std::vector<int32_t>{4, 0, 1, 2, 3, 4}));
    EXPECT_NE(first.champion, 0);
    const SEASON_RESULT again = play_season(11);
    EXPECT_EQ(first.wins, again.wins);
    EXPECT_EQ(first.champion, again.champion);
}

// Records the order of each team's roster routine and morale pass.
class ROSTER_ORDER : public DAY_SERVICES {
public:
    void manage_roster_ai(TEAM& team, int32_t, bool) override {
        calls.push_back("roster " + std::to_string(team.team_id));
    }
    void update_player_morale(TEAM& team) override {
        calls.push_back("morale " + std::to_string(team.team_id));
        DAY_SERVICES::update_player_morale(team);
    }
    std::vector<std::string> calls;
};

TEST(DaySeason, EachTeamsMoralePassFollowsItsRosterRoutine) {
    DAY_WORLD w(14, 3);
    ROSTER_ORDER services;
    WORLD_DAY day(*w.database, services);
    EXPECT_TRUE(day.simulate_day(false));
    if (is_notice_pending()) clear_pending_notice();
    ASSERT_GE(services.calls.size(), 28u);
    for (int32_t team = 1; team <= 14; ++team) {
        const auto roster =
            std::find(services.calls.begin(), services.calls.end(), "roster " + std::to_string(team));
        ASSERT_NE(roster, services.calls.end()) << team;
        ASSERT_NE(roster + 1, services.calls.end()) << team;
        EXPECT_EQ(*(roster + 1), "morale " + std::to_string(team));
    }
}

}  // namespace
