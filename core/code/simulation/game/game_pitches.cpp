// Pitches: the result of each pitch from the count tables of the plate appearance's outcome, the effects
// of the play calls, the pitch's location, kind and speed, and counting it.
#include <algorithm>
#include <climits>

#include "model/player/player.h"
#include "model/world/scheduled_game.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "simulation/game/engine_values.h"
#include "simulation/game/game.h"
#include "simulation/game/game_services.h"

namespace {

// One row of a count table: the draw's range and the upper bounds of ball,
// swinging strike, called strike and foul; above the foul bound the ball is
// in play. An absent category repeats the bound before it.
struct PITCH_ROW {
    // The bounds are running totals, so a category's share is the gap to the bound before it. At
    // 0-0 in OUT_ROWS, 34753 of 83581 draws are balls, 39037 - 34753 = 4284 are swinging strikes,
    // and the 15790 draws above 67791 are in play.
    int32_t n;
    int32_t ball;
    int32_t swinging;
    int32_t called;
    int32_t foul;
};

constexpr int32_t REST = INT_MAX;  // the last category takes every draw above the one before

// Rows by balls x 3 + strikes (the 3-0 rows of outs and hits are handled apart).
constexpr PITCH_ROW OUT_ROWS[12] = {
    {83581, 34753, 39037, 59607, 67791}, {33036, 14365, 16650, 19497, 23836},
    {11503, 5665, 5665, 5665, 7699},     {34752, 10135, 12619, 19719, 24933},
    {29162, 9918, 12058, 14779, 19457},  {19285, 6932, 6932, 6932, 11015},
    {10135, 1725, 2281, 5164, 6795},     {14988, 3176, 4319, 5664, 8613},
    {16338, 3996, 3996, 3996, 7968},     {0, 0, 0, 0, 0},
    {4669, 0, 271, 985, 1962},           {8193, 0, 0, 0, 2235},
};
// With REST as the foul bound no draw can reach in play, so the table alone cannot end a strikeout
// with a batted ball. The three-ball rows have a ball bound of 0, which rules out ball four before
// the third strike.
constexpr PITCH_ROW STRIKEOUT_ROWS[12] = {
    {23491, 8181, 10986, 19930, REST}, {15275, 5716, 8751, 11529, REST}, {11165, 4893, 8143, 9412, REST},
    {8164, 2111, 3461, 6220, REST},    {11722, 3240, 5901, 8251, REST},  {16268, 5104, 11078, 13168, REST},
    {2105, 355, 664, 1573, REST},      {4977, 804, 2006, 2982, REST},    {11882, 2415, 7433, 9180, REST},
    {353, 0, 23, 327, REST},           {1151, 0, 261, 640, REST},        {4719, 0, 2555, 3536, REST},
};
// The two-strike rows repeat the ball bound for both kinds of strike, so a batter due to walk
// cannot be struck out by the table. At 0-2, draws 1 to 700 are balls and 701 to 817 are fouls.
constexpr PITCH_ROW WALK_ROWS[12] = {
    {12362, 9239, 9633, 11586, REST}, {3122, 2422, 2602, 2820, REST}, {817, 700, 700, 700, REST},
    {9239, 6686, 7151, 8339, REST},   {4975, 3707, 4050, 4413, REST}, {2464, 1968, 1968, 1968, REST},
    {6680, 4663, 4924, 6011, REST},   {5718, 4035, 4391, 4807, REST}, {4863, 3641, 3641, 3641, REST},
    {4624, 2788, 2828, 4509, REST},   {5818, 3944, 4240, 4864, REST}, {7584, 5438, 5438, 5438, REST},
};
// Here the in-play share stands for the pitch that ends the plate appearance, which generate_pitch
// reads as the batter being hit. Three-ball rows give no ball and two-strike rows no strike, so
// the count cannot end it sooner.
constexpr PITCH_ROW HIT_BY_PITCH_ROWS[12] = {
    {979, 282, 339, 632, 760}, {478, 145, 198, 245, 323}, {220, 65, 65, 65, 107}, {282, 65, 92, 164, 226},
    {306, 64, 104, 136, 202},  {257, 55, 55, 55, 109},    {65, 10, 10, 32, 48},   {102, 9, 23, 33, 75},
    {166, 24, 24, 24, 69},     {10, 0, 0, 5, 6},          {15, 0, 0, 0, 5},       {44, 0, 0, 0, 15},
};
constexpr PITCH_ROW HIT_ROWS[12] = {
    {36533, 15615, 17458, 26469, 30023},
    {14408, 6485, 7430, 8610, 10517},
    {4894, 2447, 2447, 2447, 3309},
    {15615, 4707, 5749, 8876, 11311},
    {13089, 4555, 5522, 6670, 8734},
    {8548, 3124, 3124, 3124, 5046},
    {4707, 770, 1033, 2317, 3086},
    {6871, 1479, 1929, 2490, 3810},
    {7270, 1821, 1821, 1821, 3637},
    {0, 0, 0, 0, 0},
    {2138, 0, 119, 466, 917},
    {3820, 0, 0, 0, 1082},
};

// The tests must run in rising order of the bounds. A category that repeats the previous bound
// can't be reached: at 0-2 in OUT_ROWS a draw of 6000 fails all three tests against 5665 and
// becomes a foul because it is within 7699.
int32_t categorize(const PITCH_ROW& row, int32_t draw) {
    if (draw <= row.ball) return PITCH_BALL;
    if (draw <= row.swinging) return PITCH_SWINGING_STRIKE;
    if (draw <= row.called) return PITCH_CALLED_STRIKE;
    if (draw <= row.foul) return PITCH_FOUL;
    return PITCH_IN_PLAY;
}

bool pitcher_ahead(int32_t balls, int32_t strikes) { return strikes == 2 && balls <= 2; }

// A full count belongs here and not to pitcher_ahead, so the two are never true together. Counts
// such as 0-0, 1-1 or 2-1 satisfy neither.
bool batter_ahead(int32_t balls, int32_t strikes) {
    return (balls == 2 && strikes == 0) || (balls == 3 && strikes <= 2);
}

// A value a..b by the table draw.
int32_t draw_between(int32_t low, int32_t high) { return low - 1 + random_draw(high - low + 1); }

// A pitcher's speed before his fatigue and the kind of pitch, by his velocity grade 0..20: base + a table
// draw of 1..width; grade 9 (width 0) throws 89 or 90 by a coin, a grade above 20 throws 75 without a draw.
struct SPEED_BAND {
    int8_t base;
    int8_t width;
};
constexpr int32_t VELOCITY_GRADES = 21;
// The index is the velocity grade itself, so the row order matters and the number of rows must
// equal VELOCITY_GRADES. Grade 0 gives 71 to 75 and grade 20 gives 101 to 103; the zero width at
// grade 9 is what choose_pitch_speed tests for its coin toss.
constexpr SPEED_BAND SPEED_BANDS[VELOCITY_GRADES] = {
    {70, 5}, {75, 5}, {79, 4}, {81, 3}, {82, 3}, {83, 3}, {84, 3}, {85, 3}, {86, 3}, {0, 0},  {89, 3},
    {90, 3}, {91, 3}, {92, 3}, {93, 3}, {94, 3}, {95, 3}, {96, 3}, {97, 3}, {98, 3}, {100, 3},
};

// round(1.2 x grade) for every velocity grade a rating byte can hold: tenths of 0, 2, 4, 6 or 8, never a
// half, so (12 x grade + 5) / 10 is exact.
struct GRADE_SHARES {
    int16_t of[256];
};
constexpr GRADE_SHARES make_grade_shares() {
    GRADE_SHARES shares{};
    for (int32_t grade = 0; grade < 256; ++grade) {
        // Adding 5 before the integer division rounds to nearest: grade 7 gives 89 / 10 = 8 for
        // 8.4, and grade 8 gives 101 / 10 = 10 for 9.6. The largest entry, 306 for grade 255,
        // needs more than a byte.
        shares.of[grade] = static_cast<int16_t>((12 * grade + 5) / 10);
    }
    return shares;
}
constexpr GRADE_SHARES FIRST_PITCH_SHARE = make_grade_shares();

// The speed factors of the slider, curve (and screwball), forkball (and splitter) and changeup families by
// the pitcher's personal number: base + (p mod n) / 100, the same doubles as worked out per pitch.
template <int32_t N>
struct KIND_FACTORS {
    double of[N];
};
template <int32_t N>
constexpr KIND_FACTORS<N> make_kind_factors(double base) {
    KIND_FACTORS<N> factors{};
    for (int32_t i = 0; i < N; ++i) factors.of[i] = base + i / 100.0;
    return factors;
}
// Each table's length must match the modulus used in scale_pitch_speed_for_kind, or the index
// could run past its end. Sliders get 0.88 to 0.93 of the speed, curves 0.72 to 0.79, forkballs
// 0.90 to 0.93 and changeups 0.76 to 0.79.
constexpr KIND_FACTORS<6> SLIDER_FACTORS = make_kind_factors<6>(0.88);
constexpr KIND_FACTORS<8> CURVE_FACTORS = make_kind_factors<8>(0.72);
constexpr KIND_FACTORS<4> FORKBALL_FACTORS = make_kind_factors<4>(0.9);
constexpr KIND_FACTORS<4> CHANGEUP_FACTORS = make_kind_factors<4>(0.76);

// Whether the pitcher on the mound started the game for his side.
bool started_for_side(const GAME& game) {
    const GAME_SIDE& fielding = game.sides[game.fielding_side];
    // The test for an empty list comes first because front() may not be called on one; a side with
    // no pitcher listed yet counts as not started by this pitcher.
    return !fielding.pitchers_used.empty() && fielding.pitchers_used.front() == game.pitcher;
}

}  // namespace

