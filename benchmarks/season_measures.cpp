// The season benchmark's world, its seasons and its figures.
#include "season_measures.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "database/database.h"
#include "database/txt_file_cache.h"
#include "model/league/league.h"
#include "model/news/storyline_record_ongoing.h"
#include "model/news/storyline_records.h"
#include "model/player/expected_stats.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/retirement_year.h"
#include "model/scouting/scouting_set.h"
#include "model/staff/coach.h"
#include "model/stats/record_book.h"
#include "model/stats/statistics_lines.h"
#include "model/team/team.h"
#include "model/team/team_history.h"
#include "model/world/nation.h"
#include "model/world/scheduled_game.h"
#include "model/world/world.h"
#include "mytools/block_pool.h"
#include "mytools/enum_codes.h"
#include "mytools/pending_notice.h"
#include "news/storyline_engine.h"
#include "simulation/day/game_runner.h"
#include "simulation/day/world_day.h"

namespace season_measures {

namespace {

using CLOCK = std::chrono::steady_clock;

double ratio(double part, double whole) { return whole > 0.0 ? part / whole : 0.0; }

// The value at share q (0..1) of sorted values, interpolated between neighbours.
double quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0.0;
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto low = static_cast<size_t>(std::floor(at));
    const size_t high = std::min(low + 1, sorted.size() - 1);
    return sorted[low] + (sorted[high] - sorted[low]) * (at - static_cast<double>(low));
}

bool is_team_of(const TEAM* team, int32_t league_id) {
    return team != nullptr && team->allstar_team == 0 && team->league_id == league_id;
}

// Every number a JSON value can hold: a finite figure, else null.
std::string number(double value, int decimals) {
    if (!std::isfinite(value)) return "null";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

class JSON_LINE {
public:
    void add(const char* key, const std::string& value) {
        text_ += text_.empty() ? "{" : ",";
        text_ += '"';
        text_ += key;
        text_ += "\":";
        text_ += value;
    }
    void add(const char* key, double value, int decimals) { add(key, number(value, decimals)); }
    void add(const char* key, int64_t value) { add(key, std::to_string(value)); }
    std::string close() const { return text_.empty() ? "{}" : text_ + "}"; }

private:
    std::string text_;
};

// The games of the world's current date that have been played.
int64_t count_played_today(const WORLD& world) {
    const CALENDAR_DATE& today = world.current_date;
    int64_t played = 0;
    for (int32_t i = 0; i < world.scheduled_games.get_count(); ++i) {
        const auto* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game != nullptr && game->deleted == 0 && game->played != 0 && game->day == today.day &&
            game->month == today.month && game->year == today.year)
            ++played;
    }
    return played;
}

// Today's games that were not played, as "league: away at home" texts.
std::string unplayed_today(DATABASE& database, const WORLD& world) {
    const CALENDAR_DATE& today = world.current_date;
    std::string text;
    int32_t count = 0;
    for (int32_t i = 0; i < world.scheduled_games.get_count(); ++i) {
        const auto* game = world.scheduled_games.get_as<SCHEDULED_GAME>(i);
        if (game == nullptr || game->deleted != 0 || game->played != 0 || game->day != today.day ||
            game->month != today.month || game->year != today.year)
            continue;
        if (++count > 5) continue;
        const LEAGUE* league = database.get_league(game->league_id);
        const TEAM* away = database.get_team(game->away_team);
        const TEAM* home = database.get_team(game->home_team);
        text += std::string(count > 1 ? "; " : "") + (league != nullptr ? league->abbr.c_str() : "?") + ": " +
                (away != nullptr ? away->name.c_str() : "?") + " at " + (home != nullptr ? home->name.c_str() : "?");
    }
    if (count > 5) text += "; and " + std::to_string(count - 5) + " more";
    return count == 0 ? text : " (unplayed games: " + text + ")";
}

// A retired player's lists put away at a day's end (or let go of as the file holds them), at hand while the
// measures read them and put away again after, so that reading them leaves the world as it was.
class LISTS_AT_HAND {
public:
    LISTS_AT_HAND(DATABASE& database, PLAYER& player) : player_(player), put_away_(take_back(database, player)) {}
    ~LISTS_AT_HAND() {
        if (put_away_) player_.put_away_lists();
    }
    LISTS_AT_HAND(const LISTS_AT_HAND&) = delete;
    LISTS_AT_HAND& operator=(const LISTS_AT_HAND&) = delete;

private:
    static bool take_back(DATABASE& database, PLAYER& player) {
        if (!player.lists_on_file()) return player.take_back_lists();
        database.load_retired_player(&player);
        return player.stats_loaded != 0;
    }
    PLAYER& player_;
    bool put_away_;
};

// Whether a player retired before the year began, so that no line of his is of the year: the measures leave
// his lists where they are (paging in every retiree's lists would make the measure grow with the world's
// history). A retirement's year is that of the day he retired on: the new year's day after his last season,
// or (by hand) a day of the season he last played in.
bool retired_before(const PLAYER& player, int32_t year) {
    return player.retired != 0 && player_retirement_year(player) > 0 && player_retirement_year(player) < year;
}

// Plate appearances and pitches of the season lines of the year (regular season and playoffs) of every
// league.
void count_season_lines(DATABASE& database, int32_t year, int64_t& plate_appearances, int64_t& pitches) {
    plate_appearances = 0;
    pitches = 0;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        auto* player = database.players.get_as<PLAYER>(i);
        if (player == nullptr || retired_before(*player, year)) continue;
        const LISTS_AT_HAND at_hand(database, *player);
        for (int32_t j = 0; j < player->lists().season_pitching_lines.get_count(); ++j) {
            const auto* line = player->lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(j);
            if (line == nullptr || line->year != year) continue;
            if (line->split_id != STATS_SPLIT_OVERALL && line->split_id != STATS_SPLIT_PLAYOFFS) continue;
            plate_appearances += line->bf;
            pitches += line->pi;
        }
    }
}

}  // namespace

// --- League totals --------------------------------------------------------------------------------

std::optional<LEAGUE_TOTALS_LINE> parse_league_totals(const std::string& line, std::string& error) {
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    std::vector<int64_t> values;
    std::stringstream fields(text);
    std::string field;
    while (std::getline(fields, field, ',')) {
        size_t used = 0;
        long long value = -1;
        try {
            value = std::stoll(field, &used);
        } catch (...) {
            used = 0;
        }
        while (used < field.size() && field[used] == ' ') ++used;
        if (field.empty() || used != field.size() || value < 0 || value > 100000000) {
            error = "league totals: \"" + field + "\" is not a whole number from 0 to 100000000";
            return std::nullopt;
        }
        values.push_back(value);
    }
    if (values.size() != 8 && values.size() != 9 && values.size() != 11) {
        error = "league totals: expected the eight numbers ab,h,d,t,hr,bb,hp,k (and the errors, and then the "
                "stolen bases and caught stealing), found " +
                std::to_string(values.size());
        return std::nullopt;
    }
    LEAGUE_TOTALS_LINE totals;
    totals.ab = static_cast<int32_t>(values[0]);
    totals.h = static_cast<int32_t>(values[1]);
    totals.d = static_cast<int32_t>(values[2]);
    totals.t = static_cast<int32_t>(values[3]);
    totals.hr = static_cast<int32_t>(values[4]);
    totals.bb = static_cast<int32_t>(values[5]);
    totals.hp = static_cast<int32_t>(values[6]);
    totals.k = static_cast<int32_t>(values[7]);
    if (values.size() >= 9) totals.e = static_cast<int32_t>(values[8]);
    if (values.size() == 11) {
        totals.sb = static_cast<int32_t>(values[9]);
        totals.cs = static_cast<int32_t>(values[10]);
    }
    if (totals.ab <= 0 || totals.h > totals.ab || totals.d + totals.t + totals.hr > totals.h ||
        totals.ab - totals.hr - totals.k <= 0 || totals.h - totals.hr < 0) {
        error =
            "league totals: the numbers make no league (hits within at bats, extra-base hits within "
            "hits, balls in play left)";
        return std::nullopt;
    }
    return totals;
}

std::optional<LEAGUE_TOTALS_LINE> read_league_totals_file(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "league totals: cannot read \"" + path + "\"";
        return std::nullopt;
    }
    std::string line;
    std::getline(file, line);
    std::string rest;
    while (std::getline(file, rest)) {
        if (rest.find_first_not_of(" \r\n") != std::string::npos) {
            error = "league totals: \"" + path + "\" must hold one line";
            return std::nullopt;
        }
    }
    return parse_league_totals(line, error);
}

TARGET_RATES target_rates(const LEAGUE& league) {
    TARGET_RATES target;
    const double ab = league.league_totals_ab;
    const double pa = league.league_totals_pa;
    target.avg = ratio(league.league_totals_h, ab);
    target.hr_per_ab = ratio(league.league_totals_hr, ab);
    target.k_per_ab = ratio(league.league_totals_k, ab);
    target.bb_per_pa = ratio(league.league_totals_bb, pa);
    target.hbp_per_pa = ratio(league.league_totals_hp, pa);
    target.babip = league.league_totals_babip;
    return target;
}

