// The landing point of a batted ball on the park picture, for the live screen's flight of the ball, the
// replay and the hit charts: a random point inside the zone of its hit location, or for a home run a point
// beyond the fence as far as the home run's length carries it. No decision of the game reads it.

#include "model/world/park.h"
#include "mytools/number_helpers.h"
#include "mytools/random_draws.h"
#include "simulation/game/game.h"
#include "simulation/game/hit_locations.h"

namespace {

constexpr int32_t HOME_PLATE_CODE = 78;
constexpr int32_t FIRST_WALL_CODE = 79;
constexpr int32_t LAST_BALL_CODE = 90;
constexpr int32_t PICTURE_HEIGHT = 480;

// One bound of a zone's box, from the zone's own point A and a target point B (a code).
enum BOUND_KIND : uint8_t {
    BOUND_HALF,        // half way from A to B
    BOUND_THIRD,       // a third of the way
    BOUND_TWO_THIRDS,  // two thirds of the way
    BOUND_ANCHOR,      // A, moved by the offset
    BOUND_HOME_X,      // home plate's x
    BOUND_AT,          // B itself
    BOUND_HALF_TO_480  // half way from A to the picture's bottom edge
};

struct BOUND {
    BOUND_KIND kind;
    int16_t value;  // the target code, or the offset of an anchor
};

constexpr BOUND half(int16_t code) { return {BOUND_HALF, code}; }
constexpr BOUND third(int16_t code) { return {BOUND_THIRD, code}; }
constexpr BOUND two_thirds(int16_t code) { return {BOUND_TWO_THIRDS, code}; }
constexpr BOUND anchor(int16_t offset) { return {BOUND_ANCHOR, offset}; }
constexpr BOUND home_x() { return {BOUND_HOME_X, HOME_PLATE_CODE}; }
constexpr BOUND at(int16_t code) { return {BOUND_AT, code}; }
constexpr BOUND half_to_480() { return {BOUND_HALF_TO_480, 0}; }

// x from, x to, y from, y to.
struct BOX {
    BOUND bounds[4];
};

// The boxes of the field zones 0..77, then of the foul pop behind the plate (86).
constexpr BOX ZONE_BOXES[] = {
    {half(2), half(20), half(15), half(1)},  // 0 13
    {half(3), half(20), half(0), half(4)},  // 1 13S
    {half(36), half(0), half(31), half(3)},  // 2 15
    {half(36), half(1), half(2), half(6)},  // 3 15S
    {half(1), anchor(10), half(1), half(10)},  // 4 23
    {half(11), anchor(0), anchor(0), anchor(50)},  // 5 23F
    {third(36), half(3), half(3), anchor(0)},  // 6 25
    {half(9), anchor(0), anchor(0), anchor(50)},  // 7 25F
    {half(6), half(10), half(6), half(9)},  // 8 2L
    {half(7), home_x(), anchor(0), anchor(50)},  // 9 2LF
    {half(8), half(4), half(4), anchor(0)},  // 10 2R
    {half(10), home_x(), half(5), anchor(50)},  // 11 2RF
    {half(13), half(19), half(16), half(20)},  // 12 3
    {half(22), half(12), half(14), half(15)},  // 13 34
    {half(23), half(16), anchor(0), half(13)},  // 14 34D
    {half(27), half(20), half(13), half(0)},  // 15 34S
    {half(14), half(19), anchor(0), half(12)},  // 16 3D
    {half(18), half(75), anchor(0), half(18)},  // 17 3DF
    {half(19), half(17), half(17), anchor(130)},  // 18 3F
    {half(12), anchor(0), half(16), anchor(0)},  // 19 3L
    {half(4), anchor(0), half(15), half(21)},  // 20 3S
    {half(20), half(18), anchor(0), anchor(90)},  // 21 3SF
    {half(24), half(13), half(23), half(27)},  // 22 4
    {half(25), half(14), anchor(0), half(22)},  // 23 4D
    {half(40), half(22), half(25), half(26)},  // 24 4M
    {half(41), half(23), anchor(0), half(24)},  // 25 4MD
    {half(42), half(27), half(24), half(0)},  // 26 4MS
    {half(26), half(15), half(22), half(0)},  // 27 4S
    {half(35), half(29), half(32), half(36)},  // 28 5
    {half(28), half(38), half(30), half(31)},  // 29 56
    {half(32), half(39), anchor(0), half(28)},  // 30 56D
    {half(36), half(38), half(29), half(2)},  // 31 56S
    {half(33), half(30), anchor(0), half(28)},  // 32 5D
    {half(54), half(35), anchor(0), anchor(100)},  // 33 5DF
    {half(33), half(37), half(35), anchor(100)},  // 34 5F
    {anchor(0), half(36), half(28), anchor(0)},  // 35 5L
    {half(37), half(6), half(28), half(3)},  // 36 5S
    {half(35), anchor(0), half(34), anchor(90)},  // 37 5SF
    {half(29), half(40), half(39), half(43)},  // 38 6
    {half(30), half(41), anchor(0), half(38)},  // 39 6D
    {half(38), half(24), half(41), half(42)},  // 40 6M
    {half(39), half(25), anchor(0), half(40)},  // 41 6MD
    {half(43), half(26), half(40), half(2)},  // 42 6MS
    {half(31), half(42), half(38), half(2)},  // 43 6S
    {third(48), third(61), half(47), half(45)},  // 44 78D
    {third(55), third(62), half(44), half(46)},  // 45 78M
    {third(56), third(62), half(45), half(39)},  // 46 78S
    {third(48), third(64), anchor(0), half(44)},  // 47 78XD
    {half(49), two_thirds(44), half(80), half(55)},  // 48 7D
    {anchor(0), half(48), half(48), half(51)},  // 49 7LD
    {anchor(0), half(52), anchor(0), anchor(30)},  // 50 7LDF
    {half(49), half(55), half(49), half(53)},  // 51 7LM
    {anchor(0), half(54), anchor(0), anchor(30)},  // 52 7LMF
    {half(51), half(56), half(51), half(32)},  // 53 7LS
    {anchor(0), half(33), anchor(0), anchor(50)},  // 54 7LSF
    {half(51), two_thirds(45), half(48), half(56)},  // 55 7M
    {half(53), two_thirds(46), half(55), half(30)},  // 56 7S
    {third(65), third(69), half(60), half(58)},  // 57 89D
    {third(66), third(76), half(57), half(59)},  // 58 89M
    {third(67), third(77), half(58), half(23)},  // 59 89S
    {third(83), third(69), half(68), half(57)},  // 60 89XD
    {two_thirds(44), half(65), half(64), half(62)},  // 61 8LD
    {two_thirds(45), half(66), half(61), half(63)},  // 62 8LM
    {two_thirds(46), half(67), half(62), half(41)},  // 63 8LS
    {two_thirds(47), half(68), half(82), half(61)},  // 64 8LXD
    {half(61), two_thirds(57), half(68), half(66)},  // 65 8RD
    {half(62), two_thirds(58), half(65), half(67)},  // 66 8RM
    {half(63), two_thirds(59), half(66), half(25)},  // 67 8RS
    {half(64), two_thirds(60), half(82), half(65)},  // 68 8RXD
    {two_thirds(57), half(70), half(84), half(76)},  // 69 9D
    {half(69), half(85), half(69), half(72)},  // 70 9LD
    {half(72), anchor(0), anchor(0), anchor(120)},  // 71 9LDF
    {half(76), half(71), half(70), half(74)},  // 72 9LM
    {half(75), anchor(0), anchor(0), anchor(80)},  // 73 9LMF
    {half(77), half(72), half(72), half(73)},  // 74 9LS
    {half(17), half(73), anchor(0), anchor(50)},  // 75 9LSF
    {two_thirds(58), half(72), half(69), half(77)},  // 76 9M
    {two_thirds(59), half(74), half(76), half(14)},  // 77 9S
    {half(9), half(11), anchor(0), half_to_480()},  // 86 2F
};
static_assert(sizeof(ZONE_BOXES) / sizeof(ZONE_BOXES[0]) == FIELD_ZONE_COUNT + 1);

// The boxes of the seven wall points by the home run's sector (0 left-field line .. 6 right-field line).
constexpr BOX WALL_BOXES[] = {
    {anchor(0), half(80), at(80), at(80)},  // W LL
    {half(79), half(81), at(81), anchor(0)},  // W L
    {half(80), half(82), at(82), anchor(0)},  // W LC
    {half(81), half(83), anchor(0), anchor(0)},  // W C
    {half(82), half(84), at(82), anchor(0)},  // W RC
    {half(83), half(85), at(83), anchor(0)},  // W R
    {half(84), anchor(0), at(84), at(84)},  // W RL
};

int32_t coordinate(const PARK_COORDINATES& c, int32_t code, bool y) {
    return y ? c.ball_locations_y[code] : c.ball_locations_x[code];
}

int32_t bound_value(const PARK_COORDINATES& c, int32_t a, const BOUND& bound, bool y) {
    const int32_t b = bound.kind == BOUND_ANCHOR || bound.kind == BOUND_HALF_TO_480
                          ? 0
                          : coordinate(c, bound.value, y);
    switch (bound.kind) {
        case BOUND_HALF:
            return a + (b - a) / 2;
        case BOUND_THIRD:
            return a + (b - a) / 3;
        case BOUND_TWO_THIRDS:
            return static_cast<int32_t>(a + (b - a) / 1.5);
        case BOUND_ANCHOR:
            return a + bound.value;
        case BOUND_HOME_X:
        case BOUND_AT:
            return b;
        case BOUND_HALF_TO_480:
            return a + (PICTURE_HEIGHT - a) / 2;
    }
    return a;
}

// A random point of the box around the anchor code.
void draw_in_box(const PARK_COORDINATES& c, int32_t anchor_code, const BOX& box, int32_t& x, int32_t& y) {
    const int32_t ax = coordinate(c, anchor_code, false);
    const int32_t ay = coordinate(c, anchor_code, true);
    const int32_t x_from = bound_value(c, ax, box.bounds[0], false);
    const int32_t x_to = bound_value(c, ax, box.bounds[1], false);
    const int32_t y_from = bound_value(c, ay, box.bounds[2], true);
    const int32_t y_to = bound_value(c, ay, box.bounds[3], true);
    x = x_from + random_1_to_n(x_to - x_from);
    y = y_from + random_1_to_n(y_to - y_from);
}

}  // namespace

