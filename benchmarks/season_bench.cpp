// season_bench: seasons of a generated world, run headless and measured.
//
//   season_bench [--seed N] [--seasons K] [--teams N] [--preset [DIR]] [--league-totals FILE]
//                [--designated-hitter N] [--games-only N] [--keep DIR] [--census] [--stand-ins] [--talent]
//                [--talent-each-season]
//
// Creates a fictional world (or, with --preset, starts from the preset game the build makes, "New 2010
// Major League Game", as the start screen copies it; DIR: another preset folder), simulates it season after season through the world's day driver (every
// computer general manager active, no human team) and prints one JSON object per season: what the season
// cost (time inside games, time in all and the processor time of it, which a loaded machine's waits leave
// out, peak memory; the heap in use, the heap's free blocks and the resident memory at its end) and what
// its top league's regular season produced, beside the rates the league's totals aim at, and its leaders
// and tails (the ERA leader, the qualified ERAs, strikeouts per nine and innings per start by percentile
// beside the 2009 major leagues' own, the batting champion, the home-run leaders, the best and worst
// teams, the games of the busiest relievers) with the names of those
// outside a real season's spread, and how its batting events became runs (extra-base hits, double plays on grounders and all double plays turned,
// sacrifices, wild pitches, balks, passed balls, the share of runs unearned), and the steal attempts per time
// on first beside the runners' speed and stealing ratings.
// Each season's object ends with its time by phase ("phases", in seconds of the monotonic clock: the games,
// the free-agent market, the roster routines, waivers, trades, saves, the text logs and the rest; pinned to
// one processor they add up to about the season's processor time).
// --league-totals gives the top league the batting totals of a season to aim at (and its errors and
// steals, which set the league's error and steal modifiers, where the file has them); --designated-hitter
// makes the first N of its sub-leagues play with the designated hitter and the others without, as that
// season's did.
// --census adds the count and the bytes of each kind of record the world holds at the season's end, to
// find what grows from season to season. --games-only takes the world to its opening day, then plays
// that many games between the world's top teams through the game runner alone (only the games timed).
// --stand-ins ends with one more JSON object: every stand-in of the player and day services the seasons
// called, with how often (apart: the calls the program's report layer answers, which is not linked here).
// --talent prints, instead of any season, the talent of the new world's top league as its rostered players'
// ratings expect it over 550 at bats (balls in play at .300): the hitters' home runs and averages and the
// pitchers' ERAs by percentile and the mean of the best five, the figures a season's leaders start from
// without a season's luck. --talent-each-season adds the same figures, taken from the world at the season's
// end, to each season's object (key "talent"), so that what development and the yearly supply of players
// make of the top league's talent shows season by season.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/database.h"
#include "model/league/league.h"
#include "model/player/expected_stats.h"
#include "model/player/player.h"
#include "model/player/player_services.h"
#include "model/stats/statistics_lines.h"
#include "mytools/day_phase_clock.h"
#include "mytools/enum_codes.h"
#include "season_measures.h"
#include "simulation/day/day_services.h"
#include "zirk/heap_pages.h"

namespace {

struct OPTIONS {
    uint32_t seed = 1;
    int32_t seasons = 1;
    int32_t teams = 0;  // 0: the new-game default
    std::string league_totals_file;
    int32_t designated_hitters = -1;  // sub-leagues with the designated hitter; -1: as the world has them
    int64_t games_only = 0;
    std::string keep_dir;
    std::string preset;
    bool census = false;
    bool stand_ins = false;
    bool talent = false;
    bool talent_each_season = false;
};

[[noreturn]] void usage_error(const std::string& what) {
    std::fprintf(stderr, "season_bench: %s\n", what.c_str());
    std::fprintf(stderr,
                 "usage: season_bench [--seed N] [--seasons K] [--teams N] [--preset [DIR]] [--league-totals FILE] "
                 "[--designated-hitter N] [--games-only N] [--keep DIR] [--census] [--stand-ins] [--talent] "
                 "[--talent-each-season]\n");
    std::exit(2);
}

// A whole positive number, else the usage error.
int64_t parse_count(const char* name, const char* text, int64_t low, int64_t high) {
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < low || value > high)
        usage_error(std::string(name) + " needs a whole number from " + std::to_string(low) + " to " +
                    std::to_string(high) + ", not \"" + text + "\"");
    return value;
}

