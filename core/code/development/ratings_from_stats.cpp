// The ratings pass of a historical league over its players' real statistics.
#include "development/ratings_from_stats.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "database/database.h"
#include "development/league_creation_modifiers.h"
#include "development/player_generator.h"
#include "model/league/league.h"
#include "model/player/expected_stats.h"
#include "model/player/fielding_from_stats.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/player/rates_from_stats.h"
#include "model/stats/statistics_lines.h"
#include "model/stats/statistics_totals.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "zirk/game_random.h"

namespace {

// The league's batting line is brought to this size, so its home runs can be read as a rate, as
// the floor in pitching_rates_of does.
constexpr int32_t SCALED_AT_BATS = 550;
// Below this many league at-bats compute_reference_totals adds the season before as well.
constexpr int32_t FEW_LEAGUE_AT_BATS = 1000;
// The roster routine's daily mode.
constexpr int32_t ROSTER_MODE_DAILY = 1;

PITCHER_ROLE_STAMINA role_of(int32_t role, int32_t stamina) {
    PITCHER_ROLE_STAMINA result;
    result.role = role;
    result.stamina = stamina;
    return result;
}

// What one pass measures against.
struct PASS {
    DATABASE& database;
    LEAGUE& league;
    int32_t rated = 0;   // the rated season
    // 0 takes the rated season alone, and 2 takes five seasons centred on it.
    int32_t window = 0;  // half-width of the season window
    bool double_weight = false;
    bool neutralized = false;
    bool random_splits = true;
    // These values apply when the database has no world; otherwise recalculate_ratings_from_stats
    // overwrites them with the world's settings.
    int32_t adjust_ab = 250, weaken_ab = 50, adjust_ip = 25, weaken_ip = 10;

    bool in_window(int32_t year) const { return std::abs(year - rated) <= window; }
    // The three list accessors choose between recorded and neutralized lines in one place. Code
    // that needs the recorded lines in either case reads real_* directly.
    const PTRARRAY& batting(PLAYER& p) const {
        return neutralized ? p.lists().neutralized_batting_lines : p.lists().real_batting_lines;
    }
    const PTRARRAY& pitching(PLAYER& p) const {
        return neutralized ? p.lists().neutralized_pitching_lines : p.lists().real_pitching_lines;
    }
    const PTRARRAY& fielding(PLAYER& p) const {
        return neutralized ? p.lists().neutralized_fielding_lines : p.lists().real_fielding_lines;
    }
    // The park of a recorded line's team, when both exist.
    const PARK* park_of(int32_t team_id) const {
        const TEAM* team = database.get_team(team_id);
        return team != nullptr ? database.get_park(team->park_id) : nullptr;
    }
};

// Adds up the lines, each as often as times says; 0 drops a line, and 2 gives it double weight.
// times sees the line as stored, before adjust changes it.
BATTING_STATS sum_batting(const PTRARRAY& lines, const std::function<int32_t(const BASIC_BATTING_STATS&)>& times,
                          const std::function<void(BASIC_BATTING_STATS&)>& adjust = nullptr) {
    BATTING_STATS total;
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        // Works on a copy, so the park adjustment does not alter the player's stored line.
        BASIC_BATTING_STATS line = *lines.get_as<BASIC_BATTING_STATS>(i);
        const int32_t n = times(line);
        if (n == 0) continue;
        // Runs once per line, before the repeats, so a line with double weight is adjusted a
        // single time.
        if (adjust) adjust(line);
        for (int32_t k = 0; k < n; ++k) total.add_basic_batting_counts(line);
    }
    return total;
}

// The pitching counterpart of sum_batting, with the same rules for times and adjust.
PITCHING_STATS sum_pitching(const PTRARRAY& lines,
                            const std::function<int32_t(const BASIC_PITCHING_STATS&)>& times,
                            const std::function<void(BASIC_PITCHING_STATS&)>& adjust = nullptr) {
    PITCHING_STATS total;
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        BASIC_PITCHING_STATS line = *lines.get_as<BASIC_PITCHING_STATS>(i);
        const int32_t n = times(line);
        if (n == 0) continue;
        if (adjust) adjust(line);
        for (int32_t k = 0; k < n; ++k) total.add_basic_pitching_counts(line);
    }
    return total;
}

