// The league pages' costs on a league of thirty clubs after a season: pages per second of each builder, the
// scoreboards of every date of the season, and every league page in a row with the templates cached and not.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "farm_world.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "reports/report_makers.h"
#include "reports/templates_engine.h"
#include "simulation/day/game_runner.h"
#include "test_support.h"

namespace {

// The world, built and played once for every benchmark of the program.
farm_world::FARM_WORLD& season_world() {
    // Built on the first call and kept for the rest of the program. A world that failed to get
    // ready is kept too, so later calls return it without a second try, and each benchmark has to
    // test ready() itself.
    static std::unique_ptr<farm_world::FARM_WORLD> world;
    if (world != nullptr) return *world;
    farm_world::FARM_SETTINGS s;
    s.name = "League Pages";
    s.teams = 30;
    s.games = 40;
    // An empty list means no affiliated levels, which keeps the world to the thirty clubs.
    s.affiliate_levels = {};
    world = std::make_unique<farm_world::FARM_WORLD>(s);
    if (!world->ready()) return *world;
    define_folder_macro("$APPDATA", test_support::folder_at(test_support::source_folder() + "/data"));
    FOLDER custom("$MYCUSTDATA");
    // overwrite_existing lets templates already in the target folder be replaced; without it the
    // copy would throw on the first file found there. Other copy errors still throw, as no
    // error_code is passed.
    std::filesystem::copy(test_support::source_folder() + "/data/templates", std::string(custom.get_path()) + "/templates",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // The page builders below are handed a league id but no database, so this world is made the
    // current one before any of them runs.
    gs_game_database = world->database;
    world->database->refresh_report_assets();
    clear_templates();
    install_report_services();
    WORLD& w = world->world();
    // The games are played straight from the schedule in list order, without next_day, so the days
    // between them are not simulated. Games already played and those of other types are left
    // alone.
    for (int32_t i = 0; i < w.scheduled_games.get_count(); ++i) {
        auto* game = w.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game != nullptr && !game->played && game->game_type == GT_REGULAR) play_game_unattended(*game);
    }
    return *world;
}

// A label for the benchmark's output and the call that builds one page for a league id.
struct FAMILY {
    const char* name;
    std::function<void(int32_t)> build;
};

const std::vector<FAMILY>& families() {
    // The position in this list is the benchmark argument: 0 is home and 24 is news_front_page,
    // whose builder ignores the league id. Being static, the list and its function objects are
    // made once and not again for each measured pass.
    static const std::vector<FAMILY> all = {
        {"home", [](int32_t id) { make_league_home_page(id); }},
        {"standings", [](int32_t id) { make_league_standings_report(id); }},
        {"power_rankings", [](int32_t id) { make_league_power_rankings_report(id, 0); }},
        {"scores_today", [](int32_t id) { make_league_scores_page(id, 0, 0, 0); }},
        {"stats", [](int32_t id) { make_league_stats_page(id); }},
        {"teams", [](int32_t id) { make_league_teams_page(id); }},
        {"players_letter", [](int32_t id) { make_league_players_page(id, "s"); }},
        {"batting_report", [](int32_t id) { make_league_batting_report(id); }},
        {"pitching_report", [](int32_t id) { make_league_pitching_report(id); }},
        {"fielding_report", [](int32_t id) { make_league_fielding_report(id); }},
        {"injuries", [](int32_t id) { make_league_injuries_report(id); }},
        {"schedule_evaluation", [](int32_t id) { make_league_schedule_evaluation_report(id); }},
        {"schedule_grid", [](int32_t id) { make_schedule_grid_report(id); }},
        {"free_agents", [](int32_t id) { make_league_free_agents_report(id, 0, 0); }},
        {"upcoming_free_agents", [](int32_t id) { make_league_free_agents_report(id, 1, 0); }},
        {"draft_pool", [](int32_t id) { make_league_draft_pool_report(1, id, 0); }},
        {"team_vs_team", [](int32_t id) { make_league_team_vs_team_report(id); }},
        {"available_coaches", [](int32_t id) { make_league_available_coaches_report(id); }},
        {"top_players", [](int32_t id) { make_league_top_players_report(id); }},
        {"top_prospects", [](int32_t id) { make_league_top_prospects_report(id); }},
        {"top_performances", [](int32_t id) { make_league_top_performances_report(id); }},
        {"top_systems", [](int32_t id) { make_league_top_systems_report(id); }},
        {"positional_strength_teams", [](int32_t id) { make_league_positional_strength_teams_report(id); }},
        {"positional_strength_positions", [](int32_t id) { make_league_positional_strength_positions_report(id); }},
        {"news_front_page", [](int32_t) { make_news_index_page(); }},
    };
    return all;
}

void BM_LeaguePageFamily(benchmark::State& state) {
    // Fetched ahead of the timed loop, so the first benchmark to run does not count the playing of
    // the season in its result.
    farm_world::FARM_WORLD& world = season_world();
    if (!world.ready()) {
        state.SkipWithError("no world");
        return;
    }
    // The setting is shared by the whole program and BM_WholeLeagueSet changes it, so it is set
    // here and not assumed.
    report_settings().cache_templates = 1;
    // The index is not checked, so the registered range has to stay within the list.
    const FAMILY& family = families()[static_cast<size_t>(state.range(0))];
    state.SetLabel(family.name);
    for (auto _ : state) family.build(world.top->league_id);
    // One page is built per iteration, so the reported items per second are pages per second.
    state.SetItemsProcessed(state.iterations());
}
// DenseRange includes both ends, so 0 to 24 covers the 25 families. Adding or removing a family
// means changing the upper end as well.
BENCHMARK(BM_LeaguePageFamily)->DenseRange(0, 24)->Unit(benchmark::kMillisecond);

// Every date of the season's scoreboard, as a report set writes them.
void BM_ScoresPagesOfTheSeason(benchmark::State& state) {
    farm_world::FARM_WORLD& world = season_world();
    if (!world.ready()) {
        state.SkipWithError("no world");
        return;
    }
    report_settings().cache_templates = 1;
    // The set keeps one entry per date however many games fall on it: fifteen games on one day
    // give one scoreboard. Tuples compare by year, then month, then day, so the dates come out in
    // calendar order.
    std::set<std::tuple<int32_t, int32_t, int32_t>> days;
    WORLD& w = world.world();
    for (int32_t i = 0; i < w.scheduled_games.get_count(); ++i) {
        const auto* game = w.scheduled_games.get_as<SCHEDULED_GAME>(i);
        // Neither the game type nor the played flag is tested, so a date counts as soon as the
        // league has a game on it that is not deleted.
        if (game == nullptr || game->deleted || game->league_id != world.top->league_id) continue;
        days.insert({game->year, game->month, game->day});
    }
    std::vector<CALENDAR_DATE> dates;
    for (const auto& [year, month, day] : days) {
        CALENDAR_DATE date;
        // set_date takes the month first, then year and day, unlike the order in the tuple.
        date.set_date(month, year, day);
        dates.push_back(date);
    }
    for (auto _ : state)
        for (const CALENDAR_DATE& d : dates) make_league_scores_page(world.top->league_id, d.year, d.month, d.day);
    // One iteration builds a page for every date, so the item count is iterations times dates.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(dates.size()));
    state.counters["dates"] = static_cast<double>(dates.size());
}
// A single iteration is one pass over the whole season.
BENCHMARK(BM_ScoresPagesOfTheSeason)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every league page once, templates cached (1) or read again for each page (0).
void BM_WholeLeagueSet(benchmark::State& state) {
    farm_world::FARM_WORLD& world = season_world();
    if (!world.ready()) {
        state.SkipWithError("no world");
        return;
    }
    // The argument is the setting itself: 1 keeps templates between pages, 0 has them read again.
    report_settings().cache_templates = static_cast<uint8_t>(state.range(0));
    for (auto _ : state)
        for (const FAMILY& family : families()) family.build(world.top->league_id);
    // Puts caching back on, so that the run with 0 does not leave it off for whatever builds pages
    // next.
    report_settings().cache_templates = 1;
    // With three iterations over 25 families this reports 75 pages.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(families().size()));
}
BENCHMARK(BM_WholeLeagueSet)->Arg(1)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