// Draws a result that fits the outcome already held in pa_outcome, using the row for the current
// count. It changes neither the outcome nor the count; generate_pitch applies the play calls to
// the result afterwards.
int32_t GAME::draw_pitch_result() {
    // A 2-1 count gives row 7. Clamping keeps the index within 0 to 11 even if a counter is
    // outside its usual range.
    const int32_t row_index = std::clamp<int32_t>(balls, 0, 3) * 3 + std::clamp<int32_t>(strikes, 0, 2);
    const bool out = pa_outcome == PA_OUT_IN_PLAY || pa_outcome == PA_GROUND_OUT || pa_outcome == PA_FLY_OUT;
    const bool hit = outcome_is_hit(pa_outcome);
    // On 3-0 a ball would make a walk out of a plate appearance meant to end in an out or a hit,
    // so this branch has no ball among its results. It also keeps the all-zero rows of OUT_ROWS
    // and HIT_ROWS from being used.
    if ((out || hit) && balls == 3 && strikes == 0) {
        random_draw(100);  // one draw made and let go first
        const RATING_SET& ratings = players[batter].player->ratings.true_ratings;
        const int32_t power = ratings.batting_ratings_overall.power;
        const bool swings = power >= (out ? 80 : 100) || ratings.batting_ratings_overall.contact >= 130;
        const int32_t swinging = out ? 25 : 8;
        const int32_t called = out ? 1413 : 619;
        const int32_t foul = out ? 1493 : 659;
        int32_t n = foul;
        // A batter who doesn't swing away keeps n equal to the foul bound, which leaves no draw
        // for a ball in play. For an out, a swinging batter with power 140 or more puts 507 of
        // 2000 draws in play, and one with less power 307 of 1800.
        if (swings) n = power >= 140 ? (out ? 2000 : 870) : (out ? 1800 : 770);
        const int32_t draw = random_draw(n);
        if (draw <= swinging) return PITCH_SWINGING_STRIKE;
        if (draw <= called) return PITCH_CALLED_STRIKE;
        if (draw <= foul || !swings) return PITCH_FOUL;
        return PITCH_IN_PLAY;
    }
    const PITCH_ROW* rows = HIT_ROWS;
    switch (pa_outcome) {
        case PA_STRIKEOUT:
            rows = STRIKEOUT_ROWS;
            break;
        case PA_WALK:
            rows = WALK_ROWS;
            break;
        case PA_HIT_BY_PITCH:
        case PA_CATCHER_INTERFERENCE:
            rows = HIT_BY_PITCH_ROWS;
            break;
        default:
            rows = out ? OUT_ROWS : HIT_ROWS;
            break;
    }
    const PITCH_ROW& row = rows[row_index];
    return categorize(row, random_draw(row.n));
}

