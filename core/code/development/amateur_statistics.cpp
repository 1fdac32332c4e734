// A draft prospect's last amateur season: a college or high-school pitching and batting line scaled from the
// season his potential ratings would produce and from the strength of his school.
#include <algorithm>
#include <limits>

#include "database/database.h"
#include "development/player_generator.h"
#include "model/player/expected_stats.h"
#include "model/player/player.h"
#include "model/stats/statistics_lines.h"
#include "model/world/school.h"
#include "model/world/world.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

constexpr double AMATEUR_LINE_BABIP = 0.298;

// Rounds and then limits the value to what the field can hold: in a uint8_t, 300 is stored as 255
// and -3 as 0, where a plain cast would wrap. T's largest value must fit in int32_t, or the upper
// bound would turn negative.
template <typename T>
T count(double value) {
    return static_cast<T>(
        std::clamp(round_to_int(value), 0, static_cast<int32_t>(std::numeric_limits<T>::max())));
}

template <typename T>
T count_of(int32_t value) {
    return static_cast<T>(std::clamp(value, 0, static_cast<int32_t>(std::numeric_limits<T>::max())));
}

// The win share W (percent) by the line's E.
int32_t win_share(double e, bool college) {
    // Each limit is exclusive, so an E of exactly 3 belongs to the next row, and 4.5 or more keeps
    // the last one. A negative E lands in the first row.
    constexpr double limits[8] = {1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5};
    struct SHARE {
        int32_t base;
        int32_t spread;
    };
    constexpr SHARE college_shares[9] = {{90, 10}, {85, 10}, {75, 20}, {70, 15}, {65, 15},
                                         {60, 10}, {55, 10}, {45, 10}, {30, 10}};
    // The two tables differ only in their first four rows. No base plus spread exceeds 100, so the
    // loss share, 100 minus this result, cannot go negative.
    constexpr SHARE school_shares[9] = {{98, 2},  {75, 25}, {65, 30}, {60, 30}, {65, 15},
                                        {60, 10}, {55, 10}, {45, 10}, {30, 10}};
    int32_t row = 8;
    for (int32_t i = 0; i < 8; ++i) {
        if (e < limits[i]) {
            row = i;
            break;
        }
    }
    const SHARE& share = college ? college_shares[row] : school_shares[row];
    // The roll starts at 1, so the base itself is not returned: a college E of 2.7 picks {65, 15}
    // and gives 66 to 80.
    return share.base + random_1_to_n(share.spread);
}

// The batting average by the index N.
double batting_average(int32_t n, bool college) {
    struct AVERAGE {
        int32_t base;
        int32_t spread;
    };
    constexpr AVERAGE college_rows[11] = {{250, 30}, {250, 30}, {250, 30}, {270, 30}, {280, 30}, {300, 30},
                                          {310, 30}, {320, 40}, {340, 60}, {360, 60}, {400, 60}};
    constexpr AVERAGE school_rows[11] = {{370, 40}, {380, 30}, {390, 30}, {410, 35}, {430, 35}, {460, 35},
                                         {480, 50}, {510, 50}, {540, 50}, {570, 60}, {600, 60}};
    // The index comes from contact and school level and can fall outside the table, so it is held
    // to its ends. Row 5 in college then gives .301 to .330.
    const int32_t row = std::clamp(n, 0, 10);
    const AVERAGE& a = college ? college_rows[row] : school_rows[row];
    return (a.base + random_1_to_n(a.spread)) / 1000.0;
}

int32_t stolen_bases(int32_t speed, bool college) {
    // The speed bands differ by level: a speed of 50 steals 11 to 15 bases in college but only 1
    // to 10 in high school.
    if (college) {
        if (speed < 21) return random_1_to_n(5);
        if (speed < 41) return 1 + random_1_to_n(10);
        if (speed < 61) return 10 + random_1_to_n(5);
        if (speed < 71) return 10 + random_1_to_n(15);
        if (speed < 81) return 20 + random_1_to_n(10);
        return 30 + random_1_to_n(10);
    }
    if (speed < 81) return random_1_to_n(10);
    if (speed < 121) return 10 + random_1_to_n(10);
    if (speed < 141) return 10 + random_1_to_n(15);
    if (speed < 161) return 10 + random_1_to_n(20);
    return 30 + random_1_to_n(5);
}

}  // namespace

