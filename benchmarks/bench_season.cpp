// Benchmarks of a league's season: generating the schedules of a major league and its six affiliated minor
// leagues in a world that already holds a season of their games, and one day's standings and clinch marks of
// the 28-team major league.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/league/league.h"
#include "model/team/team.h"
#include "mytools/random_draws.h"
#include "season_world.h"
#include "zirk/folder.h"
#include "zirk/game_random.h"

namespace {

using season_test::date;
using season_test::SEASON_RECORDS;

// An empty custom data folder, so that no schedule file fits and the
// generator makes every schedule.
struct CUSTOM_DATA {
    CUSTOM_DATA() {
        path =
            std::filesystem::temp_directory_path() / ("fenwold_bench_season_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "schedules");
        FOLDER folder;
        folder.set_absolute_path(path.string().c_str());
        define_folder_macro("$MYCUSTDATA", folder);
    }
    ~CUSTOM_DATA() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

// A major league of two sub-leagues of divisions of 5, 5 and 4 teams and six
// minor leagues of the same shape below it.
void build_leagues(SEASON_RECORDS& records, std::vector<LEAGUE*>& leagues) {
    for (int32_t level = 1; level <= 7; ++level) {
        LEAGUE& league = records.add_league(("League " + std::to_string(level)).c_str());
        league.league_level = static_cast<uint8_t>(level == 7 ? 6 : level);
        league.parent_league_id = level == 1 ? 0 : 1;
        league.rules_schedule_games_per_team =
            static_cast<int16_t>(level <= 3 ? 162 : (level <= 5 ? 140 : 76));
        records.build_structure(league, {{5, 5, 4}, {5, 5, 4}});
        leagues.push_back(&league);
    }
}

bool create_schedule(WORLD& world, const LEAGUE& league) {
    return world.create_league_schedule(league.league_id, league.rules_schedule_games_per_team,
                                        league.start_date, league.rules_schedule_typical_series, true, false,
                                        GT_REGULAR, false);
}

void BM_GenerateSevenLeagueSchedules(benchmark::State& state) {
    CUSTOM_DATA custom;
    SEASON_RECORDS records;
    records.w().current_date = date(1, 1, 2030);
    std::vector<LEAGUE*> leagues;
    build_leagues(records, leagues);
    zirk_srand(42);
    // A season of their games is already in the world.
    for (LEAGUE* league : leagues) create_schedule(records.w(), *league);
    int64_t games = 0;
    for (auto _ : state) {
        for (LEAGUE* league : leagues) {
            if (!create_schedule(records.w(), *league)) state.SkipWithError("no schedule");
        }
        games = 0;
        for (LEAGUE* league : leagues)
            games += static_cast<int64_t>(records.games_of(league->league_id).size());
    }
    state.counters["games"] = static_cast<double>(games);
    state.counters["list"] = records.w().scheduled_games.get_count();
}
BENCHMARK(BM_GenerateSevenLeagueSchedules)->Unit(benchmark::kMillisecond);

void BM_DayStandingsAndClinchMarks(benchmark::State& state) {
    SEASON_RECORDS records;
    LEAGUE& league = records.add_league();
    records.build_structure(league, {{5, 5, 4}, {5, 5, 4}});
    league.league_state = 2;
    league.league_playoffs.play_off_mode = 1;
    league.setup_playoff_structure();
    zirk_srand(7);
    // Records of a season two thirds played.
    for (int32_t id = 1; id <= 28; ++id) {
        const int32_t wins = 40 + random_1_to_n(30);
        season_test::set_record(*records.team(id), wins, 108 - wins);
    }
    for (auto _ : state) {
        league.update_standings();
        league.update_clinch_marks();
        benchmark::DoNotOptimize(records.team(1)->gb);
    }
}
BENCHMARK(BM_DayStandingsAndClinchMarks)->Unit(benchmark::kMicrosecond);

}  // namespace
