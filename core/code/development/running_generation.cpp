// A new player's speed, stealing and baserunning ratings, and his bunting ratings and hitter type.
#include <algorithm>

#include "development/player_generator.h"
#include "model/player/player.h"
#include "mytools/enum_codes.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"

namespace {

// Speed weights of the ranges 1-10, 11-20 ... by position.
constexpr double SPEED_PITCHER[20] = {20, 10, 15,  20,  20,  15,  10,  5,   2,   2,
                                      2,  1,  0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
// The middle infield table has no weight in 1-40 and the third base table none in 1-10, so those
// men are not drawn that slow; later steps may still lower them.
constexpr double SPEED_CATCHER[20] = {30, 30, 20,  15,  10,  10,  10,  5,   2,   2,
                                      2,  1,  0.5, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1};
constexpr double SPEED_FIRST_BASE[20] = {10, 20, 30, 40, 30, 20,  10,  5,   5,   5,
                                         5,  5,  2,  1,  1,  0.1, 0.1, 0.1, 0.1, 0.1};
constexpr double SPEED_MIDDLE_INFIELD[20] = {0,  0,  0,  0,  1,  2,  5,  10, 20, 30,
                                             40, 40, 30, 20, 10, 10, 10, 5,  5,  2};
constexpr double SPEED_THIRD_BASE[20] = {0,  1,  2, 5, 10, 20, 30, 40,  20,  10,
                                         10, 10, 5, 2, 2,  1,  1,  0.1, 0.1, 0.1};

// For a two-way player the second position decides both the speed draw and the bunting branch,
// whatever position he is listed at.
int32_t effective_position(const PLAYER& player, const GENERATOR_STATE& state) {
    return state.two_way != 0 ? state.second_position : player.position;
}

}  // namespace

// Fielding ratings must be set before this runs, because outfielders draw their speed around their
// range. The bunting step reads the stored speed, so it has to come after.
void generate_player_running_ratings(PLAYER& player, const CREATION_MODIFIERS& modifiers,
                                     const GENERATOR_STATE& state) {
    const int32_t age = player.age;
    RUNNING_RATINGS& running = player.ratings.true_ratings.running_ratings;
    const int32_t outfield_range = player.ratings.true_ratings.fielding_ratings.outfield_range;
    int32_t s;
    switch (effective_position(player, state)) {
        case POSITION_PITCHER:
            s = random_from_weighted_bands(SPEED_PITCHER);
            break;
        case POSITION_CATCHER:
            s = random_from_weighted_bands(SPEED_CATCHER);
            break;
        case POSITION_SECOND_BASE:
        case POSITION_SHORTSTOP:
            s = random_from_weighted_bands(SPEED_MIDDLE_INFIELD);
            break;
        case POSITION_THIRD_BASE:
            s = random_from_weighted_bands(SPEED_THIRD_BASE);
            break;
        case POSITION_LEFT_FIELD:
        case POSITION_RIGHT_FIELD:
            // The shift runs from -50 to +49: a range of 120 gives 70 to 169. Center fielders stay
            // closer to their range, -20 to +19.
            s = std::clamp(outfield_range - random_1_to_n(100) + 50, 1, 200);
            break;
        case POSITION_CENTER_FIELD:
            s = std::clamp(outfield_range - random_1_to_n(40) + 20, 1, 200);
            break;
        default:
            // First base, and the designated hitter with him.
            s = random_from_weighted_bands(SPEED_FIRST_BASE);
            break;
    }
    // Three in four players over 30 keep (38 - age) tenths of their speed: 100 becomes 70 at 31
    // and 30 at 35. From 38 on the product is zero or negative, and the clamp leaves 1.
    if (age > 30 && !random_one_in(4)) s = std::clamp(round_to_int((38 - age) * s * 10 / 100.0), 1, 200);
    // A second ageing step of 5% for each year past 33, on top of the one above; 36 keeps 85%.
    const int32_t d = age <= 33 ? s : round_to_int((1 - (age - 33) * 0.05) * s);
    int32_t f = age < 25 && d < 170 ? round_to_int(d * 1.05) : round_to_int(d * 0.95);
    if (f < 130 && state.band == TALENT_BAND_SPEED) f = 130 + random_1_to_n(70);
    // Each year under 24 adds 4%, so an 18-year-old gets 1.24 times his speed. The cap of 210
    // follows because a drawn 200 would become 248.
    if (age < 24) f = round_to_int(f * (1 + (24 - age) * 0.04));
    f = std::min(f, 210);
    // The modifier counts by half: 1 is neutral and 1.4 turns 100 into 120.
    int32_t speed = round_and_clamp((modifiers.speed + 1) * 0.5 * f, 1, 255);
    if (random_percent_chance(50) && speed < 100) speed = round_to_int(speed * 0.8);
    if (state.band == TALENT_BAND_LOW && speed > 150) speed = 150;

    int32_t t;
    // Each test draws anew, so the four spreads come up with chances of 9, 6, 4 and 8 in 27. The
    // third puts stealing 50 to 99 below speed.
    if (random_one_in(3)) {
        t = speed - random_1_to_n(80) + 40;
    } else if (random_one_in(3)) {
        t = speed - random_1_to_n(100) + 50;
    } else if (random_one_in(3)) {
        t = speed + random_1_to_n(50) - 100;
    } else {
        t = speed - random_1_to_n(60) + 30;
    }
    t = std::clamp(t, 1, 200);
    // One of the two ratings moves alone: stealing was already drawn from the old speed, so
    // cutting speed here does not lower it. A raise can reach 260, hence the cap after it.
    if (random_one_in(2) || t >= 150) {
        if (random_percent_chance(50)) {
            speed = round_to_int(speed * 0.8);
        } else {
            t = round_to_int(t * 1.3);
        }
    }
    t = std::min(t, 210);
    // Baserunning follows stealing, not speed: a stealing of 100 gives 60 to 139, or 40 to 119
    // after the cut.
    int32_t baserunning = t - random_1_to_n(80) + 40;
    if (random_percent_chance(50)) baserunning -= 20;

    running.speed = static_cast<uint8_t>(std::clamp(speed, 1, 255));
    running.stealing = static_cast<uint8_t>(t);
    running.baserunning = static_cast<uint8_t>(std::clamp(baserunning, 1, 200));
}

void generate_player_bunting_values(PLAYER& player, const GENERATOR_STATE& state) {
    BATTING_RATINGS_MISC& misc = player.ratings.true_ratings.batting_ratings_misc;
    const int32_t speed = player.ratings.true_ratings.running_ratings.speed;
    const int32_t power = player.ratings.true_ratings.batting_ratings_overall.power;
    if (effective_position(player, state) == POSITION_PITCHER) {
        misc.bunt = static_cast<uint8_t>(player.role == PITCHER_ROLE_STARTER ? 50 + random_1_to_n(150)
                                                                             : 20 + random_1_to_n(180));
        misc.bunt_for_hit = static_cast<uint8_t>(random_1_to_n(25));
    } else {
        int32_t for_hit;
        if (speed > 120 && random_one_in(4)) {
            for_hit = 80 + random_1_to_n(120);
        } else {
            for_hit = power > 120 ? random_1_to_n(20) : random_1_to_n(120);
        }
        // Reads the bunt-for-hit draw before speed limits it. A draw of 110 at speed 60 still
        // earns a bunt of 121 or more, while bunt for hit is stored as 80.
        misc.bunt = static_cast<uint8_t>(for_hit > 100 ? 120 + random_1_to_n(80) : random_1_to_n(200));
        misc.bunt_for_hit = static_cast<uint8_t>(std::min(for_hit, speed + 20));
    }
    const int32_t r = random_1_to_n(500);
    // The chance is (power - 1) in 500, so power 101 gives 20%. Those who miss can still become
    // pull hitters through the next draw.
    if (r < power) {
        misc.hitter_type = HITTER_TYPE_PULL;
    } else if (random_one_in(6) || (power > 120 && random_one_in(4))) {
        misc.hitter_type = HITTER_TYPE_PULL;
    } else if (random_one_in(7) || (power < 60 && random_one_in(4))) {
        misc.hitter_type = HITTER_TYPE_SPRAY;
    } else {
        misc.hitter_type = HITTER_TYPE_NORMAL;
    }
}
