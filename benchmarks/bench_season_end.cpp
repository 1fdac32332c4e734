// Benchmarks of a league's turn of the year in a 15,000-player world: the off-season start (the wrap-up,
// the business close, the teams' season records, the Hall of Fame), the season's leader records, and the
// preseason reset.
#include <benchmark/benchmark.h>

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/retirement_year.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "season_world.h"

namespace {

constexpr int32_t PLAYERS = 15000;
// The structure built below, two sub-leagues of three divisions of five, must give exactly this
// many teams, because the loops look up team ids 1 to 30.
constexpr int32_t TEAMS = 30;

// Every value is derived from the player's index, with no random draws, so each benchmark that
// builds this world starts from the same records.
struct SEASON_END_WORLD {
    season_test::SEASON_RECORDS records;
    LEAGUE* league = nullptr;

    SEASON_END_WORLD() {
        league = &records.add_league();
        records.build_structure(*league, {{5, 5, 5}, {5, 5, 5}});
        for (int32_t t = 1; t <= TEAMS; ++t) records.team(t)->g = 162;
        for (int32_t i = 0; i < PLAYERS; ++i) {
            PLAYER& player = records.add_player();
            // The first 1,200 players fill 40 roster slots on each team and the other 13,800 have
            // no team. Player 65 goes to team 65 % 30 + 1 = 6, slot 65 / 30 = 2.
            const bool rostered = i < TEAMS * 40;
            const int32_t team_id = rostered ? i % TEAMS + 1 : 0;
            player.team_id = team_id;
            player.league_id = rostered ? league->league_id : 0;
            player.free_agent = rostered ? 0 : 1;
            // Even indexes get position 1 and, further down, a pitching line as well. Odd ones
            // spread over 2 to 10: index 17 gives 17 % 9 + 2 = 10.
            player.position = static_cast<uint8_t>(i % 2 == 0 ? 1 : i % 9 + 2);
            player.role = 11;
            if (i % 7 == 0 && !rostered) {
                player.retired = 1;
                set_player_retirement_year(player, 2025);
            }
            if (rostered) {
                TEAM& team = *records.team(team_id);
                team.roster[i / TEAMS] = player.id;
                // Slots 0 to 25 go on the active roster too, while slots 26 to 39 stay on the full
                // roster only.
                if (i / TEAMS < 26) team.active_roster[i / TEAMS] = player.id;
            }
            auto* batting = new BASIC_BATTING_STATS;
            batting->year = 2030;
            batting->league_id = league->league_id;
            batting->team_id = team_id;
            batting->split_id = 1;
            batting->g = 120;
            batting->pa = static_cast<int16_t>(300 + i % 400);
            batting->ab = static_cast<int16_t>(270 + i % 360);
            batting->h = static_cast<int16_t>(60 + i % 150);
            // The remainders repeat, so many players tie: indexes 44, 89 and 134 all have 44 home
            // runs.
            batting->hr = static_cast<int16_t>(i % 45);
            batting->rbi = static_cast<int16_t>(i % 130);
            player.lists_part().season_batting_lines.add(batting);
            if (player.position == 1) {
                auto* pitching = new BASIC_PITCHING_STATS;
                pitching->year = 2030;
                pitching->league_id = league->league_id;
                pitching->team_id = team_id;
                pitching->split_id = 1;
                pitching->g = 30;
                pitching->gs = static_cast<int16_t>(i % 30);
                pitching->ip = static_cast<int16_t>(60 + i % 160);
                pitching->w = static_cast<int16_t>(i % 19);
                pitching->k = static_cast<int16_t>(i % 220);
                pitching->er = static_cast<int16_t>(20 + i % 80);
                player.lists_part().season_pitching_lines.add(pitching);
            }
        }
        league->hof_waiting_period = 5;
        // The arguments are month, year, day: 15 October 2030, the same year as the stat lines
        // above.
        records.w().current_date.set_date(10, 2030, 15);
    }
};

void offseason_start_of_a_league(benchmark::State& state) {
    // Built before the timed loop, so making 15,000 players is not measured. The three iterations
    // share this world, and each later one starts from what the one before it left.
    SEASON_END_WORLD w;
    for (auto _ : state) {
        w.league->wrap_up_season();
        w.league->close_team_finances();
        w.league->send_season_over_messages();
        w.league->induct_hall_of_fame();
    }
    state.counters["players"] = PLAYERS;
}
BENCHMARK(offseason_start_of_a_league)->Unit(benchmark::kMillisecond)->Iterations(3);

void record_season_leaders(benchmark::State& state) {
    SEASON_END_WORLD w;
    for (auto _ : state) w.league->record_season_leaders();
    state.counters["players"] = PLAYERS;
}
BENCHMARK(record_season_leaders)->Unit(benchmark::kMillisecond)->Iterations(3);

void preseason_reset(benchmark::State& state) {
    SEASON_END_WORLD w;
    for (auto _ : state) w.league->reset_for_new_season();
    state.counters["players"] = PLAYERS;
}
BENCHMARK(preseason_reset)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
