// The ratings of an imported player from his real lines: his pitcher role and stamina, his pitch talents,
// his position of the season and his current batting and pitching ratings.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <string>

#include "creation/historical/historical_importer.h"
#include "database/database.h"
#include "development/player_generator.h"
#include "development/ratings_from_stats.h"
#include "model/league/league.h"
#include "model/player/expected_stats.h"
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

// Grades run backwards, 1 being the best pitch. Everything outside 1 to 5 rates 0, including the 0
// that atoi returns for blank or non-numeric text, and compute_potential_ratings does not count a
// pitch rated 0.
int32_t pitch_grade_to_rating(int32_t grade) {
    switch (grade) {
    case 1: return 200;
    case 2: return 170;
    case 3: return 130;
    case 4: return 80;
    case 5: return 40;
    default: return 0;
    }
}

// Sums the chosen seasons and lets pitcher_role_from_totals turn them into role and stamina. Both
// rating methods below compare player.role with 11 and 13, so it has to be set before they run. A
// second call for the same pitcher would add his earlier seasons to his experience again.
void HISTORICAL_IMPORTER::compute_pitcher_role_and_stamina(PLAYER& player) {
    const int32_t year = options_.import_year;
    const int32_t basis = options_.stamina_basis;
    const PTRARRAY& lines =
        neutralized_ != 0 ? player.lists().neutralized_pitching_lines : player.lists().season_pitching_lines;
    PITCHING_STATS total;
    for (int32_t i = 0; i < lines.get_count(); ++i) {
        const auto* line = lines.get_as<BASIC_PITCHING_STATS>(i);
        // Basis 0 takes the import year alone, 1 adds the year on either side and any other value
        // takes the whole career. With 1950 imported, basis 1 counts the lines of 1949 to 1951.
        const bool counted = basis == 0 ? line->year == year : basis == 1 ? std::abs(line->year - year) <= 1 : true;
        if (counted) total.add_basic_pitching_counts(*line);
    }
    const int32_t b = basis == 0 ? 5 : basis == 1 ? 25 : 100;
    // ip holds whole innings and ipf the thirds left over, so 6 innings and 2 thirds make 20 outs.
    // One out is enough to give him experience as a pitcher (index 1), and a value already there
    // is kept.
    const int32_t outs = 3 * total.ip + total.ipf;
    PITCHING_RATINGS_MISC& misc = player.ratings.true_ratings.pitching_ratings_misc;
    if (outs > 0 && player.ratings.fielding_experience[1] == 0) player.ratings.fielding_experience[1] = 100;
    const PITCHER_ROLE_STAMINA made = pitcher_role_from_totals(total, b);
    player.role = static_cast<uint8_t>(made.role);
    misc.stamina = static_cast<uint8_t>(made.stamina);
    if (player.position == 1) {
        int32_t last_counted = -1;
        // Seasons before the import year are counted once each, however many lines they have. This
        // compares a line with the last counted year alone, so the lines of one year must stand
        // next to each other in the list.
        for (int32_t i = 0; i < player.lists().season_pitching_lines.get_count(); ++i) {
            const auto* line = player.lists().season_pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
            if (line->year >= year || line->year == last_counted) continue;
            last_counted = line->year;
            ++player.experience;
        }
    }
    // The ground ball share is stored as a percentage: 90 grounders and 110 flies give 45. A share
    // at or beyond either bound, or no balls in play, leaves the field as it was, and
    // compute_potential_ratings fills it in if it is still 0.
    const int32_t balls = total.gb + total.fb;
    const double share = balls > 0 ? static_cast<double>(total.gb) / balls : 0.0;
    if (share > 0.25 && share < 0.8) misc.ground_fly = static_cast<uint8_t>(round_to_int(share * 100.0));
}

