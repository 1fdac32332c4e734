// Benchmark of the trade screen's finder ("Make this work now!") and of "Shop a Player" on a generated world
// of 32 clubs with four affiliated levels each, the human manager running the first club: the finder over
// the whole organisation for an offer asking for the partner's best player, and the one-for-one offers of
// the other 31 clubs for a player of the middle of the user's roster.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "farm_world.h"
#include "model/contracts/trade.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/transactions/shop_player.h"
#include "pages/transactions/transactions_page.h"

namespace {

struct TRADE_BENCH_WORLD {
    TRADE_BENCH_WORLD() : world(settings()) {
        if (!world.ready()) return;
        for (TEAM* league_team : world.teams_of(*world.top)) league_team->finances.cash = 50000000;
        team = gs_game_database->get_team(gs_game_database->current_human_manager->team_id);
        for (TEAM* club : world.teams_of(*world.top))
            if (club != team) {
                partner = club;
                break;
            }
    }
    static farm_world::FARM_SETTINGS settings() {
        farm_world::FARM_SETTINGS s;
        s.name = "Trade Bench";
        s.seed = 41;
        s.teams = 32;
        s.games = 162;
        s.affiliate_levels = {2, 3, 4, 5};
        s.human_manager = true;
        return s;
    }
    static std::vector<PLAYER*> roster(const TEAM& club) {
        std::vector<PLAYER*> players;
        for (int32_t id : club.roster)
            if (PLAYER* p = id > 0 ? gs_game_database->get_player(id) : nullptr) players.push_back(p);
        std::stable_sort(players.begin(), players.end(), [](const PLAYER* a, const PLAYER* b) {
            return a->values.overall_value > b->values.overall_value;
        });
        return players;
    }
    farm_world::FARM_WORLD world;
    TEAM* team = nullptr;
    TEAM* partner = nullptr;
};

TRADE_BENCH_WORLD& bench_world() {
    static TRADE_BENCH_WORLD world;
    return world;
}

void BM_TradeFinder(benchmark::State& state) {
    TRADE_BENCH_WORLD& w = bench_world();
    if (w.team == nullptr || w.partner == nullptr) {
        state.SkipWithError("no world");
        return;
    }
    TRADE* trade = gs_game_database->get_open_trade(w.team->team_id, w.partner->team_id);
    trade->clear();
    trade->add_player(TRADE_BENCH_WORLD::roster(*w.partner).front()->id);
    size_t found = 0;
    for (auto _ : state) {
        const std::vector<int32_t> makers = find_trade_makers(*trade, 20);
        found = makers.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_TradeFinder)->Unit(benchmark::kMillisecond);

void BM_ShopOffers(benchmark::State& state) {
    TRADE_BENCH_WORLD& w = bench_world();
    if (w.team == nullptr) {
        state.SkipWithError("no world");
        return;
    }
    const std::vector<PLAYER*> mine = TRADE_BENCH_WORLD::roster(*w.team);
    PLAYER& shopped = *mine[mine.size() / 2];
    size_t offers = 0;
    for (auto _ : state) {
        const std::vector<int32_t> found = compute_shop_offers(shopped, *w.team);
        offers = found.size();
        benchmark::DoNotOptimize(offers);
    }
    state.counters["offers"] = static_cast<double>(offers);
}
BENCHMARK(BM_ShopOffers)->Unit(benchmark::kMillisecond);

}  // namespace