// The position of the most games of the rated season in the recorded lines, the lowest code on a tie;
// unchanged without games.
void set_primary_position(const PASS& pass, PLAYER& player) {
    // Indexed by position code 1..10. Entry 0 stays at zero, so a position needs at least one game
    // to be chosen.
    int32_t games[11] = {};
    for (int32_t i = 0; i < player.lists().real_fielding_lines.get_count(); ++i) {
        const auto* line = player.lists().real_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        // Lines of the same season, such as those for two teams, add up per position.
        if (line->year == pass.rated && line->position >= 1 && line->position <= 10) games[line->position] += line->g;
    }
    int32_t best = 0;
    for (int32_t p = 1; p <= 10; ++p)
        if (games[p] > games[best]) best = p;
    if (best != 0) player.position = static_cast<uint8_t>(best);
}

// The role weight of the strikeouts: starts count five times.
double role_weight(const PITCHING_STATS& total, int32_t role) {
    const int32_t weighted = 5 * total.gs + total.g - total.gs;
    // Ranges from 0.75 for pure relief to 1.0 for pure starting. With 10 starts in 30 games it is
    // 50 / 70 * 0.25 + 0.75, about 0.93. Without games it is neutral.
    double w = weighted > 0 ? 5.0 * total.gs / weighted * 0.25 + 0.75 : 1.0;
    // Role 13 gets a small bonus, so one without starts has 0.80.
    if (role == 13 && w < 1.0) w += 0.05;
    return w;
}

// Takes the totals by value because intentional walks are removed from them, and the caller's sum
// stays as it was.
batting_line batting_rates_of(const PASS& pass, BATTING_STATS total, bool pitcher, bool halve_for_pitcher) {
    total.bb -= total.ibb;
    const RATES_FILL_CHOICE fill = batting_rates_fill(total.ab, pass.adjust_ab, pass.weaken_ab, halve_for_pitcher);
    batting_line rates;
    compute_batting_rates(fill.target, total, fill.mode, pitcher, pass.league.player_batting_totals, rates);
    adjust_batting_rates_for_ratings(rates);
    return rates;
}

// Takes the totals by reference, and the caller's walks lose the intentional ones. A second call
// on the same totals would subtract them again.
pitching_line pitching_rates_of(const PASS& pass, PITCHING_STATS& total, bool non_pitcher, bool starter) {
    total.bb -= total.iw;
    const RATES_FILL_CHOICE fill = pitching_rates_fill(total.ip, pass.adjust_ip, pass.weaken_ip, starter);
    pitching_line rates;
    compute_pitching_rates(total, pass.league.player_batting_totals, rates, non_pitcher, fill.target, fill.mode);
    // Keeps the home run rate between a fifth of the league's and 25: a league line of 15 sets a
    // floor of 3. This needs the league totals already scaled to 550 at-bats.
    rates.home_runs = std::min(25.0, std::max(rates.home_runs, pass.league.player_batting_totals.hr / 5.0));
    return rates;
}

// Picks the seasons by the league's setting: the rated one, one either side as well, or the whole
// career. The number of starts that makes a starter grows along with it: 5, 25 or 100.
void recalc_pitcher_role_and_stamina(const PASS& pass, PLAYER& player) {
    const int32_t basis = pass.league.pitcher_stamina_base;
    const int32_t sample = basis == 0 ? 5 : basis == 1 ? 25 : 100;
    const PITCHING_STATS total = sum_pitching(pass.pitching(player), [&](const BASIC_PITCHING_STATS& line) {
        if (basis == 0) return line.year == pass.rated ? 1 : 0;
        if (basis == 1) return std::abs(line.year - pass.rated) <= 1 ? 1 : 0;
        return 1;
    });
    PITCHING_RATINGS_MISC& misc = player.ratings.true_ratings.pitching_ratings_misc;
    // A player without pitching games in those seasons keeps his role and stamina.
    if (total.g > 0) {
        const PITCHER_ROLE_STAMINA made = pitcher_role_from_totals(total, sample);
        player.role = static_cast<uint8_t>(made.role);
        misc.stamina = static_cast<uint8_t>(made.stamina);
    }
    // The batted-ball share comes from the recorded lines of the rated season, whatever basis the
    // role uses.
    const PITCHING_STATS season =
        sum_pitching(player.lists().real_pitching_lines,
                     [&](const BASIC_PITCHING_STATS& line) { return line.year == pass.rated ? 1 : 0; });
    const int32_t balls = season.gb + season.fb;
    // 120 ground balls and 80 fly balls give 60. A season without ground balls leaves the old
    // value.
    if (balls > 0 && season.gb > 0) misc.ground_fly = static_cast<uint8_t>(round_to_int(100.0 * season.gb / balls));
}

