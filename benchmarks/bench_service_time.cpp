// Benchmark of the service classes: one arbitration page's worth of arbitration tests (40 players of the
// class one year short, each asking the super-two rule) in a world of 15,000 players, once with the
// league's ranked group kept for the day and once ranked anew for every page.
#include <benchmark/benchmark.h>

#include <vector>

#include "model/league/league.h"
#include "model/league/league_codes.h"
#include "model/league/league_records.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "record_world.h"
#include "zirk/game_random.h"

namespace {

// Builds one league world on first use and shares it between two benchmarks, so its construction
// stays outside both timed loops. The world holds the league, a free-agency filing event dated
// after the current date, and a page of player ids taken from the players with two service years.
// Each iteration asks the league about every id on that page. The two benchmarks differ only in
// the call that reports a service time change before each page.
constexpr int32_t PLAYERS = 15000;
constexpr int32_t PAGE = 40;

struct SERVICE_WORLD {
    record_world::RECORD_WORLD world;
    LEAGUE* league = nullptr;
    std::vector<int32_t> page;

    SERVICE_WORLD() {
        // Seeding before the first draw gives the same players, and so the same page, on every
        // run.
        zirk_srand(5);
        league = &world.add_league();
        league->league_level = 1;
        league->season_year = 2010;
        league->league_state = LEAGUE_STATE_OFFSEASON;
        league->rules_salary_arbitration_minimum_years = 3;
        league->rules_fa_minimum_years = 6;
        auto* filing = new LEAGUE_EVENT;
        filing->league_id = league->league_id;
        filing->type = EVENT_FREE_AGENCY_FILING;
        filing->start_date.set_date(12, 2010, 1);
        world.calendar.league_events.add(filing);
        world.calendar.current_date.set_date(11, 2010, 1);
        for (int32_t i = 0; i < PLAYERS; ++i) {
            PLAYER& player = world.add_player();
            // The draws give 0 to 7 years and 0 to 171 days; two years is one short of the
            // arbitration minimum of three set above.
            player.mlb_service_years = static_cast<uint8_t>(zirk_rand() % 8);
            player.mlb_service_days = static_cast<int16_t>(zirk_rand() % 172);
            player.mlb_service_days_this_year = static_cast<int16_t>(zirk_rand() % 172);
            auto* line = new BASIC_BATTING_STATS;
            line->year = 2010;
            line->league_id = league->league_id;
            player.lists_part().season_batting_lines.add(line);
            // The page takes the first 40 players with exactly two years; later ones still join
            // the world but not the page.
            if (player.mlb_service_years == 2 && static_cast<int32_t>(page.size()) < PAGE) page.push_back(player.id);
        }
    }
};

SERVICE_WORLD& service_world() {
    static SERVICE_WORLD world;
    return world;
}

void arbitration_page_with_the_days_group(benchmark::State& state) {
    SERVICE_WORLD& w = service_world();
    for (auto _ : state) {
        int32_t eligible = 0;
        for (int32_t id : w.page) eligible += w.league->is_arbitration_eligible(id) ? 1 : 0;
        // Nothing else reads the count, so this keeps the compiler from dropping the loop.
        benchmark::DoNotOptimize(eligible);
    }
}
BENCHMARK(arbitration_page_with_the_days_group)->Unit(benchmark::kMicrosecond);

void arbitration_page_ranked_anew(benchmark::State& state) {
    SERVICE_WORLD& w = service_world();
    for (auto _ : state) {
        // Called inside the timed loop, so ranking the group again counts towards each page.
        note_service_time_changed();
        int32_t eligible = 0;
        for (int32_t id : w.page) eligible += w.league->is_arbitration_eligible(id) ? 1 : 0;
        benchmark::DoNotOptimize(eligible);
    }
}
BENCHMARK(arbitration_page_ranked_anew)->Unit(benchmark::kMicrosecond);

}  // namespace
