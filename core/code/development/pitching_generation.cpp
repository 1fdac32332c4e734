// A new player's true pitching ratings: an expected line over 550 batters faced drawn from percentile tables
// by role and band, the pitch repertoire, ground-ball tendency and velocity, turned into ratings at two
// levels.
#include <algorithm>
#include <cmath>

#include "development/generator_steps.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// The league babip the potential's expected line is measured with.
constexpr double POTENTIAL_LINE_BABIP = 0.298;

// Tables by role (0 starter, 1 middle reliever, 2 closer): the first row's
// lowest value, the rows' width and the bounds below which each row applies
// (the row after the last bound runs to 10000).
struct ROLE_TABLE {
    int32_t first_value;
    int32_t width;
    int32_t count;
    // Entries past count are padding that no loop reads, so a new row needs both its bound and a
    // higher count.
    int32_t bounds[14];
};

// A starter at percentile 3000 is past 2318 but below 3934, which is row 5, and draws 50 + 10 x 4
// = 90 up to 99. The bounds must rise, because table_row stops at the first one above the
// percentile.
constexpr ROLE_TABLE STRIKEOUT_TABLES[3] = {
    {50, 10, 14, {127, 559, 1260, 2318, 3934, 5722, 7489, 8530, 9143, 9416, 9685, 9807, 9853, 9930}},
    {50, 10, 14, {145, 422, 970, 1756, 2885, 4163, 5447, 6681, 7539, 8336, 8939, 9288, 9570, 9697}},
    {60, 10, 13, {71, 141, 467, 932, 1374, 2095, 3235, 4398, 5305, 6375, 7166, 8050, 9500, 0}},
};

// Here a high percentile means more walks, so the good bands draw low percentiles, the reverse of
// the strikeouts.
constexpr ROLE_TABLE WALK_TABLES[3] = {
    {7, 7, 13, {9, 127, 400, 1210, 2415, 4065, 5497, 6727, 7986, 9090, 9766, 9892, 9947, 0}},
    {7, 7, 13, {12, 134, 510, 1180, 2320, 3908, 5419, 6803, 7921, 8679, 9238, 9531, 9747, 0}},
    {0, 7, 14, {24, 71, 397, 1025, 2118, 3490, 5048, 6536, 7606, 8304, 9071, 9559, 9699, 9792}},
};

constexpr ROLE_TABLE HOME_RUN_TABLES[3] = {
    {4, 2, 12, {40, 203, 727, 1390, 2377, 3603, 4930, 6240, 7600, 8477, 9228, 9572, 0, 0}},
    {2, 2, 13, {101, 367, 848, 1623, 2686, 3854, 4961, 6095, 7191, 8071, 8774, 9206, 9444, 0}},
    {2, 2, 13, {210, 698, 1419, 2675, 3722, 4908, 6280, 7559, 8164, 8652, 9047, 9349, 9442, 0}},
};

// Any other role value lands on the starter tables, so the result is always a valid index for the
// three-entry arrays.
int32_t role_index(int32_t role) {
    if (role == PITCHER_ROLE_CLOSER) return 2;
    if (role == PITCHER_ROLE_RELIEVER) return 1;
    return 0;
}

// Rows count from 1. A percentile equal to a bound belongs to the next row: 71 in the closer
// strikeout table gives row 2. At or past the last used bound the result is count + 1.
int32_t table_row(const ROLE_TABLE& table, int32_t percentile) {
    for (int32_t k = 0; k < table.count; ++k) {
        if (percentile < table.bounds[k]) return k + 1;
    }
    return table.count + 1;
}

int32_t table_value(const ROLE_TABLE& table, int32_t percentile) {
    const int32_t row = table_row(table, percentile);
    // The draw adds 1 up to width, and the - 1 makes the row's lowest value reachable: a first row
    // of 7 with width 7 gives 7 to 13.
    return table.first_value + table.width * (row - 1) - 1 + random_1_to_n(table.width);
}

