// A new player's fielding ratings from weight tables by position, with the utility players and the scaling
// by the league's fielding modifier, and his experience at his own and other positions.
#include <algorithm>

#include "development/generator_steps.h"
#include "model/player/player.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// Weights of the ranges 1-10, 11-20 ... 191-200.
constexpr double T1[20] = {100};
// Entries left out of a table are zero, so this one gives no weight above 130. The sums differ
// from table to table (100 in T1, 107.1 here), so a weight means something only beside the others
// in its row.
constexpr double T2[20] = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.1};
constexpr double T3[20] = {1, 5, 10, 15, 20, 30, 40, 30, 20, 10, 5, 5, 1, 1, 1};
constexpr double T4[20] = {0, 0, 0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 30, 30, 20, 20, 10, 10, 10, 5};
// Six leading zeros put the lowest possible band at 61-70. It serves the double play rating of
// second basemen and shortstops.
constexpr double T5[20] = {0, 0, 0, 0, 0, 2, 5, 10, 20, 30, 40, 40, 30, 20, 10, 5, 5, 2, 2, 1};
constexpr double T6[20] = {0, 0, 0, 0, 1, 2, 5, 10, 20, 25, 30, 30, 25, 20, 10, 10, 5, 5, 2, 2};
constexpr double T7[20] = {10, 20, 30, 20, 10, 5, 1, 1, 1, 1};
constexpr double T8[20] = {20, 30, 20, 20, 10, 10, 5, 2, 1, 1};
constexpr double T9[20] = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1};
constexpr double T10[20] = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
constexpr double T11[20] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 10, 20, 30, 40, 30, 30, 20, 10, 10};
// The range of center fielders: nothing below 91, with the peak at 141-150. The corner outfielders
// use T15, which starts at 41.
constexpr double T12[20] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 5, 10, 15, 20, 25, 30, 30, 25, 25, 20, 10};
constexpr double T13[20] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 5, 10, 15, 20, 30, 40, 50, 40, 30, 20, 10};
constexpr double T14[20] = {0, 0, 0, 0, 0, 0, 1, 5, 10, 15, 20, 30, 30, 20, 15, 10, 5, 3, 2, 1};
constexpr double T15[20] = {0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1};
constexpr double T16[20] = {0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 1, 1, 1};
constexpr double T17[20] = {0, 0, 0, 0, 1, 1, 2, 5, 10, 20, 30, 30, 30, 30, 20, 15, 10, 10, 5, 2};
constexpr double T18[20] = {0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 30, 40, 40, 30, 20, 10, 5, 2, 2, 1};
constexpr double T19[20] = {0, 0, 0, 0, 1, 2, 5, 10, 20, 30, 40, 40, 30, 20, 10, 5, 5, 2, 2, 1};
constexpr double T20[20] = {0, 0, 0, 0, 1, 2, 5, 10, 20, 40, 40, 30, 20, 10, 5, 5, 2, 1};
constexpr double T21[20] = {0, 0, 0, 1, 2, 5, 10, 15, 20, 25, 20, 15, 10, 5, 2, 3, 1, 1};
constexpr double T22[20] = {0, 0, 5, 15, 25, 25, 10, 5, 1, 1, 1, 1, 1, 1, 1};
constexpr double T23[20] = {0, 1, 2, 5, 10, 15, 20, 30, 40, 40, 50, 30, 15, 15, 10, 10, 5, 5, 2, 2};
constexpr double T24[20] = {0, 1, 2, 5, 10, 15, 20, 30, 50, 50, 50, 40, 30, 20, 15, 10, 5, 5, 2, 2};
constexpr double T25[20] = {0, 1, 2, 5, 10, 20, 30, 20, 10, 5, 2, 1, 1, 1, 1};
constexpr double T26[20] = {0, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1};
constexpr double T27[20] = {1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1};
constexpr double T28[20] = {1, 2, 5, 10, 20, 30, 30, 20, 10, 5, 2, 1, 0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
constexpr double T29[20] = {10, 20, 30, 20, 10, 20, 20, 20, 20, 10, 10, 5, 5};
constexpr double T30[20] = {10, 20, 30, 30, 20, 15, 10, 5, 2, 1, 1, 0.5, 0.5};
constexpr double T31[20] = {10, 30, 10, 5, 1, 1, 1, 1, 1, 1};
constexpr double T32[20] = {20, 30, 20, 20, 10, 10, 5, 2, 1, 1, 1, 1, 1};
constexpr double T33[20] = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5};
constexpr double T34[20] = {5, 10, 15, 20, 20, 15, 10, 5, 2, 2, 2, 1, 0.5, 0.1, 0.1};
constexpr double T35[20] = {5, 10, 20, 30, 20, 15, 10, 5, 2, 1};
constexpr double T36[20] = {5, 10, 20, 30, 30, 20, 10, 5, 1, 1, 0.1, 0.1};
constexpr double T37[20] = {5, 20, 30, 20, 10, 5, 2, 1, 1, 1, 1, 1, 0.5, 0.1};