// Makes one pitch without counting it: the result is drawn first, then the play calls may change
// it together with pa_outcome, and then location, kind and speed are filled in. The pitch waits in
// current_pitch until record_pitch moves the count.
void GAME::generate_pitch() {
    int32_t result;
    if (pa_outcome == PA_HIT_BY_PITCH && defense_call == DEFENSE_HIT_BATTER) {
        result = PITCH_IN_PLAY;
    } else {
        result = draw_pitch_result();
    }
    borderline_pitch = 0;
    // Taken before the play calls can alter the result or the outcome. It keeps the take block
    // below from turning the pitch that hits the batter into a ball or a called strike.
    const bool final_hit_by_pitch = pa_outcome == PA_HIT_BY_PITCH && result == PITCH_IN_PLAY;

    // The play calls.
    if (offense_call == OFFENSE_HIT_AND_RUN) {
        const bool pitch_out = defense_call == DEFENSE_PITCH_OUT;
        int32_t d = 0;
        if (!pitch_out) {
            // Better contact raises the odds of hitting the ball and better stuff lowers them.
            // With contact, strikeouts and stuff all 100, d is 350, so draws 1 to 349 of 600 put
            // it in play; on a pitch drawn as a ball d falls to 150. On a pitch-out d stays 0 and
            // no draw can be below it.
            d = 2 * batter_ratings.contact + batter_ratings.strikeouts - pitcher_ratings.stuff + 150;
            if (result == PITCH_BALL) d -= 200;
        }
        if (random_draw(600) < d) {
            // A strikeout or walk, for example, has no batted ball to play out, so the outcome is
            // replaced before redo_batted_ball runs. An outcome that already has a batted ball is
            // kept and simply happens on this pitch.
            if (outcome_has_no_ball(pa_outcome)) {
                const bool single = d > 0 && random_chance_scaled(d, 2500, gs_engine.hit_run_success);
                pa_outcome = single ? PA_SINGLE : PA_OUT_IN_PLAY;
                redo_batted_ball();
            }
            result = PITCH_IN_PLAY;
        } else {
            const int32_t contact = batter_ratings.contact + batter_ratings.strikeouts;
            // A pitch-out settles the miss without making either draw. Otherwise both tests must
            // succeed: with contact and strikeouts adding up to 200, the first one passes on 50 of
            // 200 draws.
            const bool misses = pitch_out || (random_draw(contact) <= 50 && random_chance_scaled(4, 5, 100));
            if (misses) {
                result = PITCH_SWINGING_STRIKE;
                if (strikes == 2) pa_outcome = PA_STRIKEOUT;
            } else {
                result = PITCH_FOUL;
            }
        }
    }
    if (defense_call == DEFENSE_PITCH_OUT) {
        result = PITCH_BALL;
        if (balls == 3) pa_outcome = PA_WALK;
        ++tallies->events[TALLY_PITCH_OUT];
    }
    // A batter told to take cannot swing, so fouls and balls in play are redrawn and a swinging
    // strike becomes a called one. With control 100 the redraw gives a strike on 600 of 1000
    // draws. The range test on offense_call depends on the order of the enum.
    if ((offense_call == OFFENSE_TAKE_PITCH ||
         (offense_call >= OFFENSE_STEAL_SECOND && offense_call <= OFFENSE_TAKE_WITHOUT_BUTTON)) &&
        !final_hit_by_pitch) {
        if (result == PITCH_FOUL || result == PITCH_IN_PLAY) {
            result =
                random_draw(1000) <= 2 * pitcher_ratings.control + 400 ? PITCH_CALLED_STRIKE : PITCH_BALL;
        } else if (result == PITCH_SWINGING_STRIKE) {
            result = PITCH_CALLED_STRIKE;
        }
        // The outcome changes only when this pitch completes the count. Earlier in the count
        // pa_outcome is left as it was, although the result has been altered.
        if (result == PITCH_CALLED_STRIKE && strikes == 2) pa_outcome = PA_STRIKEOUT;
        if (result == PITCH_BALL && balls == 3) pa_outcome = PA_WALK;
    }

    // The member must be set before choose_pitch_zone runs, since that method reads pitch_result
    // and not the local variable.
    pitch_result = result;
    current_pitch = PITCH();
    current_pitch.result = result;
    current_pitch.is_strike = result >= PITCH_SWINGING_STRIKE && result <= PITCH_FOUL ? 1 : 0;
    has_current_pitch = 1;

    // Where the pitch goes matters only to those watching.
    if (!quick_mode || user_call_made || detailed_game) {
        const bool runner_moving = runner_going[0] || runner_going[1] || runner_going[2];
        if (defense_call == DEFENSE_PITCH_OUT) {
            current_pitch.zone_y = 7;
            // The column is on the opposite side from the one choose_pitch_zone uses for a hit
            // batter, so the pitch-out goes away from the batter.
            current_pitch.zone_x = batter_left_side ? 6 : 0;
            const bool edge = place_pitch_in_zone();
            borderline_pitch = edge && !runner_moving;
        } else if (balls == 3 && strikes == 0 && defense_call != DEFENSE_PITCH_AROUND &&
                   result != PITCH_BALL) {
            current_pitch.zone_x = 3;
            current_pitch.zone_y = 4;
            const bool edge = place_pitch_in_zone();
            borderline_pitch = edge && !runner_moving;
        } else {
            const int32_t control = pitcher_ratings.control;
            const int32_t f = random_draw(100);
            // The type says how far from the middle the pitch goes: 0 is well outside, 1 and 2 are
            // next to the strike zone, 3 and 4 are inside it, with 4 finding the centre more
            // often.
            int32_t type = 4;
            if (result == PITCH_IN_PLAY && pa_outcome == PA_HIT_BY_PITCH) {
                type = 0;
            } else if (result == PITCH_FOUL ||
                       (result == PITCH_IN_PLAY && pa_outcome >= PA_SINGLE && pa_outcome <= PA_TRIPLE)) {
                // Weaker control leaves more of these pitches in type 4. With control 60 the limit
                // is 90 - 140 / 7 = 70, so f from 15 to 69 gives type 3 and 70 to 100 gives type
                // 4.
                type = f < 2 ? 0 : f <= 5 ? 1 : f < 15 ? 2 : f < 90 - (200 - control) / 7 ? 3 : 4;
            } else if (result == PITCH_IN_PLAY && pa_outcome == PA_HOME_RUN) {
                type = f < 6 ? 1 : f <= 14 ? 2 : f < 60 - (200 - control) / 10 ? 3 : 4;
            } else if (result == PITCH_IN_PLAY || result == PITCH_SWINGING_STRIKE) {
                type = f <= 3 ? 0 : f < 10 ? 1 : f <= 44 ? 2 : f < 80 ? 3 : 4;
            } else if (result == PITCH_CALLED_STRIKE) {
                if (batter_ahead(balls, strikes)) {
                    type = f < 60 ? 3 : 4;
                } else {
                    type = f < 80 || (strikes == 2 && random_1_to_n(20) <= 19) ? 3 : 4;
                }
            } else {
                const GAME_PLAYER& p = players[pitcher];
                const int32_t over = p.pitches_thrown - p.pitch_budget;
                // Wildness from tiring starts just short of the pitch budget and grows by one a
                // pitch. Three pitches past it m is 8; with control 100 and the pitcher not ahead,
                // f below 22 gives type 0, f below 66 type 1 and the rest type 2.
                const int32_t m = over < -5 ? 0 : over + 5;
                const int32_t i = 200 - control;
                if (pitcher_ahead(balls, strikes)) {
                    type = f < i / 10 + m + 20 ? 0 : f < i / 4 + m + 45 ? 1 : 2;
                } else {
                    type = f < i / 10 + m + 4 ? 0 : f < i / 4 + 2 * m + 25 ? 1 : 2;
                }
            }
            choose_pitch_zone(type);
        }
    }
    // Both the kind and the speed ask whether the pitcher started the game: worked out once for the pitch.
    const bool first = started_for_side(*this);
    // The kind has to be chosen before the speed, because choose_pitch_speed scales and varies by
    // current_pitch.pitch_type.
    choose_pitch_kind(first);
    choose_pitch_speed(first);
}