// Computes the mean and variance of a table from its row weights, then takes off the variance that
// pure chance gives a count over 550 batters. With a mean of 110 the rate is 0.2 and chance 550 x
// 0.2 x 0.8 = 88; a table variance of 352 would leave a talent share of sqrt(1 - 88 / 352), about
// 0.87.
TABLE_SPREAD measure_role_table(const ROLE_TABLE& table) {
    double sum = 0.0, squares = 0.0;
    // The variance of a whole number drawn evenly from width values: 8.25 for width 10, 4 for
    // width 7, 0.25 for width 2.
    const double within = (static_cast<double>(table.width) * table.width - 1.0) / 12.0;
    for (int32_t row = 1; row <= table.count + 1; ++row) {
        // Each row starts where the one before ended and the last ends at 10000, so the weights
        // add up to 1.
        const int32_t low = row == 1 ? 0 : table.bounds[row - 2];
        const int32_t high = row <= table.count ? table.bounds[row - 1] : 10000;
        const double weight = std::max(0, high - low) / 10000.0;
        // The middle of the row's values: 54.5 for a row of 50 to 59.
        const double value = table.first_value + table.width * (row - 1) - 1 + (table.width + 1) / 2.0;
        sum += weight * value;
        squares += weight * (value * value + within);
    }
    TABLE_SPREAD spread;
    spread.mean = sum;
    const double variance = squares - sum * sum;
    const double rate = std::clamp(sum / 550.0, 0.0, 1.0);
    const double chance = 550.0 * rate * (1.0 - rate);
    // Where chance alone exceeds the table's variance the inner max gives a share of 0 instead of
    // the root of a negative number. Without any variance the share keeps its default.
    if (variance > 0.0) spread.talent_share = std::sqrt(std::max(0.0, 1.0 - chance / variance));
    return spread;
}

struct PITCHING_SPREADS {
    TABLE_SPREAD strikeouts[3], walks[3], home_runs[3];
};

const PITCHING_SPREADS& pitching_spreads() {
    // Measured once, on the first call, and then shared. The tables are constants, so the result
    // cannot go stale.
    static const PITCHING_SPREADS spreads = [] {
        PITCHING_SPREADS s;
        for (int32_t r = 0; r < 3; ++r) {
            s.strikeouts[r] = measure_role_table(STRIKEOUT_TABLES[r]);
            s.walks[r] = measure_role_table(WALK_TABLES[r]);
            s.home_runs[r] = measure_role_table(HOME_RUN_TABLES[r]);
        }
        return s;
    }();
    return spreads;
}

// The hit batsmen of a pitcher from his walk percentile.
int32_t draw_hit_batsmen(int32_t walk_pct) {
    // Ties the count loosely to his wildness: walk percentile 5000 becomes 6000 to 6999, which the
    // bounds turn into 5 or 6. At or above 9048 the value stays 10.
    const int32_t pct = walk_pct - random_1_to_n(1000) + 2000;
    constexpr int32_t bounds[9] = {1109, 2260, 3066, 4585, 6411, 7215, 7832, 8269, 9048};
    int32_t value = 10;
    for (int32_t k = 0; k < 9; ++k) {
        if (pct < bounds[k]) {
            value = k + 1;
            break;
        }
    }
    // The three adjustments build on each other, so their order matters: a 5 can become 10, then
    // 9, then 8. The value tests come first, so a draw is made only where it can apply.
    if (value <= 7 && !random_one_in(3)) value += 5;
    if (value > 2 && random_percent_chance(50)) value -= 1;
    if (value > 8 && random_percent_chance(50)) value = 8;
    return value;
}

int32_t draw_wild_pitches(int32_t walk_pct) {
    // Percentiles 1 to 10000 become 2001 to 13999, so even the best control can reach the second
    // group and the worst never falls into the first.
    const int32_t pct = walk_pct - random_1_to_n(2000) + 4000;
    int32_t value;
    if (pct < 4000) {
        value = random_1_to_n(3) - 1;
    } else if (pct < 8800) {
        value = 2 + random_1_to_n(3);
    } else if (pct < 9950) {
        value = 4 + random_1_to_n(3);
    } else {
        value = 5 + random_1_to_n(3);
    }
    // The chance is drawn before the value is tested, so a draw is used up even for small values.
    // Swapping the two conditions would shift every later draw of a seeded run.
    if (random_percent_chance(50) && value > 3) value /= 2;
    if (random_percent_chance(50)) value += 1;
    // Of the values above 5, nine in ten drop to 5; the rest stay at 6 or 7, with 8 and 9 cut to
    // 7. The result is therefore 0 to 7.
    if (value > 5) {
        if (random_one_in(10)) {
            if (value > 7) value = 7;
        } else {
            value = 5;
        }
    }
    return value;
}

