// The ball's flight over the field picture.
#include "pages/game/ball_flight.h"

#include <cmath>
#include <cstdlib>

#include "model/world/park.h"
#include "mytools/random_draws.h"
#include "zirk/game_random.h"

// Moves a ball over the field picture in whole-pixel steps, paced by the clock passed to each
// call. Starting a flight clears the clock, octant and slope, and the first step that moves the
// ball works them out from the distance still to go. Later steps reuse them until both coordinates
// meet the target. The free functions supply the starting point, step time, screen scaling and
// text mark.
void BALL_FLIGHT::start(int16_t from_x, int16_t from_y, int16_t to_x, int16_t to_y, int32_t milliseconds_per_step) {
    x = from_x;
    y = from_y;
    target_x = to_x;
    target_y = to_y;
    step_ms = milliseconds_per_step > 0 ? milliseconds_per_step : 1;
    step_time = 0;
    direction = 0;
    slope = 0.0;
    running = 0.0;
}

namespace {

int16_t toward(int16_t value, int16_t target) {
    if (value < target) return static_cast<int16_t>(value + 1);
    if (value > target) return static_cast<int16_t>(value - 1);
    return value;
}

}  // namespace

bool BALL_FLIGHT::step(uint32_t now) {
    const bool first = step_time == 0;
    // The first call has no earlier time to measure from, so it pretends just over one step has
    // passed and moves at once.
    const uint32_t elapsed = first ? static_cast<uint32_t>(step_ms) + 1 : now - step_time;
    if (elapsed <= static_cast<uint32_t>(step_ms)) return false;
    step_time = now;
    if (landed()) return false;
    const int32_t dx = target_x - x;
    const int32_t dy = target_y - y;
    const bool x_major = std::abs(dx) > std::abs(dy);
    if (direction == 0) {
        // Octants: which way each coordinate goes and which distance is larger.
        direction = 1 + (dx < 0 ? 1 : 0) + (dy < 0 ? 2 : 0) + (x_major ? 4 : 0);
        const int32_t major = x_major ? std::abs(dx) : std::abs(dy);
        const int32_t minor = x_major ? std::abs(dy) : std::abs(dx);
        slope = major != 0 ? static_cast<double>(minor) / major : 0.0;
        running = x_major ? y : x;
    }
    const bool major_x = direction >= 5;
    const int32_t steps = first ? 1 : static_cast<int32_t>(elapsed / static_cast<uint32_t>(step_ms));
    for (int32_t i = 0; i < steps && !landed(); ++i) {
        if (major_x) {
            x = toward(x, target_x);
            if (y != target_y) {
                running += y < target_y ? slope : -slope;
                const auto rounded = static_cast<int16_t>(std::lround(running));
                // A product of zero or less means the rounded value reached or passed the target,
                // so it is clamped there.
                y = (target_y - y) * (target_y - rounded) <= 0 ? target_y : rounded;
            }
        } else {
            y = toward(y, target_y);
            if (x != target_x) {
                running += x < target_x ? slope : -slope;
                const auto rounded = static_cast<int16_t>(std::lround(running));
                x = (target_x - x) * (target_x - rounded) <= 0 ? target_x : rounded;
            }
        }
    }
    return true;
}

int32_t field_to_screen(int32_t point, double scale) { return static_cast<int32_t>(std::lround(point * scale)); }

// Foul wins over the type, and types other than 0 and 1 get the last mark.
const char* ball_mark(bool foul, int32_t batted_ball_type) {
    if (foul) return "    FOUL";
    return batted_ball_type == 0 ? "    G" : batted_ball_type == 1 ? "    L" : "    F";
}

int32_t ball_step_ms(int32_t speed, int32_t batted_ball_type) {
    // The screens' own draws: a game's seeded course never depends on how its ball is shown.
    static GAME_RANDOM pace_random(82);
    GAME_RANDOM* previous = &current_random_source();
    install_random_source(&pace_random);
    const int32_t extra = random_1_to_n(2);
    // Without this, later draws elsewhere would come from pace_random.
    install_random_source(previous);
    // Type 1 takes the shortest base time at every speed setting.
    if (speed == 2 || batted_ball_type == 1) return 5 + extra;
    return (speed == 1 ? 8 : 12) + extra;
}

void ball_start_point(const PARK_COORDINATES* points, int16_t& x, int16_t& y) {
    // Ball location 78 is home plate.
    constexpr int32_t HOME_PLATE = 78;
    if (points == nullptr) {
        x = 314;
        y = 400;
        return;
    }
    x = static_cast<int16_t>(points->ball_locations_x[HOME_PLATE] - 6);
    y = static_cast<int16_t>(points->ball_locations_y[HOME_PLATE] - 6);
}
