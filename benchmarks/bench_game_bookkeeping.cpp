// Benchmarks of the statistics bookkeeping of a game: the plate appearances of scripted games through the
// players' lines (nanoseconds and heap allocations per plate appearance), with and without the game's own
// lines kept, the batters carrying ten seasons of records against pitchers.
#include <benchmark/benchmark.h>

#include <vector>

#include "counting_allocator.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/stats/game_bookkeeping.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_codes.h"
#include "record_world.h"

namespace {

// Plays scripted games, with no game simulation, straight into the players' statistics and reports
// time and heap allocations per unit of work. A league of two sides is built once per benchmark
// run, and run_games feeds it one game per iteration. Within a game the players enter, 38 plate
// appearances per side are recorded for batter and pitcher alike, and then everyone who took part
// ends the game. Statistics carry over from game to game; only the per-game lines are deleted at
// intervals, with the clock stopped. The two benchmarks differ only in the league's statistics
// level.
constexpr int32_t BATTERS = 9;
// Must stay above 5: the first five are the starters and the remaining 35 the relievers, and
// play_game takes a remainder by that second number.
constexpr int32_t PITCHERS_PER_SIDE = 40;
constexpr int32_t PLATE_APPEARANCES_PER_SIDE = 38;
// Ten seasons of about 120 opposing pitchers each.
constexpr int32_t CAREER_OPPONENTS = 1200;
constexpr int32_t GAMES_PER_SEASON = 162;

// The pointers refer to players held by the league's world, so a side is valid only as long as
// that world.
struct SIDE {
    std::vector<PLAYER*> batters;
    std::vector<PLAYER*> pitchers;
};

// Two teams of a league; each batter has faced many pitchers before.
struct SCRIPTED_LEAGUE {
    record_world::RECORD_WORLD world;
    LEAGUE* league = nullptr;
    SIDE sides[2];

