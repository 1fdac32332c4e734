// The random ballpark of a new team.
#include <cmath>
#include <string>

#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/record_lookups.h"
#include "model/world/world.h"
#include "mytools/random_draws.h"
#include "zirk/game_random.h"

namespace {

// Draws a ballpark from four levels and the random generator, filling the park step by step. Later
// steps build on earlier ones: the side chosen in step 2 decides the base factors, the shift of
// the distances and the raised walls, and the overall factors are blended once their parts are
// final. A capacity or name the park already has is kept. The order of the draws is part of the
// result, since each one moves the generator on.
bool half() { return static_cast<int32_t>(zirk_rand() / 32767.0 * 100) < 50; }
int32_t draw_below(int32_t n) { return static_cast<int32_t>(zirk_rand() / 32767.0 * n); }
double factor(double base) { return base + (random_1_to_n(5) - 3) / 100.0; }
int16_t i16(double value) { return static_cast<int16_t>(std::lround(value)); }

}  // namespace

void PARK::generate_random_park(int32_t team_id, int32_t capacity_level, int32_t offense_level, int32_t size_level,
                                int32_t wall_level, bool with_default_coordinates) {
    const int32_t L = offense_level;
    const int32_t S = size_level;
    const int32_t W = wall_level;
    TEAM* team = team_id != 0 ? lookups().team(team_id) : nullptr;
    // 1. Capacity.
    if (capacity == 0 && team != nullptr) {
        if (const LEAGUE* league = lookups().league(team->league_id)) {
            const int32_t k = random_1_to_n(3);
            const double seats = league->rules_average_attendance * (1.0 + k / 100.0 + 0.15 * capacity_level);
            capacity = static_cast<int32_t>(std::lround(seats));
            // Cuts down to a full hundred: an average of 31250 with k = 2 and level 1 gives 31250
            // * 1.17, about 36562, and so 36500 seats.
            capacity -= capacity % 100;
        }
    }
    // Still 0 here when no team or league was found, or when the result above was under 100.
    if (capacity == 0) capacity = 42000;
    // 2. Side.
    const int32_t k = random_1_to_n(3);
    // Side 0 comes up in about two of three parks, through the half or through k = 1; sides 1 and
    // 2 share the rest.
    const int32_t side = half() ? 0 : k - 1;
    // 3. Base factors.
    const double left_base = side == 0 ? 0.85 + 0.05 * L : side == 1 ? 0.85 + 0.08 * L : 0.85 + 0.02 * L;
    // With L = 3, side 0 gives 1.00 left and right, side 1 gives 1.09 left and 0.955 right, and
    // side 2 gives 0.91 left and 1.06 right.
    const double right_base = side == 0 ? 0.85 + 0.05 * L : side == 1 ? 0.85 + 0.035 * L : 0.85 + 0.07 * L;
    avg_l = factor(left_base);
    avg_r = factor(right_base);
    hr_l = factor(left_base);
    hr_r = factor(right_base);
    // 4. Size.
    const double s = (S - 3) * 0.025;
    avg_l += s;
    avg_r += s;
    hr_l -= s;
    hr_r -= s;
    // 5. Distances.
    const int32_t sign = side == 1 ? 1 : side == 2 ? -1 : 0;
    // Gives 0 without a draw on side 0, else 6 to 5 + n with the sign. It is added to distances 0
    // to 2 and subtracted from 4 to 6, so side 1 lengthens the first three and shortens the last
    // three; side 2 does the reverse.
    const auto shift = [sign](int32_t n) { return sign == 0 ? 0 : sign * (5 + random_1_to_n(n)); };
    distances[0] = static_cast<int16_t>(304 + 7 * S + random_1_to_n(10));
    distances[0] = static_cast<int16_t>(distances[0] + shift(5));
    distances[1] = static_cast<int16_t>(335 + 10 * S - 3 * L + random_1_to_n(10));
    distances[1] = static_cast<int16_t>(distances[1] + shift(7));
    distances[2] = static_cast<int16_t>(365 + 15 * S - 5 * L + random_1_to_n(10));
    distances[2] = static_cast<int16_t>(distances[2] + shift(5));
    distances[3] = static_cast<int16_t>(415 + 5 * S - 3 * L + random_1_to_n(10));
    distances[4] = static_cast<int16_t>(360 + 15 * S - 5 * L + random_1_to_n(10));
    distances[4] = static_cast<int16_t>(distances[4] - shift(5));
    distances[5] = static_cast<int16_t>(330 + 10 * S - 3 * L + random_1_to_n(10));
    distances[5] = static_cast<int16_t>(distances[5] - shift(7));
    distances[6] = static_cast<int16_t>(299 + 7 * S + random_1_to_n(10));
    distances[6] = static_cast<int16_t>(distances[6] - shift(5));
    // 6. Walls.
    for (int16_t& wall : wall_heights) wall = static_cast<int16_t>(i16(1.5 * W) + 4);
    if (side == 1) {
        wall_heights[0] = static_cast<int16_t>(wall_heights[0] + 8);
        wall_heights[1] = static_cast<int16_t>(wall_heights[1] + 8);
        if (half()) wall_heights[2] = static_cast<int16_t>(wall_heights[2] + 4);
        // half() stands first, so its draw is used up even when W is too low. With W = 3 the walls
        // start at 9 and drop to 6; the test on W keeps lower walls from being cut.
        if (half() && W > 2) {
            wall_heights[6] = static_cast<int16_t>(wall_heights[6] - 3);
            wall_heights[5] = static_cast<int16_t>(wall_heights[5] - 3);
            if (half()) wall_heights[4] = static_cast<int16_t>(wall_heights[4] - random_1_to_n(3));
        }
    } else if (side == 2) {
        wall_heights[6] = static_cast<int16_t>(wall_heights[6] + 8);
        wall_heights[5] = static_cast<int16_t>(wall_heights[5] + 8);
        if (half()) wall_heights[4] = static_cast<int16_t>(wall_heights[4] + 4);
        if (half() && W > 2) {
            wall_heights[0] = static_cast<int16_t>(wall_heights[0] - 3);
            wall_heights[1] = static_cast<int16_t>(wall_heights[1] - 3);
            if (half()) wall_heights[2] = static_cast<int16_t>(wall_heights[2] - random_1_to_n(3));
        }
    }
    // 7. A high center-field wall.
    if (draw_below(4) == 0) {
        wall_heights[3] = static_cast<int16_t>(wall_heights[3] + 3 + random_1_to_n(3));
        avg_l += 0.01;
        avg_r += 0.01;
        hr_l -= 0.02;
        hr_r -= 0.02;
    }
    // 8.
    d = 0.8 + 0.066 * S + (random_1_to_n(10) - 6) / 100.0;
    t = 0.7 + 0.1 * S + (random_1_to_n(10) - 6) / 100.0;
    // Comes after steps 4 and 7, which still change the parts. Parts of 1.06 right and 0.91 left
    // give 0.689 + 0.3185 = 1.0075.
    avg = 0.65 * avg_r + 0.35 * avg_l;
    hr = 0.65 * hr_r + 0.35 * hr_l;
    // 9. Type, surface and name of a new park.
    if (name.is_empty()) {
        const WORLD* world = lookups().world();
        const int32_t year = world != nullptr ? world->current_date.year : 0;
        type = 0;
        if (draw_below(3) == 0 && capacity >= 30000 && year >= 1970) type = draw_below(3) == 0 ? 1 : 2;
        if ((draw_below(8) == 0 && year >= 1970) || type == 1) {
            turf = 1;
            d += 0.15;
            t += 0.25;
            picture = DEFAULT_TURF_PICTURE;
            picture_night = DEFAULT_TURF_PICTURE;
        } else {
            picture = DEFAULT_GRASS_PICTURE;
            picture_night = DEFAULT_GRASS_PICTURE;
        }
        wind_direction = static_cast<int16_t>(random_1_to_n(8));
        if (team == nullptr) {
            name = DEFAULT_PARK_NAME;
            nation_id = 0;
        } else {
            const std::string city = team->name.c_str();
            const std::string nick = team->nickname.c_str();
            std::string text;
            // Each test draws anew, so the forms get rarer down the chain: about 1/2, 1/4, 1/8,
            // 1/16, and 1/32 for each of the last two.
            if (half()) {
                text = nick + " Ballpark";
            } else if (half()) {
                text = "Ballpark of " + city;
            } else if (half()) {
                text = city + " Grounds";
            } else if (half()) {
                text = nick + " Stadium";
            } else {
                text = random_coin_flip() ? "Field of the " + nick : city + " Fields";
            }
            name = text.c_str();
            nation_id = team->nation_id;
        }
    } else if (turf == 1) {
        // 10.
        d += 0.15;
        // Step 8 has just set d and t afresh, so a park that keeps its name and turf needs the
        // additions again.
        t += 0.25;
    }
    // 11.
    if (with_default_coordinates) set_default_coordinates(false);
}
