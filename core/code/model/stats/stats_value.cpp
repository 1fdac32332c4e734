// The statistical part of a player's values, its blend with a rating-based value, and the season performance.
#include "model/stats/stats_value.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/league/league.h"
#include "model/player/expected_stats.h"
#include "model/player/player.h"
#include "model/stats/player_stats_support.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "model/world/world_services.h"
#include "mytools/enum_codes.h"
#include "mytools/prefetch.h"
#include "mytools/number_helpers.h"

namespace {

constexpr int32_t LEVELS_VALUED = 7;
// Column of the par values: the fielding positions 2..9, starters and relievers.
constexpr int32_t PAR_STARTER = PITCHER_ROLE_STARTER;
constexpr int32_t PAR_RELIEVER = PITCHER_ROLE_RELIEVER;

// How many lines ahead of the one being read the walk below asks for a line's keys.
constexpr int32_t KEYS_ASK_AHEAD = 4;

// The overall lines of the three valued seasons (year, year - 1, year - 2; a season year of 0 takes every
// year, as a sum's filter does) gathered in one walk of the list, in its order: the levels each season has a
// line at, as PLAYER::season_line_levels gives them, and for a season and level the sum that
// PLAYER::sum_batting_stats or sum_pitching_stats of that season and level makes.
template <typename LINE>
class VALUED_SEASON_LINES {
public:
    struct ENTRY {
        int32_t season;  // 0 this year, 1 the last, 2 the one before
        int32_t level;
        const LINE* line;
    };

    VALUED_SEASON_LINES(const PTRARRAY& lines, int32_t year, std::vector<ENTRY>& scratch)
        : entries_(scratch) {
        entries_.clear();
        const int32_t count = lines.get_count();
        for (int32_t i = 0; i < count; ++i) {
            // A long career's lines lie apart in memory: each line's keys are asked for a few lines ahead.
            if (i + KEYS_ASK_AHEAD < count)
                if (const LINE* ahead = lines.get_as<LINE>(i + KEYS_ASK_AHEAD))
                    ask_for_lines(ahead, static_cast<size_t>(reinterpret_cast<const char*>(&ahead->split_id + 1) -
                                                             reinterpret_cast<const char*>(ahead)));
            const LINE* line = lines.get_as<LINE>(i);
            if (line == nullptr || !stats_support::split_matches(STATS_SPLIT_OVERALL, line->split_id))
                continue;
            for (int32_t n = 0; n < 3; ++n) {
                const int32_t season_year = year - n;
                if (season_year != 0 && line->year != season_year) continue;
                if (line->level_id > 0 && line->level_id < 32) levels_[n] |= 1u << line->level_id;
                if (line->level_id >= 1 && line->level_id <= LEVELS_VALUED)
                    entries_.push_back({n, static_cast<int32_t>(line->level_id), line});
            }
        }
    }

    uint32_t levels(int32_t season) const { return levels_[season]; }