// Rebuilds the potential ratings, first batting and then pitching. It relies on the role set just
// before and on the league totals of the pass.
void recalc_potential_ratings(const PASS& pass, PLAYER& player) {
    set_primary_position(pass, player);
    const bool pitcher = player.position == 1;
    RATING_SET& ratings = player.ratings.true_ratings;
    const PTRARRAY& batting = pass.batting(player);
    // With fewer than three lines the window is ignored and every line counts, so a short career
    // still gives a sample.
    const bool all_batting = batting.get_count() < 3;
    const BATTING_STATS b = sum_batting(
        batting, [&](const BASIC_BATTING_STATS& line) { return all_batting || pass.in_window(line.year) ? 1 : 0; });
    // A player without batting games in the sample leaves here, with his pitching potential
    // untouched too.
    if (b.g == 0) return;
    batting_line hitting = batting_rates_of(pass, b, pitcher, false);
    compute_batting_ratings_from_stats(hitting, ratings.batting_ratings_talent);

    const PTRARRAY& pitching = pass.pitching(player);
    const bool all_pitching = pitching.get_count() < 3;
    PITCHING_STATS p = sum_pitching(
        pitching, [&](const BASIC_PITCHING_STATS& line) { return all_pitching || pass.in_window(line.year) ? 1 : 0; });
    if (p.g == 0) return;
    pitching_line rates = pitching_rates_of(pass, p, !pitcher, player.role == 11);
    const PLAYER_PROFILE profile = player.get_rating_profile();
    PITCHING_RATINGS_MISC& misc = ratings.pitching_ratings_misc;
    misc.ground_fly = static_cast<uint8_t>(
        compute_groundball_tendency(profile, rates.home_runs, pass.league.player_batting_totals.hr));
    // Uses the strikeout rate before the role weight is applied two steps further down.
    int32_t velocity = compute_velocity_rating(profile, rates.strikeouts);
    if (velocity < 19) ++velocity;
    misc.velocity = static_cast<uint8_t>(velocity);
    rates.strikeouts *= role_weight(p, player.role);
    const bool stamina_flag = misc.stamina < 50 || misc.stamina > 99;
    // The repertoire comes first because the pitching ratings below are computed from the pitches
    // chosen here.
    choose_pitch_repertoire(player.ratings, profile, ratings.pitching_ratings_pitches_talent, false, 0, stamina_flag,
                            rates.strikeouts);
    compute_pitching_ratings_from_stats(rates, ratings.pitching_ratings_pitches_talent, player.ratings, profile,
                                        ratings.pitching_ratings_talent);
    player.ratings.initial_talent.batting = ratings.batting_ratings_talent;
    player.ratings.initial_talent.pitching = ratings.pitching_ratings_talent;
    player.ratings.initial_talent.pitches = ratings.pitching_ratings_pitches_talent;
}

