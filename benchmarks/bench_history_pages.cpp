// The history pages' costs: the history set of a league of thirty clubs with twenty seasons kept (a short
// season played, nineteen earlier seasons in the league's and the clubs' records), written page by page
// in the report set's order, with and without the player involvement caches; the time of each report type
// and its pages per second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "farm_world.h"
#include "model/league/league.h"
#include "model/league/league_records.h"
#include "model/player/player_involvement.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/world.h"
#include "reports/history/history_reports.h"
#include "reports/report_makers.h"
#include "reports/templates_engine.h"
#include "simulation/day/game_runner.h"
#include "test_support.h"

namespace {

struct HISTORY_WORLD {
    explicit HISTORY_WORLD(const farm_world::FARM_SETTINGS& settings) : farm(settings) {}
    farm_world::FARM_WORLD farm;
};

// The games of this schedule are simulated before the first page is timed, so a larger number
// lengthens the preparation.
farm_world::FARM_SETTINGS settings() {
    farm_world::FARM_SETTINGS s;
    s.name = "History";
    s.teams = 30;
    s.games = 12;
    s.affiliate_levels = {};
    return s;
}

// Nineteen earlier seasons: the league's records with its structure and a champion, each club's record.
void add_past_seasons(LEAGUE& league) {
    const std::vector<TEAM*> teams = league.team_list();
    // Counting s down adds the oldest season first: with a current year of 2010, the records run
    // from 1991 to 2009.
    for (int32_t s = 19; s >= 1; --s) {
        const int32_t year = league.season_year - s;
        auto* record = new LEAGUE_HISTORY(&league);
        record->year = year;
        record->league_id = league.league_id;
        record->playoffs.max_round = 1;
        // The champion rotates through the clubs; the team list must not be empty, or the modulo
        // divides by zero.
        record->playoffs.winner = teams[s % teams.size()]->team_id;
        league.histories.add(record);
        for (TEAM* team : teams) {
            auto* season = new TEAM_HISTORY(team->team_id);
            season->year = year;
            season->league_id = league.league_id;
            season->sub_league_id = team->sub_league_id;
            // Wins fall between 70 and 92, and losses fill up the 162 games. Club id 5 with s = 19
            // gives 70 + 54 % 23 = 78 wins, 84 losses and a pct of about .481.
            season->w = static_cast<int16_t>(70 + (team->team_id * 7 + s) % 23);
            season->l = static_cast<int16_t>(162 - season->w);
            season->g = 162;
            season->pct = season->w / 162.0;
            season->attendance = 1500000 + team->team_id * 1000;
            team->histories().add(season);
        }
    }
}

// The history set of the league in the report set's order; the time and pages of each report type.
void write_history_set(LEAGUE& league, std::map<int32_t, std::pair<double, int32_t>>& by_type) {
    // The helper below uses -1 for a request field that does not apply. Its parameter names shift
    // on the way in: group goes to the request's category, and category to its statistic.
    const int32_t id = league.league_id;
    auto page = [&](int32_t type, const char* letter, int32_t sub, int32_t division, int32_t team, int32_t year,
                    int32_t group, int32_t category, int32_t index) {
        HISTORY_REPORT_REQUEST request;
        request.report_type = type;
        request.league_id = id;
        request.sub_league_id = sub;
        request.division_id = division;
        request.team_id = team;
        request.year = year;
        request.category = group;
        request.statistic = category;
        request.index = index;
        // The clock covers the report call alone. Entries start at zero and add up over calls, so
        // the page count is the number of requests made.
        const auto start = std::chrono::steady_clock::now();
        make_history_report(letter, request);
        auto& entry = by_type[type];
        entry.first += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++entry.second;
    };
    page(52, nullptr, -1, -1, -1, -1, -1, -1, 1);
    for (int32_t type : {60, 75, 85, 86}) page(type, nullptr, -1, -1, -1, -1, -1, -1, 1);
    for (char c = 'a'; c <= 'z'; ++c) {
        const char letter[2] = {c, '\0'};
        for (int32_t type : {61, 62, 63}) page(type, letter, -1, -1, -1, -1, -1, -1, 1);
    }
    const int32_t subs = league.sub_leagues.get_count();
    for (int32_t group = 0; group < 12; ++group) {
        for (int32_t s = 0; s < subs; ++s) page(54, nullptr, s, -1, -1, -1, group, -1, 1);
        // The three ranges hold 19, 23 and 15 categories, 57 in all. Two report types over 12
        // groups make 2 x 57 x 12 = 1,368 pages, whatever the number of clubs.
        for (const auto& [from, to] : {std::pair{101, 119}, std::pair{201, 223}, std::pair{301, 315}})
            for (int32_t c = from; c <= to; ++c) {
                page(55, nullptr, -1, -1, -1, -1, group, c, 1);
                page(56, nullptr, -1, -1, -1, -1, group, c, 1);
            }
    }
    for (int32_t s = 0; s < subs; ++s) page(87, nullptr, s, -1, -1, -1, 1, 401, 1);
    page(57, nullptr, -1, -1, -1, -1, -1, -1, 1);
    // For type 58 the index selects the page, from 1 to 11; the other calls pass 1.
    for (int32_t kind = 1; kind <= 11; ++kind) page(58, nullptr, -1, -1, -1, -1, -1, -1, kind);
    page(59, nullptr, -1, -1, -1, -1, -1, -1, 1);
    page(53, nullptr, -1, -1, -1, -1, -1, -1, 1);
    const int32_t first = league.get_first_season_year();
    for (TEAM* team : league.team_list()) {
        for (int32_t type : {76, 78, 79, 80, 81, 82, 83, 84}) page(type, nullptr, -1, -1, team->team_id, -1, -1, -1, 1);
        // One page for each club and season: with twenty seasons, thirty clubs give 600 pages of
        // type 77.
        for (int32_t year = first; year <= league.season_year; ++year)
            page(77, nullptr, -1, -1, team->team_id, year, -1, -1, 1);
    }
    for (int32_t s = 0; s < subs; ++s) {
        // Seven types a year for each sub-league, so twenty seasons give 140 pages a sub-league.
        for (int32_t year = first; year <= league.season_year; ++year)
            for (int32_t type = 64; type <= 70; ++type) page(type, nullptr, s, -1, -1, year, -1, -1, 1);
        for (int32_t type : {72, 74, 73}) page(type, nullptr, s, -1, -1, -1, -1, -1, 1);
    }
}

void BM_HistorySetOfThirtyClubsAndTwentySeasons(benchmark::State& state) {
    const bool caches = state.range(0) != 0;
    // Built anew for each argument, so that the run with caches does not inherit the past seasons
    // added by the run without them.
    HISTORY_WORLD world(settings());
    if (!world.farm.ready()) {
        state.SkipWithError("no world");
        return;
    }
    define_folder_macro("$APPDATA", test_support::folder_at(test_support::source_folder() + "/data"));
    FOLDER custom("$MYCUSTDATA");
    // The templates are copied in before the engine's templates are cleared and the first report
    // is made.
    std::filesystem::copy(test_support::source_folder() + "/data/templates", std::string(custom.get_path()) + "/templates",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    gs_game_database = world.farm.database;
    world.farm.database->refresh_report_assets();
    clear_templates();
    install_report_services();
    WORLD& w = world.farm.world();
    // Plays out the regular season before any page is written; empty entries, games already played
    // and other game types are passed over.
    for (int32_t i = 0; i < w.scheduled_games.get_count(); ++i) {
        auto* scheduled = w.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (scheduled != nullptr && !scheduled->played && scheduled->game_type == GT_REGULAR)
            play_game_unattended(*scheduled);
    }
    LEAGUE& league = *world.farm.top;
    // Called once, outside the loop, since each call adds nineteen more records to the league and
    // to each club.
    add_past_seasons(league);
    std::map<int32_t, std::pair<double, int32_t>> by_type;
    for (auto _ : state) {
        // Building and freeing the caches counts in the benchmark's total time but not in the
        // times by type, which cover just the report calls.
        if (caches) create_player_involvement_caches();
        write_history_set(league, by_type);
        if (caches) free_player_involvement_caches();
    }
    int32_t pages = 0;
    // Seconds and pages are sums over the iterations; with the single iteration set below they
    // describe one history set.
    for (const auto& [type, entry] : by_type) {
        pages += entry.second;
        state.counters["s_type" + std::to_string(type)] = entry.first;
        state.counters["pps_type" + std::to_string(type)] = entry.first > 0 ? entry.second / entry.first : 0.0;
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_HistorySetOfThirtyClubsAndTwentySeasons)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