// The limits apply before the cast, because a negative value put into uint8_t would wrap round to
// a high rating: -5 would become 251.
uint8_t clamped(int32_t value, int32_t low, int32_t high) {
    return static_cast<uint8_t>(std::clamp(value, low, high));
}

uint8_t draw(const double (&table)[20]) { return static_cast<uint8_t>(random_from_weighted_bands(table)); }

// The column of the weight tables a position uses; the designated hitter
// fields as a first baseman.
int32_t fielding_position(int32_t position) {
    return position == POSITION_DESIGNATED_HITTER ? POSITION_FIRST_BASE : position;
}

// These tests rely on the position codes being consecutive. The middle infield range takes in
// third base, which lies between second base and shortstop.
bool is_outfield(int32_t p) { return p >= POSITION_LEFT_FIELD && p <= POSITION_RIGHT_FIELD; }
bool is_middle_infield(int32_t p) { return p >= POSITION_SECOND_BASE && p <= POSITION_SHORTSTOP; }

// All nine in the order of the table's rows.
void draw_column(FIELDING_RATINGS& f, const double (&ir)[20], const double (&ie)[20], const double (&ia)[20],
                 const double (&dp)[20], const double (&o_r)[20], const double (&oa)[20],
                 const double (&oe)[20], const double (&ca)[20], const double (&cb)[20]) {
    f.infield_range = draw(ir);
    f.infield_error = draw(ie);
    f.infield_arm = draw(ia);
    f.turn_doubleplay = draw(dp);
    f.outfield_range = draw(o_r);
    f.outfield_arm = draw(oa);
    f.outfield_error = draw(oe);
    f.catcher_arm = draw(ca);
    f.catcher_ability = draw(cb);
}

// Sets the three outfield ratings only; the catcher pair is left to the caller.
void draw_outfield_and_catcher(FIELDING_RATINGS& f, const double (&o_r)[20], const double (&oa)[20],
                               const double (&oe)[20]) {
    f.outfield_range = draw(o_r);
    f.outfield_arm = draw(oa);
    f.outfield_error = draw(oe);
}

// Third base and shortstop: the infield four, then error and double play
// near the range on a coin.
void draw_left_side_infield(FIELDING_RATINGS& f, const double (&ir)[20], const double (&ie)[20],
                            const double (&ia)[20], const double (&dp)[20]) {
    f.infield_range = draw(ir);
    f.infield_error = draw(ie);
    f.infield_arm = draw(ia);
    f.turn_doubleplay = draw(dp);
    // On the coin the table draws for error and double play are replaced by the range plus -19 to
    // +20. A range of 120 gives 101 to 140 for each.
    if (random_percent_chance(50)) {
        f.infield_error = clamped(f.infield_range + random_1_to_n(40) - 20, 1, 200);
        f.turn_doubleplay = clamped(f.infield_range + random_1_to_n(40) - 20, 1, 200);
    }
}