// Rebuilds the current ratings and the splits. Batting is done for everyone with games in the
// window, pitching for players whose primary position is pitcher.
void recalc_current_ratings(const PASS& pass, PLAYER& player) {
    set_primary_position(pass, player);
    const bool pitcher = player.position == 1;
    RATING_SET& ratings = player.ratings.true_ratings;
    PITCHING_RATINGS_MISC& misc = ratings.pitching_ratings_misc;
    // A hold of 0 marks one not drawn yet. A pitcher therefore draws once and keeps the value in
    // later passes, while a position player is reset and would draw anew if he became a pitcher.
    if (!pitcher) {
        misc.hold = 0;
    } else if (misc.hold == 0) {
        // draw_stamina is off, so the stamina worked out from the statistics survives.
        generate_pitcher_role_values(player, league_creation_modifiers(pass.league), false);
    }
    const PLAYER_PROFILE profile = player.get_rating_profile();
    const int32_t weight_of_rated = pass.double_weight ? 2 : 1;
    // Recorded lines lose their park's effect first; neutralized ones are taken as they are.
    const BATTING_STATS b = sum_batting(
        pass.batting(player),
        [&](const BASIC_BATTING_STATS& line) {
            // Outside the window a line is dropped; inside, the rated season counts twice when
            // double weight is on.
            return !pass.in_window(line.year) ? 0 : line.year == pass.rated ? weight_of_rated : 1;
        },
        [&](BASIC_BATTING_STATS& line) {
            if (pass.neutralized) return;
            if (const PARK* park = pass.park_of(line.team_id)) neutralize_batting_season(line, park_factors_of(*park), profile);
        });
    if (b.g == 0) return;
    batting_line hitting = batting_rates_of(pass, b, pitcher, true);
    // For seasons before 1887 a fixed rate replaces the computed one. It has to be set before the
    // rates are turned into ratings.
    if (pass.rated < 1887) hitting.hit_by_pitch = 6.0;
    compute_batting_ratings_from_stats(hitting, ratings.batting_ratings_overall);
    // The splits are scaled from the overall block just written. The last argument is off, so the
    // potential stays as it is.
    generate_batter_split_ratings(player, pass.random_splits, false);
    player.store_split_ratios(false);
    player.apply_split_ratios();
    if (!pitcher) return;

    // Checks the recorded lines even in a neutralized pass, so a pitcher needs real games in the
    // window to go on.
    const PITCHING_STATS recorded =
        sum_pitching(player.lists().real_pitching_lines,
                     [&](const BASIC_PITCHING_STATS& line) { return pass.in_window(line.year) ? 1 : 0; });
    if (recorded.g == 0) return;
    // Set as a side effect while the lines are summed, so it is meaningful only after sum_pitching
    // returns. One line from a team whose sub-league uses the rule is enough, and in a neutralized
    // pass it stays false.
    bool designated_hitter = false;
    PITCHING_STATS p = sum_pitching(
        pass.pitching(player),
        [&](const BASIC_PITCHING_STATS& line) {
            return !pass.in_window(line.year) ? 0 : line.year == pass.rated ? weight_of_rated : 1;
        },
        [&](BASIC_PITCHING_STATS& line) {
            if (pass.neutralized) return;
            const TEAM* team = pass.database.get_team(line.team_id);
            if (team != nullptr && team->league_id == pass.league.league_id &&
                pass.league.sub_league_uses_dh(team->sub_league_id)) {
                designated_hitter = true;
            }
            if (const PARK* park = pass.park_of(line.team_id))
                neutralize_pitching_season(line, park_factors_of(*park), profile);
        });
    pitching_line rates = pitching_rates_of(pass, p, false, player.role == 11);
    // Brings the raw counts to the batters faced of the computed rates: with 400 real and 800 in
    // the rates, 4 hit batsmen become 8. Each count then has its own upper limit.
    const double ratio = p.bf > 0 ? rates.batters_faced / p.bf : 1.0;
    rates.hit_batsmen = std::min(10, round_to_int(p.hp * ratio));
    rates.wild_pitches = std::min(6, round_to_int(p.wp * ratio));
    rates.balks = std::min(5, round_to_int(p.bk * ratio));
    // The same statistics count for more where a designated hitter batted: home runs and walks are
    // left nearly as they are and strikeouts go up 3 percent. Otherwise home runs rise by about 4
    // percent, walks by about 5, and strikeouts fall by 2.
    if (designated_hitter) {
        rates.home_runs *= 1.02 * 0.98;
        rates.walks *= 0.98;
        rates.strikeouts *= 1.03;
    } else {
        rates.home_runs *= 1.02 * 1.02;
        rates.walks *= 0.98 * 1.07;
        rates.strikeouts *= 0.98;
    }
    // Overrides the count scaled above, so it must come after it.
    if (pass.rated < 1887) rates.hit_batsmen = 6.0;
    rates.strikeouts *= role_weight(p, player.role);
    misc.ground_fly = static_cast<uint8_t>(
        compute_groundball_tendency(profile, rates.home_runs, pass.league.player_batting_totals.hr));
    // When potentials are recalculated, recalc_potential_ratings sets the velocity; this covers
    // leagues where that step is turned off.
    if (pass.league.prevent_potential_recalc != 0)
        misc.velocity = static_cast<uint8_t>(compute_velocity_rating(profile, rates.strikeouts));
    // The current repertoire starts from the potential one and is then fitted to the present
    // strikeout rate, which is why potentials are handled before current ratings.
    ratings.pitching_ratings_pitches = ratings.pitching_ratings_pitches_talent;
    choose_pitch_repertoire(player.ratings, profile, ratings.pitching_ratings_pitches, false, 0, false,
                            rates.strikeouts);
    compute_pitching_ratings_from_stats(rates, ratings.pitching_ratings_pitches, player.ratings, profile,
                                        ratings.pitching_ratings_overall);
    // The year decides whether movement is split by hand; without a world the rated season stands
    // in.
    const int32_t world_year = pass.database.world != nullptr ? pass.database.world->current_date.year : pass.rated;
    generate_pitcher_split_ratings(player, pass.random_splits, false, world_year);
    player.store_split_ratios(false);
    player.apply_split_ratios();
}