void BENCH_WORLD::set_top_league_totals(const LEAGUE_TOTALS_LINE& totals) {
    LEAGUE& league = top_league();
    league.league_totals_ab = totals.ab;
    league.league_totals_h = totals.h;
    league.league_totals_d = totals.d;
    league.league_totals_t = totals.t;
    league.league_totals_hr = totals.hr;
    league.league_totals_bb = totals.bb;
    league.league_totals_hp = totals.hp;
    league.league_totals_k = totals.k;
    league.league_totals_pa = totals.ab + totals.bb + totals.hp;
    league.league_totals_babip =
        static_cast<double>(totals.h - totals.hr) / static_cast<double>(totals.ab - totals.hr - totals.k);
    if (totals.e < 0) return;
    // 2009's major leagues made 2,857 errors on 127,216 balls in play (at bats less strikeouts and home
    // runs), 0.588 a team game; the world's fielders make 0.578 at the 2009 totals with the modifiers at 1
    // (sixty seasons of the season check).
    constexpr double ERRORS_PER_BALL_IN_PLAY_AT_1 = 2857.0 / 127216.0 * (0.578 / 0.588);
    const double in_play = static_cast<double>(totals.ab) - totals.hr - totals.k;
    const double modifier = totals.e / in_play / ERRORS_PER_BALL_IN_PLAY_AT_1;
    league.league_totals_mod_e = modifier;
    for (int32_t position = 1; position <= 9; ++position) league.position_error_modifier[position] = modifier;
    if (totals.sb < 0 || totals.cs < 0) return;
    // The world's first season at the 2009 totals with the modifiers at 1 (six seeds of the season check):
    // 0.0811 steal attempts a time a runner reached first (a single, a walk or a hit batsman), 69.6% of them
    // stolen. Its managers steal as 2009's whatever the league's totals, so a season of few and often
    // caught steals (the 1950s and 1960s) ran more often and more safely than its real clubs did.
    constexpr double ATTEMPTS_PER_TIME_ON_FIRST_AT_1 = 0.0811;
    constexpr double SUCCESS_AT_1 = 0.696;
    const double times_on_first =
        static_cast<double>(totals.h) - totals.d - totals.t - totals.hr + totals.bb + totals.hp;
    const double attempts = static_cast<double>(totals.sb) + totals.cs;
    if (times_on_first <= 0 || attempts <= 0) return;
    league.engine_mod_sb_attempts = attempts / times_on_first / ATTEMPTS_PER_TIME_ON_FIRST_AT_1;
    league.engine_mod_sb_success = totals.sb / attempts / SUCCESS_AT_1;
}

void BENCH_WORLD::set_top_league_designated_hitters(int32_t count) {
    LEAGUE& league = top_league();
    for (int32_t i = 0; i < league.sub_leagues.get_count(); ++i) {
        SUB_LEAGUE* sub_league = league.get_sub_league(i);
        if (sub_league != nullptr) sub_league->designated_hitter = i < count ? 1 : 0;
    }
}

// --- The figures of a regular season ---------------------------------------------------------------