// Draws follow one another from the shared random stream, so moving a line changes which rating
// gets which draw. A pitcher reaches the default case and keeps what he already has.
void draw_position_ratings(FIELDING_RATINGS& f, int32_t p) {
    switch (p) {
        case POSITION_CATCHER:
            f.infield_range = draw(T37);
            f.infield_error = draw(T27);
            f.turn_doubleplay = draw(T31);
            f.outfield_range = draw(T30);
            f.outfield_error = draw(T29);
            f.catcher_arm = draw(T24);
            // Half of the catchers lose a fifth of their arm, 120 becoming 96. This comes before
            // the two arms below are derived, so they shrink with it: 96 gives 66 to 85.
            if (random_percent_chance(50))
                f.catcher_arm = static_cast<uint8_t>(round_to_int(f.catcher_arm * 0.8));
            f.infield_arm = clamped(f.catcher_arm - random_1_to_n(20) - 10, 1, 255);
            f.outfield_arm = clamped(f.catcher_arm - random_1_to_n(20) - 10, 1, 255);
            // The table reaches 200 and the bonus 25, so 225 is the most this can give; unlike
            // most ratings here it may pass 200.
            f.catcher_ability = clamped(draw(T23) + random_1_to_n(25), 0, 255);
            // This redraws the catching arm from his ability after the infield and outfield arms
            // were taken from the earlier value, so those two do not follow it.
            if (random_percent_chance(50))
                f.catcher_arm = clamped(f.catcher_ability + random_1_to_n(40) - 20, 1, 200);
            break;
        case POSITION_FIRST_BASE:
            draw_column(f, T9, T28, T36, T7, T33, T35, T2, T1, T1);
            break;
        case POSITION_SECOND_BASE:
            f.infield_range = draw(T18);
            f.infield_error = draw(T5);
            f.infield_arm = draw(T25);
            f.turn_doubleplay = draw(T4);
            if (random_percent_chance(50))
                f.infield_error = clamped(f.infield_range + random_1_to_n(40) - 20, 1, 200);
            draw_outfield_and_catcher(f, T3, T8, T2);
            f.catcher_arm = draw(T1);
            f.catcher_ability = draw(T1);
            break;
        case POSITION_THIRD_BASE:
            draw_left_side_infield(f, T20, T19, T12, T22);
            draw_outfield_and_catcher(f, T3, T8, T2);
            // One third baseman in four gets catcher ratings of 11 to 30; the others stay at 1 to
            // 9.
            if (random_one_in(4)) {
                f.catcher_arm = static_cast<uint8_t>(10 + random_1_to_n(20));
                f.catcher_ability = static_cast<uint8_t>(10 + random_1_to_n(20));
            } else {
                f.catcher_arm = static_cast<uint8_t>(random_1_to_n(9));
                f.catcher_ability = static_cast<uint8_t>(random_1_to_n(9));
            }
            break;
        case POSITION_SHORTSTOP:
            draw_left_side_infield(f, T13, T5, T14, T4);
            draw_outfield_and_catcher(f, T3, T32, T2);
            f.catcher_arm = draw(T1);
            f.catcher_ability = draw(T1);
            break;
        case POSITION_LEFT_FIELD:
        case POSITION_CENTER_FIELD:
        case POSITION_RIGHT_FIELD: {
            // An outfielder's infield range is 6 to 10, and the other three infield ratings stay
            // within -4 to +5 of it, so between 2 and 15.
            f.infield_range = static_cast<uint8_t>(5 + random_1_to_n(5));
            f.infield_error = clamped(f.infield_range + random_1_to_n(10) - 5, 1, 200);
            f.turn_doubleplay = clamped(f.infield_range + random_1_to_n(10) - 5, 1, 200);
            f.infield_arm = clamped(f.infield_range + random_1_to_n(10) - 5, 1, 200);
            const bool center = p == POSITION_CENTER_FIELD;
            if (center) {
                draw_outfield_and_catcher(f, T11, T6, T17);
            } else {
                draw_outfield_and_catcher(f, T15, T6, T16);
            }
            f.catcher_arm = draw(T1);
            f.catcher_ability = draw(T1);
            break;
        }
        default:
            break;
    }
}

// Derives ratings for other parts of the field from those the player's own position has just given
// him, so it must run after draw_position_ratings.
void apply_utility_rules(FIELDING_RATINGS& f, int32_t p, uint8_t throws) {
    if (p == POSITION_CATCHER && random_percent_chance(50)) {
        if (random_coin_flip()) {
            // An ability of 120 gives 86 to 95 before the limit of 90 applies.
            f.outfield_range = clamped(f.catcher_ability + random_1_to_n(10) - 35, 1, 90);
            f.outfield_error = clamped(f.catcher_ability + random_1_to_n(10), 1, 200);
            f.outfield_arm = clamped(f.catcher_arm + random_1_to_n(10) - 15, 1, 200);
        } else {
            f.infield_range = clamped(f.catcher_ability + random_1_to_n(10) - 50, 1, 120);
            f.infield_error = clamped(f.catcher_ability + random_1_to_n(10) - 20, 1, 200);
            f.infield_arm = clamped(f.catcher_arm + random_1_to_n(10), 1, 200);
            f.turn_doubleplay = clamped(f.catcher_ability + random_1_to_n(10) - 30, 1, 100);
        }
    }
    // Reads the infield ratings, so it has to follow the catcher block, which may just have
    // changed them. Left-handed throwers are left out.
    if (p >= POSITION_CATCHER && p <= POSITION_SHORTSTOP && throws != HANDEDNESS_LEFT) {
        f.outfield_range = clamped(f.infield_range + random_1_to_n(10) - 15, 1, 200);
        f.outfield_error = clamped(f.infield_error + random_1_to_n(10), 1, 200);
        f.outfield_arm = clamped(f.infield_arm + random_1_to_n(10) - 15, 1, 200);
    }
    if (p > POSITION_SHORTSTOP) {
        // Three outfielders in four keep a third of their outfield range and error in the infield,
        // the rest half. A range of 120 divided by 3 gives 41 to 50.
        const int32_t d = random_one_in(4) ? 2 : 3;
        f.infield_range = clamped(f.outfield_range / d + random_1_to_n(10), 1, 200);
        f.infield_error = clamped(f.outfield_error / d + random_1_to_n(10), 1, 200);
        f.infield_arm = clamped(f.outfield_arm + random_1_to_n(10) - 20, 1, 200);
        f.turn_doubleplay = clamped(f.infield_range + random_1_to_n(30) - 30, 1, 200);
    }
}