// Bunt, speed, stealing, baserunning and durability from the lines of the window.
void recalc_running_ratings(const PASS& pass, PLAYER& player) {
    const bool pitcher = player.position == 1;
    const PTRARRAY& lines = pass.batting(player);
    const int32_t weight_of_rated = pass.double_weight ? 2 : 1;
    BATTING_STATS b;
    int32_t last_year = 0;
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const auto* line = lines.get_as<BASIC_BATTING_STATS>(i);
        // Stands before the window test, so it also picks up seasons outside the window. For
        // pitchers it stays 0.
        if (!pitcher && line->year < pass.rated) last_year = line->year;
        if (!pass.in_window(line->year)) continue;
        for (int32_t k = line->year == pass.rated ? weight_of_rated : 1; k > 0; --k) b.add_basic_batting_counts(*line);
        // Lines up to 1950 that show no caught stealing get an estimate, so the success rate below
        // does not come out as perfect.
        if (line->year <= 1950 && line->cs == 0) b.cs += caught_stealing_estimate(*line);
    }
    RATING_SET& ratings = player.ratings.true_ratings;
    const int32_t pa = b.ab + b.bb + b.hp + b.sh + b.sf;
    // Bunting follows the share of sacrifices: 10 in 600 plate appearances give 67 for a hitter
    // and 50 for a pitcher. From 1895 on, a player without any sacrifice is rated this way if he
    // has more than 200 plate appearances; the rest get a generated value.
    if (pass.rated >= 1895 && (b.sh > 0 || pa > 200) && pa > 0) {
        ratings.batting_ratings_misc.bunt = static_cast<uint8_t>(
            std::clamp(round_to_int(static_cast<double>(b.sh) / pa * 6.0 * (pitcher ? 500.0 : 666.0)), 10, 200));
    } else {
        generate_player_bunting_values(player);
    }
    if (b.ab > 0) {
        // Singles, walks and hit batsmen, the times he stood on first. 20 attempts from 200 such
        // chances give a rate t of 14; s is the share of attempts that succeeded.
        const int32_t on_first = b.h - b.d - b.t - b.hr + b.bb + b.hp;
        double t = on_first > 0 ? static_cast<double>(b.sb + b.cs) / on_first * 140.0 : 0.0;
        double s = b.sb + b.cs > 0 ? static_cast<double>(b.sb) / (b.sb + b.cs) : 0.0;
        // A pitcher with few steals is taken as not running, and a perfect record over so few
        // tries counts as half.
        if (pitcher && b.sb < 5) {
            t = 0.0;
            if (s == 1.0) s = 0.5;
        }
        const bool few = b.ab < 300;
        int32_t speed = 0;
        // A high attempt rate over fewer than 300 at-bats is thin evidence, so speed is drawn near
        // 150. Capping t at 30 also keeps stealing out of the top band.
        if (few && t > 30.0) {
            speed = 145 + random_1_to_n(10);
            t = 30.0;
        } else {
            speed = speed_for_attempt_rate(t);
        }
        if (b.d + b.t >= 1) {
            // Triples among the extra-base hits correct the speed: 5 triples and 25 doubles at 900
            // give 150, which lifts a speed of 130 by 20.
            const double q = b.t * (last_year < 1927 ? 500.0 : 900.0) / (b.d + b.t);
            // The correction is lopsided: it can add up to 50 but take away no more than 25.
            // Negative values down to -50 are halved, and lower ones are set to -25.
            int32_t w = std::min(static_cast<int32_t>(q - std::min(speed, 170)), 50);
            if (w < -50) {
                w = -25;
            } else if (w < 0) {
                w /= 2;
            }
            // Keeps the result within a byte; a speed of 2 or less is redrawn as 3..12.
            speed = speed + w > 240 ? 240 : speed + w <= 2 ? 2 + random_1_to_n(10) : speed + w;
        }
        int32_t stealing = 0;
        // Frequent runners get more credit for the same success rate. With s at 0.75, t = 2 gives
        // 26, t = 10 gives 143, t = 40 gives 165 and t = 80 gives 188.
        if (t <= 3.0) {
            stealing = static_cast<int32_t>((s + 0.55) * 20.0);
        } else if (t < 15.0) {
            stealing = static_cast<int32_t>((s + 0.55) * 110.0);
        } else if (t < 30.0) {
            stealing = static_cast<int32_t>((s + 0.6) * 110.0);
        } else if (t < 60.0) {
            stealing = round_to_int(s * 220.0);
        } else {
            stealing = round_to_int(s * 250.0);
        }
        stealing = std::min(stealing, 210);
        // Comes after the stealing rating and before baserunning, so the lowered speed affects
        // just the latter.
        if (few && speed > 150) speed = 120 + random_1_to_n(40);
        // The mean of speed and stealing, shifted by -50..49: 120 and 140 give 80..179.
        int32_t baserunning = std::clamp((speed + stealing) / 2 - random_1_to_n(100) + 50, 10, 200);
        // One hitter in five gets an independent 51..200 instead. The draw stands first in the
        // condition, so it is made for pitchers and slow runners too.
        if (random_1_to_n(5) == 1 && speed > 30 && !pitcher) baserunning = 50 + random_1_to_n(150);
        ratings.running_ratings.speed = static_cast<uint8_t>(speed);
        ratings.running_ratings.stealing = static_cast<uint8_t>(stealing);
        ratings.running_ratings.baserunning = static_cast<uint8_t>(baserunning);
    }
    // Must run before the values from games played, which then replace three of the fields.
    generate_player_injury_proneness(player, true);
    int32_t g = 0;
    int32_t gs = 0;
    if (!pitcher) {
        // Durability looks at the rated season alone, each line once, whatever the window and the
        // double weight are.
        g = sum_batting(lines, [&](const BASIC_BATTING_STATS& line) { return line.year == pass.rated ? 1 : 0; }).g;
    } else {
        const PITCHING_STATS p = sum_pitching(
            pass.pitching(player), [&](const BASIC_PITCHING_STATS& line) { return line.year == pass.rated ? 1 : 0; });
        g = p.g;
        gs = p.gs;
    }
    const int32_t proneness = proneness_from_games(pitcher, g, gs, pass.league.rules_schedule_games_per_team,
                                                   pass.league.ai_rotation_size);
    // A negative result means the schedule gives no basis, and the generated values stay.
    if (proneness >= 0) {
        player.prone_overall = static_cast<uint8_t>(proneness);
        player.prone_back = static_cast<uint8_t>(proneness);
        player.prone_arm = static_cast<uint8_t>(proneness);
    }
}