// Turns the type into a row and column of the grid, adjusts them to fit the batted ball, then has
// place_pitch_in_zone pick the exact spot. It relies on pitch_result, pa_outcome and the batted
// ball's sector and type being settled.
void GAME::choose_pitch_zone(int32_t type) {
    const GAME_PLAYER& p = players[pitcher];
    const PITCHING_RATINGS_MISC& misc = p.player->ratings.true_ratings.pitching_ratings_misc;
    const int32_t g = misc.ground_fly;
    // z is the percentage limit for choosing the lower-numbered rows. A ground_fly of 50 with
    // velocity 10 gives 50 - 5 + 40 = 85; ten pitches past the budget take 10 off, leaving 75. The
    // cap at 95 keeps some pitches in the higher-numbered rows.
    const int32_t base = g - misc.velocity / 2 + (g > 44 ? 40 : 30);
    int32_t z = base;
    const int32_t over = p.pitches_thrown - p.pitch_budget;
    if (over >= -9) z -= (over + 10) / 2;
    z = std::min(z, 95);
    int32_t c = 4;
    int32_t d = 3;
    const int32_t result = pitch_result;
    if (type == 0) {
        const int32_t a = random_1_to_n(100);
        const int32_t b = random_1_to_n(100);
        if (result == PITCH_SWINGING_STRIKE) {
            c = b < 40 ? 0 : 7;
            d = 1 + random_1_to_n(3);
        } else if (result == PITCH_IN_PLAY && pa_outcome == PA_HIT_BY_PITCH) {
            c = 1 + random_1_to_n(3);
            d = batter_left_side ? 0 : 6;
        } else if (a >= 80) {
            c = b < 40 ? 0 : b < 80 ? 1 : 7;
            d = random_coin_flip() ? 6 : 0;
        } else if (a >= 50) {
            c = 1 + random_1_to_n(5);
            d = b < 50 ? 0 : 6;
        } else {
            d = 1 + random_1_to_n(3);
            c = b < 40 ? 0 : b < std::min(base, 95) ? 1 : 7;
        }
    } else if (type == 1 || type == 2) {
        // Type 2 draws from 70 instead of 100, so it reaches the corner branch only on e = 70,
        // while type 1 gets there on 31 of 100. The same trick separates types 3 and 4 below.
        const int32_t e = random_1_to_n(type == 1 ? 100 : 70);
        const int32_t f = random_1_to_n(100);
        if (e < 40) {
            d = 1 + random_1_to_n(3);
            c = f < z ? 2 : 6;
        } else if (e >= 70) {
            c = f < z ? 2 : 6;
            d = random_coin_flip() ? 5 : 1;
        } else {
            c = 2 + random_1_to_n(3);
            d = f < 50 ? 1 : 5;
        }
    } else {
        const int32_t m = random_1_to_n(type == 3 ? 100 : 70);
        const int32_t l = random_1_to_n(100);
        // o and t favour the column away from the batter: o picks column 2 on 69 of 100 draws for
        // a right-side batter, t picks column 4 on 71 of 100 for a left-side one. In the corner
        // branch l also decides the row, so row and column aren't independent there.
        const int32_t o = l < 70 ? 2 : 4;
        const int32_t t = l < 30 ? 2 : 4;
        const int32_t middle_odds = type == 4 ? 7 : 20;
        if (m < 40) {
            if (pa_outcome >= PA_DOUBLE && pa_outcome <= PA_HOME_RUN && random_one_in(3)) {
                c = 5;
            } else {
                c = l < z ? 3 : 5;
            }
            if (random_one_in(middle_odds)) c = 4;
            d = 3;
        } else if (m >= 70) {
            c = l < z ? 3 : 5;
            d = batter_left_side ? t : o;
        } else {
            c = 4;
            d = random_one_in(middle_odds) ? 3 : (batter_left_side ? t : o);
        }
    }
    // Makes the column agree better with where the ball was hit, by reflecting it when side,
    // sector and column are at odds. A left-side batter with sector 1 and column 1 moves to column
    // 5 six times in seven. Sector 3 is left alone for both sides.
    if (result == PITCH_IN_PLAY &&
        (outcome_is_hit(pa_outcome) || (pa_outcome < PA_SINGLE && random_coin_flip()))) {
        const int32_t s = ball_sector;
        bool mirror = false;
        if (batter_left_side) {
            mirror = (s <= 2 && d <= 2 && !random_one_in(7)) || (s > 3 && d > 4 && (random_one_in(3) || d == 6));
        } else {
            mirror = (s >= 4 && d >= 4 && !random_one_in(7)) || (s <= 2 && d <= 1 && (d == 0 || random_one_in(3)));
        }
        if (mirror) {
            // Columns 0 and 6 land on 5 and 1, not on the opposite extreme, so a reflected pitch
            // ends nearer the strike zone; column 3 maps to itself.
            static constexpr int32_t MIRRORED[7] = {5, 5, 4, 3, 2, 1, 1};
            d = MIRRORED[d];
        }
    }
    // Ground balls are moved out of the two highest-numbered rows: row 7 becomes 1, and row 6
    // becomes 2 except one time in twenty.
    if (result == PITCH_IN_PLAY && pa_outcome <= PA_HOME_RUN && ball_type == BALL_GROUND) {
        if (c == 7) c = 1;
        if (c == 6 && !random_one_in(20)) c = 2;
    }
    current_pitch.zone_y = c;
    current_pitch.zone_x = d;
    const bool edge = place_pitch_in_zone();
    const bool runner_moving = runner_going[0] || runner_going[1] || runner_going[2];
    borderline_pitch = edge && !runner_moving;
}