    template <typename TOTAL>
    void sum(int32_t season, int32_t level, TOTAL& total) const {
        total = TOTAL();
        for (const ENTRY& entry : entries_)
            if (entry.season == season && entry.level == level) stats_support::add_line(total, *entry.line);
    }

private:
    std::vector<ENTRY>& entries_;
    uint32_t levels_[3] = {};
};

int32_t loaded_world_year() {
    if (lookups().world() == nullptr) return 0;
    return lookups().world()->current_date.year;
}

// The player's league (his last one when he has none), or its parent.
LEAGUE* find_player_league(const PLAYER& player) {
    const int32_t id = player.league_id > 0 ? player.league_id : player.last_league_id;
    if (id <= 0) return nullptr;
    return lookups().parent_league(id);
}

// The league's average value at the par column; the level's default (scaled
// for relievers) when the league is missing or has no average there yet.
int32_t get_par(int32_t league_id, int32_t column, int32_t level, bool reliever) {
    const LEAGUE* league = lookup_league(league_id);
    if (league != nullptr && column >= 0 && column < LEAGUE_RATING_LEVEL_GROUPS) {
        const int32_t par = league->position_rating_levels[0][column];
        if (par > 0) return par;
    }
    const int32_t par = STATS_VALUE_DEFAULT_PAR[std::clamp(level, 1, LEVELS_VALUED)];
    return reliever ? round_to_int(par * 0.7) : par;
}

// One level's value: the par moved by the run rate r (percent, -50..100).
int32_t level_value(int32_t par, double r) {
    const int32_t g = round_to_int(0.75 * par);
    return round_to_int(g + r * g / 100);
}

// Sums the per-level values weighted by their playing time.
int32_t weigh_levels(const double (&time)[LEVELS_VALUED + 1], const int32_t (&values)[LEVELS_VALUED + 1],
                     double total) {
    if (total <= 0) return 0;
    int32_t sum = 0;
    for (int32_t level = 1; level <= LEVELS_VALUED; ++level) {
        if (time[level] > 0) sum += round_to_int(values[level] * time[level] / total);
    }
    return sum;
}

// The world's four evaluation weights, normalised and written back into the
// world (the defaults without a world).
void load_evaluation_weights(int32_t (&weights)[4]) {
    uint8_t normalised[4] = {40, 15, 5, 40};
    WORLD* world = lookups().world();
    if (world != nullptr) {
        normalised[0] = world->current_year_stats_weight;
        normalised[1] = world->previous_year_stats_weight;
        normalised[2] = world->two_years_ago_stats_weight;
        normalised[3] = world->ratings_weight;
        normalise_stats_weights(normalised);
        world->current_year_stats_weight = normalised[0];
        world->previous_year_stats_weight = normalised[1];
        world->two_years_ago_stats_weight = normalised[2];
        world->ratings_weight = normalised[3];
    }
    for (int32_t i = 0; i < 4; ++i) weights[i] = normalised[i];
}

PARK_FACTORS get_home_park_factors(int32_t team_id) {
    const TEAM* team = lookups().team(team_id);
    const PARK* park = team != nullptr ? lookups().park(team->park_id) : nullptr;
    return park != nullptr ? park_factors_of(*park) : PARK_FACTORS();
}

}  // namespace

STATS_VALUE_SEASON get_stats_value_season(const LEAGUE* league, int32_t world_year_now) {
    STATS_VALUE_SEASON season;
    if (league == nullptr) {
        season.base_year = world_year_now;
        return season;
    }
    season.base_year = league->season_year;
    if (league->league_state <= 1) --season.base_year;
    season.required_pa = 3 * league->rules_schedule_games_per_team;
    season.required_innings = league->rules_schedule_games_per_team;
    return season;
}

void normalise_stats_weights(uint8_t (&weights)[4]) {
    if (weights[0] + weights[1] + weights[2] + weights[3] == 0) {
        weights[0] = 40;
        weights[1] = 15;
        weights[2] = 5;
        weights[3] = 40;
        return;
    }
    normalise_evaluation_weights(weights[0], weights[1], weights[2], weights[3]);
}

double batting_runs_estimate(const BATTING_STATS& total) {
    const double a = total.avg;
    const double o = total.obp;
    const double s = total.slg;
    if (a >= 1) return 0.0;
    const double per_650 =
        (((1 - o) * s / (1 - a) + 3.0628571428571427) * ((o + 2.64) / 9 / (6.36 - o)) - 0.18857142857142858) *
            4131 +
        20.365388352373227;
    return per_650 * total.pa / 650 + (total.sb - 2 * total.cs) * 0.3;
}

double season_performance_points(double obp, double slg, double league_ops) {
    return std::clamp((obp + slg - league_ops) * 75, -25.0, 25.0);
}

double shrink_season_performance(double c) {
    if (std::fabs(c) <= 3) return 0.0;
    return c > 3 ? c - 3 : c + 3;
}