LEAGUE_SEASON_FIGURES league_season_figures(DATABASE& database, const LEAGUE& league) {
    LEAGUE_SEASON_FIGURES f;
    const int32_t league_id = league.league_id;
    const WORLD* world = database.world;

    // The teams' records and runs from their game results.
    std::vector<double> win_pcts;
    double pythagorean_error = 0.0;
    int64_t double_plays_turned = 0;
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        const auto* team = database.teams.get_as<TEAM>(i);
        if (!is_team_of(team, league_id)) continue;
        ++f.teams;
        const int32_t games = team->w + team->l;
        f.team_games += games;
        double_plays_turned += team->fielding_stats.dp;
        if (games > 0) win_pcts.push_back(static_cast<double>(team->w) / games);
        f.best_team_wins = f.teams == 1 ? team->w : std::max<int32_t>(f.best_team_wins, team->w);
        f.worst_team_wins = f.teams == 1 ? team->w : std::min<int32_t>(f.worst_team_wins, team->w);
        int64_t scored = 0;
        int64_t allowed = 0;
        for (int32_t g = 0; g < team->game_results.get_count(); ++g) {
            const auto* result = team->game_results.get_as<GAME_RESULT>(g);
            if (result == nullptr) continue;
            scored += result->runs_scored;
            allowed += result->runs_allowed;
        }
        if (scored + allowed > 0 && games > 0) {
            const double a = std::pow(static_cast<double>(scored), 1.83);
            const double b = std::pow(static_cast<double>(allowed), 1.83);
            pythagorean_error += std::fabs(team->w - games * a / (a + b));
        }
    }
    f.pythagorean_win_error = ratio(pythagorean_error, f.teams);
    if (!win_pcts.empty()) {
        double mean = 0.0;
        for (double p : win_pcts) mean += p;
        mean /= static_cast<double>(win_pcts.size());
        double squares = 0.0;
        for (double p : win_pcts) squares += (p - mean) * (p - mean);
        f.team_win_pct_sd = std::sqrt(squares / static_cast<double>(win_pcts.size()));
    }
    const double team_games = static_cast<double>(f.team_games);
    // A team game is one game of one team, so the league's games are half of them.
    const double per_team_game_qualifier = f.teams > 0 ? team_games / f.teams : 0.0;

    // The players' season lines of the league's regular season.
    int64_t ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, hp = 0, k = 0, sf = 0, r = 0, sb = 0, cs = 0;
    int64_t outs = 0, er = 0, cg = 0, gs = 0, pitcher_games = 0, dp = 0;
    int64_t po = 0, a = 0, e = 0;
    int64_t gdp = 0, sh = 0, runs_allowed = 0, wp = 0, bk = 0, pb = 0;
    int64_t starter_outs = 0, starts = 0;
    std::vector<double> qualified_era, qualified_k9, qualified_avg, qualified_ops, qualified_ip_per_start;
    std::vector<double> qualified_bb9, qualified_hr9, qualified_starts, qualified_expected_era;
    std::vector<std::pair<double, bool>> qualified_expected_hr;  // and whether he bats left
    double expected_batting_hr = 0.0, expected_pitching_hr = 0.0;
    int64_t fielder_ab = 0, fielder_hr = 0, expected_pitching_outs = 0;
    std::map<int32_t, int32_t> busiest_reliever;  // games in relief by club
    std::map<int32_t, std::vector<int32_t>> club_starts;  // each starter's starts, by club
    int64_t durable_starts = 0, starts_proneness = 0;
    int64_t times_on_first = 0;
    double runners_speed = 0.0, runners_stealing = 0.0;
    for (int32_t i = 0; i < database.players.get_count(); ++i) {
        auto* player = database.players.get_as<PLAYER>(i);
        if (player == nullptr || retired_before(*player, league.season_year)) continue;
        const LISTS_AT_HAND at_hand(database, *player);
        int32_t player_ab = 0, player_h = 0, player_pa = 0, player_hr = 0;
        int32_t player_bases = 0, player_on_base = 0, player_obp_divisor = 0, player_on_first = 0;
        int32_t player_outs = 0, player_er = 0, player_k = 0, player_gs = 0, player_bb = 0, player_hra = 0;
        for (int32_t j = 0; j < player->lists().season_batting_lines.get_count(); ++j) {
            const auto* line = player->lists().season_batting_lines.get_as<BASIC_BATTING_STATS>(j);
            if (line == nullptr || line->league_id != league_id || line->year != league.season_year ||
                (line->split_id != STATS_SPLIT_OVERALL && line->split_id != 0))
                continue;
            ab += line->ab;
            h += line->h;
            d += line->d;
            t += line->t;
            hr += line->hr;
            bb += line->bb;
            hp += line->hp;
            k += line->k;
            sf += line->sf;
            r += line->r;
            sb += line->sb;
            cs += line->cs;
            gdp += line->gdp;
            sh += line->sh;
            player_ab += line->ab;
            player_h += line->h;
            player_hr += line->hr;
            player_pa += line->pa;
            player_bases += line->h + line->d + 2 * line->t + 3 * line->hr;
            player_on_base += line->h + line->bb + line->hp;
            player_obp_divisor += line->ab + line->bb + line->hp + line->sf;
            player_on_first += line->h - line->d - line->t - line->hr + line->bb + line->hp;
        }
        if (player_on_first > 0) {
            const RUNNING_RATINGS& running = player->ratings.true_ratings.running_ratings;
            times_on_first += player_on_first;
            runners_speed += static_cast<double>(player_on_first) * running.speed;
            runners_stealing += static_cast<double>(player_on_first) * running.stealing;
        }
        for (int32_t j = 0; j < player->lists().season_pitching_lines.get_count(); ++j) {
            const auto* line = player->lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(j);
            if (line == nullptr || line->league_id != league_id || line->year != league.season_year ||
                (line->split_id != STATS_SPLIT_OVERALL && line->split_id != 0))
                continue;
            const int32_t line_outs = line->ip * 3 + line->ipf;
            outs += line_outs;
            er += line->er;
            cg += line->cg;
            gs += line->gs;
            dp += line->dp;
            runs_allowed += line->r;
            wp += line->wp;
            bk += line->bk;
            pitcher_games += line->g;
            player_outs += line_outs;
            player_er += line->er;
            player_k += line->k;
            player_gs += line->gs;
            player_bb += line->bb;
            player_hra += line->hra;
            const int32_t relief_games = line->g - line->gs;
            if (line->team_id != 0 && line->gs > 0) club_starts[line->team_id].push_back(line->gs);
            starts_proneness += static_cast<int64_t>(line->gs) * player->prone_overall;
            if (player->prone_overall <= 10) durable_starts += line->gs;
            if (line->team_id != 0 && relief_games > 0) {
                int32_t& busiest = busiest_reliever[line->team_id];
                busiest = std::max(busiest, relief_games);
                f.most_relief_games = std::max(f.most_relief_games, relief_games);
                if (relief_games >= 90) ++f.relievers_90_games;
            }
        }
        for (int32_t j = 0; j < player->lists().season_fielding_lines.get_count(); ++j) {
            const auto* line = player->lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(j);
            if (line == nullptr || line->league_id != league_id || line->year != league.season_year ||
                (line->split_id != STATS_SPLIT_OVERALL && line->split_id != 0))
                continue;
            po += line->po;
            a += line->a;
            e += line->e;
            pb += line->pb;
        }
        // The starts, one game line each, of regular-season games.
        for (int32_t j = 0; world != nullptr && j < player->lists().game_pitching_lines.get_count(); ++j) {
            const auto* line = player->lists().game_pitching_lines.get_as<BASIC_PITCHING_STATS>(j);
            if (line == nullptr || line->league_id != league_id || line->gs == 0 || line->game_id < 1)
                continue;
            const auto* game = world->scheduled_games.get_as<SCHEDULED_GAME>(line->game_id - 1);
            if (game == nullptr || game->game_type != GT_REGULAR) continue;
            ++starts;
            starter_outs += line->ip * 3 + line->ipf;
        }
        if (player_pa >= 3.1 * per_team_game_qualifier && player_ab > 0) {
            qualified_avg.push_back(static_cast<double>(player_h) / player_ab);
            qualified_ops.push_back(ratio(player_on_base, player_obp_divisor) +
                                    static_cast<double>(player_bases) / player_ab);
        }
        if (player_ab > 0 && player->position != POSITION_PITCHER) {
            BATTING_RATINGS block = player->ratings.true_ratings.batting_ratings_overall;
            batting_line expected;
            compute_expected_batting_stats(block, player->ratings, 550, false, expected);
            expected_batting_hr += expected.home_runs / 550.0 * player_ab;
            fielder_ab += player_ab;
            fielder_hr += player_hr;
            if (player_pa >= 3.1 * per_team_game_qualifier) {
                f.best_expected_hr = std::max(f.best_expected_hr, expected.home_runs);
                qualified_expected_hr.emplace_back(expected.home_runs, player->bats == 2);
            }
            f.most_power_over_target = std::max(f.most_power_over_target,
                                                block.power - player->ratings.initial_talent.batting.power);
        }
        if (player_outs > 0) {
            // Home runs do not depend on the league's average on balls in play.
            pitching_line expected;
            compute_expected_pitching_stats(player->ratings.true_ratings.pitching_ratings_overall, player->ratings,
                                            player->get_rating_profile(), 550, false, false, 0.3, expected);
            expected_pitching_hr += expected.home_runs / 550.0 * player_outs;
            expected_pitching_outs += player_outs;
            if (player_outs >= 3.0 * per_team_game_qualifier) {
                qualified_expected_era.push_back(expected.era);
                if (f.best_expected_era == 0.0 || expected.era < f.best_expected_era) f.best_expected_era = expected.era;
            }
        }
        f.max_hr = std::max(f.max_hr, player_hr);
        if (player_hr >= 40) ++f.hitters_40_hr;
        if (player_hr >= 48) ++f.hitters_48_hr;
        if (player_outs >= 3.0 * per_team_game_qualifier && player_outs > 0) {
            const double innings = player_outs / 3.0;
            qualified_era.push_back(9.0 * player_er / innings);
            qualified_k9.push_back(9.0 * player_k / innings);
            if (player_gs > 0) qualified_ip_per_start.push_back(innings / player_gs);
            qualified_bb9.push_back(9.0 * player_bb / innings);
            const int32_t grade = std::clamp(player->get_starter_grade(0, false), 0, 4);
            ++f.qualified_by_starter_grade[grade];
            f.qualified_era_by_starter_grade[grade] += 9.0 * player_er / innings;
            qualified_hr9.push_back(9.0 * player_hra / innings);
            qualified_starts.push_back(player_gs);
            if (player_gs >= 30) ++f.qualified_30_starts;
        }
    }
    const double pa = static_cast<double>(ab + bb + hp + sf);
    f.avg = ratio(h, ab);
    f.obp = ratio(h + bb + hp, pa);
    f.slg = ratio(h + d + 2.0 * t + 3.0 * hr, ab);
    f.hr_per_ab = ratio(hr, ab);
    f.k_per_ab = ratio(k, ab);
    f.bb_per_pa = ratio(bb, static_cast<double>(ab + bb + hp));
    f.hbp_per_pa = ratio(hp, static_cast<double>(ab + bb + hp));
    // As the league totals define it (no sacrifice flies), so that it compares with the target the engine
    // aims at.
    f.babip = ratio(h - hr, static_cast<double>(ab - k - hr));
    f.runs_per_game = ratio(r, team_games);
    f.era = ratio(27.0 * er, outs);
    f.sb_per_game = ratio(sb, team_games);
    f.sb_success_pct = 100.0 * ratio(sb, sb + cs);
    f.steal_attempts_per_first = ratio(sb + cs, times_on_first);
    f.runners_speed = ratio(runners_speed, times_on_first);
    f.runners_stealing = ratio(runners_stealing, times_on_first);
    f.errors_per_game = ratio(e, team_games);
    f.fielding_pct = ratio(po + a, po + a + e);
    f.double_plays_per_game = ratio(dp, team_games);
    f.double_plays_turned_per_game = ratio(double_plays_turned, team_games);
    f.doubles_per_ab = ratio(d, ab);
    f.triples_per_ab = ratio(t, ab);
    f.gdp_per_game = ratio(gdp, team_games);
    f.sf_per_game = ratio(sf, team_games);
    f.sh_per_game = ratio(sh, team_games);
    f.wild_pitches_per_game = ratio(wp, team_games);
    f.balks_per_game = ratio(bk, team_games);
    f.passed_balls_per_game = ratio(pb, team_games);
    f.unearned_run_share = runs_allowed > 0 ? 1.0 - ratio(er, runs_allowed) : 0.0;
    f.innings_per_start = starts > 0 ? starter_outs / 3.0 / starts : ratio(outs / 3.0, gs);
    f.pitchers_per_game = ratio(pitcher_games, team_games);
    f.complete_games_pct = 100.0 * ratio(cg, gs);
    int64_t busiest_sum = 0;
    for (const auto& [team, games] : busiest_reliever) busiest_sum += games;
    f.busiest_reliever_mean = ratio(busiest_sum, static_cast<double>(busiest_reliever.size()));
    for (auto& [team, starts_of_club] : club_starts) {
        std::sort(starts_of_club.begin(), starts_of_club.end(), std::greater<>());
        for (size_t rank = 0; rank < 8 && rank < starts_of_club.size(); ++rank)
            f.starts_by_rank[rank] += starts_of_club[rank];
        f.starters_used += static_cast<double>(starts_of_club.size());
    }
    if (!club_starts.empty()) {
        for (double& rank_starts : f.starts_by_rank) rank_starts /= static_cast<double>(club_starts.size());
        f.starters_used /= static_cast<double>(club_starts.size());
    }
    f.starts_proneness = ratio(starts_proneness, gs);
    f.durable_start_share = ratio(durable_starts, gs);
    std::sort(qualified_era.begin(), qualified_era.end());
    std::sort(qualified_k9.begin(), qualified_k9.end());
    std::sort(qualified_avg.begin(), qualified_avg.end());
    f.qualified_era_p10 = quantile(qualified_era, 0.1);
    f.qualified_era_median = quantile(qualified_era, 0.5);
    f.qualified_era_p90 = quantile(qualified_era, 0.9);
    f.qualified_k9_median = quantile(qualified_k9, 0.5);
    f.qualified_avg_p10 = quantile(qualified_avg, 0.1);
    f.qualified_avg_median = quantile(qualified_avg, 0.5);
    f.qualified_avg_p90 = quantile(qualified_avg, 0.9);
    std::sort(qualified_ops.begin(), qualified_ops.end());
    std::sort(qualified_ip_per_start.begin(), qualified_ip_per_start.end());
    f.qualified_pitchers = static_cast<int32_t>(qualified_era.size());
    f.qualified_hitters = static_cast<int32_t>(qualified_avg.size());
    f.era_leader = qualified_era.empty() ? 0.0 : qualified_era.front();
    for (double era : qualified_era) {
        if (era < 2.0) ++f.qualified_era_under_200;
        if (era < 2.5) ++f.qualified_era_under_250;
    }
    f.qualified_k9_p10 = quantile(qualified_k9, 0.1);
    f.qualified_k9_p90 = quantile(qualified_k9, 0.9);
    f.qualified_ip_per_start_p10 = quantile(qualified_ip_per_start, 0.1);
    f.qualified_ip_per_start_median = quantile(qualified_ip_per_start, 0.5);
    f.qualified_ip_per_start_p90 = quantile(qualified_ip_per_start, 0.9);
    std::sort(qualified_bb9.begin(), qualified_bb9.end());
    std::sort(qualified_hr9.begin(), qualified_hr9.end());
    std::sort(qualified_starts.begin(), qualified_starts.end());
    f.qualified_bb9_p10 = quantile(qualified_bb9, 0.1);
    f.qualified_bb9_median = quantile(qualified_bb9, 0.5);
    f.qualified_bb9_p90 = quantile(qualified_bb9, 0.9);
    f.qualified_hr9_p10 = quantile(qualified_hr9, 0.1);
    f.qualified_hr9_median = quantile(qualified_hr9, 0.5);
    f.qualified_hr9_p90 = quantile(qualified_hr9, 0.9);
    f.qualified_starts_p10 = quantile(qualified_starts, 0.1);
    for (int32_t grade = 0; grade < 5; ++grade)
        f.qualified_era_by_starter_grade[grade] =
            ratio(f.qualified_era_by_starter_grade[grade], f.qualified_by_starter_grade[grade]);
    std::sort(qualified_expected_era.begin(), qualified_expected_era.end());
    f.qualified_expected_era_p10 = quantile(qualified_expected_era, 0.1);
    f.qualified_expected_era_p90 = quantile(qualified_expected_era, 0.9);
    // The most expected home runs first; ties keep the players' order.
    std::stable_sort(qualified_expected_hr.begin(), qualified_expected_hr.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < qualified_expected_hr.size() && i < 10; ++i)
        if (qualified_expected_hr[i].second) ++f.lefties_among_best_expected_hr;
    f.batting_champion = qualified_avg.empty() ? 0.0 : qualified_avg.back();
    f.qualified_ops_p90 = quantile(qualified_ops, 0.9);
    f.hitters_expected_hr_per_ab = ratio(expected_batting_hr, static_cast<double>(fielder_ab));
    f.hitters_hr_per_ab = ratio(fielder_hr, fielder_ab);
    f.pitchers_expected_hr_per_ab = ratio(expected_pitching_hr, static_cast<double>(expected_pitching_outs));
    return f;
}