// Picks a point inside the cell named by zone_x and zone_y and returns true if it was then moved
// to an edge. The first edge test that succeeds returns, so a pitch is moved at most once, and the
// zone fields keep their values.
bool GAME::place_pitch_in_zone() {
    static constexpr int32_t X_RANGES[7][2] = {{-36, -26}, {-26, -16}, {-16, 5}, {5, 19},
                                               {19, 40},   {40, 50},   {50, 60}};
    static constexpr int32_t Y_RANGES[8][2] = {{80, 100}, {70, 80},  {60, 70},   {32, 60},
                                               {12, 32},  {-16, 12}, {-26, -16}, {-46, -26}};
    PITCH& pitch = current_pitch;
    const int32_t zx = std::clamp(pitch.zone_x, 0, 6);
    const int32_t zy = std::clamp(pitch.zone_y, 0, 7);
    // The lower bound is included and the upper one is not: column 2 gives -16 to 4 and column 3
    // starts at 5, so neighbouring cells don't overlap.
    pitch.loc_x = X_RANGES[zx][0] + random_1_to_n(X_RANGES[zx][1] - X_RANGES[zx][0]) - 1;
    pitch.loc_y = Y_RANGES[zy][0] + random_1_to_n(Y_RANGES[zy][1] - Y_RANGES[zy][0]) - 1;
    // The column tests carry the ball just across the side of the strike zone. Columns 2 and 4
    // slip outside, to -17 to -19 or 41 to 43, while columns 1 and 5 slip inside, to -15 to -13 or
    // 37 to 39.
    if (zx == 2 && random_one_in(30)) {
        pitch.loc_x = -16 - random_1_to_n(3);
        return true;
    }
    if (zx == 4 && random_one_in(30)) {
        pitch.loc_x = 40 + random_1_to_n(3);
        return true;
    }
    if (zx == 1 && random_one_in(150)) {
        pitch.loc_x = -16 + random_1_to_n(3);
        return true;
    }
    if (zx == 5 && random_one_in(150)) {
        pitch.loc_x = 40 - random_1_to_n(3);
        return true;
    }
    if (zy == 3 && random_one_in(20)) {
        pitch.loc_y = 32 + random_1_to_n(3);
        return true;
    }
    if (zy == 2 && random_one_in(150)) {
        pitch.loc_y = 70 - random_1_to_n(3);
        return true;
    }
    return false;
}