int32_t PLAYER::compute_stats_value(int32_t value, bool force, bool batting_slot) {
    uint8_t& ready = batting_slot ? stats_value_done : stats_value_pitching_done;
    int16_t& slot = batting_slot ? values.stats_value : values.stats_value_pitching;
    if (!force && ready != 0) return round_to_int(slot + value * (100 - values.stats_mod) / 100.0);
    ready = 1;

    STATS_VALUE_SEASON season = get_stats_value_season(find_player_league(*this), loaded_world_year());
    int32_t weights[4] = {};
    load_evaluation_weights(weights);

    const bool pitcher = position == POSITION_PITCHER;
    bool reliever = false;
    if (pitcher) {
        const int32_t grade = get_starter_grade(0, !batting_slot);
        if (grade < 3) {
            season.required_innings = round_to_int(0.75 * season.required_innings);
            reliever = batting_slot;
        }
    }
    int32_t batting_column = 0;
    if (!pitcher) {
        batting_column = get_best_position();
        if (batting_column == POSITION_DESIGNATED_HITTER) batting_column = POSITION_FIRST_BASE;
    }

    thread_local std::vector<VALUED_SEASON_LINES<BASIC_PITCHING_STATS>::ENTRY> pitching_scratch;
    thread_local std::vector<VALUED_SEASON_LINES<BASIC_BATTING_STATS>::ENTRY> batting_scratch;
    const PLAYER_STATS_LISTS& lists = this->lists();
    const VALUED_SEASON_LINES<BASIC_PITCHING_STATS> pitching_lines(
        pitcher ? lists.season_pitching_lines : NO_STATS_LISTS.season_pitching_lines, season.base_year,
        pitching_scratch);
    const VALUED_SEASON_LINES<BASIC_BATTING_STATS> batting_lines(
        pitcher ? NO_STATS_LISTS.season_batting_lines : lists.season_batting_lines, season.base_year,
        batting_scratch);
    int32_t season_values[3] = {};
    // A level without a line of the season is not summed: its sum is empty. The scratch totals are left as
    // the valuation's last sum leaves them, that sum made when its level was passed over.
    bool last_passed_over = false;
    int32_t last_season = 0;
    for (int32_t n = 0; n < 3; ++n) {
        if (weights[n] <= 0) continue;
        const uint32_t levels = pitcher ? pitching_lines.levels(n) : batting_lines.levels(n);
        double time[LEVELS_VALUED + 1] = {};
        int32_t level_values[LEVELS_VALUED + 1] = {};
        double total_time = 0.0;
        for (int32_t level = 1; level <= LEVELS_VALUED; ++level) {
            last_passed_over = (levels & (1u << level)) == 0;
            last_season = n;
            if (last_passed_over) continue;
            if (pitcher) {
                pitching_lines.sum(n, level, pitching_stats());
                const PITCHING_STATS& p = pitching_stats();
                if (p.ip < 1) continue;
                const double innings = p.ip + p.ipf * 0.3333;
                double vorp = p.vorp;
                if (vorp == 0) vorp = (p.ipf * 0.333 + p.ip) / 9 * (5.2 - p.era);
                const double r = std::clamp(vorp / innings * 230, -50.0, 100.0);
                const int32_t par =
                    get_par(p.league_id, reliever ? PAR_RELIEVER : PAR_STARTER, level, reliever);
                time[level] = innings;
                level_values[level] = level_value(par, r);
                total_time += innings;
            } else {
                batting_lines.sum(n, level, batting_stats());
                const BATTING_STATS& b = batting_stats();
                if (b.pa <= 0) continue;
                double vorp = b.vorp;
                if (vorp == 0) vorp = batting_runs_estimate(b);
                const double r = std::clamp(vorp / b.pa * 600, -50.0, 100.0);
                const int32_t par = get_par(b.league_id, batting_column, level, false);
                time[level] = b.pa;
                level_values[level] = level_value(par, r);
                total_time += b.pa;
            }
        }
        season_values[n] = weigh_levels(time, level_values, total_time);

        const double required = pitcher ? season.required_innings : season.required_pa;
        if (required > 0 && total_time < required) {
            const int32_t moved = round_to_int((100 - total_time * 100 / required) * weights[n] / 100);
            weights[n] -= moved;
            weights[n == 2 ? 3 : n + 1] += moved;
        }
    }

    if (last_passed_over) {
        if (pitcher)
            pitching_lines.sum(last_season, LEVELS_VALUED, pitching_stats());
        else
            batting_lines.sum(last_season, LEVELS_VALUED, batting_stats());
    }

    values.stats_mod = static_cast<int16_t>(weights[0] + weights[1] + weights[2]);
    int32_t parts = 0;
    for (int32_t n = 0; n < 3; ++n) parts += round_to_int(season_values[n] * weights[n] / 100.0);
    slot = static_cast<int16_t>(std::clamp(round_to_int(1.1 * parts), -32768, 32767));
    return round_to_int(slot + value * (100 - values.stats_mod) / 100.0);
}

void PLAYER::rerate_stats_values() {
    (void)compute_stats_value(0, true, true);
    if (position == POSITION_PITCHER) {
        (void)compute_stats_value(0, true, false);
        return;
    }
    // A hitter's two parts are made alike, from his batting lines, the only difference being the slot written:
    // the second is the first's copy (the weights' share, the scratch totals and the settled position are
    // what a second computation would leave).
    values.stats_value_pitching = values.stats_value;
    stats_value_pitching_done = 1;
}