void GAME::get_ball_position(bool explicit_code, int32_t code) {
    if (quick_mode && !detailed_game) return;
    if (park == nullptr) return;
    const PARK_COORDINATES& c = night_game ? park->night : park->day;
    home_plate_x = c.ball_locations_x[HOME_PLATE_CODE];
    home_plate_y = c.ball_locations_y[HOME_PLATE_CODE];
    ball_start_x = home_plate_x;
    ball_start_y = home_plate_y;
    int32_t x = 0;
    int32_t y = 0;
    if (pa_outcome != PA_HOME_RUN || explicit_code) {
        if (!explicit_code) code = hit_location;
        if (code < 0 || code > LAST_BALL_CODE) return;
        if (code < FIELD_ZONE_COUNT) {
            draw_in_box(c, code, ZONE_BOXES[code], x, y);
        } else if (code == HIT_LOCATION_2F) {
            draw_in_box(c, code, ZONE_BOXES[FIELD_ZONE_COUNT], x, y);
        }
    } else {
        const int32_t sector = ball_sector;
        if (sector < 0 || sector > 6) return;
        draw_in_box(c, FIRST_WALL_CODE + sector, WALL_BOXES[sector], x, y);
        // Beyond the fence along the line from home plate, by the length past the fence.
        const int32_t g = (home_run_distance - park->distances[sector]) / 4 + 2;
        const int32_t across = home_plate_y - y + g;
        if (across != 0) {
            x += round_to_int(static_cast<double>(home_plate_x - x) * g / across);
            y -= g;
        }
    }
    ball_land_x = static_cast<int16_t>(x);
    ball_land_y = static_cast<int16_t>(y);
    ball_start_x = static_cast<int16_t>(ball_start_x - 6);
    ball_start_y = static_cast<int16_t>(ball_start_y - 6);
}