// The first pitch of the repertoire is the main one, thrown with h percent chance; the others
// share what is left. The count and a pitch in rows 5 to 7 shift the odds, so the location must be
// known if it is to have an effect.
void GAME::choose_pitch_kind(bool first) {
    const GAME_PLAYER& p = players[pitcher];
    const PLAYER_GAME_LINES& lines = p.player->live_part().game_lines;
    const int32_t count = lines.repertoire_count;
    if (count == 0 || defense_call == DEFENSE_PITCH_OUT) {
        current_pitch.pitch_type = PITCH_TYPE_FASTBALL;
        return;
    }
    if (count == 1) {
        current_pitch.pitch_type = lines.repertoire[0].pitch_type;
        return;
    }
    const PLAYER& player = *p.player;
    const bool knuckleballer = lines.repertoire[0].pitch_type == PITCH_TYPE_KNUCKLEBALL;
    int32_t h = 75;
    if (!knuckleballer || player.personal_number_a % 3 == 1) {
        const uint8_t grade = player.ratings.true_ratings.pitching_ratings_misc.velocity;
        // A reliever with velocity grade 10 gets 12 + 55 = 67, which becomes 52 when he is ahead
        // and 87 when the batter is. A starter gets ten less, so he mixes in his other pitches
        // more.
        h = FIRST_PITCH_SHARE.of[grade] + (first ? 45 : 55);
    }
    if (pitcher_ahead(balls, strikes)) h -= 15;
    if (batter_ahead(balls, strikes)) h += 20;
    if (random_draw(100) <= h || (current_pitch.zone_y > 4 && random_chance_scaled(3, 4, 100))) {
        current_pitch.pitch_type = lines.repertoire[0].pitch_type;
        return;
    }
    if (count == 2) {
        current_pitch.pitch_type = lines.repertoire[1].pitch_type;
        return;
    }
    // One of the others by their ratings as weights.
    int32_t total = 0;
    for (int32_t i = 1; i < count; ++i) total += round_to_int(lines.repertoire[i].rating);
    int32_t draw = random_draw(total);
    // Ratings are rounded the same way here as in the total, so the steps add up to it. With
    // weights 40 and 60, a draw of 55 leaves 15 after the first and falls below zero on the
    // second, which is chosen.
    for (int32_t i = 1; i < count; ++i) {
        draw -= round_to_int(lines.repertoire[i].rating);
        if (draw <= 0 || i == count - 1) {
            current_pitch.pitch_type = lines.repertoire[i].pitch_type;
            return;
        }
    }
}