void generate_amateur_statistics(PLAYER& player, DATABASE& database, const GENERATOR_STATE& state) {
    const bool college = player.college != 0;
    const int32_t year = database.world != nullptr ? database.world->current_date.year : 0;
    const uint8_t level = college ? LEAGUE_LEVEL_COLLEGE : LEAGUE_LEVEL_HIGH_SCHOOL;
    RATING_SET& set = player.ratings.true_ratings;

    // Level 1 to 5, with half of the players drawn again from 3 to 5, so levels 1 and 2 come up
    // only one time in ten each. A known school replaces the draw.
    int32_t q = random_1_to_n(5);
    if (random_percent_chance(50)) q = 2 + random_1_to_n(3);
    const SCHOOL* school = nullptr;
    // School ids count from 1 in list order, as the loader gives them, so id - 1 is the position.
    // Removing or reordering schools would make this pick the wrong one.
    if (player.school_id > 0 && database.world != nullptr)
        school = database.world->schools.get_as<SCHOOL>(player.school_id - 1);
    if (school != nullptr) q = school->school_level;
    player.competition_level = static_cast<uint8_t>(q);

    const bool pitcher = player.position == POSITION_PITCHER;
    const bool two_way = state.two_way != 0;
    const int32_t s = set.pitching_ratings_misc.stamina;
    int32_t pitching_g = 0;
    int32_t pitching_gs = 0;

    if (pitcher || two_way) {
        pitching_line expected;
        // The expected line comes from the talent ratings, not the current ones, and is only a
        // source of rates: what follows scales it by ip / i550.
        compute_expected_pitching_stats(set.pitching_ratings_talent, player.ratings,
                                        player.get_rating_profile(), 550, false, false, AMATEUR_LINE_BABIP,
                                        expected);
        // Held to at least 1 because every pitching rate below divides by it.
        const double i550 = std::max(1.0, expected.innings);
        const double hr550 = expected.home_runs;
        const double bb550 = expected.walks;
        const double k550 = expected.strikeouts;
        const bool starter = player.role == PITCHER_ROLE_STARTER;

        // Stamina decides the use of the arm. In each branch g is at least gs, which the relief
        // innings and saves below depend on, since they work with g - gs.
        int32_t g, gs;
        if (college) {
            if (s > 49) {
                if (s < 100) {
                    gs = 10 + random_1_to_n(5);
                    g = gs + random_1_to_n(5);
                } else {
                    g = gs = 13 + random_1_to_n(7);
                }
            } else {
                g = 15 + random_1_to_n(10);
                gs = s > 40 ? random_1_to_n(3) : 0;
            }
        } else if (starter || s > 50) {
            if (s < 100) {
                gs = 5 + random_1_to_n(5);
                g = gs + 3 + random_1_to_n(5);
            } else {
                g = gs = 11 + random_1_to_n(5);
            }
        } else {
            gs = random_1_to_n(4) - 1;
            g = 12 + random_1_to_n(8);
        }
        double ip_value;
        if (college) {
            const double relief = random_1_to_n(10) == 10 ? 2.5 : 1.5;
            // A start lasts a little longer with more stamina: at 100 it is 6.5 innings, so 16
            // starts without relief come to 104. Relief games count 1.5 innings, or 2.5 for one
            // pitcher in ten.
            ip_value = (g - gs) * relief + gs * (s > 49 ? s / 200.0 + 6 : s / 200.0 + 5.5);
        } else {
            ip_value = (g - gs) * (1.5 + random_1_to_n(10) / 10.0) + gs * (s / 60.0 + 5);
        }
        const int32_t ip = std::max(0, round_to_int(ip_value));
        // This function owns the line until the player's list accepts it, and deletes it if add
        // returns false.
        auto* line = new BASIC_PITCHING_STATS;
        line->year = static_cast<int16_t>(year);
        line->level_id = level;
        line->split_id = STATS_SPLIT_OVERALL;
        line->g = count_of<uint8_t>(g);
        line->gs = count_of<uint8_t>(gs);
        line->ip = count_of<int16_t>(ip);
        line->ipf = static_cast<uint8_t>(random_1_to_n(3));
        // A stronger school raises the walks and lowers the strikeouts below, as if the hitters
        // faced were better. In college with q = 2, 44 expected walks, a factor of 0.8 and half of
        // the expected innings, the result is 20.
        const int32_t bb = std::max(
            0, round_to_int((3 * q + bb550) * (random_1_to_n(2) / 10.0 + (college ? 0.7 : 0.4)) * ip / i550));
        int32_t k;
        if (college) {
            k = round_to_int(ip * (random_1_to_n(2) / 10.0 + 1.1) * (k550 + 15 - 3 * q) / i550);
        } else {
            const double factor = random_1_to_n(2) / 10.0 + 1.3;
            k = round_to_int(ip * factor * (k550 + 40 + random_1_to_n(20) - 7 * q) / i550);
        }
        k = std::max(0, k);
        const int32_t hra = std::max(0, round_to_int(ip * hr550 * (college ? 0.7 : 0.2) / i550));
        const int32_t faced = round_to_int(ip * 550 / i550);
        const int32_t bf = faced + bb;
        int32_t hp = random_1_to_n(4) - 1;
        const int32_t ab = bf - hp - bb;
        int32_t ha;
        if (college) {
            // Hits are a share of the batters who neither struck out nor homered, .281 to .320 in
            // college and .241 to .290 in high school; the homers are then added back.
            ha = round_to_int((random_1_to_n(40) / 1000.0 + 0.28) * (faced - k - hra)) + hra;
            hp = random_1_to_n(4) - 1;
        } else {
            ha = round_to_int((random_1_to_n(50) / 1000.0 + 0.24) * (faced - k - hra)) + hra;
        }
        ha = std::max(0, ha);
        double e = 0.0;
        // Without innings or batters the estimate would divide by zero, so E stays 0.
        if (bf > 0 && ip > 0) {
            // An earned run average estimated from the events allowed, in the component ERA form.
            // With 50 hits, 4 of them homers, 20 walks, 2 hit batters, 260 faced and 60 innings it
            // gives about 2.60, or 17 earned runs.
            e = (((ha - hra) * 1.255 + 4 * hra) * 0.89 + (bb + hp) * 0.475) * (bb + hp + ha) / bf * 9 / ip -
                0.56;
        }
        // The 0.56 subtracted above can push E below 0 for a dominant line, so the earned runs are
        // held at 0.
        const int32_t er = std::max(0, round_to_int(ip * e / 9));
        line->bb = count_of<int16_t>(bb);
        line->k = count_of<int16_t>(k);
        line->hra = count_of<uint8_t>(hra);
        line->bf = count_of<int16_t>(bf);
        line->hp = count_of<uint8_t>(hp);
        line->ab = count_of<int16_t>(ab);
        line->ha = count_of<int16_t>(ha);
        line->er = count_of<int16_t>(er);
        line->r = count_of<int16_t>(er + random_1_to_n(4));

        const int32_t w_share = win_share(e, college);
        if (gs < 6) {
            // For pitchers with few starts, 11 to 20 percent of all games end in a decision, and
            // the win share splits those into wins and losses. Both factors are percentages, hence
            // the two divisions by 100.
            const int32_t m = 10 + random_1_to_n(10);
            line->w = count<uint8_t>(m * g * w_share / 100.0 / 100.0);
            line->l = count<uint8_t>((100 - w_share) / 100.0 * g * m / 100.0);
            // The smaller this part, the more relief games become saves: with m = 20 a closer
            // saves 94 percent of them, another reliever 86 or 88.
            const double a =
                player.role == PITCHER_ROLE_CLOSER ? 0.3 * m : (random_1_to_n(2) / 10.0 + 0.5) * m;
            line->s = count<uint8_t>(round_to_int(100 - a) * (g - gs) / 100.0);
        } else {
            // The percentage of starts with a decision. Stamina 80 gives 65, so 12 starts at a win
            // share of 75 come to 5.85, stored as 6 wins, and 1.95, stored as 2 losses.
            const int32_t x = s / 8 + 55;
            line->w = count<uint8_t>(x * gs * w_share / 100.0 / 100.0);
            line->l = count<uint8_t>((100 - w_share) / 100.0 * gs * x / 100.0);
            if (gs < g) line->s = count_of<uint8_t>(random_1_to_n(g - gs - 2));
        }
        // Kept outside the block because a pitcher's at bats may be worked out from his games
        // further down.
        pitching_g = g;
        pitching_gs = gs;
        if (!player.lists_part().season_pitching_lines.add(line)) delete line;
    }

    bool bats = !pitcher || two_way;
    // College pitchers who are not two-way get no batting line; in high school three out of four
    // do.
    if (pitcher && !two_way && !college) bats = random_1_to_n(4) != 1;
    if (!bats) return;

    BATTING_RATINGS potential = set.batting_ratings_talent;
    batting_line expected;
    compute_expected_batting_stats(potential, player.ratings, 550, false, expected);
    const double d550 = expected.doubles;
    const double t550 = expected.triples;
    const double h550 = expected.home_runs;
    const double w550 = expected.walks;
    const double s550 = expected.strikeouts;
    const double p550 = expected.hit_by_pitch;
    const int32_t power = set.batting_ratings_talent.power;
    const bool plain_pitcher = pitcher && !two_way;

    // Contact 100 at school level 3 gives (50 - 15) / 10 + 2 = 5.5, cut to row 5. A stronger
    // school lowers the average, and a high-school pitcher drops one row further.
    int32_t n = static_cast<int32_t>((set.batting_ratings_talent.contact * 0.5 - 5 * q) / 10 + 2);
    if (!college && plain_pitcher) --n;
    const double avg = batting_average(n, college);

    int32_t ab;
    if (college) {
        ab = 200 + random_1_to_n(110) - round_to_int(0.5 * w550);
    } else if (plain_pitcher && random_coin_flip()) {
        // Half of the high-school pitchers bat only when they pitch: one at bat a game and two
        // more for each start.
        ab = pitching_g + 2 * pitching_gs;
    } else {
        ab = 100 + random_1_to_n(30) - round_to_int(0.25 * w550);
    }
    ab = std::max(0, ab);
    const int32_t h = round_to_int(ab * avg);
    // The random part shifts the doubles by -3 to +2 in college and by 0 to +5 in high school.
    // With few at bats the result can be negative; count_of stores that as 0.
    const int32_t d = college ? round_to_int(ab * d550 * 0.7 / 550) - random_1_to_n(6) + 3
                              : round_to_int(ab * d550 * 1.7 / 550) - random_1_to_n(6) + 6;
    int32_t t = t550 > 4 ? round_to_int(t550 * 1.8 * ab / 550) + random_1_to_n(2)
                         : round_to_int(t550 * 1.1 * ab / 550);
    if (!college) t += random_1_to_n(3) - 1;
    int32_t hr = round_to_int(h550 * 0.8 * ab / 550);
    if (college) {
        // Power adds homers on top of the scaled rate, on a stricter scale in high school: 85
        // earns 3 to 5 more in college but nothing there, where the bonus starts at 100.
        if (power >= 85) {
            hr += 2 + random_1_to_n(3);
        } else if (power >= 65) {
            hr += 1 + random_1_to_n(2);
        } else if (power >= 50) {
            hr += random_1_to_n(2);
        }
    } else {
        if (power >= 160) {
            hr += 4 + random_1_to_n(2);
        } else if (power >= 130) {
            hr += 3 + random_1_to_n(2);
        } else if (power >= 100) {
            hr += random_1_to_n(3);
        }
    }
    // The chance is 4 in q + 5, so weak schools hand out extra homers more often: two times in
    // three at level 1, two in five at level 5.
    if (random_1_to_n(q + 5) < 5) hr += random_1_to_n(3);
    const int32_t bb = round_to_int(w550 * (college ? 1.1 : 1.3) * ab / 550);
    int32_t k;
    if (college) {
        k = round_to_int((0.8 - 0.05 * random_1_to_n(3)) * s550 * ab / 550);
    } else {
        k = round_to_int((0.3 - 0.05 * random_1_to_n(3)) * s550 * ab / 550);
        k += random_1_to_n(5);
    }
    const int32_t r = round_to_int((random_1_to_n(3) / 10.0 + (college ? 0.5 : 0.6)) * h) + hr;
    const int32_t rbi = college ? static_cast<int32_t>(0.6 * h + hr + 5 - random_1_to_n(15))
                                : hr + round_to_int(0.5 * h) - random_1_to_n(7) + 7;
    const int32_t sb = stolen_bases(set.running_ratings.speed, college);
    const int32_t stealing = set.running_ratings.stealing;
    // Caught stealing is a percentage of the steals: a stealing rating of 110 gives 20 plus a roll
    // of 1 to 10, so 20 steals with a roll of 5 mean 5 times caught. At least one is always
    // recorded.
    const int32_t cs = std::max(1, round_to_int(((210 - stealing) / 5.0 + random_1_to_n(10)) * sb / 100));
    const int32_t hp = static_cast<int32_t>(0.5 * p550);
    const int32_t sf = random_1_to_n(4) - 1;
    const int32_t sh = power < 120 ? random_1_to_n(4) - 1 : 0;

    auto* line = new BASIC_BATTING_STATS;
    line->year = static_cast<int16_t>(year);
    line->level_id = level;
    line->split_id = STATS_SPLIT_OVERALL;
    line->ab = count_of<int16_t>(ab);
    line->h = count_of<int16_t>(h);
    line->d = count_of<uint8_t>(d);
    line->t = count_of<uint8_t>(t);
    line->hr = count_of<uint8_t>(hr);
    line->bb = count_of<int16_t>(bb);
    line->k = count_of<int16_t>(k);
    line->r = count_of<int16_t>(r);
    line->rbi = count_of<int16_t>(rbi);
    line->sb = count_of<int16_t>(sb);
    line->cs = count_of<uint8_t>(cs);
    line->hp = count_of<uint8_t>(hp);
    line->sf = count_of<uint8_t>(sf);
    line->sh = count_of<uint8_t>(sh);
    // Added up from the stored fields rather than the raw values, so the total agrees with the
    // line after clamping.
    const int32_t pa = line->ab + line->bb + line->hp + line->sf + line->sh;
    line->pa = count_of<int16_t>(pa);
    // Games are derived from plate appearances at five a game, rounded down: 243 gives 48, all of
    // them counted as starts.
    line->g = count_of<int16_t>(pa / 5);
    line->gs = line->g;
    if (!player.lists_part().season_batting_lines.add(line)) delete line;
}