std::vector<std::string> spread_faults(const LEAGUE_SEASON_FIGURES& f) {
    std::vector<std::string> faults;
    const auto check = [&faults](bool holds, const char* name) {
        if (!holds) faults.emplace_back(name);
    };
    // Real ERA leaders of 1995-2014 ran from 1.63 to 2.77; no season had two qualified ERAs under 2.00.
    check(f.era_leader >= 1.60 && f.era_leader <= 2.90, "era_leader");
    check(f.qualified_era_under_200 <= 1, "qualified_era_under_200");
    // Batting champions of the same years hit about .335 to .380.
    check(f.batting_champion >= 0.320 && f.batting_champion <= 0.385, "batting_champion");
    // A season at 2009's home-run rate leads in the 40s; two at 48 or more is an extreme season already.
    check(f.max_hr >= 35 && f.max_hr <= 60, "max_hr");
    check(f.hitters_48_hr <= 2, "hitters_48_hr");
    // 2009: 103 wins at best, 59 at worst, the winning percentages' deviation about .069.
    check(f.best_team_wins <= 110, "best_team_wins");
    check(f.worst_team_wins >= 50, "worst_team_wins");
    check(f.team_win_pct_sd >= 0.055 && f.team_win_pct_sd <= 0.085, "team_win_pct_sd");
    // The qualified ERAs' tails within a tenth of 2009's.
    check(std::fabs(f.qualified_era_p10 / REAL_2009_PITCHING.era_p10 - 1.0) <= 0.1, "qualified_era_p10");
    check(std::fabs(f.qualified_era_p90 / REAL_2009_PITCHING.era_p90 - 1.0) <= 0.1, "qualified_era_p90");
    return faults;
}

// --- The census ---------------------------------------------------------------------------------

namespace {

// The kinds in the order they were first counted.
class CENSUS {
public:
    void add(const std::string& kind, int64_t count, int64_t bytes) {
        auto [at, fresh] = index_.try_emplace(kind, kinds_.size());
        if (fresh) kinds_.push_back({kind, 0, 0});
        kinds_[at->second].count += count;
        kinds_[at->second].bytes += bytes;
    }
    // The slots of a list (its buffer) go to "list slots" under the prefix.
    void add_slots(const std::string& prefix, const PTRARRAY& list) {
        add(prefix + "list slots", list.get_capacity() > 0 ? 1 : 0,
            static_cast<int64_t>(list.get_capacity()) * static_cast<int64_t>(sizeof(void*)));
    }
    // A list of records from the general allocator: each record as the allocator sized it.
    void add_heap_list(const std::string& kind, const std::string& prefix, const PTRARRAY& list) {
        int64_t bytes = 0;
        for (int32_t i = 0; i < list.get_count(); ++i)
            if (void* record = list.get(i)) bytes += static_cast<int64_t>(malloc_usable_size(record));
        add(kind, list.get_count(), bytes);
        add_list_slots(kind, prefix, list);
    }
    // A list of records of a block pool: each record a block of its class's size.
    template <typename RECORD>
    void add_pooled_list(const std::string& kind, const std::string& prefix, const PTRARRAY& list) {
        add(kind, list.get_count(), static_cast<int64_t>(list.get_count()) * static_cast<int64_t>(sizeof(RECORD)));
        add_list_slots(kind, prefix, list);
    }
    void add_text(const std::string& kind, const ZIRK_STRING& text) {
        add(kind, text.is_allocated() ? 1 : 0, text.get_capacity());
    }
    template <typename RECORD>
    void add_pool(const char* name) {
        const auto& pool = block_pool_of<RECORD>();
        // A block is the record's size, at least a pointer, rounded up to the record's alignment.
        const size_t align = std::max(alignof(RECORD), alignof(void*));
        const size_t block = (std::max(sizeof(RECORD), sizeof(void*)) + align - 1) / align * align;
        const auto chunk_bytes = static_cast<int64_t>(block * std::remove_reference_t<decltype(pool)>::BLOCKS_PER_CHUNK);
        add(std::string("pool chunks: ") + name, static_cast<int64_t>(pool.chunk_count()),
            static_cast<int64_t>(pool.chunk_count()) * chunk_bytes);
        add(std::string("pool blocks in use: ") + name, static_cast<int64_t>(pool.blocks_in_use()),
            static_cast<int64_t>(pool.blocks_in_use()) * static_cast<int64_t>(sizeof(RECORD)));
    }
    std::vector<CENSUS_KIND> take() { return std::move(kinds_); }

private:
    // The slots of a list of records go under the kind's own name ("<kind>: list slots"), so that each
    // byte is counted once and a growing list is told from the working lists.
    void add_list_slots(const std::string& kind, const std::string& /*prefix*/, const PTRARRAY& list) {
        add_slots(kind + ": ", list);
    }