void scale_pitching_ratings_block(PITCHING_RATINGS& block, PITCH_RATINGS& pitches,
                                  const CREATION_MODIFIERS& m) {
    for (int32_t i = 0; i < PITCH_KIND_COUNT; ++i) {
        // Zero entries are skipped, so rounding cannot give a rating to a pitch that has none.
        if (pitches.get(i) != 0) pitches.set(i, round_to_rating(pitches.get(i) * m.stuff));
    }
    block.stuff = round_to_rating(block.stuff * m.stuff);
    block.movement = round_to_rating(block.movement * m.movement);
    block.control = round_to_rating(block.control * m.control);
}

// The ceilings of the own level; a lowered stuff re-rates the current pitches.
void cap_pitching_ratings_block(PITCH_RATINGS& pitches, PLAYER& player, PITCHING_RATINGS& block,
                                const EQUIVALENCIES& e, const PITCHING_RATINGS& targets) {
    // The target is carried to his level first: 200 with a factor of 0.9 caps at 180. Stuff uses
    // the avg factor, movement hr and control bb. A target of 255 skips the cap.
    auto ceiling = [](int32_t target, double factor) { return round_to_int(target * factor); };
    if (targets.stuff < 255 && block.stuff > ceiling(targets.stuff, e.avg)) {
        // The lower limit of 0 keeps a negative product from wrapping round in the unsigned byte.
        // The capped stuff must be in place before the repertoire call, which rates the pitches
        // from it.
        block.stuff = static_cast<uint8_t>(std::max(0, ceiling(targets.stuff, e.avg)));
        PLAYER_PROFILE profile = player.get_rating_profile();
        // Only the local profile changes; player.position stays as it is.
        profile.position = POSITION_PITCHER;  // a two-way fielder is rated as the pitcher he also is
        choose_pitch_repertoire(player.ratings, profile, pitches, false, 0, false, block.stuff);
    }
    if (targets.movement < 255 && block.movement > ceiling(targets.movement, e.hr))
        block.movement = static_cast<uint8_t>(std::max(0, ceiling(targets.movement, e.hr)));
    if (targets.control < 255 && block.control > ceiling(targets.control, e.bb))
        block.control = static_cast<uint8_t>(std::max(0, ceiling(targets.control, e.bb)));
}

}  // namespace

// --- Tables ------------------------------------------------------------------------------------

int32_t pitcher_strikeouts_row(int32_t role, int32_t pct) {
    // The row lookups make no random draw, while the *_from_table functions use up one draw per
    // call.
    return table_row(STRIKEOUT_TABLES[role_index(role)], pct);
}
int32_t pitcher_walks_row(int32_t role, int32_t pct) { return table_row(WALK_TABLES[role_index(role)], pct); }
int32_t pitcher_home_runs_row(int32_t role, int32_t pct) {
    return table_row(HOME_RUN_TABLES[role_index(role)], pct);
}

int32_t pitcher_strikeouts_from_table(int32_t role, int32_t pct) {
    return table_value(STRIKEOUT_TABLES[role_index(role)], pct);
}
int32_t pitcher_walks_from_table(int32_t role, int32_t pct) {
    return table_value(WALK_TABLES[role_index(role)], pct);
}
int32_t pitcher_home_runs_from_table(int32_t role, int32_t pct) {
    return table_value(HOME_RUN_TABLES[role_index(role)], pct);
}