// The league's reference line of the rated season (scaled to 550 at-bats) and its fielding by position.
void compute_reference_totals(const PASS& pass, const std::vector<PLAYER*>& players) {
    LEAGUE& league = pass.league;
    league.player_batting_totals = BATTING_STATS();
    for (FIELDING_STATS& total : league.player_fielding_totals) total = FIELDING_STATS();
    // Adds one season of one player to the league totals. below_position is exclusive, so 10
    // admits position codes 0..9.
    auto add_season = [&](PLAYER& player, int32_t year, const PTRARRAY& batting, const PTRARRAY& fielding,
                          int32_t below_position) {
        for (int32_t i = 0; i < batting.get_count(); ++i) {
            const auto* line = batting.get_as<BASIC_BATTING_STATS>(i);
            if (line->year == year) league.player_batting_totals.add_basic_batting_counts(*line);
        }
        for (int32_t i = 0; i < fielding.get_count(); ++i) {
            const auto* line = fielding.get_as<BASIC_FIELDING_STATS>(i);
            if (line->year == year && line->position >= 0 && line->position < below_position)
                league.player_fielding_totals[line->position].add_basic_fielding_stats(*line);
        }
        (void)player;
    };
    for (PLAYER* player : players) add_season(*player, pass.rated, pass.batting(*player), pass.fielding(*player), 10);
    // The previous season is added on top rather than replacing the rated one, and it comes from
    // the recorded lines even in a neutralized pass.
    if (league.player_batting_totals.ab < FEW_LEAGUE_AT_BATS) {
        for (PLAYER* player : players)
            add_season(*player, pass.rated - 1, player->lists().real_batting_lines,
                       player->lists().real_fielding_lines, 9);
    }
    for (int32_t p = 1; p <= 9; ++p) {
        FIELDING_STATS& total = league.player_fielding_totals[p];
        // Plays per nine innings times 0.8: 1000 putouts, assists and double plays in 900 innings
        // give 8.0. Positions without innings are skipped to avoid dividing by zero.
        if (total.ip != 0) total.range = (total.po + total.a + total.dp) * 0.8 / total.ip * 9.0;
    }
    BATTING_STATS& b = league.player_batting_totals;
    // A league with 55000 at-bats gets a factor of 0.01, so 1000 home runs become 10. Without
    // at-bats the factor is 0 and the counts below become 0.
    const double f = b.ab > 0 ? static_cast<double>(SCALED_AT_BATS) / b.ab : 0.0;
    b.ab = SCALED_AT_BATS;
    // The listed counts are the ones scaled; counts missing from the list keep their raw sums.
    for (int32_t* count : {&b.h, &b.d, &b.t, &b.hr, &b.bb, &b.hp, &b.k}) *count = round_to_int(*count * f);
    b.pa = SCALED_AT_BATS + b.bb + b.hp;
}

}  // namespace

