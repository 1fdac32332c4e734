// Benchmarks of a game told to its watchers: whole seeded games of the fixture teams with the silent
// presentation, with the commentary presentation keeping the game log alone (an unattended game of a
// league that logs every game), and with the commentary presentation of a game followed in the short
// play-by-play, whose lines the game log's writers make (time per game, game-log lines and bytes,
// play-by-play lines).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "simulation/game/game.h"
#include "simulation/presentation/commentary_presentation.h"
#include "simulation/presentation/game_log.h"
#include "zirk/game_random.h"
#include "zirk/ptrarray.h"

namespace {

using game_fixture::FIXTURE;

enum PRESENTED : int32_t { PRESENTED_SILENT = 0, PRESENTED_LOG_ONLY = 1, PRESENTED_SHOWN = 2 };

void BM_PresentedGame(benchmark::State& state) {
    const auto presented = static_cast<int32_t>(state.range(0));
    const int32_t detail = gs_pbp_detail;
    gs_pbp_detail = PBP_SHORT;
    FIXTURE fixture;
    int64_t games = 0, log_lines = 0, log_bytes = 0, commentary_lines = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        if (fixture.world->scheduled_games.get_count() >= 162) {
            ptrarray_delete_all<SCHEDULED_GAME>(fixture.world->scheduled_games);
            for (auto& team : fixture.teams) {
                team->clear_game_results();
                team->g = team->w = team->l = 0;
            }
            // A new season: the players' plate appearances and game lines go with the old schedule, so that the
            // introductions read at most a season of them, as in a world.
            for (auto& player : fixture.players) {
                ptrarray_delete_all<SHORT_BATTING_STATS>(player->lists_part().at_bats);
                ptrarray_delete_all<BASIC_BATTING_STATS>(player->lists_part().game_batting_lines);
                ptrarray_delete_all<BASIC_PITCHING_STATS>(player->lists_part().game_pitching_lines);
            }
        }
        SCHEDULED_GAME* scheduled = fixture.add_game(GT_REGULAR);
        GAME_SETUP setup = fixture.setup(scheduled);
        if (presented != PRESENTED_SILENT) setup.game_log_setting = 0;
        zirk_srand(seed++);
        state.ResumeTiming();
        GAME game(fixture.options(), setup);
        if (presented != PRESENTED_SILENT) hand_presentation(game, commentary_presentation());
        game.prepare_game();
        game.start_game();
        // A followed game: every pitch and play is told.
        if (presented == PRESENTED_SHOWN) game.detailed_game = 1;
        while (!game.game_over) game.play_next_step(0);
        state.PauseTiming();
        if (const GAME_WATCH* watch = commentary_presentation().watch(game)) {
            // The log is kept as its compact record; its lines are made here, outside the timing, as a reader gets them.
            const std::vector<std::string> lines = game_log_lines(watch->log, game);
            log_lines += static_cast<int64_t>(lines.size());
            for (const std::string& line : lines) log_bytes += static_cast<int64_t>(line.size()) + 1;
            commentary_lines += static_cast<int64_t>(watch->commentary.size());
        }
        state.ResumeTiming();
        game.finish_game();
        ++games;
    }
    gs_pbp_detail = detail;
    state.counters["log_lines"] = static_cast<double>(log_lines) / games;
    state.counters["log_bytes"] = static_cast<double>(log_bytes) / games;
    state.counters["pbp_lines"] = static_cast<double>(commentary_lines) / games;
}
BENCHMARK(BM_PresentedGame)
    ->Arg(PRESENTED_SILENT)
    ->Arg(PRESENTED_LOG_ONLY)
    ->Arg(PRESENTED_SHOWN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