    explicit SCRIPTED_LEAGUE(int32_t stats_detail) {
        league = &world.add_league();
        league->season_year = 2010;
        league->league_level = 1;
        league->stats_detail = stats_detail;
        for (int32_t s = 0; s < 2; ++s) {
            for (int32_t p = 0; p < PITCHERS_PER_SIDE; ++p) {
                PLAYER& pitcher = world.add_player();
                pitcher.position = POSITION_PITCHER;
                pitcher.team_id = s + 1;
                // Every third pitcher is left-handed, 14 of the 40, so batters meet both kinds.
                pitcher.throws = p % 3 == 0 ? HANDEDNESS_LEFT : HANDEDNESS_RIGHT;
                pitcher.ratings.true_ratings.pitching_ratings_pitches.fastball = 60;
                pitcher.ratings.true_ratings.pitching_ratings_pitches.slider = 50;
                sides[s].pitchers.push_back(&pitcher);
            }
        }
        for (int32_t s = 0; s < 2; ++s) {
            for (int32_t b = 0; b < BATTERS; ++b) {
                PLAYER& batter = world.add_player();
                // The nine batters get positions 2 to 10, one each; the cap matters only if
                // BATTERS is raised, when all further batters would share 10.
                batter.position = static_cast<uint8_t>(b + 2 <= 9 ? b + 2 : 10);
                batter.team_id = s + 1;
                batter.age = 27;
                for (int32_t o = 0; o < CAREER_OPPONENTS; ++o) {
                    auto* record = new INDIVIDUAL_BATTING_STATS;
                    // Multiplying by 7919, which has no common factor with 50,000, gives 1,200
                    // different ids in scattered order: 100000, 107919, 115838, and at the eighth
                    // record back to 105433. A search of the list therefore cannot gain from
                    // sorted ids.
                    record->opponent_id = 100000 + (o * 7919) % 50000;
                    record->ab = 3;
                    batter.lists_part().individual_batting_lines.add(record);
                }
                sides[s].batters.push_back(&batter);
            }
        }
    }
};

// One scripted game; returns its plate appearances.
int64_t play_game(SCRIPTED_LEAGUE& scripted, int32_t game_number) {
    const GAME_STATS_CONTEXT game =
        GAME_STATS_CONTEXT::for_league(game_number, GT_REGULAR, scripted.league, scripted.league->league_id);
    // The lines to be added are prepared once per game, so the loop below measures the adding and
    // not the filling in.
    BASIC_BATTING_STATS single;
    single.pa = single.ab = single.h = 1;
    BASIC_BATTING_STATS out;
    out.pa = out.ab = 1;
    BASIC_PITCHING_STATS charge;
    charge.bf = 1;
    charge.ipf = 1;
    int64_t plate_appearances = 0;
    for (int32_t s = 0; s < 2; ++s) {
        SIDE& batting = scripted.sides[s];
        SIDE& fielding = scripted.sides[1 - s];
        // A new starter each game, a reliever after 25 batters.
        PLAYER* starter = fielding.pitchers[static_cast<size_t>(game_number % 5)];
        // Game 1 uses starter 1 and reliever 6, game 35 starter 0 and reliever 5. The ranges 0 to
        // 4 and 5 to 39 do not overlap, so the two are never the same pitcher.
        PLAYER* reliever = fielding.pitchers[static_cast<size_t>(5 + game_number % (PITCHERS_PER_SIDE - 5))];
        starter->started_game = 1;
        starter->enter_game_as_pitcher(game, true);
        for (int32_t b = 0; b < BATTERS; ++b) {
            PLAYER& batter = *batting.batters[static_cast<size_t>(b)];
            batter.started_game = 1;
            batter.set_game_position(batter.position);
            batter.enter_game_as_batter(game, true);
            batter.record_fielding_game(game, true);
        }
        for (int32_t pa = 0; pa < PLATE_APPEARANCES_PER_SIDE; ++pa) {
            // The order wraps around after nine batters: 38 appearances give the first two batters
            // five each and the others four.
            PLAYER& batter = *batting.batters[static_cast<size_t>(pa % BATTERS)];
            PLAYER* pitcher = pa < 25 ? starter : reliever;
            // The reliever enters just before his first batter, after 25 by the starter, and so
            // takes the last 13; false marks him as not starting.
            if (pa == 25) reliever->enter_game_as_pitcher(game, false);
            batter.live_part().facing_pitcher = pitcher;
            // Every fourth appearance from the first is a single, 10 of the 38, and the rest are
            // ground outs.
            const bool hit = pa % 4 == 0;
            batter.add_batting_to_lines(hit ? single : out, game);
            batter.add_batter_vs_pitcher(pitcher->id, hit ? AT_BAT_RESULT_SINGLE : AT_BAT_RESULT_GROUND_OUT,
                                         false);
            pitcher->add_pitching_to_lines(charge, game, batter.bats == HANDEDNESS_LEFT);
            ++plate_appearances;
        }
        // Each player who entered is also taken out, so the next game finds nobody still in this
        // one.
        for (PLAYER* batter : batting.batters) batter->end_game();
        starter->end_game();
        reliever->end_game();
    }
    return plate_appearances;
}

void run_games(benchmark::State& state, int32_t stats_detail) {
    SCRIPTED_LEAGUE scripted(stats_detail);
    int32_t game_number = 1;
    int64_t plate_appearances = 0;
    int64_t allocations_in_games = 0;
    int64_t measured_games = 0;
    for (auto _ : state) {
        // The allocation counter is read directly around the game, which keeps building the league
        // and clearing the old lines out of the total.
        const int64_t before = gs_allocations.load();
        plate_appearances += play_game(scripted, game_number++);
        allocations_in_games += gs_allocations.load() - before;
        ++measured_games;
        // The number has already moved on to the next game here, so the first clearing follows
        // game 161 and later ones come every 162 games. Without it the lists would grow with the
        // iteration count and so would the memory in use.
        if (game_number % GAMES_PER_SEASON == 0) {
            // A new season: the game lines of the old one go.
            state.PauseTiming();
            for (SIDE& side : scripted.sides) {
                for (std::vector<PLAYER*>* players : {&side.batters, &side.pitchers}) {
                    for (PLAYER* player : *players) {
                        ptrarray_delete_all<BASIC_BATTING_STATS>(player->lists_part().game_batting_lines);
                        ptrarray_delete_all<BASIC_PITCHING_STATS>(player->lists_part().game_pitching_lines);
                    }
                }
            }
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(plate_appearances);
    // The rate inverted is time per appearance: 1,000,000 appearances in 0.5 seconds give
    // 0.0000005 seconds, shown as 500n.
    state.counters["ns_per_pa"] = benchmark::Counter(
        static_cast<double>(plate_appearances), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_game"] =
        static_cast<double>(allocations_in_games) / static_cast<double>(measured_games);
}

void plate_appearances_without_game_lines(benchmark::State& state) { run_games(state, 0); }
BENCHMARK(plate_appearances_without_game_lines)->Unit(benchmark::kMicrosecond);

void plate_appearances_with_game_lines(benchmark::State& state) { run_games(state, 1); }
BENCHMARK(plate_appearances_with_game_lines)->Unit(benchmark::kMicrosecond);

}  // namespace