// Uses no random draw, so the same speed, kind and personal number give the same answer. The sign
// is dropped first because a negative remainder would index before the table.
int32_t scale_pitch_speed_for_kind(int32_t speed, int32_t pitch_type, int32_t personal_number) {
    const int32_t p = personal_number < 0 ? -personal_number : personal_number;
    switch (pitch_type) {
        case PITCH_TYPE_SLIDER:
            return round_to_int(speed * SLIDER_FACTORS.of[p % 6]);
        case PITCH_TYPE_CURVEBALL:
        case PITCH_TYPE_SCREWBALL:
            // The floor matters for slower arms: 80 x 0.72 rounds to 58 and is raised to 65.
            return std::max(round_to_int(speed * CURVE_FACTORS.of[p % 8]), 65);
        case PITCH_TYPE_FORKBALL:
        case PITCH_TYPE_SPLITTER:
            return round_to_int(speed * FORKBALL_FACTORS.of[p % 4]);
        case PITCH_TYPE_CHANGEUP:
        case PITCH_TYPE_CIRCLE_CHANGE:
        case PITCH_TYPE_KNUCKLE_CURVE: {
            const int32_t scaled = round_to_int(speed * CHANGEUP_FACTORS.of[p % 4]);
            return scaled < 62 ? 65 : scaled;
        }
        default:
            return speed;
    }
}

// The steps build on each other: grade, role, cap, tiring, then the kind's scale and a small
// random spread. Pitches thrown don't yet include this one, as record_pitch counts it later.
void GAME::choose_pitch_speed(bool first) {
    const GAME_PLAYER& p = players[pitcher];
    const PLAYER& player = *p.player;
    const int32_t band = player.ratings.true_ratings.pitching_ratings_misc.velocity;
    int32_t speed = 75;
    if (band < VELOCITY_GRADES) {
        const SPEED_BAND& grade = SPEED_BANDS[band];
        if (grade.width != 0) {
            speed = grade.base + random_draw(grade.width);
        } else {
            speed = random_coin_flip() ? 89 : 90;
        }
    }
    if (speed > 97 && random_coin_flip()) speed -= 2;
    // Starting with a low starter_grade costs speed and relieving with a high one adds it. A
    // starter of grade 2 has factor 0.93, so 90 becomes 84; a reliever of grade 5 has 1.06, so 90
    // becomes 95.
    if (first && p.starter_grade < 4) {
        speed = round_to_int(speed * (0.97 - 0.02 * (4 - p.starter_grade)));
    } else if (!first && p.starter_grade > 2) {
        speed = round_to_int(speed * (1 + 0.02 * (p.starter_grade - 2)));
    }
    if (speed > 100 && random_1_to_n(20) <= 19) speed = 100;
    const int32_t tiring = round_to_int(0.85 * p.pitch_budget);
    // With a budget of 100 the loss begins after 85 pitches: 1 at 86, and 1 + 11 / 5 = 3 at 96.
    if (p.pitches_thrown > tiring) speed -= 1 + (p.pitches_thrown - tiring) / 5;

    const int32_t kind = current_pitch.pitch_type;
    const int32_t second = player.personal_number_b;
    switch (kind) {
        case PITCH_TYPE_FASTBALL:
            speed += random_coin_flip() ? draw_between(-2, -1) : draw_between(-1, 2);
            break;
        case PITCH_TYPE_SLIDER:
            speed = scale_pitch_speed_for_kind(speed, kind, second);
            speed += random_coin_flip() ? draw_between(0, 1) : draw_between(-1, 2);
            break;
        case PITCH_TYPE_CURVEBALL:
        case PITCH_TYPE_SCREWBALL:
            speed = scale_pitch_speed_for_kind(speed, kind, second);
            speed += random_coin_flip() ? draw_between(0, 1) : draw_between(-1, 2);
            break;
        case PITCH_TYPE_FORKBALL:
        case PITCH_TYPE_SPLITTER:
            speed = scale_pitch_speed_for_kind(speed, kind, second);
            speed += random_coin_flip() ? draw_between(-1, 2) : draw_between(0, 1);
            break;
        case PITCH_TYPE_SINKER:
            speed += random_coin_flip() ? draw_between(-2, -1) : draw_between(-3, -2);
            break;
        case PITCH_TYPE_KNUCKLEBALL:
            // This replaces the speed worked out so far, so velocity grade, role and tiring have
            // no effect on a knuckleball.
            speed = draw_between(65, 73);
            break;
        case PITCH_TYPE_CUTTER:
            speed -= draw_between(2, 4);
            break;
        case PITCH_TYPE_CHANGEUP:
        case PITCH_TYPE_CIRCLE_CHANGE:
        case PITCH_TYPE_KNUCKLE_CURVE:
            speed = scale_pitch_speed_for_kind(speed, kind, second);
            speed += random_coin_flip() ? draw_between(-1, 2) : draw_between(0, 1);
            break;
        default:
            break;
    }
    // Clamping comes before the cast because a negative speed would wrap round to a large byte
    // value.
    current_pitch.speed = static_cast<uint8_t>(std::clamp(speed, 0, 255));
}

