// Tests of the roster template of fictional teams: starters, relievers, closers, position players and
// fill-ups by the league's designated hitter, pitching settings, roster limit and the template's multiple;
// and the deal of the clubs' players by their strength.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "creation/fictional_rosters.h"
#include "database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "simulation/day/game_model_services.h"

namespace {

TEST(FictionalRosters, TheTemplateFollowsTheLeaguesSettings) {
    const struct {
        const char* what;
        bool dh;
        int16_t use_of_relievers;  // stored -2 very rarely .. 2 very often
        int16_t pitcher_stamina;   // stored -2 .. 2
        int16_t roster_limit;
        int32_t k;
        int32_t starters, relievers, closers, position_players, fill_ups, total;
    } cases[] = {
        {"designated hitter", true, 0, 0, 25, 1, 6, 4, 1, 14, 0, 25},
        {"no designated hitter", false, 0, 0, 25, 1, 6, 5, 1, 13, 0, 25},
        {"relievers very rarely, no designated hitter", false, -2, 0, 25, 1, 6, 3, 1, 13, 2, 25},
        {"relievers rarely", true, -1, 0, 25, 1, 6, 3, 1, 14, 1, 25},
        {"high pitcher stamina", true, 0, 2, 25, 1, 6, 2, 1, 14, 2, 25},
        {"roster limit 30", true, 0, 0, 30, 1, 6, 4, 1, 14, 5, 30},
        {"no roster limit: 25", true, 0, 0, 0, 1, 6, 4, 1, 14, 0, 25},
        {"doubled for a team without affiliates", true, 0, 0, 25, 2, 12, 8, 2, 28, 0, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LEAGUE league;
        league.ai_use_of_relievers = c.use_of_relievers;
        league.ai_pitcher_stamina = c.pitcher_stamina;
        league.rules_active_roster_limit = c.roster_limit;
        const ROSTER_TEMPLATE_COUNTS counts = roster_template_counts(league, c.dh, c.k);
        EXPECT_EQ(counts.starters, c.starters);
        EXPECT_EQ(counts.middle_relievers, c.relievers);
        EXPECT_EQ(counts.closers, c.closers);
        EXPECT_EQ(counts.position_players, c.position_players);
        EXPECT_EQ(counts.fill_ups, c.fill_ups);
        EXPECT_EQ(counts.starters + counts.middle_relievers + counts.closers + counts.position_players +
                      counts.fill_ups,
                  c.total);
    }
}

// Three clubs, the strongest second: each keeps as many players of each position and role as it held, and
// with a spread of 1 the order of strength alone picks, round by round, the best left of each group.
TEST(FictionalRosters, TheClubsPlayersAreDealtBestFirstByTheirStrength) {
    install_game_model_services();
    auto database = std::make_unique<DATABASE>("deal.lg");
    gs_game_database = database.get();
    database->world = new WORLD;
    auto* league = new LEAGUE;
    league->league_id = 1;
    database->world->leagues.add(league);
    std::vector<TEAM*> clubs;
    for (const char* name : {"Ashford", "Brill", "Calder"}) {
        auto* team = new TEAM(ZIRK_STRING(name), ZIRK_STRING("X"), ZIRK_STRING("Club"));
        team->league_id = 1;
        database->add_team(team);
        clubs.push_back(team);
    }
    const auto add = [&](TEAM& team, int32_t position, int32_t role, int16_t value) {
        auto* player = new PLAYER;
        player->position = static_cast<uint8_t>(position);
        player->role = static_cast<uint8_t>(role);
        player->values.overall_value = value;
        database->add_player(player);
        team.place_player_on_team(*player);
    };
    // Starters 10..60 and catchers 5, 15, 25; Brill alone holds the two first basemen.
    add(*clubs[0], POSITION_PITCHER, PITCHER_ROLE_STARTER, 60);
    add(*clubs[0], POSITION_PITCHER, PITCHER_ROLE_STARTER, 10);
    add(*clubs[1], POSITION_PITCHER, PITCHER_ROLE_STARTER, 20);
    add(*clubs[1], POSITION_PITCHER, PITCHER_ROLE_STARTER, 30);
    add(*clubs[2], POSITION_PITCHER, PITCHER_ROLE_STARTER, 40);
    add(*clubs[2], POSITION_PITCHER, PITCHER_ROLE_STARTER, 50);
    add(*clubs[0], POSITION_CATCHER, 0, 5);
    add(*clubs[1], POSITION_CATCHER, 0, 15);
    add(*clubs[2], POSITION_CATCHER, 0, 25);
    add(*clubs[1], POSITION_FIRST_BASE, 0, 70);
    add(*clubs[1], POSITION_FIRST_BASE, 0, 80);

    deal_players_by_strength(*database, clubs, {2, 0, 1}, 1);

    const auto held = [&](const TEAM& team, int32_t position) {
        std::vector<int16_t> values;
        for (int32_t id : team.roster) {
            const PLAYER* player = id != 0 ? database->get_player(id) : nullptr;
            if (player == nullptr || player->position != position) continue;
            EXPECT_EQ(player->team_id, team.team_id);
            values.push_back(player->values.overall_value);
        }
        std::sort(values.begin(), values.end());
        return values;
    };
    EXPECT_EQ(held(*clubs[1], POSITION_PITCHER), (std::vector<int16_t>{30, 60}));
    EXPECT_EQ(held(*clubs[2], POSITION_PITCHER), (std::vector<int16_t>{20, 50}));
    EXPECT_EQ(held(*clubs[0], POSITION_PITCHER), (std::vector<int16_t>{10, 40}));
    EXPECT_EQ(held(*clubs[1], POSITION_CATCHER), (std::vector<int16_t>{25}));
    EXPECT_EQ(held(*clubs[2], POSITION_CATCHER), (std::vector<int16_t>{15}));
    EXPECT_EQ(held(*clubs[0], POSITION_CATCHER), (std::vector<int16_t>{5}));
    EXPECT_EQ(held(*clubs[1], POSITION_FIRST_BASE), (std::vector<int16_t>{70, 80}));
    EXPECT_TRUE(held(*clubs[0], POSITION_FIRST_BASE).empty());
    gs_game_database = nullptr;
}

}  // namespace