void HISTORICAL_IMPORTER::read_pitch_talents(PLAYER& player, const HISTORICAL_ROW& row) {
    // The record's columns 35 to 46 in their order, as pitch kinds.
    PITCH_RATINGS& talent = player.ratings.true_ratings.pitching_ratings_pitches_talent;
    uint8_t* const pitches[12] = {&talent.fastball,  &talent.changeup, &talent.curveball,   &talent.slider,
                                  &talent.sinker,    &talent.splitter, &talent.forkball,    &talent.cutter,
                                  &talent.knuckleball, &talent.knucklecurve, &talent.circlechange, &talent.screwball};
    // The fields are read one after another from column 35, so an entry's place in the array
    // decides its column. Moving an entry would give a pitch the grade of another one.
    for (int32_t k = 0; k < 12; ++k)
        *pitches[k] = static_cast<uint8_t>(pitch_grade_to_rating(std::atoi(historical_field(row, 35 + k).c_str())));
}

// Settles the position first, because the rate calls and the fixed values for non-pitchers depend
// on it. It also reads the role and the pitch talents, so compute_pitcher_role_and_stamina and
// read_pitch_talents must have run.
void HISTORICAL_IMPORTER::compute_current_ratings(PLAYER& player) {
    const int32_t year = options_.import_year;
    const LEAGUE* league = target_.get_league(target_league_id);
    // w is how many years on each side of the import year count: 0 is the season alone, 1 makes
    // three seasons and 2 makes five. Without a league it is the season alone.
    const int32_t w = league != nullptr ? std::clamp<int32_t>(league->ratings_recalc_base, 0, 2) : 0;
    const bool double_weight = league != nullptr && league->double_weight_current_year != 0;

    // The position: the most games of the season, a pitcher's games first.
    int32_t games[11] = {};
    for (int32_t i = 0; i < player.lists().season_fielding_lines.get_count(); ++i) {
        const auto* line = player.lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        if (line->year == year && line->position >= 0 && line->position < 11) games[line->position] += line->g;
    }
    int32_t position = player.position;
    // A single game pitched makes 1 the starting choice, and another position needs strictly more
    // games to replace it: 30 games pitched and 30 at position 7 leave him a pitcher, 31 at
    // position 7 do not. Without any fielding games the position he came with stands, except that
    // 0 becomes 3.
    if (games[1] > 0) position = 1;
    for (int32_t p = 2; p <= 10; ++p)
        if (games[p] > games[position]) position = p;
    if (position == 0) position = 3;
    player.position = static_cast<uint8_t>(position);
    const bool pitcher = position == 1;

    // A recorded line is rated without its park's effect (the park of the line's club, when it has one); the
    // second set is neutral already.
    const PLAYER_PROFILE profile = player.get_rating_profile();
    const auto park_of = [&](int32_t team_id) -> const PARK* {
        if (neutralized_ != 0) return nullptr;
        const TEAM* team = target_.get_team(team_id);
        return team != nullptr ? target_.get_park(team->park_id) : nullptr;
    };

    // Batting of the window's seasons.
    BATTING_STATS batting;
    const PTRARRAY& batting_lines =
        neutralized_ != 0 ? player.lists().neutralized_batting_lines : player.lists().real_batting_lines;
    for (int32_t i = 0; i < batting_lines.get_count(); ++i) {
        // The line is copied because neutralizing rewrites its counts, and the player's stored
        // line must stay as recorded.
        BASIC_BATTING_STATS line = *batting_lines.get_as<BASIC_BATTING_STATS>(i);
        if (std::abs(line.year - year) > w) continue;
        if (const PARK* park = park_of(line.team_id)) neutralize_batting_season(line, park_factors_of(*park), profile);
        batting.add_basic_batting_counts(line);
        // Doubling adds the season's counts a second time. With 400 at bats in the import year and
        // 500 and 450 around it, the sum is 1750 instead of 1350. The larger sum also goes to
        // batting_rates_fill, so doubling matters even when the window is one season.
        if (double_weight && line.year == year) batting.add_basic_batting_counts(line);
    }
    // Intentional walks come out of the total once all lines are summed and before any rate is
    // made from it, so they do not count towards the walk rate. Pitching does the same with iw.
    batting.bb -= batting.ibb;
    const RATES_FILL_CHOICE batting_fill =
        batting_rates_fill(batting.ab, options_.adjust_hitters_ab, options_.weaken_hitters_ab, pitcher);
    batting_line hitting;
    compute_batting_rates(batting_fill.target, batting, batting_fill.mode, pitcher, league_average_, hitting);
    // The fixed value replaces the computed rate before the adjustment, so it goes through the
    // same adjustment as the other rates.
    if (year < 1887) hitting.hit_by_pitch = 6;
    adjust_batting_rates_for_ratings(hitting);
    compute_batting_ratings_from_stats(hitting, player.ratings.true_ratings.batting_ratings_overall);
    generate_batter_split_ratings(player, options_.random_lr_splits != 0, false);
    player.store_split_ratios(false);
    player.apply_split_ratios();

    // Pitching of the window's seasons.
    PITCHING_STATS pitching;
    const PTRARRAY& pitching_lines =
        neutralized_ != 0 ? player.lists().neutralized_pitching_lines : player.lists().real_pitching_lines;
    for (int32_t i = 0; i < pitching_lines.get_count(); ++i) {
        BASIC_PITCHING_STATS line = *pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
        if (std::abs(line.year - year) > w) continue;
        if (const PARK* park = park_of(line.team_id)) neutralize_pitching_season(line, park_factors_of(*park), profile);
        pitching.add_basic_pitching_counts(line);
        if (double_weight && line.year == year) pitching.add_basic_pitching_counts(line);
    }
    pitching.bb -= pitching.iw;
    const RATES_FILL_CHOICE pitching_fill = pitching_rates_fill(pitching.ip, options_.adjust_pitchers_ip,
                                                                options_.weaken_pitchers_ip, player.role == 11);
    pitching_line rates;
    // The flag here is the reverse of the one compute_batting_rates takes: true stands for a
    // player who is not a pitcher.
    compute_pitching_rates(pitching, league_average_, rates, !pitcher, pitching_fill.target, pitching_fill.mode);
    // Home runs are kept between a third of the league average and 25, the upper limit winning.
    // The result waits in h until it is written back below: with a league average of 18, a
    // computed 2 becomes 6 and then 6.12.
    const double h = std::min(25.0, std::max(league_average_.hr / 3.0, rates.home_runs));
    if (!pitcher && pitching.g == 0) rates.strikeouts = 5.0;
    // Scales raw counts to the batters faced that the rates are based on. If the rates stand for
    // 900 batters and he faced 300, 2 hit batsmen become 6. With nobody faced the factor is 1,
    // which avoids a division by zero.
    const double per_faced = pitching.bf > 0 ? rates.batters_faced / pitching.bf : 1.0;
    rates.hit_batsmen = round_to_int(pitching.hp * per_faced);
    // Up to 10 the value stands; anything higher becomes 12, so 11 and 30 end up the same.
    if (rates.hit_batsmen > 10.0) rates.hit_batsmen = 12.0;
    rates.wild_pitches = std::min(6, round_to_int(pitching.wp * per_faced));
    rates.balks = std::min(5, round_to_int(pitching.bk * per_faced));
    // A player who is not a pitcher gets fixed values in place of the scaled ones. The rule for
    // years before 1887 comes later and replaces his hit batsmen too.
    if (!pitcher) {
        rates.hit_batsmen = 15.0;
        rates.wild_pitches = 30.0;
        rates.balks = 10.0;
    }
    rates.home_runs = h * 1.02;
    rates.walks *= 0.98;
    // These factors multiply those already applied: walks end at 0.98 * 1.07, about 1.049 times
    // the computed rate, and home runs at 1.02 * 1.02, about 1.040 times.
    if (designated_hitter_ != 0) {
        rates.strikeouts *= 0.98;
        rates.home_runs *= 1.02;
        rates.walks *= 1.07;
    }
    if (year < 1887) rates.hit_batsmen = 6.0;
    // A start weighs five times as much as a relief game, and f runs from 0.75 for relief alone to
    // 1 for starts alone. With 10 starts in 30 games the weight is 50 + 20 = 70 and f is 0.75 +
    // 0.25 * 50 / 70, about 0.93. Role 13 gets 0.05 back.
    const int32_t start_weight = 5 * pitching.gs + pitching.g - pitching.gs;
    double f = start_weight > 0 ? 0.75 + 0.25 * 5.0 * pitching.gs / start_weight : 1.0;
    if (player.role == 13 && f < 1.0) f += 0.05;
    // Strikeouts must have their final value here, because velocity, repertoire and pitching
    // ratings are all derived from them below.
    rates.strikeouts *= f;

    RATING_SET& ratings = player.ratings.true_ratings;
    ratings.pitching_ratings_pitches = ratings.pitching_ratings_pitches_talent;
    // Without pitch grades (the public record has none) the repertoire is chosen for him: pitches rated 0
    // would leave every pitcher without stuff.
    const bool without_grades = ratings.pitching_ratings_pitches_talent == PITCH_RATINGS();
    // Nor does the record know his velocity: it follows his strikeouts, as for a previous-format player.
    PITCHING_RATINGS_MISC& misc = ratings.pitching_ratings_misc;
    // A velocity of 0 means none has been set, and any other value is kept.
    // compute_potential_ratings, by contrast, always replaces it.
    if (misc.velocity == 0)
        misc.velocity = static_cast<uint8_t>(compute_velocity_rating(player.get_rating_profile(), rates.strikeouts));
    choose_pitch_repertoire(player.ratings, player.get_rating_profile(), ratings.pitching_ratings_pitches,
                            without_grades, 0, false, rates.strikeouts);
    compute_pitching_ratings_from_stats(rates, ratings.pitching_ratings_pitches, player.ratings,
                                        player.get_rating_profile(), ratings.pitching_ratings_overall);
    const int32_t world_year = target_.world != nullptr ? target_.world->current_date.year : year;
    generate_pitcher_split_ratings(player, options_.random_lr_splits != 0, false, world_year);
    // The split ratios were already stored and applied after the batting, but the pitcher's splits
    // exist only now, so both steps are repeated in the same order.
    player.store_split_ratios(false);
    player.apply_split_ratios();
}

