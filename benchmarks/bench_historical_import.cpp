// The historical league import of 1977 with the complete history, and one turn of that league into 1978:
// wall time and peak memory. The record's
// tables come from ../shared/data/baseballdatabank where they are; the tables that copy lacks (batting,
// fielding, outfield, All-Star, awards, Hall of Fame, series) are generated at the size of the full record
// (about 100,000 batting and 140,000 fielding rows) from its players and clubs.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "creation/creation_day_services.h"
#include "creation/historical/historical_importer.h"
#include "creation/historical_team_identities.h"
#include "database/database.h"
#include "development/ratings_from_stats.h"
#include "model/league/league.h"
#include "model/league/league_historical_seasons.h"
#include "model/player/player.h"
#include "model/world/nation.h"
#include "model/world/world.h"
#include "simulation/day/game_model_services.h"
#include "simulation/day/world_day.h"
#include "test_support.h"
#include "zirk/game_random.h"

namespace {

namespace fs = std::filesystem;

// Cuts each line at its commas and keeps the header as row 0, so callers start at 1. An empty last
// field gives no entry ("a,b," yields two fields), so row sizes vary and must be checked before a
// column is read. A file that cannot be opened gives no rows.
std::vector<std::vector<std::string>> read_rows(const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream stream(line);
        std::string field;
        while (std::getline(stream, field, ',')) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

// Writes the generated tables beside copies of the real ones; false without the real ones.
bool make_record(const std::string& source, const std::string& folder) {
    // The sources are looked for before anything is written, so a false return leaves the folder
    // untouched.
    for (const char* name : {"Teams.csv", "Master.csv", "Pitching.csv"})
        if (!fs::exists(source + "/" + name)) return false;
    fs::create_directories(folder);
    for (const char* name : {"Teams.csv", "Master.csv", "Pitching.csv"})
        fs::copy_file(source + "/" + name, folder + "/" + name, fs::copy_options::overwrite_existing);
    // The clubs of each season.
    std::map<int32_t, std::vector<std::pair<std::string, std::string>>> clubs;
    const auto teams = read_rows(source + "/Teams.csv");
    // Keys each season to pairs of club id and league id, taken from columns 2 and 1; the rows
    // below write the pair in that order under teamID and lgID.
    for (size_t i = 1; i < teams.size(); ++i)
        if (teams[i].size() > 2) clubs[std::atoi(teams[i][0].c_str())].push_back({teams[i][2], teams[i][1]});
    const auto master = read_rows(source + "/Master.csv");
    std::ofstream batting(folder + "/Batting.csv");
    std::ofstream fielding(folder + "/Fielding.csv");
    std::ofstream outfield(folder + "/FieldingOF.csv");
    std::ofstream stars(folder + "/AllstarFull.csv");
    std::ofstream awards(folder + "/AwardsPlayers.csv");
    std::ofstream fame(folder + "/HallOfFame.csv");
    std::ofstream series(folder + "/SeriesPost.csv");
    batting << "playerID,yearID,stint,teamID,lgID,G,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,IBB,HBP,SH,SF,GIDP\n";
    fielding << "playerID,yearID,stint,teamID,lgID,POS,G,GS,InnOuts,PO,A,E,DP,PB,WP,SB,CS,ZR\n";
    outfield << "playerID,yearID,stint,Glf,Gcf,Grf\n";
    stars << "playerID,yearID,gameNum,gameID,teamID,lgID,GP,startingPos\n";
    awards << "playerID,awardID,yearID,lgID,tie,notes\n";
    fame << "playerID,yearid,votedBy,ballots,needed,votes,inducted,category,needed_note\n";
    series << "yearID,round,teamIDwinner,lgIDwinner,teamIDloser,lgIDloser,wins,losses,ties\n";
    static const char* const positions[] = {"C", "1B", "2B", "3B", "SS", "OF", "P"};
    int32_t batting_rows = 0;
    int32_t fielding_rows = 0;
    // Goes on while either table is short, and checks only between players, so both counts can
    // pass their limits. In 21 seasons running, 3 are outfield ones and 6 of the other 18 get a
    // second fielding row: 27 fielding rows to 21 batting rows. 140,000 fielding rows thus take
    // about 109,000 batting rows, if the players last that long.
    for (size_t i = 1; i < master.size() && (batting_rows < 100000 || fielding_rows < 140000); ++i) {
        const std::vector<std::string>& row = master[i];
        // The debut is read from column 20, so a shorter row cannot be used.
        if (row.size() < 21) continue;
        const std::string& id = row[0];
        const std::string& debut = row[20];
        const size_t slash = debut.rfind('/');
        // The year is what follows the last slash, so 4/13/1977 gives 1977; without a slash the
        // number at the start is taken. An empty date gives 0 and is dropped by the next check.
        const int32_t first = std::atoi(slash == std::string::npos ? debut.c_str() : debut.c_str() + slash + 1);
        if (first < 1871) continue;
        // Careers last 3 to 10 seasons by row number: row 13 gives 3 + 5 = 8. No random draw is
        // involved, so the same source yields the same tables.
        const int32_t seasons = 3 + static_cast<int32_t>(i % 8);
        for (int32_t y = first; y < first + seasons; ++y) {
            const auto found = clubs.find(y);
            // A season without clubs is left out; the check also keeps the modulo below from
            // dividing by zero.
            if (found == clubs.end() || found->second.empty()) continue;
            const auto& club = found->second[i % found->second.size()];
            // Games run from 20 to 159 and the batting figures are mostly shares of three at-bats
            // a game, so that they agree with one another. With g = 100 the row has 300 at-bats
            // and 75 hits, among them 12 doubles, 3 triples and 7 home runs.
            const int32_t g = 20 + static_cast<int32_t>((i * 7 + y) % 140);
            const int32_t ab = g * 3;
            batting << id << ',' << y << ",1," << club.first << ',' << club.second << ',' << g << ',' << ab << ','
                    << ab / 8 << ',' << ab / 4 << ',' << ab / 25 << ',' << ab / 100 << ',' << ab / 40 << ',' << ab / 9
                    << ",3,2," << ab / 11 << ',' << ab / 6 << ",1,2,3,2,5\n";
            ++batting_rows;
            // The year moves the index by one, so a player changes position each season and comes
            // round after seven.
            const char* position = positions[(i + y) % 7];
            fielding << id << ',' << y << ",1," << club.first << ',' << club.second << ',' << position << ',' << g
                     << ',' << g - 2 << ',' << g * 24 << ',' << g * 2 << ',' << g << ",3,4,0,,,,\n";
            ++fielding_rows;
            if (std::string(position) == "OF") {
                // The last share is the remainder, so the three add up to g: 101 games split into
                // 50, 25 and 26.
                outfield << id << ',' << y << ",1," << g / 2 << ',' << g / 4 << ',' << g - g / 2 - g / 4 << '\n';
            } else if ((i + y) % 3 == 0) {
                fielding << id << ',' << y << ",1," << club.first << ',' << club.second << ",3B," << g / 3 << ','
                         << g / 4 << ',' << g * 6 << ',' << g / 2 << ',' << g << ",1,1,0,,,,\n";
                ++fielding_rows;
            }
            if ((i + y) % 17 == 0) stars << id << ',' << y << ",0,G,"<< club.first << ',' << club.second << ",1,\n";
            if ((i + y) % 97 == 0) awards << id << ",MVP," << y << ',' << club.second << ",,\n";
        }
        // At most one row a player, dated twenty years after the debut; players skipped above do
        // not reach it.
        if (i % 60 == 0) fame << id << ',' << first + 20 << ",BBWAA,,,,Y,Player,\n";
    }
    // The first club listed for a season beats the last by 4 to 2. The series end in 1976, the
    // season before the import's start year, and a year with fewer than two clubs gets none.
    for (int32_t y = 1903; y <= 1976; ++y) {
        const auto& c = clubs[y];
        if (c.size() > 1) series << y << ",WS," << c[0].first << ',' << c[0].second << ',' << c.back().first << ','
                                 << c.back().second << ",4,2,0\n";
    }
    // The output streams close on return, which flushes the rows before a caller's importer opens
    // the tables.
    return true;
}

// Linux gives ru_maxrss in kilobytes, hence the callers' division by 1024. It is the high-water
// mark of the whole process and does not fall, so it also takes in the making of the record and
// benchmarks run earlier in the same process.
long peak_rss_kb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_HistoricalImport1977(benchmark::State& state) {
    const std::string shared = test_support::shared_data_folder();
    test_support::CUSTOM_DATA_ALIASES aliases;
    const std::string folder = aliases.temp.file("stats");
    if (shared.empty() || !make_record(shared + "/baseballdatabank", folder)) {
        state.SkipWithError("the Baseball Databank is not in ../shared/data");
        return;
    }
    // The copy below does not create folders, so this one has to exist first.
    fs::create_directories(aliases.temp.file("database"));
    fs::copy_file(std::string(FENWOLD_SOURCE_DIR) + "/data/database/era_stats.txt",
                  aliases.temp.file("database/era_stats.txt"), fs::copy_options::overwrite_existing);
    int64_t players = 0;
    for (auto _ : state) {
        state.PauseTiming();
        zirk_srand(1977);
        auto database = std::make_unique<DATABASE>("bench_historical.lg");
        database->world = new WORLD;
        database->world->current_date.set_date(1, 2010, 1);
        auto* usa = new NATION;
        usa->nation_id = 1;
        usa->name = "The United States";
        usa->continent_id = 4;
        database->world->nations.add(usa);
        // The defaults go in first, so that the start year, option and folder set after them
        // stand.
        database->import_settings.set_defaults();
        database->import_settings.start_year = 1977;
        database->import_settings.options[2] = 1;  // the complete history
        database->import_settings.folder = test_support::folder_at(folder);
        state.ResumeTiming();
        HISTORICAL_IMPORTER importer(*database);
        if (!importer.import_new_league()) state.SkipWithError("the import failed");
        players = static_cast<int64_t>(importer.created_players().size());
        state.PauseTiming();
        // The database is torn down with the clock stopped, after the player count has been taken.
        database.reset();
        state.ResumeTiming();
    }
    state.counters["players"] = static_cast<double>(players);
    state.counters["peak_rss_mb"] = static_cast<double>(peak_rss_kb()) / 1024.0;
}
// A fixed count of one keeps the library from calling the function again to find an iteration
// count, which would generate the whole record each time.
BENCHMARK(BM_HistoricalImport1977)->Unit(benchmark::kMillisecond)->Iterations(1);

// One turn of the 1977 league into 1978, as its off-season and preseason run it: the clubs of 1978, the
// ratings pass over every player, the missed seasons and the debut players of 1978.
void BM_HistoricalTurnover1977(benchmark::State& state) {
    const std::string shared = test_support::shared_data_folder();
    test_support::CUSTOM_DATA_ALIASES aliases;
    const std::string folder = aliases.temp.file("stats");
    if (shared.empty() || !make_record(shared + "/baseballdatabank", folder)) {
        state.SkipWithError("the Baseball Databank is not in ../shared/data");
        return;
    }
    fs::create_directories(aliases.temp.file("database"));
    fs::copy_file(std::string(FENWOLD_SOURCE_DIR) + "/data/database/era_stats.txt",
                  aliases.temp.file("database/era_stats.txt"), fs::copy_options::overwrite_existing);
    install_game_model_services();
    int64_t rated = 0;
    int64_t missed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        zirk_srand(1977);
        auto database = std::make_unique<DATABASE>("bench_historical.lg");
        database->world = new WORLD;
        database->world->current_date.set_date(1, 2010, 1);
        auto* usa = new NATION;
        usa->nation_id = 1;
        usa->name = "The United States";
        usa->continent_id = 4;
        database->world->nations.add(usa);
        database->import_settings.set_defaults();
        // Here options[2] keeps its default, unlike in the import benchmark; the import is untimed
        // preparation for the turn.
        database->import_settings.start_year = 1977;
        database->import_settings.folder = test_support::folder_at(folder);
        int32_t league_id = 0;
        {
            // The block ends the importer's life before the turn starts and well before the
            // database is reset; only the league's id is carried out.
            HISTORICAL_IMPORTER importer(*database);
            if (!importer.import_new_league()) state.SkipWithError("the import failed");
            league_id = importer.league_id();
        }
        DATABASE* saved = gs_game_database;
        // The global points at this pass's database during the turn and is put back before the
        // reset, so it is not left pointing at a deleted object.
        gs_game_database = database.get();
        LEAGUE& league = *database->get_league(league_id);
        league.season_year = 1977;
        league.miss_seasons_by_history = 1;
        league.expansion_draft_mode = 0;
        state.ResumeTiming();
        // The benchmark's own timer gives just the sum of the turn, so five clock readings split
        // it into four parts.
        const auto t0 = std::chrono::steady_clock::now();
        update_historical_teams(*database, league);
        const auto t1 = std::chrono::steady_clock::now();
        // The ratings pass calls back with a mode for roster management; the lambda holds the
        // database by reference, so it must not be kept beyond this iteration.
        recalculate_ratings_from_stats(*database, league, nullptr, [&database](int32_t mode) {
            WORLD_DAY(*database).run_roster_management_for_all_teams(mode);
        });
        const auto t2 = std::chrono::steady_clock::now();
        missed = mark_missed_seasons(league);
        const auto t3 = std::chrono::steady_clock::now();
        // The year advances between the steps: clubs, ratings and missed seasons run with 1977,
        // the debut import with 1978.
        league.season_year = 1978;
        import_league_debut_players(*database, league, 1978, true);
        const auto t4 = std::chrono::steady_clock::now();
        state.PauseTiming();
        const auto ms = [](auto a, auto b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
        state.counters["clubs_ms"] = ms(t0, t1);
        state.counters["ratings_ms"] = ms(t1, t2);
        state.counters["missed_ms"] = ms(t2, t3);
        state.counters["debuts_ms"] = ms(t3, t4);
        // Counted after the debut import, so it is the league's list at the end of the turn, which
        // may differ from the number the ratings pass handled.
        rated = static_cast<int64_t>(league_players_for_ratings(*database, league).size());
        gs_game_database = saved;
        database.reset();
        state.ResumeTiming();
    }
    state.counters["players_rated"] = static_cast<double>(rated);
    state.counters["missed_seasons"] = static_cast<double>(missed);
    state.counters["peak_rss_mb"] = static_cast<double>(peak_rss_kb()) / 1024.0;
}
BENCHMARK(BM_HistoricalTurnover1977)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