// Tests for a regular starter first, then an occasional one, and treats what is left as a
// reliever. The order matters, because a regular starter would also pass the second test.
PITCHER_ROLE_STAMINA pitcher_role_from_totals(const PITCHING_STATS& total, int32_t sample) {
    const int32_t g = total.g;
    const int32_t gs = total.gs;
    const int32_t outs = 3 * total.ip + total.ipf;
    const double start_share = g > 0 ? static_cast<double>(gs) / g : 0.0;
    // Each relief game is taken as 9 outs, and the rest is spread over the starts. 34 games, 30
    // starts and 210 innings give (630 - 36) / 30 * 9.25, a stamina of 183.
    if (gs > 0 && ((gs >= sample && start_share >= 0.5) || (gs >= sample / 2 && start_share >= 0.75)))
        return role_of(11, std::clamp(round_to_int((outs - (g - gs) * 9.0) / gs * 9.25), 100, 220));
    // An occasional starter gets half the factor and a lower range. 30 games, 10 starts and 110
    // innings with a sample of 5 give 15 outs a start and a stamina of 69.
    if (gs > 0 && (gs >= sample || (start_share >= 0.33 && gs >= sample / 2)))
        return role_of(11, std::clamp(round_to_int((outs - (g - gs) * 9.0) / gs * 4.625), 25, 80));
    // Here each start is taken as 21 outs. 60 relief games with 70 innings give 3.5 outs a game
    // and a stamina of 12; without relief games it is 1.
    const int32_t relief = g - gs;
    const int32_t stamina = relief > 0 ? std::clamp(round_to_int((outs - gs * 21.0) / relief * 3.5), 1, 24) : 1;
    return role_of(total.s >= g && total.s > 9 ? 13 : 12, stamina);
}

// Reads running skill from how often the player scored once on base. At a share of 0.34, 20 steals
// give 18 times caught; a higher share gives fewer.
int32_t caught_stealing_estimate(const BASIC_BATTING_STATS& line) {
    const int32_t on_base = line.bb + line.h - line.hr;
    const double q = on_base > 0 ? static_cast<double>(line.r) / on_base : 0.0;
    // Without a run the formula would divide by zero.
    if (q == 0.0) return 0;
    return round_to_int((1.0 / (q / 0.34 * 0.57) - 1.0) * line.sb * 1.2);
}

// Returns a random speed from the first band whose limit lies above the rate, so the bands must
// stay in ascending order. The limits are exclusive: 10 gives 61..70, and exactly 2 falls into the
// second band, 11..20. From 80 up it is 231..240.
int32_t speed_for_attempt_rate(double rate) {
    struct BAND {
        double below;
        int32_t base, spread;
    };
    static const BAND bands[] = {{2, 5, 5},     {3, 10, 10},   {5, 20, 10},   {7, 30, 10},   {9, 40, 10},
                                 {12, 60, 10},  {15, 80, 10},  {18, 100, 10}, {22, 110, 10}, {25, 120, 10},
                                 {30, 135, 10}, {32, 145, 10}, {35, 155, 10}, {40, 165, 10}, {45, 175, 10},
                                 {50, 185, 10}, {55, 195, 10}, {60, 200, 10}, {70, 210, 10}, {80, 220, 10}};
    for (const BAND& band : bands)
        if (rate < band.below) return band.base + random_1_to_n(band.spread);
    return 230 + random_1_to_n(10);
}