// Derives bunting, speed, stealing and baserunning from his batting counts, then proneness from
// his games. It reads the position, which must be settled before. The ratings use random draws, so
// adding, dropping or moving a draw changes the results that follow.
void HISTORICAL_IMPORTER::compute_running_ratings(PLAYER& player) {
    const int32_t year = options_.import_year;
    const bool pitcher = player.position == 1;
    const PTRARRAY& lines =
        neutralized_ != 0 ? player.lists().neutralized_batting_lines : player.lists().real_batting_lines;
    BATTING_STATS b;
    int32_t last_counted = 0;
    // Step 1 also counts the seasons before the import year of a position player.
    auto sum = [&](int32_t from, int32_t to, bool all, bool count_seasons) {
        b = BATTING_STATS();
        for (int32_t i = 0; i < lines.get_count(); ++i) {
            const auto* line = lines.get_as<BASIC_BATTING_STATS>(i);
            // This stands before the window check so that earlier seasons outside the window count
            // as experience too. As with pitchers, lines of one year must be adjacent to count
            // once.
            if (count_seasons && !pitcher && line->year < year && line->year != last_counted) {
                ++player.experience;
                last_counted = line->year;
            }
            if (!all && (line->year < from || line->year > to)) continue;
            b.add_basic_batting_counts(*line);
            // Up to 1950, a line with no caught stealing is taken as one where it went unrecorded,
            // and an estimate can fill the gap. Without it such a runner would look perfect.
            const bool early = line->year <= 1950 && line->cs == 0;
            if (!all && early) b.cs += caught_stealing_estimate(*line);
            if (all && early) {
                b.add_basic_batting_counts(*line);
                if (line->year < 1920) b.cs += caught_stealing_estimate(*line);
            }
        }
    };
    // The window widens until it holds 300 at bats: the import year and the next, then from three
    // years before to one after, then the whole career. Only the first call counts seasons,
    // otherwise experience would grow with each widening.
    sum(year, year + 1, false, true);
    // Taken after the first sum, which sets last_counted. It is 0 for a pitcher or a player
    // without an earlier season, and these get the 500 factor in the triples step below.
    const int32_t y0 = pitcher ? 0 : last_counted;
    if (b.ab < 300) sum(year - 3, year + 1, false, false);
    if (b.ab < 300) sum(0, 0, true, false);
    const bool few = b.ab < 300;

    RATING_SET& ratings = player.ratings.true_ratings;
    if (year >= 1895) {
        ratings.batting_ratings_misc.bunt = 10;
        const int32_t pa = b.ab + b.bb + b.hp + b.sh + b.sf;
        // Sacrifices per plate appearance are scaled by 6 * 666, or 6 * 500 for a pitcher. 12 in
        // 600 give 79.92, so 80, and a pitcher gets 60. The test on pa also guards the division.
        if ((b.sh > 0 || pa > 200) && pa > 0) {
            const double f = pitcher ? 500.0 : 666.0;
            ratings.batting_ratings_misc.bunt =
                static_cast<uint8_t>(std::clamp(round_to_int(static_cast<double>(b.sh) / pa * 6.0 * f), 10, 200));
        }
    }

    double u = 0.0;
    double m = 0.0;
    if (b.ab > 0) {
        // Times on first base are singles, walks and hit by pitch. u is steal attempts per 140 of
        // these and m the share that succeeded. With 150 times on first, 20 steals and 10 caught,
        // u is 28, m is 0.667 and the stealing rating below comes to 147.
        const int32_t first_base = b.h + b.hp + b.bb - b.hr - b.t - b.d;
        if (first_base > 0) u = static_cast<double>(b.sb + b.cs) / first_base * 140.0;
        if (b.sb + b.cs > 0) m = static_cast<double>(b.sb) / (b.sb + b.cs);
    }
    // A pitcher with fewer than 5 steals is treated as one who does not run. A perfect share from
    // so few tries is cut to a half, so his stealing comes to about 21 instead of 31.
    if (pitcher && b.sb < 5) {
        u = 0.0;
        if (m == 1.0) m = 0.5;
    }
    int32_t speed = 0;
    // A high attempt rate from under 300 at bats is held at 30. That value falls in the band below
    // 60 further down, so stealing becomes m * 220.
    if (few && u > 30.0) {
        u = 30.0;
        speed = 145 + random_1_to_n(10);
    } else {
        speed = speed_for_attempt_rate(u);
    }
    if (b.d + b.t > 0) {
        // The share of triples among doubles and triples corrects the speed by at most 50 upwards.
        // Downwards the gap is halved, and one beyond 50 costs a flat 25. With 6 triples, 24
        // doubles and the 900 factor, s is 180 and a speed of 120 rises to 170; with 500, s is 100
        // and it drops to 110.
        const double s = b.t * (y0 >= 1927 ? 900.0 : 500.0) / (b.d + b.t);
        int32_t d = static_cast<int32_t>(s - std::min(speed, 170));
        d = std::min(d, 50);
        if (d < -50) {
            d = -25;
        } else if (d < 0) {
            d /= 2;
        }
        speed += d;
        if (speed > 240) speed = 240;
        if (speed <= 2) speed = 2 + random_1_to_n(10);
    }
    int32_t stealing = 0;
    if (u <= 3.0) {
        stealing = static_cast<int32_t>((m + 0.55) * 20.0);
    } else if (u < 15.0) {
        stealing = static_cast<int32_t>((m + 0.55) * 110.0);
    } else if (u < 30.0) {
        stealing = static_cast<int32_t>((m + 0.67) * 110.0);
    } else if (u < 60.0) {
        stealing = round_to_int(m * 220.0);
    } else {
        stealing = round_to_int(m * 250.0);
    }
    stealing = std::min(stealing, 230);
    // The lower speed for a small sample comes after the stealing bands and before baserunning, so
    // the average below uses the reduced value.
    if (few && speed > 150) speed = 120 + random_1_to_n(40);
    int32_t baserunning = std::clamp((speed + stealing) / 2 - random_1_to_n(100) + 50, 10, 200);
    // k is 1 when the draw is below 32767 / 5, so up to 6553. It is drawn for pitchers as well,
    // though they never use the result.
    const int32_t k = 1 + static_cast<int32_t>(5.0 * zirk_rand() / 32767.0);
    if (k == 1 && speed > 30 && !pitcher) baserunning = 50 + random_1_to_n(150);
    ratings.running_ratings.speed = static_cast<uint8_t>(speed);
    ratings.running_ratings.stealing = static_cast<uint8_t>(stealing);
    ratings.running_ratings.baserunning = static_cast<uint8_t>(baserunning);

    // Durability from the games of the season; a league without games or rotation keeps the drawn proneness.
    const LEAGUE* league = target_.get_league(target_league_id);
    const int32_t scheduled = league != nullptr ? league->rules_schedule_games_per_team : 0;
    int32_t g = 0;
    int32_t gs = 0;
    // A season split between clubs has several lines, so games are summed. Position players are
    // always counted from the real lines; pitchers follow the neutralized set when it is in use.
    if (!pitcher) {
        for (int32_t i = 0; i < player.lists().real_batting_lines.get_count(); ++i) {
            const auto* line = player.lists().real_batting_lines.get_as<BASIC_BATTING_STATS>(i);
            if (line->year == year) g += line->g;
        }
    } else {
        const PTRARRAY& pitching = neutralized_ != 0 ? player.lists().neutralized_pitching_lines
                                                     : player.lists().real_pitching_lines;
        for (int32_t i = 0; i < pitching.get_count(); ++i) {
            const auto* line = pitching.get_as<BASIC_PITCHING_STATS>(i);
            if (line->year != year) continue;
            g += line->g;
            gs += line->gs;
        }
    }
    const int32_t durability = proneness_from_games(pitcher, g, gs, scheduled,
                                                    league != nullptr ? league->ai_rotation_size : 0);
    if (durability >= 0) {
        player.prone_overall = static_cast<uint8_t>(durability);
        player.prone_back = static_cast<uint8_t>(durability);
        player.prone_arm = static_cast<uint8_t>(durability);
    }
    generate_service_time(player, league);
}