// Strikeouts are good at high percentiles, walks and home runs at low ones, so each band points
// the two groups in opposite directions. A top-band starter has a strikeout percentile of 9501 to
// 10000, which is row 11 to 15 and a raw count of 150 to 199.
DRAWN_PITCHING_LINE draw_pitching_percentiles(const GENERATOR_STATE& state) {
    DRAWN_PITCHING_LINE line;
    switch (state.band) {
        case TALENT_BAND_TOP:
            line.k_percentile = 9500 + random_1_to_n(500);
            break;
        case TALENT_BAND_STAR:
            line.k_percentile = 8500 + random_1_to_n(1500);
            break;
        case TALENT_BAND_GOOD:
            line.k_percentile = 7000 + random_1_to_n(3000);
            break;
        case TALENT_BAND_LOW:
            line.k_percentile = random_1_to_n(3000);
            break;
        // The normal and the speed band both end here and draw from the whole range.
        default:
            line.k_percentile = random_1_to_n(10000);
            break;
    }
    switch (state.band) {
        case TALENT_BAND_TOP:
            line.bb_percentile = random_1_to_n(500);
            line.hr_percentile = random_1_to_n(300);
            break;
        case TALENT_BAND_STAR:
            line.bb_percentile = random_1_to_n(1000);
            line.hr_percentile = random_1_to_n(1000);
            break;
        case TALENT_BAND_GOOD:
            line.bb_percentile = random_1_to_n(3000);
            line.hr_percentile = random_1_to_n(3000);
            break;
        case TALENT_BAND_LOW:
            line.bb_percentile = 7500 + random_1_to_n(2500);
            line.hr_percentile = 7500 + random_1_to_n(2500);
            break;
        default:
            line.bb_percentile = random_1_to_n(10000);
            line.hr_percentile = random_1_to_n(10000);
            break;
    }
    return line;
}

// --- The ratings -----------------------------------------------------------------------------------

