// Benchmarks of saving and loading a whole world: generated worlds of
// range(0) players, each with a season of statistics lines (batting by
// split, fielding, and pitching for every second player), saved into a
// league folder and loaded back. Counters give megabytes per second of the
// league folder's .dat files.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "database/database.h"
#include "database/names_database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/world/nation.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "mytools/ui_services.h"
#include "news/text_engine.h"
#include "zirk/folder.h"

namespace {

namespace fs = std::filesystem;

// Both benchmarks fill a DATABASE through build_world and write it to a league folder under one
// shared SCRATCH root. BM_SaveWorld builds its world once and times repeated saves of it;
// BM_LoadWorld saves once, drops that database and times loading the folder into a new one per
// iteration. The folder aliases must exist before a database touches the disk, which is why both
// call scratch() first. The amount of data follows from the serial number of each player, with no
// random draws, so equal player counts give the same generated worlds.
constexpr int32_t TEAMS = 30;
constexpr int16_t SEASON = 2026;

// Scratch user folders, removed at the end of the run.
class SCRATCH {
public:
    SCRATCH() {
        char pattern[] = "/tmp/fenwold_bench_XXXXXX";
        const char* made = mkdtemp(pattern);
        root_ = made != nullptr ? made : "/tmp/fenwold_bench";
        setenv("FENWOLD_HOME", root_.c_str(), 1);
        for (const char* name : {"custom/database", "saved"}) fs::create_directories(root_ + "/" + name);
        // The temporary stream closes at the end of the statement, so the file, a single heading
        // line, is on disk before a database is used.
        std::ofstream(root_ + "/custom/database/injuries.txt") << "heading\r\n";
        define("$MYCUSTDATA", "custom");
        define("$MYAPPDATA", "custom");
        define("$SAVEDGAMES", "saved");
        gs_dat_file_mode = DAT_FILE_MODE_AUTO_SAVE;
    }
    ~SCRATCH() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    SCRATCH(const SCRATCH&) = delete;
    SCRATCH& operator=(const SCRATCH&) = delete;

    // Matches where the $SAVEDGAMES alias points, so dat_bytes looks into the folder the database
    // saved to.
    std::string league_folder(const std::string& name) const { return root_ + "/saved/" + name; }

private:
    void define(const char* alias, const char* name) {
        FOLDER folder;
        if (folder.set_absolute_path((root_ + "/" + name).c_str())) define_folder_macro(alias, folder);
    }
    std::string root_;
};

// Built on the first call, which also defines the aliases; a benchmark that skipped this call
// would depend on another one having run earlier.
SCRATCH& scratch() {
    static SCRATCH folders;
    return folders;
}

template <class LINE>
LINE* season_line(int32_t team_id, uint8_t split) {
    auto* line = new LINE;
    line->year = SEASON;
    line->team_id = team_id;
    line->league_id = 1;
    line->level_id = 1;
    line->split_id = split;
    return line;
}

// An even serial gives seven lines (three batting, three pitching, one fielding), an odd one four.
// So 5000 players hold 27,500 lines and 20,000 hold 110,000. The player's team_id must be set
// already, because it is copied into each line.
void add_season(PLAYER& player, int32_t serial) {
    for (uint8_t split = 0; split < 3; ++split) {
        auto* batting = season_line<BASIC_BATTING_STATS>(player.team_id, split);
        batting->g = static_cast<int16_t>(150 - split * 50);
        // For serial 41 the at bats are 551, 371 and 191 over the three splits, and the hits, by
        // whole division, 137, 92 and 47. The largest at-bat figure is 589, well within int16_t.
        batting->ab = static_cast<int16_t>(550 - split * 180 + serial % 40);
        batting->h = static_cast<int16_t>(batting->ab / 4);
        batting->pa = static_cast<int16_t>(batting->ab + 60);
        batting->hr = static_cast<uint8_t>(serial % 35);
        batting->bb = 55;
        batting->k = 110;
        player.lists_part().season_batting_lines.add(batting);
        if (serial % 2 == 0) {
            auto* pitching = season_line<BASIC_PITCHING_STATS>(player.team_id, split);
            pitching->ip = static_cast<int16_t>(180 - split * 60);
            pitching->bf = static_cast<int16_t>(pitching->ip * 4 + 10);
            pitching->k = 160;
            pitching->er = 70;
            pitching->g = 32;
            pitching->gs = 32;
            player.lists_part().season_pitching_lines.add(pitching);
        }
    }
    auto* fielding = new BASIC_FIELDING_STATS;
    fielding->year = SEASON;
    fielding->team_id = player.team_id;
    fielding->league_id = 1;
    fielding->level_id = 1;
    // Even serials, the ones with pitching lines, get position 1. An odd serial leaves 1, 3, 5 or
    // 7 after % 8, hence position 3, 5, 7 or 9; serial 7 gives 9.
    fielding->position = static_cast<int16_t>(serial % 2 == 0 ? 1 : 2 + serial % 8);
    player.lists_part().season_fielding_lines.add(fielding);
}

// A loaded world of one league, 30 teams and the players, in the league
// folder of the database.
void build_world(DATABASE& db, int32_t player_count) {
    db.create_league_folders();
    db.world = new WORLD;
    db.world->current_date.set_date_time(4, SEASON, 10, 1, 0, 0);
    auto* nation = new NATION;
    nation->nation_id = 1;
    nation->name = "Fenwold";
    nation->short_name = "Fenwold";
    nation->abbreviation = "FEN";
    db.world->nations.add(nation);
    auto* league = new LEAGUE;
    league->league_id = 1;
    league->league_level = 1;
    league->name = "Fenwold League";
    league->abbr = "FL";
    db.world->leagues.add(league);
    for (int32_t t = 1; t <= TEAMS; ++t) {
        auto* team = new TEAM(ZIRK_STRING(("Town " + std::to_string(t)).c_str()), ZIRK_STRING("TWN"),
                              ZIRK_STRING("Owls"));
        team->league_id = 1;
        db.add_team(team);
        auto* park = new PARK;
        park->name = ("Park " + std::to_string(t)).c_str();
        // By reference, so the park's own array is filled and not a copy of each element.
        for (int16_t& temperature : park->temperature) temperature = 70;
        db.add_park(park);
        auto* coach = new COACH;
        coach->nation_id = 1;
        db.add_coach(coach);
    }
    db.add_human_manager(new HUMAN_MANAGER);
    for (int32_t p = 1; p <= player_count; ++p) {
        auto* player = new PLAYER;
        // Names repeat on purpose of size: 500 first and 2000 last names. As 2000 is a multiple of
        // 500, players 1 and 2001 share both.
        player->first_name = add_first_name(db, ("First" + std::to_string(p % 500)).c_str());
        player->first_name_id = player->first_name->id;
        player->last_name = add_last_name(db, ("Last" + std::to_string(p % 2000)).c_str());
        player->last_name_id = player->last_name->id;
        player->nation_id = 1;
        // Spreads the players over teams 1 to 30: player 29 goes to team 30, player 30 to team 1.
        // Set before add_season, which reads it.
        player->team_id = 1 + p % TEAMS;
        player->league_id = 1;
        add_season(*player, p);
        db.add_player(player);
    }
    db.loaded = 1;
}

// Counts the .dat files directly in the folder and does not descend into subfolders. Without an
// error code, the iterator throws if the folder does not exist.
int64_t dat_bytes(const std::string& folder) {
    int64_t total = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".dat") total += entry.file_size();
    }
    return total;
}

