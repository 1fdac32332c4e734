// Benchmark of the day's turn of every player of a 20,000-player world (milliseconds per day).
#include <benchmark/benchmark.h>

#include <vector>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "mytools/enum_codes.h"
#include "record_world.h"

namespace {

constexpr int32_t PLAYERS = 20000;
constexpr int32_t TEAMS = 120;

// Fills the world by fixed formulas on the player's index instead of random draws, so each run
// starts from the same mix of ages, fatigue and signing states.
struct UPKEEP_WORLD {
    record_world::RECORD_WORLD world;

    UPKEEP_WORLD() {
        for (int32_t l = 0; l < 4; ++l) {
            LEAGUE& league = world.add_league();
            league.rules_schedule_games_per_team = 162;
            league.league_state = 2;
        }
        // Teams are dealt to the four leagues in turn, so team 1 is in league 1 and team 5 is
        // again in league 1.
        for (int32_t t = 0; t < TEAMS; ++t) world.add_team(t % 4 + 1);
        for (int32_t i = 0; i < PLAYERS; ++i) {
            PLAYER& player = world.add_player();
            player.position = static_cast<uint8_t>(i % 10 + 1);
            player.role = i % 20 == 0 ? 0 : PITCHER_ROLE_STARTER;
            // Month, year, day. Stopping at day 28 keeps the date valid in every month.
            player.date_of_birth.set_date(i % 12 + 1, 1980 + i % 15, i % 28 + 1);
            // Every fifth player has no team, which makes 4,000 free agents and 16,000 players on
            // teams.
            player.team_id = i % 5 == 0 ? 0 : i % TEAMS + 1;
            // Repeats the dealing of the teams above and must change with it: player 46 is on team
            // 47, so in league 46 % 4 + 1 = 3.
            player.league_id = player.team_id != 0 ? (player.team_id - 1) % 4 + 1 : 0;
            player.free_agent = player.team_id == 0 ? 1 : 0;
            player.personality_work_ethic = static_cast<uint8_t>(20 + i % 180);
            player.personality_leader = static_cast<uint8_t>(20 + i % 170);
            player.fatigue_pitches[5] = static_cast<int16_t>(i % 7 == 0 ? 90 : 0);
            player.fatigue_points = static_cast<int16_t>(i % 400);
            player.signing_cooldown_days = static_cast<uint8_t>(i % 91);
        }
    }
};

void daily_upkeep_of_every_player(benchmark::State& state) {
    UPKEEP_WORLD upkeep;
    const PTRARRAY& players = *upkeep.world.players();
    for (auto _ : state) {
        // The players aren't reset between passes: each pass carries on from the state the last
        // one left, one calendar day later, so the figure is an average over successive days.
        for (int32_t i = 0; i < players.get_count(); ++i) players.get_as<PLAYER>(i)->daily_upkeep();
        upkeep.world.calendar.current_date.add_days(1);
    }
    state.counters["players"] = PLAYERS;
}
BENCHMARK(daily_upkeep_of_every_player)->Unit(benchmark::kMillisecond);

}  // namespace
