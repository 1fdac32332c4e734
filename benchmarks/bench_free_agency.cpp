// Benchmark of a league's free-agent day in a 30-organisation world with 800 free agents and financial rules:
// the first day of the off-season market (the winter bids, the young free agents, the extensions) and a
// regular-season day (the organisations' signings for holes and upgrades, the young free agents).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "day_world.h"
#include "game_fixture.h"
#include "market_world.h"
#include "model/league/league.h"
#include "model/league/league_average_ratings.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "zirk/game_random.h"

namespace {

using day_world::date;
using day_world::DAY_WORLD;

// Times one call of a league's daily free-agent signings, in the off-season or in the regular
// season. Every iteration builds a new world with the clock stopped, because the signings change
// players, teams and offers and a second call would meet a different market. Setup goes from
// league rules and budgets through player values to the added free agents and the league averages,
// and ends with the random seed. The results are then counted with the clock stopped again.
constexpr int32_t FREE_AGENTS = 800;

void run_day(benchmark::State& state, uint8_t league_state) {
    for (auto _ : state) {
        state.PauseTiming();
        DAY_WORLD w(30, 7);
        LEAGUE& league = *w.league;
        league.league_state = league_state;
        league.rules_financials = 1;
        league.rules_minimum_salary = 400000;
        league.rules_fa_minimum_years = 6;
        league.rules_min_service_days = 172;
        league.money_round_step = 10000;
        // Each salary tier is double the one before: 500,000, then 1,000,000, then 2,000,000 and
        // so on.
        for (int32_t t = 0; t < LEAGUE_SALARY_TIERS; ++t) league.rules_player_salary[t] = 500000 * (1 << t);
        for (int32_t i = 0; i < w.database->teams.get_count(); ++i) {
            TEAM* team = w.database->teams.get_as<TEAM>(i);
            team->finances.budget = 120000000;
            team->last_finances.budget = 120000000;
        }
        // The date has to agree with the league state set above, so both are chosen from the same
        // argument.
        w.world().current_date = league_state == LEAGUE_STATE_OFFSEASON ? date(1, 11, 2030) : date(1, 6, 2030);
        for (int32_t i = 0; i < w.database->players.get_count(); ++i) {
            PLAYER* p = w.database->players.get_as<PLAYER>(i);
            if (p == nullptr) continue;
            p->signing_cooldown_days = 0;
            p->compute_values(nullptr, nullptr, false, false);
        }
        market_world::add_free_agents(w, FREE_AGENTS);
        market_world::give_general_managers(w);
        // Computed after the free agents have been added and the managers given, so it works on
        // the finished world.
        compute_league_average_ratings(league);
        // Seeding last means that the random numbers used by the setup cannot shift those of the
        // timed call, and every iteration starts from the same sequence.
        zirk_srand(11);
        state.ResumeTiming();
        league.daily_free_agent_signings();
        state.PauseTiming();
        int32_t signed_players = 0;
        for (int32_t i = 0; i < w.database->players.get_count(); ++i) {
            const PLAYER* p = w.database->players.get_as<PLAYER>(i);
            // The id test leaves out the players the teams started with, taking ids up to 30 teams
            // times PLAYERS_PER_TEAM as theirs; what remains are added free agents who now belong
            // to a team.
            if (p != nullptr && p->free_agent == 0 && p->team_id > 0 && p->id > 30 * game_fixture::PLAYERS_PER_TEAM)
                ++signed_players;
        }
        // Assigned rather than summed, so the report shows the last iteration's figures.
        state.counters["signed"] = static_cast<double>(signed_players);
        state.counters["offers"] = static_cast<double>(w.database->contract_offers.get_count());
        state.ResumeTiming();
    }
}

void BM_FreeAgencyFirstOffSeasonDay(benchmark::State& state) { run_day(state, LEAGUE_STATE_OFFSEASON); }
void BM_FreeAgencyRegularSeasonDay(benchmark::State& state) { run_day(state, LEAGUE_STATE_REGULAR_SEASON); }

BENCHMARK(BM_FreeAgencyFirstOffSeasonDay)->Unit(benchmark::kSecond)->Iterations(3);
BENCHMARK(BM_FreeAgencyRegularSeasonDay)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