    std::vector<CENSUS_KIND> kinds_;
    std::map<std::string, size_t> index_;
};

void count_player(CENSUS& census, const PLAYER& player) {
    const std::string prefix = player.retired != 0 ? "retired players: " : "players: ";
    census.add(prefix + "records", 1, static_cast<int64_t>(malloc_usable_size(const_cast<PLAYER*>(&player))));
    if (const PLAYER_STATS_LISTS* lists = player.find_lists_part())
        census.add(prefix + "lists parts", 1,
                   static_cast<int64_t>(malloc_usable_size(const_cast<PLAYER_STATS_LISTS*>(lists))));
    for (const ZIRK_STRING* text : {&player.historical_id, &player.club().historical_team_id,
                                    &player.club().extra_text, &player.club().injury_text})
        census.add_text(prefix + "texts", *text);
    census.add_pooled_list<BASIC_BATTING_STATS>(prefix + "season batting lines", prefix,
                                                player.lists().season_batting_lines);
    census.add_pooled_list<BASIC_PITCHING_STATS>(prefix + "season pitching lines", prefix,
                                                 player.lists().season_pitching_lines);
    census.add_pooled_list<BASIC_FIELDING_STATS>(prefix + "season fielding lines", prefix,
                                                 player.lists().season_fielding_lines);
    census.add_pooled_list<BASIC_BATTING_STATS>(prefix + "game batting lines", prefix,
                                                player.lists().game_batting_lines);
    census.add_pooled_list<BASIC_PITCHING_STATS>(prefix + "game pitching lines", prefix,
                                                 player.lists().game_pitching_lines);
    census.add_pooled_list<SHORT_BATTING_STATS>(prefix + "plate appearances", prefix, player.lists().at_bats);
    census.add_pooled_list<INDIVIDUAL_BATTING_STATS>(prefix + "batter-against-pitcher lines", prefix,
                                                     player.lists().individual_batting_lines);
    census.add(prefix + "batter-against-pitcher lookup",
               player.live().batter_vs_pitcher_index.entries.empty() ? 0 : 1,
               static_cast<int64_t>(player.live().batter_vs_pitcher_index.entries.capacity() *
                                    sizeof(BATTER_VS_PITCHER_SLOT)));
    for (const PTRARRAY* list :
         {&player.lists().real_batting_lines, &player.lists().neutralized_batting_lines})
        census.add_pooled_list<BASIC_BATTING_STATS>(prefix + "real and neutralized lines", prefix, *list);
    for (const PTRARRAY* list :
         {&player.lists().real_pitching_lines, &player.lists().neutralized_pitching_lines})
        census.add_pooled_list<BASIC_PITCHING_STATS>(prefix + "real and neutralized lines", prefix, *list);
    for (const PTRARRAY* list :
         {&player.lists().real_fielding_lines, &player.lists().neutralized_fielding_lines})
        census.add_pooled_list<BASIC_FIELDING_STATS>(prefix + "real and neutralized lines", prefix, *list);
    census.add_pooled_list<PLAYER_STREAK>(prefix + "streaks", prefix, player.lists().streaks);
    census.add_heap_list(prefix + "awards", prefix, player.lists().awards);
    census.add_heap_list(prefix + "league leader marks", prefix, player.lists().league_leaders);
    census.add_heap_list(prefix + "events", prefix, player.lists().events);
    census.add_heap_list(prefix + "scouting reports", prefix, player.club().scouting_reports);
    census.add_heap_list(prefix + "real fielding ratings", prefix, player.club().real_fielding_ratings);
    census.add_slots(prefix + "working ", player.live().game_work_list);
    if (player.has_put_away_lists())
        census.add(prefix + "put-away lists", 1, static_cast<int64_t>(player.put_away_bytes()));
    // (Asked only when he holds them: asking for them makes them.)
    if (player.has_stats_totals())
        census.add(prefix + "summed totals", 1,
                   static_cast<int64_t>(sizeof(BATTING_STATS) + sizeof(PITCHING_STATS) + sizeof(FIELDING_STATS)));
    if (const PLAYER_LIVE_PART* live = player.find_live_part())
        census.add(prefix + "live parts", 1,
                   static_cast<int64_t>(malloc_usable_size(const_cast<PLAYER_LIVE_PART*>(live))));
    if (const PLAYER_CLUB_PART* club = player.find_club_part())
        census.add(prefix + "club parts", 1,
                   static_cast<int64_t>(malloc_usable_size(const_cast<PLAYER_CLUB_PART*>(club))));
}

// What a list of season records owns beside the records themselves: their names and final rosters.
void count_season_record_parts(CENSUS& census, const std::string& kind, const PTRARRAY& seasons) {
    for (int32_t i = 0; i < seasons.get_count(); ++i) {
        const auto* season = seasons.get_as<TEAM_HISTORY>(i);
        if (season == nullptr) continue;
        for (const ZIRK_STRING* text : {&season->name, &season->nickname, &season->abbr})
            census.add_text(kind + " texts", *text);
        census.add(kind + " final rosters", season->final_roster.capacity() > 0 ? 1 : 0,
                   static_cast<int64_t>(season->final_roster.capacity() * sizeof(int32_t)));
    }
}

void count_team(CENSUS& census, const TEAM& team) {
    census.add("teams: records", 1, static_cast<int64_t>(malloc_usable_size(const_cast<TEAM*>(&team))));
    // (As they stand in memory: asking for a team's records takes back those put away.)
    census.add_heap_list("teams: histories", "teams: ", team.histories_in_memory());
    count_season_record_parts(census, "teams: histories:", team.histories_in_memory());
    if (team.has_put_away_histories())
        census.add("teams: put-away histories", 1, static_cast<int64_t>(team.put_away_histories_bytes()));
    census.add_pooled_list<GAME_RESULT>("teams: game results", "teams: ", team.game_results);
    census.add_heap_list("teams: scouting reports", "teams: ", team.scouting_reports);
    census.add_heap_list("teams: draft lists", "teams: ", team.draft_lists);
    census.add_slots("teams: working ", team.player_list);
    census.add_text("teams: the day's roster-move texts", team.players_received_text);
    census.add_text("teams: the day's roster-move texts", team.players_lost_text);
    for (const ZIRK_STRING& text : team.transaction_texts) census.add_text("teams: the day's transaction texts", text);
    for (int32_t category = 0; category < RECORD_BOOK_CATEGORIES; ++category) {
        for (int32_t kind = 0; kind < RECORD_BOOK_GAME_KINDS; ++kind) {
            if (const PTRARRAY* list = team.record_book.get_list(category, kind))
                census.add_pooled_list<RECORD_ENTRY>("teams: record book entries", "teams: ", *list);
        }
    }
}

void count_league(CENSUS& census, const LEAGUE& league) {
    census.add("leagues: records", 1, static_cast<int64_t>(malloc_usable_size(const_cast<LEAGUE*>(&league))));
    census.add_heap_list("leagues: histories", "leagues: ", league.histories);
    census.add_heap_list("leagues: accomplishments", "leagues: ", league.accomplishments);
    census.add_heap_list("leagues: history notes", "leagues: ", league.history_notes);
    census.add_heap_list("leagues: playoff fixtures", "leagues: ", league.playoff_fixtures);
    census.add_slots("leagues: working ", league.waiver_list);
    census.add_slots("leagues: working ", league.free_agent_list);
    census.add_slots("leagues: working ", league.available_staff_list);
}

void count_coach(CENSUS& census, const COACH& coach) {
    const std::string prefix = coach.retired != 0 ? "retired coaches: " : "coaches: ";
    census.add(prefix + "records", 1, static_cast<int64_t>(malloc_usable_size(const_cast<COACH*>(&coach))));
    // (As they stand in memory: asking for a retired coach's records takes them back.)
    census.add_heap_list(prefix + "team histories", prefix, coach.team_histories_in_memory());
    count_season_record_parts(census, prefix + "team histories:", coach.team_histories_in_memory());
    if (coach.has_put_away_team_histories())
        census.add(prefix + "put-away team histories", 1, static_cast<int64_t>(coach.put_away_histories_bytes()));
    census.add_heap_list(prefix + "tasks", prefix, coach.tasks);
    census.add_heap_list(prefix + "contract offers", prefix, coach.contract_offers);
}

}  // namespace

std::vector<CENSUS_KIND> take_census(DATABASE& database) {
    CENSUS census;
    for (int32_t i = 0; i < database.players.get_count(); ++i)
        if (const auto* player = database.players.get_as<PLAYER>(i)) count_player(census, *player);
    census.add_slots("database: ", database.players);
    census.add_slots("database: ", database.active_players);
    for (int32_t i = 0; i < database.teams.get_count(); ++i)
        if (const auto* team = database.teams.get_as<TEAM>(i)) count_team(census, *team);
    census.add_slots("database: ", database.teams);
    for (int32_t i = 0; i < database.coaches.get_count(); ++i)
        if (const auto* coach = database.coaches.get_as<COACH>(i)) count_coach(census, *coach);
    census.add_slots("database: ", database.coaches);
    if (database.world != nullptr) {
        WORLD& world = *database.world;
        for (int32_t i = 0; i < world.leagues.get_count(); ++i)
            if (const auto* league = world.leagues.get_as<LEAGUE>(i)) count_league(census, *league);
        census.add_heap_list("world: scheduled games", "world: ", world.scheduled_games);
        census.add_heap_list("world: league events", "world: ", world.league_events);
        census.add_heap_list("world: schools", "world: ", world.schools);
        census.add_heap_list("world: nations", "world: ", world.nations);
    }
    census.add_heap_list("database: messages", "database: ", database.messages);
    census.add_heap_list("database: message recipients", "database: ", database.message_recipients);
    census.add_heap_list("database: contract offers", "database: ", database.contract_offers);
    census.add_heap_list("database: trades", "database: ", database.trades);
    census.add_heap_list("database: injuries", "database: ", database.injuries);
    census.add_heap_list("database: names", "database: ", database.names);
    census.add_heap_list("database: scouting sets", "database: ", database.scouting_sets);
    for (int32_t i = 0; i < database.scouting_sets.get_count(); ++i)
        if (const auto* set = database.scouting_sets.get_as<SCOUTING_SET>(i)) {
            census.add_heap_list("database: scouting sets: reports", "database: ", set->reports);
            if (set->put_away_count() > 0)
                census.add("database: scouting sets: put-away reports", set->put_away_count(), set->put_away_bytes());
        }
    census.add_heap_list("database: statistics records", "database: ", database.statistics_records);
    census.add_pool<BASIC_BATTING_STATS>("batting lines");
    census.add_pool<BASIC_PITCHING_STATS>("pitching lines");
    census.add_pool<BASIC_FIELDING_STATS>("fielding lines");
    census.add_pool<SHORT_BATTING_STATS>("plate appearances");
    census.add_pool<INDIVIDUAL_BATTING_STATS>("batter-against-pitcher lines");
    census.add_pool<PLAYER_STREAK>("streaks");
    census.add_pool<GAME_RESULT>("game results");
    census.add_pool<RECORD_ENTRY>("record book entries");
    return census.take();
}

double heap_in_use_mb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double heap_free_mb() { return static_cast<double>(mallinfo2().fordblks) / (1024.0 * 1024.0); }

