// The batted ball: its kind and hit location from the tables of the outcome, the infield-hit test of a
// ground-ball single, the pull and spray flips, and the values that follow from the location.
#include "model/league/league.h"
#include "model/player/player.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "simulation/game/engine_values.h"
#include "simulation/game/game.h"
#include "simulation/game/hit_locations.h"

namespace {

// Turns a plate-appearance outcome into the details of the ball in play. compute_batted_ball draws
// a ball kind and then a location from the table for that outcome, batter side and kind; a
// ground-ball single goes through the infield-hit test, and spray or pull hitters may have the
// location mirrored. Sector and depth are read from the location only after those steps have
// settled it. The steps share the GAME fields hit_location, ball_type and infield_hit, so their
// order matters.
constexpr int32_t LOCATION_SCALE = 100000;

// The ball kind of a hit by the draw: ground ball up to the first bound, fly
// ball up to the second, line drive up to the third, popup above.
struct HIT_KIND_BOUNDS {
    // Inclusive, cumulative upper bounds on the LOCATION_SCALE draw, so they must rise from ground
    // to line. For a single, a draw of 50000 is above 41852 but not above 55159, which makes it a
    // fly ball.
    int32_t ground, fly, line;
};
constexpr HIT_KIND_BOUNDS SINGLE_KINDS = {41852, 55159, 98989};
constexpr HIT_KIND_BOUNDS DOUBLE_KINDS = {14612, 40561, 98431};
constexpr HIT_KIND_BOUNDS TRIPLE_KINDS = {8994, 48757, 99171};

int32_t hit_kind(const HIT_KIND_BOUNDS& bounds, int32_t draw) {
    if (draw <= bounds.ground) return BALL_GROUND;
    if (draw <= bounds.fly) return BALL_FLY;
    if (draw <= bounds.line) return BALL_LINE_DRIVE;
    return BALL_POPUP;
}

// The draw is taken before the table is checked, so the random sequence advances equally with or
// without a table. When none is found, the location passed in as current is kept.
int32_t draw_location(int32_t outcome, bool left_side, int32_t ball_type, int32_t current) {
    const LOCATION_TABLE* table = find_location_table(outcome, left_side, ball_type);
    const int32_t draw = random_draw(LOCATION_SCALE);
    return table != nullptr ? look_up_location(*table, draw) : current;
}

}  // namespace

// Swaps a location with its counterpart on the other side of the field. The ranges are paired, so
// applying it twice restores the code: 30 becomes 14, and 14 becomes 30. Negative codes and those
// up to 11 come back unchanged, and anything above 77 becomes 38.
int32_t mirror_hit_location(int32_t code) {
    if (code < 0) return code;
    if (code <= 11) return code;
    if (in_closed_range(code, 12, 21)) return code + 16;
    if (in_closed_range(code, 28, 37)) return code - 16;
    if (in_closed_range(code, 22, 27)) return code + 16;
    if (in_closed_range(code, 38, 43)) return code - 16;
    if (in_closed_range(code, 44, 47)) return code + 13;
    if (in_closed_range(code, 57, 60)) return code - 13;
    if (in_closed_range(code, 48, 56)) return code + 21;
    if (in_closed_range(code, 69, 77)) return code - 21;
    if (in_closed_range(code, 61, 64)) return code + 4;
    if (in_closed_range(code, 65, 68)) return code - 4;
    return 38;
}