OPTIONS parse_options(int argc, char** argv) {
    OPTIONS options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> const char* {
            if (i + 1 >= argc) usage_error(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--seed") {
            options.seed = static_cast<uint32_t>(parse_count("--seed", value(), 0, 4294967295LL));
        } else if (arg == "--seasons") {
            options.seasons = static_cast<int32_t>(parse_count("--seasons", value(), 1, 1000));
        } else if (arg == "--teams") {
            options.teams = static_cast<int32_t>(parse_count("--teams", value(), 2, 60));
        } else if (arg == "--league-totals") {
            options.league_totals_file = value();
        } else if (arg == "--designated-hitter") {
            options.designated_hitters = static_cast<int32_t>(parse_count("--designated-hitter", value(), 0, 100));
        } else if (arg == "--games-only") {
            options.games_only = parse_count("--games-only", value(), 1, 100000000);
        } else if (arg == "--preset") {
            // The folder is optional: the build's own preset game without one.
            options.preset = i + 1 < argc && argv[i + 1][0] != '-' ? argv[++i] : FENWOLD_PRESET_GAME;
        } else if (arg == "--keep") {
            options.keep_dir = value();
        } else if (arg == "--census") {
            options.census = true;
        } else if (arg == "--stand-ins") {
            options.stand_ins = true;
        } else if (arg == "--talent") {
            options.talent = true;
        } else if (arg == "--talent-each-season") {
            options.talent_each_season = true;
        } else {
            usage_error("unknown argument \"" + arg + "\"");
        }
    }
    return options;
}

// The processor time the process has used (user and system), in seconds.
double cpu_seconds_used() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double peak_rss_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The day services the program's report layer answers (the weekly power rankings, the automatic database
// dumps): the benchmark measures the world without its pages, so it leaves that layer out and their calls
// are no stand-ins of the program.
bool answered_by_report_layer(const std::string& name) {
    return name == "make_power_rankings_report" || name == "run_automatic_database_dumps";
}

// {"stand_ins": {"day": {"name": calls, ...}, "player": {...}}, "report_layer": {...}}: the names are plain
// identifiers.
std::string stand_ins_json(const std::map<std::string, int32_t>& day, const std::map<std::string, int32_t>& player) {
    std::map<std::string, int32_t> model_day;
    std::map<std::string, int32_t> report_layer;
    for (const auto& [name, count] : day) (answered_by_report_layer(name) ? report_layer : model_day)[name] = count;
    const auto object = [](const std::map<std::string, int32_t>& calls) {
        std::string text = "{";
        for (const auto& [name, count] : calls) {
            if (text.size() > 1) text += ", ";
            text += "\"" + name + "\": " + std::to_string(count);
        }
        return text + "}";
    };
    return "{\"stand_ins\": {\"day\": " + object(model_day) + ", \"player\": " + object(player) +
           "}, \"report_layer\": " + object(report_layer) + "}";
}

// The value at the share (0..1) of the sorted values, the nearest rank; 0 without values.
double at_share(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) return 0.0;
    const auto rank = static_cast<size_t>(std::lround(share * static_cast<double>(sorted.size() - 1)));
    return sorted[std::min(rank, sorted.size() - 1)];
}

// The mean of the first count of the sorted values (fewer when there are fewer).
double mean_of_first(const std::vector<double>& sorted, size_t count) {
    const size_t n = std::min(count, sorted.size());
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) sum += sorted[i];
    return n > 0 ? sum / static_cast<double>(n) : 0.0;
}

// {...}: what the top league's rostered players' ratings expect.
std::string talent_figures(DATABASE& database, const LEAGUE& league) {
    std::vector<double> home_runs, averages, eras;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        PLAYER* player = database.players.get_as<PLAYER>(i);
        if (player == nullptr || player->retired != 0 || player->team_id == 0 || player->league_id != league.league_id)
            continue;
        if (player->position == POSITION_PITCHER) {
            pitching_line line;
            compute_expected_pitching_stats(player->ratings.true_ratings.pitching_ratings_overall, player->ratings,
                                            player->get_rating_profile(), 550, false, false, 0.3, line);
            eras.push_back(line.era);
        } else {
            BATTING_RATINGS block = player->ratings.true_ratings.batting_ratings_overall;
            batting_line line;
            compute_expected_batting_stats(block, player->ratings, 550, false, line);
            home_runs.push_back(line.home_runs);
            averages.push_back(line.avg);
        }
    }
    std::sort(eras.begin(), eras.end());
    std::sort(home_runs.begin(), home_runs.end(), std::greater<>());
    std::sort(averages.begin(), averages.end(), std::greater<>());
    char text[640];
    std::snprintf(text, sizeof text,
                  "{\"hitters\": %zu, \"hr_p50\": %.1f, \"hr_p90\": %.1f, \"hr_p99\": %.1f, "
                  "\"hr_best5\": %.1f, \"hr_best\": %.1f, \"avg_p90\": %.4f, \"avg_best5\": %.4f, "
                  "\"pitchers\": %zu, \"era_p10\": %.2f, \"era_p50\": %.2f, \"era_best5\": %.2f, "
                  "\"era_best\": %.2f}",
                  home_runs.size(), at_share(home_runs, 0.5), at_share(home_runs, 0.1), at_share(home_runs, 0.01),
                  mean_of_first(home_runs, 5), home_runs.empty() ? 0.0 : home_runs.front(), at_share(averages, 0.1),
                  mean_of_first(averages, 5), eras.size(), at_share(eras, 0.1), at_share(eras, 0.5),
                  mean_of_first(eras, 5), eras.empty() ? 0.0 : eras.front());
    return text;
}