double rss_mb() {
    // statm: the sizes in pages, the resident one second.
    std::ifstream statm("/proc/self/statm");
    long long size = 0;
    long long resident = 0;
    if (!(statm >> size >> resident)) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// --- JSON -------------------------------------------------------------------------------------

std::string season_json(const SEASON_RUN& run) {
    const LEAGUE_SEASON_FIGURES& f = run.figures;
    JSON_LINE json;
    json.add("season", static_cast<int64_t>(run.season));
    json.add("teams", static_cast<int64_t>(run.teams));
    json.add("games", run.games);
    json.add("plate_appearances", run.plate_appearances);
    json.add("pitches", run.pitches);
    json.add("seconds_games", run.seconds_games, 3);
    json.add("seconds_total", run.seconds_total, 3);
    json.add("cpu_seconds", run.cpu_seconds, 3);
    json.add("games_per_second", ratio(static_cast<double>(run.games), run.seconds_games), 1);
    json.add("peak_rss_mb", run.peak_rss_mb, 1);
    json.add("heap_in_use_mb", run.heap_in_use_mb, 1);
    json.add("heap_free_mb", run.heap_free_mb, 1);
    json.add("rss_mb", run.rss_mb, 1);
    json.add("avg", f.avg, 4);
    json.add("obp", f.obp, 4);
    json.add("slg", f.slg, 4);
    json.add("hr_per_ab", f.hr_per_ab, 4);
    json.add("k_per_ab", f.k_per_ab, 4);
    json.add("bb_per_pa", f.bb_per_pa, 4);
    json.add("hbp_per_pa", f.hbp_per_pa, 4);
    json.add("babip", f.babip, 4);
    json.add("runs_per_game", f.runs_per_game, 3);
    json.add("era", f.era, 3);
    json.add("sb_per_game", f.sb_per_game, 3);
    json.add("sb_success_pct", f.sb_success_pct, 1);
    json.add("steal_attempts_per_first", f.steal_attempts_per_first, 4);
    json.add("runners_speed", f.runners_speed, 1);
    json.add("runners_stealing", f.runners_stealing, 1);
    json.add("errors_per_game", f.errors_per_game, 3);
    json.add("fielding_pct", f.fielding_pct, 4);
    json.add("double_plays_per_game", f.double_plays_per_game, 3);
    json.add("double_plays_turned_per_game", f.double_plays_turned_per_game, 3);
    json.add("doubles_per_ab", f.doubles_per_ab, 4);
    json.add("triples_per_ab", f.triples_per_ab, 4);
    json.add("gdp_per_game", f.gdp_per_game, 3);
    json.add("sf_per_game", f.sf_per_game, 3);
    json.add("sh_per_game", f.sh_per_game, 3);
    json.add("wild_pitches_per_game", f.wild_pitches_per_game, 3);
    json.add("balks_per_game", f.balks_per_game, 3);
    json.add("passed_balls_per_game", f.passed_balls_per_game, 3);
    json.add("unearned_run_share", f.unearned_run_share, 4);
    json.add("innings_per_start", f.innings_per_start, 2);
    json.add("pitchers_per_game", f.pitchers_per_game, 2);
    json.add("complete_games_pct", f.complete_games_pct, 2);
    json.add("pythagorean_win_error", f.pythagorean_win_error, 2);
    json.add("team_win_pct_sd", f.team_win_pct_sd, 4);
    json.add("qualified_era_p10", f.qualified_era_p10, 2);
    json.add("qualified_era_median", f.qualified_era_median, 2);
    json.add("qualified_era_p90", f.qualified_era_p90, 2);
    json.add("qualified_k9_median", f.qualified_k9_median, 2);
    json.add("qualified_avg_p10", f.qualified_avg_p10, 4);
    json.add("qualified_avg_median", f.qualified_avg_median, 4);
    json.add("qualified_avg_p90", f.qualified_avg_p90, 4);
    json.add("max_hr", static_cast<int64_t>(f.max_hr));
    JSON_LINE leaders;
    leaders.add("qualified_pitchers", static_cast<int64_t>(f.qualified_pitchers));
    leaders.add("era_leader", f.era_leader, 2);
    leaders.add("qualified_era_under_200", static_cast<int64_t>(f.qualified_era_under_200));
    leaders.add("qualified_era_under_250", static_cast<int64_t>(f.qualified_era_under_250));
    leaders.add("qualified_era_p10", f.qualified_era_p10, 2);
    leaders.add("qualified_era_median", f.qualified_era_median, 2);
    leaders.add("qualified_era_p90", f.qualified_era_p90, 2);
    leaders.add("qualified_k9_p10", f.qualified_k9_p10, 2);
    leaders.add("qualified_k9_median", f.qualified_k9_median, 2);
    leaders.add("qualified_k9_p90", f.qualified_k9_p90, 2);
    leaders.add("qualified_ip_per_start_p10", f.qualified_ip_per_start_p10, 2);
    leaders.add("qualified_ip_per_start_median", f.qualified_ip_per_start_median, 2);
    leaders.add("qualified_ip_per_start_p90", f.qualified_ip_per_start_p90, 2);
    leaders.add("qualified_bb9_p10", f.qualified_bb9_p10, 2);
    leaders.add("qualified_bb9_median", f.qualified_bb9_median, 2);
    leaders.add("qualified_bb9_p90", f.qualified_bb9_p90, 2);
    leaders.add("qualified_hr9_p10", f.qualified_hr9_p10, 2);
    leaders.add("qualified_hr9_median", f.qualified_hr9_median, 2);
    leaders.add("qualified_hr9_p90", f.qualified_hr9_p90, 2);
    leaders.add("qualified_starts_p10", f.qualified_starts_p10, 1);
    leaders.add("qualified_30_starts", static_cast<int64_t>(f.qualified_30_starts));
    leaders.add("qualified_hitters", static_cast<int64_t>(f.qualified_hitters));
    leaders.add("batting_champion", f.batting_champion, 3);
    leaders.add("max_hr", static_cast<int64_t>(f.max_hr));
    leaders.add("hitters_40_hr", static_cast<int64_t>(f.hitters_40_hr));
    leaders.add("hitters_48_hr", static_cast<int64_t>(f.hitters_48_hr));
    leaders.add("qualified_ops_p90", f.qualified_ops_p90, 3);
    leaders.add("hitters_expected_hr_per_ab", f.hitters_expected_hr_per_ab, 4);
    leaders.add("hitters_hr_per_ab", f.hitters_hr_per_ab, 4);
    leaders.add("pitchers_expected_hr_per_ab", f.pitchers_expected_hr_per_ab, 4);
    leaders.add("best_expected_hr", f.best_expected_hr, 1);
    leaders.add("best_expected_era", f.best_expected_era, 2);
    leaders.add("qualified_expected_era_p10", f.qualified_expected_era_p10, 2);
    leaders.add("qualified_expected_era_p90", f.qualified_expected_era_p90, 2);
    std::string grades = "[";
    for (int32_t grade = 0; grade < 5; ++grade)
        grades += (grade > 0 ? "," : "") + std::to_string(f.qualified_by_starter_grade[grade]);
    leaders.add("qualified_by_starter_grade", grades + "]");
    std::string grade_eras = "[";
    for (int32_t grade = 0; grade < 5; ++grade)
        grade_eras += (grade > 0 ? "," : "") + number(f.qualified_era_by_starter_grade[grade], 2);
    leaders.add("qualified_era_by_starter_grade", grade_eras + "]");
    leaders.add("lefties_among_best_expected_hr", static_cast<int64_t>(f.lefties_among_best_expected_hr));
    leaders.add("most_power_over_target", static_cast<int64_t>(f.most_power_over_target));
    leaders.add("best_team_wins", static_cast<int64_t>(f.best_team_wins));
    leaders.add("worst_team_wins", static_cast<int64_t>(f.worst_team_wins));
    leaders.add("team_win_pct_sd", f.team_win_pct_sd, 4);
    leaders.add("most_relief_games", static_cast<int64_t>(f.most_relief_games));
    leaders.add("busiest_reliever_mean", f.busiest_reliever_mean, 1);
    leaders.add("relievers_90_games", static_cast<int64_t>(f.relievers_90_games));
    std::string by_rank = "[";
    for (int32_t rank = 0; rank < 8; ++rank) by_rank += (rank > 0 ? "," : "") + number(f.starts_by_rank[rank], 1);
    leaders.add("starts_by_rank", by_rank + "]");
    leaders.add("starters_used", f.starters_used, 1);
    leaders.add("starts_proneness", f.starts_proneness, 1);
    leaders.add("durable_start_share", f.durable_start_share, 3);
    std::string faults = "[";
    for (const std::string& name : spread_faults(f)) faults += (faults.size() > 1 ? ",\"" : "\"") + name + "\"";
    leaders.add("outside_real_spread", faults + "]");
    json.add("leaders", leaders.close());
    JSON_LINE real;
    real.add("qualified_era_p10", REAL_2009_PITCHING.era_p10, 2);
    real.add("qualified_era_median", REAL_2009_PITCHING.era_median, 2);
    real.add("qualified_era_p90", REAL_2009_PITCHING.era_p90, 2);
    real.add("qualified_k9_p10", REAL_2009_PITCHING.k9_p10, 2);
    real.add("qualified_k9_median", REAL_2009_PITCHING.k9_median, 2);
    real.add("qualified_k9_p90", REAL_2009_PITCHING.k9_p90, 2);
    real.add("qualified_ip_per_start_p10", REAL_2009_PITCHING.ip_per_start_p10, 2);
    real.add("qualified_ip_per_start_median", REAL_2009_PITCHING.ip_per_start_median, 2);
    real.add("qualified_ip_per_start_p90", REAL_2009_PITCHING.ip_per_start_p90, 2);
    json.add("real_2009", real.close());
    JSON_LINE target;
    target.add("avg", run.target.avg, 4);
    target.add("hr_per_ab", run.target.hr_per_ab, 4);
    target.add("k_per_ab", run.target.k_per_ab, 4);
    target.add("bb_per_pa", run.target.bb_per_pa, 4);
    target.add("hbp_per_pa", run.target.hbp_per_pa, 4);
    target.add("babip", run.target.babip, 4);
    json.add("target", target.close());
    json.add("rosters_legal", run.rosters_legal ? "true" : "false");
    json.add("players", run.players);
    json.add("storylines_started", run.storylines_started);
    json.add("storylines_ended", run.storylines_ended);
    json.add("discovered_abroad", run.discovered_abroad);
    json.add("trading_block_changes", run.trading_block_changes);
    json.add("pitcher_injuries_15", run.pitcher_injuries_15);
    json.add("starter_injuries_15", run.starter_injuries_15);
    json.add("starter_injury_days", run.starter_injury_days);
    if (!run.census.empty()) {
        JSON_LINE census;
        for (const CENSUS_KIND& kind : run.census) {
            JSON_LINE figures;
            figures.add("count", kind.count);
            figures.add("bytes", kind.bytes);
            census.add(kind.kind.c_str(), figures.close());
        }
        json.add("census", census.close());
    }
    return json.close();
}

std::string games_only_json(const GAMES_ONLY_RESULT& result, double peak_rss_mb) {
    JSON_LINE json;
    json.add("games_only", result.games);
    json.add("teams", static_cast<int64_t>(result.teams));
    json.add("games", result.games);
    json.add("plate_appearances", result.plate_appearances);
    json.add("pitches", result.pitches);
    json.add("seconds_games", result.seconds_games, 3);
    json.add("games_per_second", ratio(static_cast<double>(result.games), result.seconds_games), 1);
    json.add("peak_rss_mb", peak_rss_mb, 1);
    return json.close();
}

// --- Running the world ------------------------------------------------------------------------

namespace {

// Every team of the league has an active roster within its limit and at least a side's worth of players.
bool rosters_legal(DATABASE& database, const LEAGUE& league) {
    for (int32_t i = 0; i < database.teams.get_count(); ++i) {
        const auto* team = database.teams.get_as<TEAM>(i);
        if (!is_team_of(team, league.league_id)) continue;
        const int32_t active = team->get_active_roster_count();
        if (active < 9 + 5 || team->is_active_roster_over_limit()) return false;
    }
    return true;
}

// One day of the day driver. A notice waiting for the user (none is there to answer it) is cleared; any
// other stop is reported with the games left unplayed.
bool simulate_one_day(WORLD_DAY& day, DATABASE& db, std::string& error) {
    if (day.simulate_day(false)) return true;
    if (!is_notice_pending()) {
        const WORLD& world = *db.world;
        error = "the day driver stopped on " + std::to_string(world.current_date.year) + "-" +
                std::to_string(world.current_date.month) + "-" + std::to_string(world.current_date.day) +
                unplayed_today(db, world);
        return false;
    }
    clear_pending_notice();
    return true;
}

// The games-only run's games are not in the world's schedule, and nothing in the run plays a game of the
// schedule: whether a team has played a home game there stays the same answer all run long, so the
// schedule is searched once per team, league and game type instead of before every game.
class GAMES_ONLY_SERVICES : public WORLD_GAME_SERVICES {
public:
    bool has_played_home_game(const TEAM& team, int32_t game_type) override {
        const std::tuple<int32_t, int32_t, int32_t> key{team.team_id, team.league_id, game_type};
        auto found = answers_.find(key);
        if (found == answers_.end()) {
            found = answers_.emplace(key, WORLD_GAME_SERVICES::has_played_home_game(team, game_type)).first;
        }
        return found->second;
    }

private:
    std::map<std::tuple<int32_t, int32_t, int32_t>, bool> answers_;
};

// One timed game of the games-only run, in a frame of its own so a profiler can count the games alone
// (valgrind --toggle-collect=play_timed_game), apart from the days before them and the upkeep between.
[[gnu::noinline]] bool play_timed_game(SCHEDULED_GAME& scheduled, UNATTENDED_GAME_COUNTS& counts,
                                       GAMES_ONLY_SERVICES& services) {
    return play_game_unattended(scheduled, &counts, &services);
}

}  // namespace

// The world's own doings since the last look: storylines started (their use counts) and ended (those
// started less those still running), the hidden players who left a nation's pool seen by the world (found
// by a scout; not those who had a club or a draft already), and every change of a player to or from the
// trading block.
void BENCH_WORLD::count_activity(SEASON_RUN& run, bool first_day) {
    DATABASE& db = database();
    ACTIVITY_STATE& state = activity_;
    int64_t started = 0;
    int64_t running = 0;
    if (STORYLINE_ENGINE* engine = db.storyline_engine.get()) {
        for (int32_t i = 0; i < engine->storylines.get_count(); ++i) {
            const STORYLINE* storyline = engine->storylines.get_as<STORYLINE>(i);
            if (storyline != nullptr && storyline->usage_count > 0) started += storyline->usage_count;
        }
        running = engine->count_running_instances(nullptr);
    }
    const int64_t ended = started - running;
    // The players list holds the player of id i + 1 at place i; looked at without paging anyone in.
    const auto player_of = [&db](int32_t id) { return id > 0 ? db.players.get_as<PLAYER>(id - 1) : nullptr; };
    std::vector<int32_t> hidden;
    for (int32_t i = 0; db.world != nullptr && i < db.world->nations.get_count(); ++i) {
        const NATION* nation = db.world->nations.get_as<NATION>(i);
        if (nation == nullptr) continue;
        for (const int32_t id : nation->player_ids) {
            const PLAYER* player = player_of(id);
            if (player != nullptr && player->hidden != 0 && player->team_id == 0 && player->draft_eligible == 0)
                hidden.push_back(id);
        }
    }
    std::sort(hidden.begin(), hidden.end());
    hidden.erase(std::unique(hidden.begin(), hidden.end()), hidden.end());
    // The trading block's changes: only a player on the active list can be put on the block, so the look
    // takes the day's active list, the players the last look saw active or on the block (they may have
    // left both since) and the players new to the list; every other player is as the last look saw him.
    const int32_t count = db.players.get_count();
    const auto known_count = static_cast<int32_t>(state.trade_status.size());
    state.trade_status.resize(static_cast<size_t>(count), 0);
    state.looked_at.resize(static_cast<size_t>(count), 0);
    ++state.look;
    std::vector<int32_t> watched;
    watched.reserve(static_cast<size_t>(db.active_players.get_count()) + 64);
    const auto look_at = [&](int32_t i) {
        if (i < 0 || i >= count || state.looked_at[static_cast<size_t>(i)] == state.look) return;
        state.looked_at[static_cast<size_t>(i)] = state.look;
        const PLAYER* player = db.players.get_as<PLAYER>(i);
        const uint8_t now = player != nullptr && player->trade_status == 2 ? 1 : 0;
        if (state.known && !first_day && now != state.trade_status[static_cast<size_t>(i)])
            ++run.trading_block_changes;
        state.trade_status[static_cast<size_t>(i)] = now;
        if (now != 0 || (player != nullptr && player->retired == 0 && player->deleted == 0))
            watched.push_back(i);
    };
    if (!state.known || first_day) {
        for (int32_t i = 0; i < count; ++i) look_at(i);
    } else {
        for (int32_t i = 0; i < db.active_players.get_count(); ++i)
            if (const PLAYER* player = db.active_players.get_as<PLAYER>(i)) look_at(player->id - 1);
        for (const int32_t i : state.watched) look_at(i);
        for (int32_t i = known_count; i < count; ++i) look_at(i);
    }
    state.watched = std::move(watched);
    if (state.known && !first_day) {
        run.storylines_started += started - state.storylines_started;
        run.storylines_ended += ended - state.storylines_ended;
        for (const int32_t id : state.hidden_in_pools) {
            if (std::binary_search(hidden.begin(), hidden.end(), id)) continue;
            const PLAYER* player = player_of(id);
            if (player != nullptr && player->hidden == 0 && player->deleted == 0) ++run.discovered_abroad;
        }
    }
    state.known = true;
    state.storylines_started = started;
    state.storylines_ended = ended;
    state.hidden_in_pools = std::move(hidden);
}

namespace {

// Who is injured today, by the players' places (`injured`, yesterday's on entry; `places` the places it
// marks); with a run, the injuries that began since yesterday among the pitchers of the league's clubs are
// counted into it. The walk takes the active players and those marked yesterday, not the players list: that
// list keeps every retired player ever made, and a day's walk of it would grow with the world's age.
struct INJURY_WATCH {
    std::vector<uint8_t> injured;
    std::vector<int32_t> places;
    std::vector<uint32_t> seen;  // the day of the walk that last took the place
    uint32_t day = 0;
};

void follow_injuries(DATABASE& db, int32_t league_id, INJURY_WATCH& watch, SEASON_RUN* run) {
    const auto count = static_cast<size_t>(db.players.get_count());
    watch.injured.resize(count, 0);
    watch.seen.resize(count, 0);
    ++watch.day;
    std::vector<int32_t> yesterday;
    yesterday.swap(watch.places);
    const auto follow = [&](int32_t place) {
        if (place < 0 || static_cast<size_t>(place) >= count || watch.seen[static_cast<size_t>(place)] == watch.day)
            return;
        watch.seen[static_cast<size_t>(place)] = watch.day;
        const PLAYER* player = db.players.get_as<PLAYER>(place);
        const bool now = player != nullptr && player->injury_is_injured != 0 && player->injury_left > 0;
        const bool began = now && watch.injured[static_cast<size_t>(place)] == 0;
        watch.injured[static_cast<size_t>(place)] = now ? 1 : 0;
        if (now) watch.places.push_back(place);
        if (run == nullptr || !began || player->retired != 0 || player->team_id < 1 ||
            player->position != POSITION_PITCHER || player->injury_length < 15)
            return;
        const auto* team = db.teams.get_as<TEAM>(player->team_id - 1);
        if (!is_team_of(team, league_id)) return;
        ++run->pitcher_injuries_15;
        if (player->role == PITCHER_ROLE_STARTER) {
            ++run->starter_injuries_15;
            run->starter_injury_days += player->injury_length;
        }
    };
    for (const int32_t place : yesterday) follow(place);
    for (int32_t i = 0; i < db.active_players.get_count(); ++i)
        if (const auto* player = db.active_players.get_as<PLAYER>(i)) follow(player->id - 1);
}

}  // namespace

bool BENCH_WORLD::simulate_season(SEASON_RUN& run, std::string& error) {
    DATABASE& db = database();
    LEAGUE& league = top_league();
    WORLD& world = *db.world;
    WORLD_DAY day(db);
    bool opened = league.league_state == LEAGUE_STATE_REGULAR_SEASON;
    bool regular_season_measured = false;
    run.rosters_legal = opened && rosters_legal(db, league);
    int32_t season_year = league.season_year;
    if (!activity_.known) count_activity(run, true);
    // The injuries the season opens with (last season's, the spring's) are not among its own.
    INJURY_WATCH injured;
    follow_injuries(db, league.league_id, injured, nullptr);
    // A year of days and some spare: a season that never ends is reported, not waited for.
    for (int32_t days = 0; days < 800; ++days) {
        const CLOCK::time_point start = CLOCK::now();
        day.update_sim_status(false);
        run.seconds_games += std::chrono::duration<double>(CLOCK::now() - start).count();
        run.games += count_played_today(world);
        if (!simulate_one_day(day, db, error)) return false;
        count_activity(run, false);
        if (!opened && league.league_state == LEAGUE_STATE_REGULAR_SEASON) {
            opened = true;
            season_year = league.season_year;
            run.rosters_legal = rosters_legal(db, league);
        }
        if (!regular_season_measured) follow_injuries(db, league.league_id, injured, opened ? &run : nullptr);
        if (opened && !regular_season_measured && league.league_state != LEAGUE_STATE_REGULAR_SEASON) {
            run.figures = league_season_figures(db, league);
            run.target = target_rates(league);
            run.teams = run.figures.teams;
            regular_season_measured = true;
        }
        if (regular_season_measured && league.league_state == LEAGUE_STATE_OFFSEASON) {
            count_season_lines(db, season_year, run.plate_appearances, run.pitches);
            // The world's population: its players who are neither retired nor deleted (the players
            // list keeps every player ever made, the retired ones for their careers' history).
            run.players = 0;
            for (int32_t i = 0; i < db.players.get_count(); ++i) {
                const PLAYER* player = db.players.get_as<PLAYER>(i);
                if (player != nullptr && player->retired == 0 && player->deleted == 0) ++run.players;
            }
            return true;
        }
    }
    error = "the season did not end within 800 days (the top league's state " +
            std::to_string(league.league_state) + " on " + std::to_string(world.current_date.year) + "-" +
            std::to_string(world.current_date.month) + "-" + std::to_string(world.current_date.day) + ")";
    return false;
}

bool BENCH_WORLD::open_regular_season(std::string& error) {
    DATABASE& db = database();
    LEAGUE& league = top_league();
    WORLD_DAY day(db);
    // A year of days and some spare, as a season is given.
    for (int32_t days = 0; days < 800 && league.league_state != LEAGUE_STATE_REGULAR_SEASON; ++days) {
        day.update_sim_status(false);
        if (!simulate_one_day(day, db, error)) return false;
    }
    if (league.league_state == LEAGUE_STATE_REGULAR_SEASON) return true;
    error = "the regular season did not open within 800 days";
    return false;
}

bool BENCH_WORLD::play_games_only(int64_t games, GAMES_ONLY_RESULT& result, std::string& error) {
    result = GAMES_ONLY_RESULT();
    DATABASE& db = database();
    LEAGUE& league = top_league();
    // The games are regular-season games: the world goes through its days to the top league's opening day
    // first (not timed), so the teams take the field with an opening day's rosters and their roster routine
    // works as in the season (the disabled list among it, which is closed before the season).
    if (!open_regular_season(error)) return false;
    std::vector<TEAM*> teams;
    for (int32_t i = 0; i < db.teams.get_count(); ++i) {
        auto* team = db.teams.get_as<TEAM>(i);
        if (is_team_of(team, league.league_id)) teams.push_back(team);
    }
    result.teams = static_cast<int32_t>(teams.size());
    if (teams.size() < 2) {
        error = "the top league has fewer than two teams";
        return false;
    }
    // Counted from the games themselves: a pitcher's season line holds his pitches in 16 bits, which
    // many seasons' worth of games between the same teams would overflow.
    UNATTENDED_GAME_COUNTS counts;
    GAMES_ONLY_SERVICES services;
    const size_t n = teams.size();
    double seconds_games = 0.0;
    for (int64_t g = 0; g < games; ++g) {
        // After each round (every team has played twice) the world's players have the two days a season
        // would give them, outside the timed games: they rest and heal; then each club's roster routine
        // (its affiliates' with it) puts the injured on the disabled list, brings them back when they are
        // well and fills their places, else the injured would pile up on the active rosters until the
        // games failed their roster check.
        if (g > 0 && g % static_cast<int64_t>(n) == 0) {
            for (int32_t day = 0; day < 2; ++day) {
                for (int32_t i = 0; i < db.active_players.get_count(); ++i) {
                    PLAYER* player = db.active_players.get_as<PLAYER>(i);
                    if (player != nullptr && player->deleted == 0 && player->retired == 0) player->daily_upkeep();
                }
            }
            for (TEAM* team : teams) team->manage_roster_ai(true, true, false);
            // The log lines of that upkeep go to their files here, so that no timed game pays for
            // writing them when its own line finds the write cache full.
            if (gs_txt_file_cache != nullptr) gs_txt_file_cache->flush_txt_file_cache();
        }
        // Every pairing in turn, each team at home as often as away.
        const size_t home = static_cast<size_t>(g) % n;
        const size_t away = (home + 1 + static_cast<size_t>(g / static_cast<int64_t>(n)) % (n - 1)) % n;
        // Each game has its own slot in the world's schedule, which its game lines and the single-game
        // record books name (one slot for all would make every game the same game to the record books).
        auto* slot = new SCHEDULED_GAME;
        db.world->scheduled_games.add(slot);
        slot->game_id = db.world->scheduled_games.get_count();
        slot->league_id = league.league_id;
        slot->game_type = GT_REGULAR;
        slot->played = 1;
        SCHEDULED_GAME scheduled;
        scheduled.game_id = slot->game_id;
        scheduled.league_id = league.league_id;
        scheduled.game_type = GT_REGULAR;
        scheduled.home_team = teams[home]->team_id;
        scheduled.away_team = teams[away]->team_id;
        scheduled.day = static_cast<uint8_t>(db.world->current_date.day);
        scheduled.month = static_cast<uint8_t>(db.world->current_date.month);
        scheduled.year = static_cast<uint16_t>(db.world->current_date.year);
        scheduled.time = 1905;
        const CLOCK::time_point start = CLOCK::now();
        if (play_timed_game(scheduled, counts, services)) ++result.games;
        seconds_games += std::chrono::duration<double>(CLOCK::now() - start).count();
    }
    result.seconds_games = seconds_games;
    result.plate_appearances = counts.plate_appearances;
    result.pitches = counts.pitches;
    return true;
}

bool BENCH_WORLD::save(std::string& error) {
    if (!database().save_database(false)) {
        error = "the save failed";
        return false;
    }
    return true;
}

}  // namespace season_measures