// Turns games played into injury proneness, from 1 for a full season to 160 for hardly any. -1
// tells the caller that there is no schedule to compare with.
int32_t proneness_from_games(bool pitcher, int32_t games, int32_t starts, int32_t scheduled, int32_t rotation) {
    if (!pitcher) {
        if (games <= 20) return 160;
        if (scheduled <= 0) return -1;
        // With 162 scheduled games, 160 give 1, 156 give 15 and 146 give 35. Below that it is a
        // straight line: 100 games give 69.
        if (games >= scheduled - 2) return 1;
        if (games >= round_to_int(0.96 * scheduled)) return 15;
        if (games >= round_to_int(0.9 * scheduled)) return 35;
        return std::clamp(round_to_int(180.0 - games * 180.0 / scheduled), 35, 160);
    }
    if (games <= 10) return 160;
    if (scheduled <= 0 || rotation <= 0) return -1;
    // Compares starts with a full turn in the rotation: 162 games and 5 starters give 32, so 34
    // starts count as complete. From 31 starts the next line gives 20.
    if (starts - 1 > scheduled / rotation) return 1;
    if (starts - 1 > round_to_int(0.9 * scheduled / rotation)) return 20;
    if (games >= scheduled / 2) return 25;
    // Mostly starters are measured by starts, so 20 of them in that schedule give 57. Others are
    // measured by games against half the schedule, and 40 give 91.
    if (starts > games / 2) return std::clamp(round_to_int(180.0 - starts * 180.0 / (0.9 * scheduled / rotation)), 35, 160);
    return std::clamp(round_to_int(180.0 - games * 360.0 / scheduled), 35, 160);
}

// Collects a player by his league, by his last league, or by the league of his organization's
// team, so players without a current league are found too. The database keeps ownership of the
// pointers.
std::vector<PLAYER*> league_players_for_ratings(DATABASE& database, const LEAGUE& league) {
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < database.active_players.get_count(); ++i) {
        PLAYER* player = database.active_players.get_as<PLAYER>(i);
        if (player == nullptr || player->retired != 0 || player->deleted != 0) continue;
        bool ours = player->league_id == league.league_id || player->last_league_id == league.league_id;
        if (!ours && player->organization_id != 0) {
            const TEAM* organisation = database.get_team(player->organization_id);
            ours = organisation != nullptr && organisation->league_id == league.league_id;
        }
        if (ours) players.push_back(player);
    }
    return players;
}

// Runs the whole pass over the given players, or over the league's when the pointer is null. The
// settings and league totals come first, then each player in turn, and the rosters once at the
// end.
void recalculate_ratings_from_stats(DATABASE& database, LEAGUE& league, const std::vector<PLAYER*>* players,
                                    const ROSTER_ROUTINE& manage_rosters) {
    PASS pass{database, league};
    // The season being rated is the one after the league's season_year.
    pass.rated = league.season_year + 1;
    // Other values are pulled into range, so a setting of 5 acts like 2.
    pass.window = std::clamp<int32_t>(league.ratings_recalc_base, 0, 2);
    pass.double_weight = league.double_weight_current_year != 0;
    pass.neutralized = league.ratings_base_neutralized != 0;
    if (WORLD* world = database.world) {
        pass.random_splits = world->random_splits_enabled != 0;
        pass.adjust_ab = world->adjust_hitters_at_bats;
        pass.weaken_ab = world->weaken_hitters_at_bats;
        pass.adjust_ip = world->adjust_pitchers_innings;
        pass.weaken_ip = world->weaken_pitchers_innings;
        if (league.season_year == 2008) world->player_development_disabled = 0;
    }
    // Saved before any player's ratings change in this pass.
    league.prev_avg_rating_movement = league.avg_rating_movement;
    league.prev_avg_rating_power = league.avg_rating_power;
    const std::vector<PLAYER*> everyone = league_players_for_ratings(database, league);
    // Built from the whole league even when a shorter player list was passed in, so a few players
    // are measured against the same totals as everyone.
    compute_reference_totals(pass, everyone);
    // Needs recorded games at position 6 in the league totals; without them the fielding step is
    // left out for all players.
    const bool rookie_fielding = league.rookie_fielding_base != 2 && league.player_fielding_totals[6].g > 0;
    for (PLAYER* player : players != nullptr ? *players : everyone) {
        // The order inside the loop matters. Role and stamina feed the strikeout weight and the
        // rate filling, the potential repertoire is the start of the current one, and
        // compute_values comes last so that it sees the finished ratings.
        recalc_pitcher_role_and_stamina(pass, *player);
        if (league.prevent_potential_recalc == 0) recalc_potential_ratings(pass, *player);
        recalc_current_ratings(pass, *player);
        recalc_running_ratings(pass, *player);
        if (rookie_fielding) {
            compute_fielding_ratings_from_stats(*player, pass.rated, league.rookie_fielding_base, pass.neutralized,
                                                league.player_fielding_totals);
        }
        player->compute_values(nullptr, nullptr, false, false);
    }
    manage_rosters(ROSTER_MODE_DAILY);
}