// Rates the talent from the career stretch the basis selects: 0 the whole career, 1 the seasons
// from the import year on, 2 the best seasons of the career, anything else the best of those from
// the import year on. It needs role, stamina and pitch talents to be set, and may add to those
// talents.
void HISTORICAL_IMPORTER::compute_potential_ratings(PLAYER& player) {
    const int32_t year = options_.import_year;
    const int32_t basis = options_.potential_basis;

    // The position of the season's fielding.
    int32_t games[11] = {};
    bool any = false;
    for (int32_t i = 0; i < player.lists().season_fielding_lines.get_count(); ++i) {
        const auto* line = player.lists().season_fielding_lines.get_as<BASIC_FIELDING_STATS>(i);
        if (line->year != year || line->position < 0 || line->position >= 11) continue;
        games[line->position] += line->g;
        any = any || line->g > 0;
    }
    if (any) {
        // A tie goes to the lower position number. Without any fielding games the position is left
        // alone.
        int32_t best = 0;
        for (int32_t p = 1; p <= 10; ++p)
            if (games[p] > games[best]) best = p;
        player.position = static_cast<uint8_t>(best);
    }
    if (player.position == 0) player.position = 3;
    const bool pitcher = player.position == 1;

    // Batting: the stretch of his career the basis chooses.
    const PTRARRAY& batting_lines =
        neutralized_ != 0 ? player.lists().neutralized_batting_lines : player.lists().season_batting_lines;
    const int32_t batting_count = batting_lines.get_count();
    auto batting_sum = [&](const std::function<bool(const BASIC_BATTING_STATS&)>& chosen) {
        BATTING_STATS total;
        int32_t lines = 0;
        for (int32_t i = 0; i < batting_count; ++i) {
            const auto* line = batting_lines.get_as<BASIC_BATTING_STATS>(i);
            if (!chosen(*line)) continue;
            total.add_basic_batting_counts(*line);
            ++lines;
        }
        return std::make_pair(total, lines);
    };
    const auto every = [](const BASIC_BATTING_STATS&) { return true; };
    const auto later = [&](const BASIC_BATTING_STATS& line) { return line.year >= year; };
    BATTING_STATS b;
    // With fewer than three lines there is too little to choose from, so the whole career counts
    // whatever the basis.
    if (basis == 0 || batting_count < 3) {
        b = batting_sum(every).first;
    } else if (basis == 1) {
        b = batting_sum(later).first;
    } else {
        const auto scope = basis == 2 ? std::function<bool(const BASIC_BATTING_STATS&)>(every)
                                      : std::function<bool(const BASIC_BATTING_STATS&)>(later);
        const auto [first, lines] = batting_sum(scope);
        // A peak line needs at least the average at bats per line and at least the average batting
        // of the scope. For 2000 at bats and 560 hits in 5 lines that is 400 and .280: 450 at .300
        // counts, 380 at .320 and 500 at .270 do not. An average under 250 means no peak is looked
        // for.
        const int32_t a = lines > 0 ? round_to_int(static_cast<double>(first.ab) / lines) : 0;
        bool peak = false;
        if (lines > 0 && a >= 250) {
            const double career = first.ab > 0 ? static_cast<double>(first.h) / first.ab : 0.0;
            const BATTING_STATS best = batting_sum([&](const BASIC_BATTING_STATS& line) {
                const double average = line.ab > 0 ? static_cast<double>(line.h) / line.ab : 0.0;
                return scope(line) && line.ab >= a && average >= career;
            }).first;
            if (best.ab >= 10) {
                b = best;
                peak = true;
            }
        }
        // The fallback is the whole career, even when the scope was the later seasons alone.
        if (!peak) b = batting_sum(every).first;
    }
    b.bb -= b.ibb;
    const RATES_FILL_CHOICE batting_fill =
        batting_rates_fill(b.ab, options_.adjust_hitters_ab, options_.weaken_hitters_ab, false);
    batting_line hitting;
    compute_batting_rates(batting_fill.target, b, batting_fill.mode, pitcher, league_average_, hitting);
    adjust_batting_rates_for_ratings(hitting);
    RATING_SET& ratings = player.ratings.true_ratings;
    compute_batting_ratings_from_stats(hitting, ratings.batting_ratings_talent);

    // Pitching the same way, peak seasons by their run average.
    const PTRARRAY& pitching_lines =
        neutralized_ != 0 ? player.lists().neutralized_pitching_lines : player.lists().season_pitching_lines;
    const int32_t pitching_count = pitching_lines.get_count();
    auto pitching_sum = [&](const std::function<bool(const BASIC_PITCHING_STATS&)>& chosen) {
        PITCHING_STATS total;
        int32_t lines = 0;
        for (int32_t i = 0; i < pitching_count; ++i) {
            const auto* line = pitching_lines.get_as<BASIC_PITCHING_STATS>(i);
            if (!chosen(*line)) continue;
            total.add_basic_pitching_counts(*line);
            ++lines;
        }
        return std::make_pair(total, lines);
    };
    const auto all_pitching = [](const BASIC_PITCHING_STATS&) { return true; };
    const auto later_pitching = [&](const BASIC_PITCHING_STATS& line) { return line.year >= year; };
    PITCHING_STATS p;
    if (basis == 0 || pitching_count < 3) {
        p = pitching_sum(all_pitching).first;
    } else if (basis == 1) {
        p = pitching_sum(later_pitching).first;
    } else {
        const auto scope = basis == 2 ? std::function<bool(const BASIC_PITCHING_STATS&)>(all_pitching)
                                      : std::function<bool(const BASIC_PITCHING_STATS&)>(later_pitching);
        const auto [first, lines] = pitching_sum(scope);
        const int32_t a = lines > 0 ? round_to_int(static_cast<double>(first.ab) / lines) : 0;
        // The scope must average 250 at bats against per line for role 11 and 100 for the others,
        // otherwise the whole career is used.
        if (a >= (player.role == 11 ? 250 : 100)) {
            const double outs = first.ip + first.ipf * 0.3333;
            const double career = outs > 0.0 ? 9.0 * first.r / outs : 0.0;
            // Chosen lines have at least average work and a run average no worse than the scope's.
            // With 400 runs in 1000 innings the limit is 3.60, so 70 runs in 200 innings, 3.15,
            // count. A line without a full inning is given 10.0, since dividing by its innings
            // could mean dividing by zero.
            p = pitching_sum([&](const BASIC_PITCHING_STATS& line) {
                    const double own = line.ip > 0 ? 9.0 * line.r / (line.ip + line.ipf * 0.3333) : 10.0;
                    return scope(line) && line.ab >= a && own <= career;
                }).first;
        } else {
            p = pitching_sum(all_pitching).first;
        }
        if (p.ab == 0) p = pitching_sum(all_pitching).first;
    }
    p.bb -= p.iw;
    const RATES_FILL_CHOICE pitching_fill =
        pitching_rates_fill(p.ip, options_.adjust_pitchers_ip, options_.weaken_pitchers_ip, player.role == 11);
    pitching_line rates;
    compute_pitching_rates(p, league_average_, rates, !pitcher, pitching_fill.target, pitching_fill.mode);
    rates.home_runs = std::min(25.0, std::max(league_average_.hr / 3.0, rates.home_runs));
    if (!pitcher && p.g == 0) rates.strikeouts = 5.0;
    PITCHING_RATINGS_MISC& misc = ratings.pitching_ratings_misc;
    // A tendency already taken from his real ground and fly balls is kept; this estimate serves
    // players who have none.
    if (misc.ground_fly == 0)
        misc.ground_fly = static_cast<uint8_t>(
            compute_groundball_tendency(player.get_rating_profile(), rates.home_runs, league_average_.hr));
    int32_t velocity = compute_velocity_rating(player.get_rating_profile(), rates.strikeouts);
    if (velocity < 19) ++velocity;
    misc.velocity = static_cast<uint8_t>(velocity);
    const int32_t start_weight = 5 * p.gs + p.g - p.gs;
    double f = start_weight > 0 ? 0.75 + 0.25 * 5.0 * p.gs / start_weight : 1.0;
    if (player.role == 13 && f < 1.0) f += 0.05;
    rates.strikeouts *= f;

    const bool stamina_flag = misc.stamina < 50 || misc.stamina >= 100;
    int32_t talents = 0;
    for (int32_t k = 0; k < 12; ++k)
        if (ratings.pitching_ratings_pitches_talent.get(k) > 0) ++talents;
    // The repertoire is to be completed for a non-pitcher, for anyone with at most one rated pitch
    // and for role 11 with fewer than three. Two rated pitches are thus enough for every other
    // pitcher.
    const bool complete = !pitcher || talents <= 1 || (player.role == 11 && talents < 3);
    choose_pitch_repertoire(player.ratings, player.get_rating_profile(), ratings.pitching_ratings_pitches_talent, complete,
                            player.role, stamina_flag, rates.strikeouts);
    compute_pitching_ratings_from_stats(rates, ratings.pitching_ratings_pitches_talent, player.ratings,
                                        player.get_rating_profile(), ratings.pitching_ratings_talent);
    // The initial talent is copied last, so that it holds the finished ratings and the repertoire
    // as chosen above.
    player.ratings.initial_talent.batting = ratings.batting_ratings_talent;
    player.ratings.initial_talent.pitching = ratings.pitching_ratings_talent;
    player.ratings.initial_talent.pitches = ratings.pitching_ratings_pitches_talent;
}