void generate_player_pitching_ratings(PLAYER& player, const RATING_INPUTS& inputs,
                                      const GENERATOR_STATE& state) {
    const bool as_pitcher = player.position == POSITION_PITCHER || state.two_way != 0;
    // Drawn for fielders too, although their branch below ignores the result; moving it into the
    // pitcher branch would change the sequence of draws.
    const DRAWN_PITCHING_LINE percentiles = draw_pitching_percentiles(state);
    RATING_SET& set = player.ratings.true_ratings;
    PITCH_RATINGS& pitches = set.pitching_ratings_pitches;

    double strikeouts, walks, home_runs, hit_batsmen, wild_pitches, balks;
    if (as_pitcher) {
        const PITCHING_SPREADS& spreads = pitching_spreads();
        const int32_t r = role_index(player.role);
        strikeouts =
            spreads.strikeouts[r].talent(pitcher_strikeouts_from_table(player.role, percentiles.k_percentile));
        walks = spreads.walks[r].talent(pitcher_walks_from_table(player.role, percentiles.bb_percentile));
        int32_t hr = pitcher_home_runs_from_table(player.role, percentiles.hr_percentile);
        // The adjustments work on the raw count: a drawn 2 becomes 4, then 6 on one coin and 9 on
        // another. The first coin is tossed only for counts below 6.
        if (hr < 4) hr = 4;
        if (hr < 6 && random_percent_chance(50)) hr = 6;
        if (random_percent_chance(50)) hr += 3;
        home_runs = spreads.home_runs[r].talent(hr);
        hit_batsmen = draw_hit_batsmen(percentiles.bb_percentile);
        balks = random_percent_chance(50) ? random_1_to_n(2) - 1 : random_1_to_n(3) - 1;
        wild_pitches = draw_wild_pitches(percentiles.bb_percentile);
    } else {
        // A pure fielder gets a deliberately poor line with no strikeouts and 141 to 200 walks.
        // The single fastball point gives him one pitch that is not zero.
        strikeouts = 0;
        walks = 140 + random_1_to_n(60);
        home_runs = 30 + random_1_to_n(5);
        hit_batsmen = 15;
        wild_pitches = 15;
        balks = 30;
        pitches.fastball = 1;
    }

    // Three in four pitchers without the nick-name flag lose 18 percent, so 150 becomes 123. The
    // starter limit below looks at the count after this cut and sends half of those above 170 back
    // to 161 to 170.
    if (state.nick_name == 0 && !random_one_in(4)) strikeouts *= 0.82;
    if (as_pitcher && player.role == PITCHER_ROLE_STARTER && strikeouts > 170 && random_coin_flip()) {
        strikeouts = 160 + random_1_to_n(10);
    }
    home_runs *= 1.1;
    wild_pitches *= 0.85;

    const PLAYER_PROFILE profile = player.get_rating_profile();
    PITCHING_RATINGS_MISC& misc = set.pitching_ratings_misc;
    // The line itself stays free of the league modifiers, so they are multiplied in here and for
    // the velocity; the ratings receive them later in scale_pitching_ratings_block.
    misc.ground_fly = static_cast<uint8_t>(
        compute_groundball_tendency(profile, home_runs * inputs.modifiers.movement, 18.0));
    int32_t velocity = compute_velocity_rating(profile, strikeouts * inputs.modifiers.stuff);
    // Relief roles gain one step, but never past 17: 16 becomes 17 and 17 stays.
    if ((player.role == PITCHER_ROLE_RELIEVER || player.role == PITCHER_ROLE_CLOSER) && velocity < 17)
        ++velocity;
    misc.velocity = static_cast<uint8_t>(velocity);
    const bool wide = strikeouts > 140 || player.role == PITCHER_ROLE_STARTER;
    choose_pitch_repertoire(player.ratings, profile, pitches, as_pitcher, player.role, !wide, strikeouts);
    // Copied before scaling and capping change the current pitches, so the potential keeps the
    // repertoire as it was chosen.
    set.pitching_ratings_pitches_talent = pitches;

    pitching_line line;
    // The same 550 is used in measure_role_table and in the expected line below, so the figures
    // belong together.
    line.at_bats = 550;
    line.batters_faced = 550;
    line.strikeouts = strikeouts;
    line.walks = walks;
    line.home_runs = home_runs;
    line.hit_batsmen = hit_batsmen;
    line.balks = balks;
    line.wild_pitches = wild_pitches;

    PITCHING_RATINGS overall;
    compute_pitching_ratings_from_stats(line, pitches, player.ratings, profile, overall);
    scale_pitching_ratings_block(overall, pitches, inputs.modifiers);

    pitching_line second;
    // The scaled ratings are turned back into a line, which carries the modifiers into the
    // potential. `overall` is only an intermediate result here and is computed anew further down.
    compute_expected_pitching_stats(overall, player.ratings, profile, 550, false, false, POTENTIAL_LINE_BABIP,
                                    second);
    const EQUIVALENCIES& ref = inputs.reference;
    // A factor of 0 leaves the count as it is instead of dividing by it. Strikeouts are multiplied
    // where the others are divided: a k of 0.9 turns 100 into 90, an hr of 1.25 turns 20 into 16.
    if (ref.hr != 0.0) second.home_runs /= ref.hr;
    if (ref.bb != 0.0) second.walks /= ref.bb;
    if (ref.hp != 0.0) second.hit_batsmen /= ref.hp;
    second.strikeouts *= ref.k;
    compute_pitching_ratings_from_stats(second, set.pitching_ratings_pitches_talent, player.ratings, profile,
                                        set.pitching_ratings_talent);

    const EQUIVALENCIES& own = inputs.own;
    // The current ratings start again from the drawn line, not from `second`. These steps
    // overwrite the line, so they must follow its first use for the potential.
    if (own.hr != 0.0) line.home_runs /= own.hr;
    if (own.bb != 0.0) line.walks /= own.bb;
    if (own.hp != 0.0) line.hit_batsmen /= own.hp;
    line.strikeouts *= own.k;
    compute_pitching_ratings_from_stats(line, pitches, player.ratings, profile, overall);
    scale_pitching_ratings_block(overall, pitches, inputs.modifiers);
    // Capping comes after scaling, since a modifier above 1 could otherwise lift a rating back
    // over its ceiling.
    cap_pitching_ratings_block(pitches, player, overall, own, inputs.pitching_targets);
    set.pitching_ratings_overall = overall;

    if (player.age < 21 && !random_one_in(3)) {
        // Two in three players under 21 lose a step for each year short of 21: velocity 12 at age
        // 18 becomes 9. A result below 2 is dropped and the velocity stays unreduced, so a 4 at 18
        // remains 4.
        const int32_t aged = misc.velocity + player.age - 21;
        if (aged >= 2) misc.velocity = static_cast<uint8_t>(aged);
    }
}