// Hands the pending pitches to the season lines in one call and clears the count, so a second call
// does nothing. The early return also keeps the batter index from being used when nothing is
// pending.
void GAME::write_pitches_seen() {
    if (unwritten_pitches == 0) return;
    services->add_pitch_seen_to_lines(*players[unwritten_pitches_batter].player, stats_context,
                                      unwritten_pitches_facing, unwritten_pitches);
    unwritten_pitches = 0;
}

void GAME::write_pitches_thrown() {
    if (unwritten_thrown == 0) return;
    services->add_pitch_thrown_to_lines(*players[unwritten_thrown_pitcher].player, stats_context,
                                        unwritten_thrown_left != 0, unwritten_thrown);
    unwritten_thrown = 0;
}

// Counts the waiting pitch once: clearing has_current_pitch at the end makes a repeated call
// return at once. It updates game totals, the pending line entries and the count, but doesn't
// itself end the plate appearance on a fourth ball or third strike.
void GAME::record_pitch() {
    if (!has_current_pitch) return;
    if (batter != NO_GAME_PLAYER) {
        GAME_PLAYER& b = players[batter];
        ++b.batting.pitches_seen;
        if (is_regular_season() && scheduled_game != nullptr) {
            const PLAYER* facing = player_of(pitcher);
            const bool same_run = unwritten_pitches_batter == batter && unwritten_pitches_facing == facing;
            // Pending pitches belong to one batter and one opposing pitcher. They must be written
            // before the fields below are overwritten, or they would be credited to the new pair.
            if (unwritten_pitches > 0 && !same_run) write_pitches_seen();
            unwritten_pitches_batter = batter;
            unwritten_pitches_facing = facing;
            ++unwritten_pitches;
            // Batching is only for unattended games; otherwise the lines are brought up to date
            // after every pitch.
            if (!options.unattended) write_pitches_seen();
        }
    }
    if (pitcher != NO_GAME_PLAYER) {
        GAME_PLAYER& p = players[pitcher];
        PLAYER& player = *p.player;
        int16_t& today = player.fatigue_pitches[PLAYER_FATIGUE_DAYS - 1];
        // The day's total stops at the top of its 16-bit range instead of overflowing.
        if (today < INT16_MAX) ++today;
        ++p.pitches_thrown;
        ++p.pitching.pi;
        // Everything but a ball counts here, including a ball put in play, which the pitch's own
        // is_strike range leaves out.
        if (current_pitch.result != PITCH_BALL) ++p.strikes_thrown;
        if (scheduled_game != nullptr) {
            write_pitches_thrown_before(pitcher);
            unwritten_thrown_pitcher = pitcher;
            unwritten_thrown_left = batter_left_side != 0 ? 1 : 0;
            ++unwritten_thrown;
            if (!options.unattended) write_pitches_thrown();
        }
    }
    switch (current_pitch.result) {
        case PITCH_BALL:
            ++balls;
            break;
        case PITCH_SWINGING_STRIKE:
        case PITCH_CALLED_STRIKE:
            ++strikes;
            break;
        case PITCH_FOUL:
            // A foul cannot be the third strike, so at two strikes the count stays put.
            if (strikes < 2) ++strikes;
            break;
        default:
            break;
    }
    ++pitch_count;
    pa_pitches.push_back(current_pitch);
    has_current_pitch = 0;
}