namespace {

// A season's performance points and the qualifying shares they are weighed by.
struct PERFORMANCE_SUM {
    double share = 0.0;
    double points = 0.0;
    double performance() const { return share > 1 ? points / share : points; }
};

// The season performance of the seasons year, year - 1, ... (years of them) at the level (0: all), in one walk
// back from the newest batting line: each season's sum is the one a walk of its own would make, its lines
// taken up to the first line of an earlier season. The best position is asked for at the first line counted;
// its asking may settle a missing position, which the later seasons' lines are neutralised with.
template <int32_t YEARS>
void sum_season_performance(PLAYER& player, int32_t year, int32_t level, PERFORMANCE_SUM (&sums)[YEARS]) {
    const PTRARRAY& lines = player.lists().season_batting_lines;
    PLAYER_PROFILE profiles[YEARS];
    profiles[0] = player.get_rating_profile();
    for (int32_t k = 1; k < YEARS; ++k) profiles[k] = profiles[0];
    int32_t best = -1;
    // The league and the home park of the last line's: a season's lines are mostly one club's.
    int32_t league_id = 0;
    const LEAGUE* league = nullptr;
    bool league_read = false;
    int32_t park_team_id = 0;
    PARK_FACTORS park;
    bool park_read = false;
    int32_t open = YEARS;  // the seasons before this one are closed: a line of an earlier season was met
    int32_t first_open = 0;
    for (int32_t i = lines.get_count() - 1; i >= 0; --i) {
        const BASIC_BATTING_STATS* record = lines.get_as<const BASIC_BATTING_STATS>(i);
        if (record == nullptr) continue;
        while (first_open < open && record->year < year - first_open) ++first_open;
        if (first_open == open) break;
        const int32_t k = year - record->year;
        if (k < first_open || k >= YEARS) continue;
        if (record->split_id != STATS_SPLIT_OVERALL && record->split_id != 0) continue;
        if (level != 0 && record->level_id != level) continue;

        if (!league_read || record->league_id != league_id) {
            league_id = record->league_id;
            league = lookup_league(league_id);
            league_read = true;
        }
        if (best < 0) {
            best = player.get_best_position();
            for (int32_t later = k + 1; later < YEARS; ++later) profiles[later] = player.get_rating_profile();
        }
        double league_ops = 0.0;
        if (league != nullptr && best >= 0 && best < LEAGUE_SEASON_BATTING_TOTALS) {
            league_ops = league->season_batting_totals[best].ops;
        }
        if (league_ops == 0) league_ops = 0.74;

        batting_line line;
        line.at_bats = record->ab;
        line.hits = record->h;
        line.doubles = record->d;
        line.triples = record->t;
        line.home_runs = record->hr;
        line.walks = record->bb;
        line.strikeouts = record->k;
        line.hit_by_pitch = record->hp;
        line.plate_appearances = record->ab + record->bb + record->hp + record->sf;
        if (!park_read || record->team_id != park_team_id) {
            park_team_id = record->team_id;
            park = get_home_park_factors(park_team_id);
            park_read = true;
        }
        neutralize_batting_line(line, park, profiles[k]);

        const int32_t required =
            league != nullptr ? round_to_int(3.1 * league->rules_schedule_games_per_team) : 502;
        if (required <= 0) continue;
        const double share = static_cast<double>(record->pa) / required;
        sums[k].share += share;
        sums[k].points += season_performance_points(line.obp, line.slg, league_ops) * std::min(share, 1.0);
    }
}

}  // namespace

double PLAYER::compute_season_performance(int32_t year, int32_t level) {
    if (position == POSITION_PITCHER) return 0.0;
    PERFORMANCE_SUM sums[1];
    sum_season_performance(*this, year, level, sums);
    return sums[0].performance();
}

double PLAYER::get_current_season_performance() {
    const LEAGUE* league = find_player_league(*this);
    const int32_t year = league != nullptr ? league->season_year : loaded_world_year();
    return compute_season_performance(year, 0);
}

void PLAYER::update_season_performance() {
    const LEAGUE* league = find_player_league(*this);
    const int32_t year = league != nullptr ? league->season_year : loaded_world_year();
    if (position == POSITION_PITCHER) {
        values.season_performance = shrink_season_performance(0.0);
        return;
    }
    // This season's and the last, in one walk of the lines.
    PERFORMANCE_SUM sums[2];
    sum_season_performance(*this, year, 0, sums);
    const double c = (2 * sums[0].performance() + sums[1].performance()) / 3;
    values.season_performance = shrink_season_performance(c);
}