// The bytes are those of one iteration. The invariant rate multiplies them by the iterations and
// divides by the time: 30 MB saved 10 times in 5 seconds shows as 60 MB per second.
void report_bytes(benchmark::State& state, int64_t bytes) {
    state.counters["size_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["MB"] = benchmark::Counter(static_cast<double>(bytes) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}

void BM_SaveWorld(benchmark::State& state) {
    scratch();
    const int32_t players = static_cast<int32_t>(state.range(0));
    // The prefix and the player count give every benchmark and size its own league folder, so
    // dat_bytes does not add up files of another run.
    const std::string name = "Save" + std::to_string(players) + ".lg";
    DATABASE db(name.c_str());
    build_world(db, players);
    for (auto _ : state) {
        if (!db.save_database(false)) state.SkipWithError("the save failed");
    }
    // Measured after the loop, when the saves have written the files.
    report_bytes(state, dat_bytes(scratch().league_folder(db.get_league_folder_name().c_str())));
    db.free_database();
}

void BM_LoadWorld(benchmark::State& state) {
    scratch();
    const int32_t players = static_cast<int32_t>(state.range(0));
    const std::string name = "Load" + std::to_string(players) + ".lg";
    // Declared outside the block because the path is needed after the database that supplies it is
    // gone.
    std::string folder;
    {
        DATABASE db(name.c_str());
        build_world(db, players);
        if (!db.save_database(false)) state.SkipWithError("the save failed");
        folder = scratch().league_folder(db.get_league_folder_name().c_str());
        db.free_database();
    }
    for (auto _ : state) {
        // Construction is timed along with the load. The freeing of the world is paused out, but
        // the destructor runs after timing resumes and so counts.
        DATABASE db(name.c_str());
        if (!db.load_database(true)) state.SkipWithError("the load failed");
        state.PauseTiming();
        db.free_database();
        state.ResumeTiming();
    }
    report_bytes(state, dat_bytes(folder));
    // Clears the global text engine so that nothing carries over into the next run. Deleting null
    // is harmless, and the null afterwards prevents a second delete of the same engine.
    delete gs_text_engine;
    gs_text_engine = nullptr;
}

// UseRealTime bases the results on wall-clock time, so waiting for the disk counts, which
// processor time would leave out.
BENCHMARK(BM_SaveWorld)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadWorld)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