// The season's object with its time by phase (day_phase_clock.h) added as its last key:
// "phases": {"games": s, "free_agency": s, ...}, the phases adding up to the season's seconds_total.
std::string with_phases(const std::string& season_object) {
    std::string phases = "{";
    for (int32_t p = 0; p < DAY_PHASE_COUNT; ++p) {
        const auto phase = static_cast<DAY_PHASE>(p);
        char figure[64];
        std::snprintf(figure, sizeof figure, "%s\"%s\": %.3f", p == 0 ? "" : ", ", day_phase_name(phase),
                      day_phase_seconds(phase));
        phases += figure;
    }
    return season_object.substr(0, season_object.size() - 1) + ", \"phases\": " + phases + "}}";
}

// The season's object with the talent figures added as its last key.
std::string with_talent(const std::string& season_object, DATABASE& database, const LEAGUE& league) {
    return season_object.substr(0, season_object.size() - 1) + ", \"talent\": " + talent_figures(database, league) +
           "}";
}

using CLOCK = std::chrono::steady_clock;

double seconds_since(CLOCK::time_point start) {
    return std::chrono::duration<double>(CLOCK::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    // As the program does at start-up.
    start_heap_huge_pages();
    const OPTIONS options = parse_options(argc, argv);
    std::optional<season_measures::LEAGUE_TOTALS_LINE> totals;
    if (!options.league_totals_file.empty()) {
        std::string error;
        totals = season_measures::read_league_totals_file(options.league_totals_file, error);
        if (!totals) {
            std::fprintf(stderr, "season_bench: %s\n", error.c_str());
            return 2;
        }
    }

    season_measures::BENCH_WORLD_SETTINGS settings;
    settings.seed = options.seed;
    settings.teams = options.teams;
    settings.keep_dir = options.keep_dir;
    settings.preset = options.preset;
    std::string error;
    std::unique_ptr<season_measures::BENCH_WORLD> world = season_measures::create_bench_world(settings, error);
    if (world == nullptr) {
        std::fprintf(stderr, "season_bench: the world could not be created: %s\n", error.c_str());
        return 1;
    }
    if (totals) world->set_top_league_totals(*totals);
    if (options.designated_hitters >= 0) world->set_top_league_designated_hitters(options.designated_hitters);
    if (options.talent) {
        std::printf("{\"talent\": %s}\n", talent_figures(world->database(), world->top_league()).c_str());
        return 0;
    }

    if (options.games_only > 0) {
        season_measures::GAMES_ONLY_RESULT result;
        if (!world->play_games_only(options.games_only, result, error)) {
            std::fprintf(stderr, "season_bench: the games could not be played: %s\n", error.c_str());
            return 1;
        }
        std::printf("%s\n", season_measures::games_only_json(result, peak_rss_mb()).c_str());
        return result.games == options.games_only ? 0 : 1;
    }

    // Only the seasons' calls are counted.
    day_services().stand_in_calls.clear();
    player_services().stand_in_calls.clear();
    for (int32_t season = 1; season <= options.seasons; ++season) {
        const CLOCK::time_point start = CLOCK::now();
        const double cpu_at_start = cpu_seconds_used();
        season_measures::SEASON_RUN run;
        start_day_phase_clock();
        if (!world->simulate_season(run, error)) {
            std::fprintf(stderr, "season_bench: season %d stopped: %s\n", season, error.c_str());
            return 1;
        }
        stop_day_phase_clock();
        run.seconds_total = seconds_since(start);
        run.cpu_seconds = cpu_seconds_used() - cpu_at_start;
        run.peak_rss_mb = peak_rss_mb();
        run.heap_in_use_mb = season_measures::heap_in_use_mb();
        run.heap_free_mb = season_measures::heap_free_mb();
        run.rss_mb = season_measures::rss_mb();
        if (options.census) run.census = season_measures::take_census(world->database());
        run.season = season;
        std::string line = with_phases(season_measures::season_json(run));
        if (options.talent_each_season) line = with_talent(line, world->database(), world->top_league());
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        if (!options.keep_dir.empty() && !world->save(error)) {
            std::fprintf(stderr, "season_bench: the world could not be saved: %s\n", error.c_str());
            return 1;
        }
    }
    if (options.stand_ins)
        std::printf("%s\n", stand_ins_json(day_services().stand_in_calls, player_services().stand_in_calls).c_str());
    return 0;
}
