// What the season benchmark measures: the world it runs, one season of it through the day driver, the
// figures of the top league's regular season, and the JSON lines it prints.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DATABASE;
class LEAGUE;

namespace season_measures {

// The eight league totals of a league's era: at bats, hits, doubles, triples, home runs, walks, hit
// batsmen and strikeouts.
struct LEAGUE_TOTALS_LINE {
    int32_t ab = 0;
    int32_t h = 0;
    int32_t d = 0;
    int32_t t = 0;
    int32_t hr = 0;
    int32_t bb = 0;
    int32_t hp = 0;
    int32_t k = 0;
    int32_t e = -1;   // the fielders' errors; -1: not given
    int32_t sb = -1;  // the stolen bases and the runners caught stealing; -1: not given
    int32_t cs = -1;
};

// One CSV line "ab,h,d,t,hr,bb,hp,k" of whole numbers that make a possible league (hits within at bats,
// extra-base hits within hits, balls in play left), the season's errors as a ninth where it has them, and
// then its stolen bases and caught stealing as a tenth and an eleventh where it has those too; nothing and
// the reason in error otherwise.
std::optional<LEAGUE_TOTALS_LINE> parse_league_totals(const std::string& line, std::string& error);
std::optional<LEAGUE_TOTALS_LINE> read_league_totals_file(const std::string& path, std::string& error);

// The rates a league's totals aim at.
struct TARGET_RATES {
    double avg = 0.0;
    double hr_per_ab = 0.0;
    double k_per_ab = 0.0;
    double bb_per_pa = 0.0;
    double hbp_per_pa = 0.0;
    double babip = 0.0;
};
TARGET_RATES target_rates(const LEAGUE& league);

// The figures of a league's regular season, summed from its players' season lines and its teams' game
// results.
struct LEAGUE_SEASON_FIGURES {
    int32_t teams = 0;
    int64_t team_games = 0;  // games played, counted once for each team
    double avg = 0.0, obp = 0.0, slg = 0.0;
    double hr_per_ab = 0.0, k_per_ab = 0.0, bb_per_pa = 0.0, hbp_per_pa = 0.0, babip = 0.0;
    double runs_per_game = 0.0;  // per team and game
    double era = 0.0;
    double sb_per_game = 0.0, sb_success_pct = 0.0;
    // Steal attempts (steals and caught stealing) per time on first (singles, walks, hit batters), and the
    // true speed and stealing ratings of the runners, each hitter weighted by his times on first: whether
    // more steals come of more eager calls or of faster runners.
    double steal_attempts_per_first = 0.0, runners_speed = 0.0, runners_stealing = 0.0;
    double errors_per_game = 0.0, fielding_pct = 0.0, double_plays_per_game = 0.0;
    // Every double play the clubs' fielders turned (on grounders, on caught balls, on steals, on bunts) per
    // team game, as a league's team totals count them; double_plays_per_game counts the grounders' alone.
    double double_plays_turned_per_game = 0.0;
    // How the batting events become runs: the extra-base hits per at bat, the grounded-into double plays,
    // sacrifices, wild pitches, balks and passed balls per team game, and the share of runs unearned.
    double doubles_per_ab = 0.0, triples_per_ab = 0.0, gdp_per_game = 0.0, sf_per_game = 0.0, sh_per_game = 0.0;
    double wild_pitches_per_game = 0.0, balks_per_game = 0.0, passed_balls_per_game = 0.0, unearned_run_share = 0.0;
    double innings_per_start = 0.0, pitchers_per_game = 0.0, complete_games_pct = 0.0;
    double pythagorean_win_error = 0.0, team_win_pct_sd = 0.0;
    double qualified_era_p10 = 0.0, qualified_era_median = 0.0, qualified_era_p90 = 0.0;
    double qualified_k9_median = 0.0;
    double qualified_avg_p10 = 0.0, qualified_avg_median = 0.0, qualified_avg_p90 = 0.0;
    int32_t max_hr = 0;
    // The leaders and the tails: qualified pitchers have an inning per team game, qualified hitters 3.1
    // plate appearances.
    int32_t qualified_pitchers = 0, qualified_hitters = 0;
    double era_leader = 0.0;  // the lowest qualified ERA
    int32_t qualified_era_under_200 = 0, qualified_era_under_250 = 0;
    double qualified_k9_p10 = 0.0, qualified_k9_p90 = 0.0;
    // Innings per start of the qualified pitchers who started.
    double qualified_ip_per_start_p10 = 0.0, qualified_ip_per_start_median = 0.0,
           qualified_ip_per_start_p90 = 0.0;
    // Walks and home runs per nine innings of the qualified pitchers, and their starts at the tenth
    // percentile (how many of a rotation's pitchers make all their starts).
    double qualified_bb9_p10 = 0.0, qualified_bb9_median = 0.0, qualified_bb9_p90 = 0.0;
    double qualified_hr9_p10 = 0.0, qualified_hr9_median = 0.0, qualified_hr9_p90 = 0.0;
    double qualified_starts_p10 = 0.0;
    // Qualified pitchers with 30 starts or more: the rotations' pitchers who made nearly every turn.
    int32_t qualified_30_starts = 0;
    double batting_champion = 0.0;  // the highest qualified average
    int32_t hitters_40_hr = 0, hitters_48_hr = 0;
    double qualified_ops_p90 = 0.0;
    // Home runs per at bat that the ratings expect (the expected lines the plate appearances start from)
    // against what was hit: the hitters' (pitchers batting left out) weighted by their at bats, the
    // pitchers' by their outs. Where the two expectations stand apart from the league's rate, every
    // hitter's rate is lifted alike, the best with the rest.
    double hitters_expected_hr_per_ab = 0.0, hitters_hr_per_ab = 0.0, pitchers_expected_hr_per_ab = 0.0;
    // The best talent among the qualified players, from their true ratings at the season's end: the most home
    // runs over 550 at bats a qualified hitter's ratings expect, the lowest ERA a qualified pitcher's ratings
    // expect (balls in play at .300). A leader's figure beyond these is his season's luck.
    double best_expected_hr = 0.0, best_expected_era = 0.0;
    // The ERAs the qualified pitchers' ratings expect, by percentile: their talent's spread without the luck.
    double qualified_expected_era_p10 = 0.0, qualified_expected_era_p90 = 0.0;
    // Left-handed hitters among the ten qualified hitters whose ratings expect the most home runs, and the
    // most a hitter's overall power stands above his talent target (growth aims at the target).
    int32_t lefties_among_best_expected_hr = 0;
    // Qualified pitchers by their starter grade at the season's end (0..4; a starter below 4 pitches below
    // his ratings when he starts).
    int32_t qualified_by_starter_grade[5] = {};
    double qualified_era_by_starter_grade[5] = {};  // their mean ERA
    int32_t most_power_over_target = 0;
    int32_t best_team_wins = 0, worst_team_wins = 0;
    // Games in relief (games less starts) of one pitcher for one club: the most of the league, the mean of
    // each club's busiest reliever, and the relievers with 90 games or more.
    int32_t most_relief_games = 0;
    double busiest_reliever_mean = 0.0;
    int32_t relievers_90_games = 0;
    // The starts of each club's pitchers in the order of their starts, the club's most first, averaged over
    // the clubs (eight places), and the pitchers who started a game for a club, averaged likewise.
    double starts_by_rank[8] = {};
    double starters_used = 0.0;
    // The starters' injury proneness, each start weighing its pitcher's overall proneness at the season's end:
    // its mean, and the share of the starts made by durable pitchers (overall proneness 10 or less, whose
    // pitching injury chance is a quarter of the others' or less).
    double starts_proneness = 0.0;
    double durable_start_share = 0.0;
};

// The spread of the 2009 major leagues' qualified pitchers (162 innings), which the default league totals
// stand for: tools/pitching_quantiles.py computes it from the Baseball Databank's pitching lines.
struct REAL_PITCHING_SPREAD {
    double era_p10, era_median, era_p90;
    double k9_p10, k9_median, k9_p90;
    double ip_per_start_p10, ip_per_start_median, ip_per_start_p90;
};
inline constexpr REAL_PITCHING_SPREAD REAL_2009_PITCHING{2.85, 3.93, 4.73, 4.76, 6.98, 9.49, 5.76, 6.27, 6.86};

// Whether a season's leaders and tails look like a real season's (the best and worst of the major
// leagues of 1995-2014 at about 2009's level of play): the names of the checks it fails, empty when none.
std::vector<std::string> spread_faults(const LEAGUE_SEASON_FIGURES& figures);
LEAGUE_SEASON_FIGURES league_season_figures(DATABASE& database, const LEAGUE& league);

// One kind of record the world holds: how many there are and the bytes they take (the records' own
// sizes, the slots of the lists that hold them and the texts and tables they own).
struct CENSUS_KIND {
    std::string kind;
    int64_t count = 0;
    int64_t bytes = 0;
};
// Every kind of record of the loaded world, in a fixed order; the block pools' chunks (in use or
// free) come last.
std::vector<CENSUS_KIND> take_census(DATABASE& database);

// The heap the allocator has handed out and not had back, in megabytes (its own figures).
double heap_in_use_mb();
// What the heap holds free (its free blocks and its top, resident or not), in megabytes: beside the heap in
// use and the resident figures, it tells the allocator's slack from the program's own peak.
double heap_free_mb();
// The resident memory of the process now (the peak is getrusage's), in megabytes; 0 when unknown.
double rss_mb();

// One simulated season.
struct SEASON_RUN {
    int32_t season = 0;
    int32_t teams = 0;
    int64_t games = 0;               // games of every league and kind played
    int64_t plate_appearances = 0;   // of the regular-season and playoff games of every league
    int64_t pitches = 0;             // the same
    double seconds_games = 0.0;      // time inside the games
    double seconds_total = 0.0;      // the whole year, off-season included
    double cpu_seconds = 0.0;        // the processor time of that year (user and system), apart from waits
    double peak_rss_mb = 0.0;
    double heap_in_use_mb = 0.0;
    double heap_free_mb = 0.0;
    double rss_mb = 0.0;             // resident at the season's end
    LEAGUE_SEASON_FIGURES figures;   // the top league's regular season
    TARGET_RATES target;
    bool rosters_legal = false;      // every team's rosters legal on opening day
    int64_t players = 0;             // players in the world at the end, neither retired nor deleted
    // What the world did on its own during the season: storylines started and ended, players found in
    // the nations' pools by the clubs' scouts (no longer hidden), and players put on or taken off a
    // trading block.
    int64_t storylines_started = 0;
    int64_t storylines_ended = 0;
    int64_t discovered_abroad = 0;
    int64_t trading_block_changes = 0;
    // The top league's injuries of the regular season, each counted on the day it began: those of its
    // pitchers of 15 days or more, those of its starting pitchers (role starter), and their days.
    int64_t pitcher_injuries_15 = 0, starter_injuries_15 = 0, starter_injury_days = 0;
    // Empty unless asked for.
    std::vector<CENSUS_KIND> census;
};
std::string season_json(const SEASON_RUN& run);

struct GAMES_ONLY_RESULT {
    int32_t teams = 0;
    int64_t games = 0;
    int64_t plate_appearances = 0;
    int64_t pitches = 0;
    double seconds_games = 0.0;
};
std::string games_only_json(const GAMES_ONLY_RESULT& result, double peak_rss_mb);

struct BENCH_WORLD_SETTINGS {
    uint32_t seed = 1;
    int32_t teams = 0;     // teams of the top league; 0: the new-game default
    std::string keep_dir;  // where the world's league folder lives; empty: a temporary folder
    std::string preset;    // the folder of a preset game to start from; empty: a new fictional world
};

// A generated world loaded as the game's database, its top league and its day driver.
class BENCH_WORLD {
public:
    virtual ~BENCH_WORLD() = default;
    virtual DATABASE& database() = 0;
    virtual LEAGUE& top_league() = 0;
    // Replaces the top league's totals before its first season. Errors given set the league's error
    // modifiers of every position to the season's errors per ball in play over those the world's fielders
    // make with the modifiers at 1 (about 2009's): a league's batting totals do not hold its errors, which a
    // historical league's yearly adjustment takes into the same modifiers. Steals given set the league's
    // steal-attempt and steal-success modifiers the same way: the season's attempts a time a runner reached
    // first and its share of them stolen over the world's own with the modifiers at 1, as that adjustment
    // does with the era's.
    void set_top_league_totals(const LEAGUE_TOTALS_LINE& totals);
    // The first count sub-leagues of the top league play with the designated hitter, the others without
    // (the rule of a season whose totals the league is given).
    void set_top_league_designated_hitters(int32_t count);
    // From wherever the world stands, through the next opening day, the regular season and the playoffs of
    // the top league; false with the reason when the day driver stops or the season never ends.
    bool simulate_season(SEASON_RUN& run, std::string& error);
    // Through the days to the top league's opening day, then games games between its teams, each through
    // the unattended game runner; false with the reason when the day driver stops before the opening day.
    bool play_games_only(int64_t games, GAMES_ONLY_RESULT& result, std::string& error);
    bool save(std::string& error);

private:
    // What the last season left behind, for the next one's counts.
    struct ACTIVITY_STATE {
        bool known = false;
        int64_t storylines_started = 0;
        int64_t storylines_ended = 0;
        std::vector<uint8_t> trade_status;   // by place in the players list
        std::vector<uint32_t> looked_at;     // by place: the number of the last look that took him
        uint32_t look = 0;
        std::vector<int32_t> watched;          // places the last look saw active or on the block
        std::vector<int32_t> hidden_in_pools;  // ids of the hidden players in the nations' pools, sorted
    };
    ACTIVITY_STATE activity_;
    void count_activity(SEASON_RUN& run, bool first_day);
    // Days through the day driver until the top league's regular season is open.
    bool open_regular_season(std::string& error);
};

std::unique_ptr<BENCH_WORLD> create_bench_world(const BENCH_WORLD_SETTINGS& settings, std::string& error);

}  // namespace season_measures