uint8_t scaled_by(uint8_t rating, double factor) { return round_to_rating(rating * factor); }

}  // namespace

// Draws the ratings by position, applies the utility rules, and scales last, so that derived
// ratings are scaled too. The utility flag left in state is read by
// generate_player_fielding_experience, which therefore has to run afterwards.
void generate_player_fielding_ratings(PLAYER& player, const CREATION_MODIFIERS& modifiers,
                                      GENERATOR_STATE& state) {
    FIELDING_RATINGS& f = player.ratings.true_ratings.fielding_ratings;
    int32_t p = fielding_position(player.position);
    if (p == POSITION_PITCHER || state.two_way != 0) {
        // A two-way player gets the pitcher's column first, and the draw for his second position
        // then writes over it; for a plain pitcher this column is the final draw.
        draw_column(f, T26, T9, T21, T7, T10, T10, T34, T1, T1);
        if (state.two_way != 0) p = fielding_position(state.second_position);
    }
    draw_position_ratings(f, p);

    state.utility = 0;
    if (random_one_in(6)) {
        state.utility = 1;
        apply_utility_rules(f, p, player.throws);
    }
    // Two players in three lose 11 percent, 100 becoming 89. The catcher's arm is not in this
    // list.
    if (!random_one_in(3)) {
        for (uint8_t* rating : {&f.catcher_ability, &f.infield_range, &f.infield_error, &f.infield_arm,
                                &f.turn_doubleplay, &f.outfield_range, &f.outfield_error, &f.outfield_arm}) {
            *rating = static_cast<uint8_t>(round_to_int(*rating * 0.89));
        }
    }
    // A modifier of 1.0 therefore raises a rating of 100 to about 110. Catcher ability and double
    // play are not scaled by the league.
    const double factor = modifiers.fielding + 0.1;
    for (uint8_t* rating : {&f.infield_range, &f.infield_error, &f.infield_arm, &f.outfield_range,
                            &f.outfield_error, &f.outfield_arm, &f.catcher_arm}) {
        *rating = scaled_by(*rating, factor);
    }
}

namespace {

// HIGH leads to experience of 121 to 200, MAIN to the wider draw of 21 to 200, and NONE leaves the
// position as it was.
enum OUTCOME { OUTCOME_NONE, OUTCOME_HIGH, OUTCOME_MAIN };

// Main, unless a left-handed thrower would play second, third or short.
OUTCOME main_or_none(int32_t q, uint8_t throws) {
    return is_middle_infield(q) && throws == HANDEDNESS_LEFT ? OUTCOME_NONE : OUTCOME_MAIN;
}

// Some draws stand before the test of p and are spent even when p does not fit, so reordering the
// conditions would shift every later random result. Left-handed throwers at second, third and
// short are kept out by the caller.
bool utility_gives_high(int32_t p, int32_t q) {
    if (q == POSITION_CATCHER && random_one_in(2) && (p == POSITION_THIRD_BASE || p == POSITION_FIRST_BASE))
        return true;
    if (q == POSITION_FIRST_BASE) {
        if (p == POSITION_THIRD_BASE) return true;
        if (p == POSITION_CATCHER && random_one_in(4)) return true;
        if (random_one_in(4) && (p == POSITION_LEFT_FIELD || p == POSITION_RIGHT_FIELD)) return true;
    }
    // A second baseman, third baseman or shortstop surely gets first base and the other two of
    // these positions, but an outfield position only on a coin.
    if (is_middle_infield(p)) {
        if (q == POSITION_FIRST_BASE || is_middle_infield(q)) return true;
        if (is_outfield(q) && random_coin_flip()) return true;
    }
    if (is_outfield(p)) {
        // The draw matters for positions outside the outfield; another outfield position gives
        // true either way.
        if (random_one_in(2)) return true;
        if (is_outfield(q)) return true;
    }
    return false;
}

// The rules are tried in order and the first that hits decides. The opening 1 in 300 chance is
// open to any pair of positions, so even an unlikely one can turn up.
OUTCOME other_position_outcome(int32_t p, int32_t q, uint8_t throws) {
    if (random_one_in(300)) return main_or_none(q, throws);
    if (q == POSITION_FIRST_BASE &&
        (p == POSITION_THIRD_BASE || p == POSITION_LEFT_FIELD || p == POSITION_RIGHT_FIELD) && random_one_in(6))
        return OUTCOME_MAIN;
    if (q == POSITION_FIRST_BASE && p == POSITION_CATCHER && random_one_in(10)) return OUTCOME_MAIN;
    if (q == POSITION_THIRD_BASE && p == POSITION_CATCHER && random_one_in(10)) return main_or_none(q, throws);
    if (is_middle_infield(p) && q == POSITION_FIRST_BASE && random_one_in(5)) return main_or_none(q, throws);
    if (is_middle_infield(p) && is_middle_infield(q) && random_coin_flip()) return main_or_none(q, throws);
    // For another outfielder a corner position is certain, while center field comes only when the
    // coin succeeds.
    if (is_outfield(p) && is_outfield(q)) {
        if (random_coin_flip()) return main_or_none(q, throws);
        return q == POSITION_CENTER_FIELD ? OUTCOME_NONE : main_or_none(q, throws);
    }
    return OUTCOME_NONE;
}

}  // namespace

