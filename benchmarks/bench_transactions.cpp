// Benchmark of a league's daily transactions in a 30-team world: the waiver wire, the signing round and the
// trade update with its talks, on an ordinary regular-season day (a month before the deadline) and on a day of
// the deadline week (three days before it, ten rounds of talks).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "day_world.h"
#include "model/contracts/trade.h"
#include "model/league/league.h"
#include "model/league/league_average_ratings.h"
#include "model/league/league_codes.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "zirk/game_random.h"

namespace {

using day_world::date;
using day_world::DAY_WORLD;

void run_transactions(benchmark::State& state, int32_t days_to_deadline) {
    for (auto _ : state) {
        state.PauseTiming();
        DAY_WORLD w(30, 7);
        LEAGUE& league = *w.league;
        league.league_state = LEAGUE_STATE_REGULAR_SEASON;
        league.rules_trading = 1;
        league.rules_waiver_period_length = 3;
        CALENDAR_DATE today = date(1, 7, 2030);
        w.world().current_date = today;
        today.add_days(days_to_deadline);
        league.trade_deadline_date = today;
        league.trading_deadline = 0;
        // Mid-season: nobody joined his team lately.
        for (int32_t i = 0; i < w.database->players.get_count(); ++i)
            if (PLAYER* player = w.database->players.get_as<PLAYER>(i)) player->signing_cooldown_days = 0;
        // The league's average values by position, which the needs and the trade tests read.
        compute_league_average_ratings(league);
        zirk_srand(11);
        state.ResumeTiming();
        league.process_waivers();
        league.daily_free_agent_signings();
        league.daily_trade_update();
        state.PauseTiming();
        state.counters["trades"] = static_cast<double>(w.database->trades.get_count());
        state.ResumeTiming();
    }
}

void BM_TransactionsRegularDay(benchmark::State& state) { run_transactions(state, 30); }
void BM_TransactionsDeadlineWeek(benchmark::State& state) { run_transactions(state, 3); }

BENCHMARK(BM_TransactionsRegularDay)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TransactionsDeadlineWeek)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
