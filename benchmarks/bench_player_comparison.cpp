// Benchmarks of the comparison's comparable players in a world of 15,000 players with ten seasons of
// statistics each: the career list and the by-age list of one hitter (each scans every player of his class
// with statistics in the league and sums their careers).
#include <benchmark/benchmark.h>

#include <string>

#include "database/database.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "pages/search/comparable_players.h"
#include "test_support.h"

namespace {

constexpr int32_t PLAYERS = 15000;
constexpr int32_t SEASONS = 10;
// With ten seasons the statistics cover 2000 to 2009, and the world's date is set to June 1, 2010,
// after the last of them.
constexpr int32_t FIRST_YEAR = 2000;

struct BENCH_WORLD {
    // Members are built in the order of declaration and destroyed in reverse, so the aliases are
    // in place before the database exists and outlast it. Keep them first.
    test_support::CUSTOM_DATA_ALIASES aliases;
    DATABASE db{nullptr};
    PLAYER* subject = nullptr;

    BENCH_WORLD() {
        gs_game_database = &db;
        db.world = new WORLD;
        db.world->current_date.set_date(6, FIRST_YEAR + SEASONS, 1);
        // A fixed seed makes the sequence repeat from run to run. Each draw is 15 bits, 0 to
        // 32767, and the unsigned product wraps without harm. All values share this one sequence,
        // so an added or removed draw changes every player after it.
        uint32_t seed = 8401;
        const auto next = [&seed]() {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int32_t>((seed >> 16) & 0x7FFF);
        };
        for (int32_t i = 0; i < PLAYERS; ++i) {
            auto* player = new PLAYER;
            player->position = static_cast<uint8_t>(next() % 9 + 1);
            player->role = player->position == POSITION_PITCHER ? 11 : 0;
            player->throws = 1;
            // The arguments are month, year and day. Birth years run from 1974 to 1979, so players
            // turn 21 to 26 in the first season, and a day of at most 28 is valid in every month.
            player->date_of_birth.set_date(next() % 12 + 1, FIRST_YEAR - 21 - next() % 6, next() % 28 + 1);
            for (int32_t s = 0; s < SEASONS; ++s) {
                const int16_t year = static_cast<int16_t>(FIRST_YEAR + s);
                // A player gets lines of one kind only, ten for pitching or ten for batting, all
                // under the same league, level and split.
                if (player->position == POSITION_PITCHER) {
                    auto* line = new BASIC_PITCHING_STATS;
                    line->year = year;
                    line->league_id = 1;
                    line->level_id = 1;
                    line->split_id = STATS_SPLIT_OVERALL;
                    line->g = static_cast<int16_t>(20 + next() % 15);
                    line->gs = line->g;
                    line->ip = static_cast<int16_t>(100 + next() % 100);
                    line->ha = static_cast<int16_t>(90 + next() % 100);
                    line->er = static_cast<int16_t>(30 + next() % 60);
                    line->k = static_cast<int16_t>(50 + next() % 150);
                    line->w = static_cast<int16_t>(next() % 20);
                    line->l = static_cast<int16_t>(next() % 15);
                    player->lists_part().season_pitching_lines.add(line);
                } else {
                    auto* line = new BASIC_BATTING_STATS;
                    line->year = year;
                    line->league_id = 1;
                    line->level_id = 1;
                    line->split_id = STATS_SPLIT_OVERALL;
                    line->g = static_cast<int16_t>(100 + next() % 62);
                    line->ab = static_cast<int16_t>(350 + next() % 250);
                    line->pa = static_cast<int16_t>(line->ab + 40);
                    // Hits are a quarter of the at bats plus 0 to 39, which keeps averages
                    // plausible: 400 at bats give 100 to 139 hits, or .250 to about .348.
                    line->h = static_cast<int16_t>(line->ab / 4 + next() % 40);
                    line->hr = static_cast<int16_t>(next() % 40);
                    line->r = static_cast<int16_t>(40 + next() % 70);
                    line->rbi = static_cast<int16_t>(40 + next() % 80);
                    line->bb = static_cast<int16_t>(20 + next() % 60);
                    line->k = static_cast<int16_t>(50 + next() % 100);
                    player->lists_part().season_batting_lines.add(line);
                }
            }
            db.add_player(player);
            // The subject is the first player made who is not a pitcher, so both benchmarks
            // compare the same hitter in every run.
            if (subject == nullptr && player->position != POSITION_PITCHER) subject = player;
        }
        db.loaded = 1;
    }
};

BENCH_WORLD& bench_world() {
    // Built on the first call and shared by both benchmarks. That call stands before the timed
    // loops, so making the players is not measured.
    static BENCH_WORLD world;
    return world;
}

void BM_CareerComparables(benchmark::State& state) {
    BENCH_WORLD& world = bench_world();
    for (auto _ : state) benchmark::DoNotOptimize(list_career_comparables(world.db, *world.subject, 1));
}
BENCHMARK(BM_CareerComparables)->Unit(benchmark::kMillisecond);

void BM_AgeComparables(benchmark::State& state) {
    BENCH_WORLD& world = bench_world();
    for (auto _ : state) benchmark::DoNotOptimize(list_age_comparables(world.db, *world.subject, 1));
}
BENCHMARK(BM_AgeComparables)->Unit(benchmark::kMillisecond);

}  // namespace