void generate_player_fielding_experience(int32_t mode, PLAYER& player, GENERATOR_STATE& state) {
    uint8_t(&experience)[10] = player.ratings.fielding_experience;
    // A two-way player is handled as a fielder at his second position; his pitching is settled by
    // the fixed 150 in the next line.
    const int32_t p = fielding_position(state.two_way != 0 ? state.second_position : player.position);
    if (state.two_way != 0) experience[POSITION_PITCHER] = 150;
    // Guards the ten-entry array against a position code outside the pitcher to right field range.
    if (p < POSITION_PITCHER || p > POSITION_RIGHT_FIELD) return;
    int32_t own;
    // One draft prospect in five has the full 200 at his own position and one free agent in two;
    // the others draw 151 to 200. Further modes always give 200.
    if (mode == CREATION_DRAFT_PROSPECT) {
        own = random_one_in(5) ? 200 : 150 + random_1_to_n(50);
    } else if (mode == CREATION_FREE_AGENT) {
        own = random_one_in(2) ? 200 : 150 + random_1_to_n(50);
    } else {
        own = 200;
    }
    experience[p] = static_cast<uint8_t>(own);
    // A plain pitcher gets no other position and also skips the age scaling at the end, so a young
    // one keeps his full value.
    if (p == POSITION_PITCHER) return;
    // A second chance at the flag. With the 1 in 6 from the ratings step, 1/6 + 5/6 * 2/5 makes
    // half of the position players utility players.
    if (random_1_to_n(5) <= 2) state.utility = 1;

    for (int32_t q = POSITION_CATCHER; q <= POSITION_RIGHT_FIELD; ++q) {
        // A position he rates 10 or less at gets no experience, so the ratings must be drawn
        // before this runs.
        if (q == p || player.get_position_rating(false, false, q) <= 10) continue;
        OUTCOME outcome = OUTCOME_NONE;
        const bool barred = is_middle_infield(q) && player.throws == HANDEDNESS_LEFT;
        if (state.utility != 0 && !barred && utility_gives_high(p, q)) outcome = OUTCOME_HIGH;
        // A utility player who missed the high result still has the ordinary chance.
        if (outcome == OUTCOME_NONE) outcome = other_position_outcome(p, q, player.throws);
        if (outcome == OUTCOME_HIGH) {
            experience[q] = static_cast<uint8_t>(120 + random_1_to_n(80));
        } else if (outcome == OUTCOME_MAIN) {
            // One time in three the draw is 101 to 200, otherwise 21 to 150.
            experience[q] =
                static_cast<uint8_t>(random_one_in(3) ? 100 + random_1_to_n(100) : 20 + random_1_to_n(130));
        }
    }

    if (player.age <= 18) {
        // The factor is 0.8 at 18, 0.6 at 17 and 0.4 at 16, and never below 0.1. At 16 an
        // experience of 200 becomes 80. His own position is scaled too, but the loop starts at
        // catcher, so a two-way player's pitching stays at 150.
        const double factor = std::max(0.1, 1 - (19 - player.age) * 0.2);
        for (int32_t q = POSITION_CATCHER; q <= POSITION_RIGHT_FIELD; ++q) {
            if (experience[q] != 0)
                experience[q] = static_cast<uint8_t>(round_to_int(experience[q] * factor));
        }
    }
}