// A forced location of zero or more skips all drawing, leaving pa_outcome and ball_type as the
// caller set them, but the values derived from the location are still refreshed.
void GAME::compute_batted_ball(int32_t forced_location, bool skip_position) {
    infield_hit = 0;
    if (forced_location >= 0) {
        hit_location = forced_location;
    } else {
        const bool left = batter_left_side != 0;
        switch (pa_outcome) {
            case PA_OUT_IN_PLAY:
            case PA_GROUND_OUT:
            case PA_FLY_OUT: {
                // The kind of out is drawn afresh whichever of the three outcomes came in, and
                // pa_outcome is overwritten to match.
                const PLAYER* p = player_of(pitcher);
                const int32_t ground_share =
                    p != nullptr ? p->ratings.true_ratings.pitching_ratings_misc.ground_fly : 54;
                const double modifier = league != nullptr ? league->engine_mod_groundball : 1.0;
                const int32_t t =
                    round_to_int(ground_share * modifier * gs_engine.groundball_flyball_factor / 100.0);
                // A wider draw against the same threshold makes grounders rarer. With a share of
                // 54, a modifier of 1.0 and a factor of 100, t is 54, so the chance falls from
                // about 54 in 100 to about 54 in 125 when runners[2] is occupied.
                const int32_t c = runners[2] != NO_GAME_PLAYER ? 125 : 100;
                const int32_t d = random_draw_capped(c);
                if (d <= t) {
                    pa_outcome = PA_GROUND_OUT;
                    ball_type = BALL_GROUND;
                    hit_location = draw_location(PA_GROUND_OUT, left, BALL_GROUND, hit_location);
                } else {
                    pa_outcome = PA_FLY_OUT;
                    const int32_t kind = random_draw(LOCATION_SCALE);
                    ball_type = kind <= 58450 ? BALL_FLY : kind <= 74766 ? BALL_LINE_DRIVE : BALL_POPUP;
                    hit_location = draw_location(PA_FLY_OUT, left, ball_type, hit_location);
                }
                break;
            }
            case PA_SINGLE:
            case PA_DOUBLE:
            case PA_TRIPLE: {
                const HIT_KIND_BOUNDS& bounds = pa_outcome == PA_SINGLE   ? SINGLE_KINDS
                                                : pa_outcome == PA_DOUBLE ? DOUBLE_KINDS
                                                                          : TRIPLE_KINDS;
                ball_type = hit_kind(bounds, random_draw(LOCATION_SCALE));
                if (pa_outcome == PA_TRIPLE && !left)
                    ball_type = hit_kind(bounds, random_draw(LOCATION_SCALE));
                hit_location = draw_location(pa_outcome, left, ball_type, hit_location);
                // The location must already be drawn, because the infield-hit test reads it. Only
                // a grounder that fails the test is moved on to an outfield location.
                if (pa_outcome == PA_SINGLE && ball_type == BALL_GROUND && !check_infield_hit()) {
                    push_ball_through_infield();
                }
                break;
            }
            case PA_HOME_RUN:
                ball_type = random_draw(LOCATION_SCALE) <= 83608 ? BALL_FLY : BALL_LINE_DRIVE;
                hit_location = draw_location(PA_HOME_RUN, left, ball_type, hit_location);
                break;
            default:
                break;
        }
        const PLAYER* b = player_of(batter);
        const int32_t hitter_type =
            b != nullptr ? b->ratings.true_ratings.batting_ratings_misc.hitter_type : 0;
        // Each && draws only when the hitter type matches, so other hitters use up no random
        // number here. The flip comes after the infield test and can therefore mirror a location
        // that was just pushed through.
        if (hitter_type == HITTER_TYPE_SPRAY && random_draw(100) < 30) {
            spray_hit_location();
        } else if (hitter_type == HITTER_TYPE_PULL && random_draw(100) < 30) {
            pull_hit_location();
        }
    }
    // The range check guards the table index; a location outside the table falls back to sector 3.
    ball_sector =
        hit_location >= 0 && hit_location < HIT_LOCATION_COUNT ? HIT_LOCATIONS[hit_location].sector : 3;
    if (hit_location >= FIELD_ZONE_COUNT) ball_sector = 3;
    ball_depth = get_ball_depth();
    // A popup this deep is treated as a fly ball, so the depth has to be known first.
    if (ball_depth >= 3 && ball_type == BALL_POPUP) ball_type = BALL_FLY;
    set_infield_lane_and_depth();
    if (!skip_position) get_ball_position(false, 0);
}

// A negative depth in the table means the depth is drawn here as 3 or 4. Repeated calls can
// therefore differ, which is why compute_batted_ball stores the result in ball_depth.
int32_t GAME::get_ball_depth() {
    if (hit_location < 0 || hit_location >= FIELD_ZONE_COUNT) return 0;
    const int32_t depth = HIT_LOCATIONS[hit_location].depth;
    if (depth >= 0) return depth;
    return random_draw(4) == 1 ? 3 : 4;
}

// The chance is t in about 2000: speed 50 gives 100 for a right-handed batter and 140 for a
// left-handed one, with a floor of 10. A location from 0 to 11 counts as an infield hit whatever
// the draw said.
bool GAME::check_infield_hit() {
    const PLAYER* b = player_of(batter);
    const int32_t speed = b != nullptr ? b->ratings.true_ratings.running_ratings.speed : 0;
    int32_t t = 2 * speed + (batter_left_side ? 40 : 0);
    if (t < 10) t = 10;
    const int32_t d = random_draw_capped(2000);
    infield_hit = d < t ? 1 : 0;
    if (hit_location >= 0 && hit_location <= 11) infield_hit = 1;
    return infield_hit != 0;
}

// Gathers nearby locations onto one code, for example 15 to 14 and 31 to 30. Codes not listed stay
// put, but the fielding difficulty becomes 4 for them too.
void GAME::push_ball_through_infield() {
    switch (hit_location) {
        case 0:
        case 1:
        case 4:
        case 9:
        case 10:
        case 11:
        case 15:
            hit_location = 14;
            break;
        case 2:
        case 3:
        case 7:
        case 31:
        case 37:
            hit_location = 30;
            break;
        case 5:
        case 20:
        case 21:
            hit_location = 16;
            break;
        case 6:
        case 8:
        case 36:
            hit_location = 32;
            break;
        case 26:
        case 27:
            hit_location = 25;
            break;
        case 42:
            hit_location = 41;
            break;
        case 43:
            hit_location = 39;
            break;
        default:
            break;
    }
    fielding_difficulty = 4;
}

// Mirrors only a ball on the side opposite the batter's pull side: a left-handed batter's 30
// becomes 14, while his 14 stays.
void GAME::pull_hit_location() {
    const int32_t c = hit_location;
    const bool mirror = batter_left_side
                            ? (c == 2 || c == 3 || in_closed_range(c, 28, 56) || in_closed_range(c, 61, 64))
                            : (c == 0 || c == 1 || in_closed_range(c, 12, 27) || in_closed_range(c, 57, 60) || in_closed_range(c, 65, 77));
    if (mirror) hit_location = mirror_hit_location(c);
}

// Uses the same two location sets as pull_hit_location with the batter sides exchanged, so a
// change to one set belongs in both methods.
void GAME::spray_hit_location() {
    const int32_t c = hit_location;
    const bool mirror = batter_left_side
                            ? (c == 0 || c == 1 || in_closed_range(c, 12, 27) || in_closed_range(c, 57, 60) || in_closed_range(c, 65, 77))
                            : (c == 2 || c == 3 || in_closed_range(c, 28, 56) || in_closed_range(c, 61, 64));
    if (mirror) hit_location = mirror_hit_location(c);
}
