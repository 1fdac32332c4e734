// Benchmark of the expanded pitcher widget of the live game screen's widget desktop on a generated 30-club world
// whose position players carry ten seasons of plate appearances (1,500 each, a regular's and a reserve's mix,
// each against a pitcher of the world): the opponents' plate appearances of one pitcher gathered by walking
// every player's records, and the widget's three situation rows (bases, inning, count) summed from them: what one
// build of the pitcher's situation rows costs (the list is gathered afresh at each build, so that the game's own
// plate appearances count as it goes on).
#include <benchmark/benchmark.h>

#include <vector>

#include "database/database.h"
#include "farm_world.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "pages/game/game_view_rules.h"
#include "pages/game/game_views.h"
#include "zirk/game_random.h"
#include "zirk/ptrarray.h"

namespace {

constexpr int32_t SEASONS = 10;
constexpr int32_t PLATE_APPEARANCES_A_SEASON = 600;

struct RECORD_WORLD {
    RECORD_WORLD() : world(settings()) {
        if (!world.ready()) return;
        DATABASE& db = *world.database;
        std::vector<PLAYER*> pitchers;
        std::vector<PLAYER*> batters;
        for (int32_t i = 0; i < db.players.get_count(); ++i) {
            auto* player = db.players.get_as<PLAYER>(i);
            if (player == nullptr) continue;
            (player->position == 1 ? pitchers : batters).push_back(player);
        }
        const PTRARRAY& games = db.world->scheduled_games;
        GAME_RANDOM random(82);
        for (PLAYER* batter : batters) {
            for (int32_t n = 0; n < SEASONS * PLATE_APPEARANCES_A_SEASON / 4; ++n) {
                SHORT_BATTING_STATS record;
                const auto* game = games.get_as<SCHEDULED_GAME>(random.next() % games.get_count());
                record.game_id = game != nullptr ? game->game_id : 0;
                record.opponent_player_id = pitchers[static_cast<size_t>(random.next()) % pitchers.size()]->id;
                record.balls = static_cast<uint8_t>(random.next() % 4);
                record.strikes = static_cast<uint8_t>(random.next() % 3);
                record.inning = static_cast<uint8_t>(1 + random.next() % 9);
                record.base1 = static_cast<uint8_t>(random.next() % 2);
                record.result = static_cast<uint8_t>(random.next() % 12);
                batter->add_plate_appearance(record, true);
            }
        }
        pitcher = pitchers.front();
    }
    static farm_world::FARM_SETTINGS settings() {
        farm_world::FARM_SETTINGS s;
        s.name = "Game Views Bench";
        s.seed = 82;
        s.teams = 30;
        s.games = 162;
        s.affiliate_levels.clear();
        return s;
    }
    farm_world::FARM_WORLD world;
    PLAYER* pitcher = nullptr;
};

RECORD_WORLD& record_world() {
    static RECORD_WORLD made;
    return made;
}

void sum_situations(PLAYER& pitcher, const PTRARRAY& faced, int32_t league) {
    const SITUATION_ROW rows[] = {bases_situation(true, false, false), inning_situation(7), count_situation(1, 2, false)};
    for (const SITUATION_ROW& row : rows) {
        pitcher.sum_at_bats_for_situation(faced, row.split, league, 0, 0, 0);
        benchmark::DoNotOptimize(pitcher.batting_stats().ab);
    }
}

void BM_ExpandedPitcherWalkingEveryPlayer(benchmark::State& state) {
    RECORD_WORLD& w = record_world();
    if (w.pitcher == nullptr) {
        state.SkipWithError("no world");
        return;
    }
    PTRARRAY faced(256, 256);
    for (auto _ : state) {
        gather_faced_at_bats(*w.pitcher, faced);
        sum_situations(*w.pitcher, faced, w.world.top->league_id);
    }
    state.counters["faced"] = faced.get_count();
    faced.remove_all();
}
BENCHMARK(BM_ExpandedPitcherWalkingEveryPlayer)->Unit(benchmark::kMillisecond);


}  // namespace

BENCHMARK_MAIN();
